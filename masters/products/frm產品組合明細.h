#pragma once
// The assembly of the product of g產品代號 from its bill of materials
// (caption "組成產品"): how many can be made from the components in stock,
// the quantity to make (more than 0, at most that many), the past assemblies
// with who and when; "執行組成產品" asks, writes the stock moves in one
// transaction and closes with gPickConfirmed set; when the components on hand
// (counted again in that transaction) no longer allow the quantity, nothing
// is written and the new limit is said. A queries-only user cannot assemble.

#include <QDialog>
#include <QString>

#include "platform/grid/表格宣告.h"

class QLineEdit;
class QPushButton;

class frm產品組合明細 : public QDialog {
  public:
    explicit frm產品組合明細(QWidget* 父視窗 = nullptr);

    QLineEdit* txt可組成數量;
    QLineEdit* txt組成數量;
    試算表格* fml明細;
    QPushButton* scmd組成產品;
    QPushButton* scmd取消;

    void 顯示資料();
    // The assembly: true when it was written (the window then closes).
    bool 執行組成產品();

  protected:
    void showEvent(QShowEvent* e) override;
    // Enter moves on as Tab does.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QString 代號_;
    bool 首次_ = true;
};
