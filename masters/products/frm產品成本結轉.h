#pragma once
// The cost roll-forward windows. frm產品成本結轉 (caption "成本結轉") lists
// the earlier roll-forwards of the product handed in g主檔代號, oldest first,
// and on 執行成本結轉 (stock above 0, after "確定執行成本結轉?") writes the
// new cost with its log row, telling "成本結轉完畢!" (gPickConfirmed true) or
// "成本無需結轉!" and closing; a queries-only user is refused the write, and
// a user whose costs are hidden does not see the logged prices.
// frm產品成本結轉_整批 (caption "產品成本結轉") runs the roll-forward of every
// product in stock in one transaction as soon as it is shown, with its
// progress bar, tells how many costs changed (or the error, everything rolled
// back) and closes.

#include <QDialog>

#include "core/核心對話框.h"
#include "platform/grid/表格宣告.h"

class QLabel;
class QProgressBar;
class QPushButton;

class frm產品成本結轉 : public 核心對話框 {
  public:
    explicit frm產品成本結轉(QWidget* 父視窗 = nullptr);
    試算表格* fml明細;
    QPushButton* scmd成本結轉;
    QPushButton* scmd取消;

    void 顯示資料();
    // The button's work: the checks, the question, the run and its outcome.
    void 執行();

  protected:
    void 首次啟動() override { 顯示資料(); }

  private:
    QString 代號_;
    double 庫存_ = 0;
};

class frm產品成本結轉_整批 : public QDialog {
  public:
    explicit frm產品成本結轉_整批(QWidget* 父視窗 = nullptr);
    QLabel* Picture1;
    QLabel* lblFile;
    QProgressBar* ProgressBar1;

    // The run (the window closes afterwards, whatever the outcome).
    void 整批成本結轉();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    bool 已執行_ = false;
};
