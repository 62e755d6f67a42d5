#pragma once
// The customer's line windows on a spreadsheet grid, opened modally for the
// customer in g主檔代號: the contacts and further addresses (frm客戶明細,
// caption "明細") and the bank accounts (frm客戶銀行, caption "銀行"). Rows 1
// to the line count are the list; typing under a blank row is refused with
// "前一列資料尚未輸入!"; an entry over its column's Big5 limit is cut. OK
// replaces the customer's list in one transaction, shows or hides the
// screen's marker line and closes; a failed save keeps the window as edited.

#include "masters/customers/客戶明細.h"
#include "platform/forms/表格對話框.h"

class QFrame;

class 客戶清單視窗 : public 表格對話框 {
  public:
    QPushButton* scmd確定;
    QPushButton* scmd取消;
    QPushButton* 刪除鈕;

  protected:
    struct 欄設定 {
        int 寬;      // characters
        int 位元組;  // the limit
    };
    // 標記: the screen's marker line for this list. 超長仍接受: an entry over
    // the limit is cut and taken as a line (else the cell keeps the cut text,
    // not taken).
    客戶清單視窗(客戶明細::清單 種類, const QVector<欄設定>& 欄, 表格對話框宣告 宣告,
                 const QString& 超長訊息格式, bool 超長仍接受, QFrame* 標記, QWidget* 父);

    QVector<QStringList> 讀取() override;
    void 寫入(const QVector<QStringList>& 列) override;
    void 已儲存() override;

  private:
    客戶明細::清單 種類_;
    QFrame* 標記_;
    QString 客戶代號_;
    int 筆數_ = 0;
};

class frm客戶明細 : public 客戶清單視窗 {
  public:
    explicit frm客戶明細(QFrame* 標記 = nullptr, QWidget* 父視窗 = nullptr);
    QPushButton* scmd刪除;
};
