#pragma once
// The customer's line windows on a spreadsheet grid, opened modally for the
// customer in g主檔代號: the contacts and further addresses (frm客戶明細,
// caption "明細") and the bank accounts (frm客戶銀行, caption "銀行"). Rows 1
// to the line count are the list; typing under a blank row is refused with
// "前一列資料尚未輸入!"; an entry over its column's Big5 limit is cut. OK
// replaces the customer's list in one transaction, shows or hides the
// screen's marker line and closes; a failed save keeps the window as edited.

#include <QDialog>
#include <QStringList>
#include <QVector>

#include "masters/customers/客戶明細.h"
#include "platform/grid/表格宣告.h"

class QFrame;
class QPushButton;
struct 編輯結束事件;

class 客戶清單視窗 : public QDialog {
  public:
    int 列數() const { return 列數_; }
    void 顯示資料();
    bool 儲存資料();
    void 刪除明細();

    試算表格* fml明細;
    QPushButton* scmd確定;
    QPushButton* scmd取消;
    QPushButton* 刪除鈕;

  protected:
    struct 欄設定 {
        int 寬;      // characters
        int 位元組;  // the limit
    };
    // 標記: the screen's marker line for this list.
    客戶清單視窗(客戶明細::清單 種類, const QVector<欄設定>& 欄, const QString& 刪除鈕名,
                 const QString& 超長訊息格式, bool 超長仍接受, QFrame* 標記, QWidget* 父);

    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void 編輯結束(編輯結束事件& e);
    void 更新按鈕();

    客戶明細::清單 種類_;
    QVector<欄設定> 欄_;
    QString 超長訊息_;
    bool 超長仍接受_;
    QFrame* 標記_;
    QString 客戶代號_;
    int 列數_ = 0;
    bool 首次_ = true;
};

class frm客戶明細 : public 客戶清單視窗 {
  public:
    explicit frm客戶明細(QFrame* 標記 = nullptr, QWidget* 父視窗 = nullptr);
    QPushButton* scmd刪除;
};
