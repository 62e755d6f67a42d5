#pragma once
// The printed subsidiary ledger, in two layouts: rpt明細分類帳 ("表1")
// starts each account from its opening balance, printed on an opening row
// of the account's first page; rpt明細分類帳1 ("表2") starts each account
// from 0, the period's movements alone. Each account begins a new page
// under a heading repeated on its every page, numbered within the account
// (1, 2, 3); a line a posting with the running balance on the account's
// normal side; the account's totals and closing balance close it.
// Rows: 明細分類帳查詢().

#include "accounting/ledgers/帳冊抬頭.h"
#include "platform/reporting/報表版面.h"

class rpt明細分類帳 : public 報表版面 {
  public:
    rpt明細分類帳() : rpt明細分類帳(true) {}

    帳冊抬頭 抬頭;
    報表欄位* txt會計科目 = nullptr;
    報表欄位* txt頁次 = nullptr;
    報表標籤* lbl期初 = nullptr;
    報表欄位* txt期初餘額 = nullptr;
    報表欄位* txt說明 = nullptr;
    報表欄位* txt借方金額 = nullptr;
    報表欄位* txt貸方金額 = nullptr;
    報表欄位* txt餘額 = nullptr;
    報表欄位* txt借方合計 = nullptr;
    報表欄位* txt貸方合計 = nullptr;
    報表欄位* txt期末餘額 = nullptr;

  protected:
    // 期初: the opening balance carried in ("表1").
    explicit rpt明細分類帳(bool 期初);
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    bool 期初_;
    QString 科目_;
    int 頁_ = 0;
    double 餘額_ = 0;
};

class rpt明細分類帳1 : public rpt明細分類帳 {
  public:
    rpt明細分類帳1();
};
