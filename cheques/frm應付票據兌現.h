#pragma once
// The cashing slip forms: one design for issued cheques (payments) and
// received cheques (receipts), set up by the side's table of differences.
// A slip names a bank and lists its uncashed cheques due in a range; a line
// given a cashing date (a click puts the default date, a second click takes
// it away, or digits are typed) is cashed by the save, which stamps its
// cheque and keeps its voucher. Declared on the slip-form kit: the header
// (number, date, bank, account, the due-date range), the 14/15-column grid,
// its display, moves, save and delete around the cashing service; Toolbar1
// adds "單號" and "票號查詢", Toolbar2 "整批". The grid and the list are in
// frm應付票據兌現_明細.cpp.

#include <QString>

#include "cheques/兌現畫面.h"
#include "cheques/票據兌現.h"
#include "platform/forms/單據表單.h"

class QLabel;
class QLineEdit;
class QPushButton;
class 附屬工具列組;
class 單據查詢;
class QRadioButton;

class 票據兌現表單 : public 單據表單 {
  public:
    票據兌現表單(票據兌現種類 種類, QWidget* 父 = nullptr);

    QLineEdit* txt兌現單號 = nullptr;
    QLineEdit* txt日期 = nullptr;
    QLineEdit* txt銀行名稱 = nullptr;
    QLineEdit* txt銀行代號 = nullptr;
    QLineEdit* txt帳號 = nullptr;
    QWidget* pic到期日 = nullptr;
    QLineEdit* txt到期日_起 = nullptr;
    QLineEdit* txt到期日_末 = nullptr;
    QPushButton* scmd銀行代號 = nullptr;
    QPushButton* scmd顯示資料 = nullptr;
    QPushButton* scmd明細新增 = nullptr;
    QLabel* lbl合計 = nullptr;
    試算表格* fml明細 = nullptr;
    附屬工具列組* Toolbar2 = nullptr;

    const 票據兌現設定& 設定() const { return 票據兌現::單據設定(種類_); }
    // The date a click puts into an empty cashing-date cell.
    QString 預設兌現日;
    // The number box may take a new number (asked here or in the number
    // dialog).
    void 允許修改單號();

    // The lines 1..m明細筆數 as the grid holds them.
    QVector<兌現畫面列> 畫面明細() const;
    // The uncashed cheques of the bank and range replace every line.
    void 顯示資料();
    // One cheque from the pick window appended.
    void 明細新增();
    // Toolbar2's 整批: the range asked, its lines stamped.
    void 整批兌現();
    // Toolbar1's 票號查詢 and 單號.
    void 票號查詢();
    void 單號對話();
    // Finds the line of a cheque number and makes its number cell active;
    // false (and said) when no line holds it.
    bool 搜尋明細票號(const QString& 票號);
    // The total of the dated lines into lbl合計.
    void 計算合計();

  protected:
    void 首次載入() override;
    void 新單據() override;
    void 明細已變更(int 列, int 欄) override;
    // The query list and the cashing list printout (frm應付票據兌現_查詢列印.cpp).
    void 準備列印面板() override;
    void 列印(const QString& 方式) override;

  private:
    void 建立畫面();
    void 建立明細();
    void 宣告單據步驟();
    void 建立查詢面板();
    void 建立列印面板();
    void 選銀行可用(bool 可);
    void 點選儲存格(int 列, int 欄);
    void 兌現日編輯結束(編輯結束事件& e);
    QVector<表頭對應<兌現表頭>> 表頭對應_;  // the display's and the save's map
    int 欄號(QString 兌現畫面列::*成員) const { return 兌現畫面::欄號(設定(), 成員); }

    票據兌現種類 種類_;
    單據查詢* 查詢_ = nullptr;

  public:
    QVector<QRadioButton*> opt排序;
    QPushButton* scmd銀行_報表 = nullptr;  // scmd付款銀行_報表 / scmd入帳銀行_報表
};

class frm應付票據兌現 : public 票據兌現表單 {
  public:
    explicit frm應付票據兌現(QWidget* 父 = nullptr) : 票據兌現表單(票據兌現種類::應付, 父) {}
};
