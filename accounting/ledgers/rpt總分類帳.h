#pragma once
// The printed general ledger: a heading on every page, a row per account
// (opening, debits, credits, closing on the normal side) and the footer
// with the count in "件", the sums and the closing total Σ期初餘額1 +
// Σ借方 − Σ貸方. Rows: 總分類帳查詢().

#include "accounting/ledgers/帳冊抬頭.h"
#include "platform/reporting/報表版面.h"

class rpt總分類帳 : public 報表版面 {
  public:
    rpt總分類帳();

    帳冊抬頭 抬頭;
    報表欄位* fld頁次 = nullptr;
    報表欄位* txt列表日期 = nullptr;
    報表欄位* txt期初餘額 = nullptr;
    報表欄位* txt借方金額 = nullptr;
    報表欄位* txt貸方金額 = nullptr;
    報表欄位* txt餘額 = nullptr;
    報表欄位* txt筆數 = nullptr;
    報表欄位* txt期初餘額合計 = nullptr;
    報表欄位* txt借方金額合計 = nullptr;
    報表欄位* txt貸方金額合計 = nullptr;
    報表欄位* txt餘額合計 = nullptr;

  protected:
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    int 頁_ = 0, 筆_ = 0;
    double 期初_ = 0, 借_ = 0, 貸_ = 0;
};
