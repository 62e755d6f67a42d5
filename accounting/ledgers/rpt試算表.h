#pragma once
// The printed trial balance: landscape, a heading on every page (company,
// title, date range, page, print date, column captions), a line per
// account with its opening, period and closing debit and credit amounts,
// and the column totals once after the last line. Rows: 試算表查詢().

#include "accounting/ledgers/帳冊抬頭.h"
#include "platform/reporting/報表版面.h"

class rpt試算表 : public 報表版面 {
  public:
    rpt試算表();

    帳冊抬頭 抬頭;
    報表欄位* txt頁次 = nullptr;
    報表欄位* txt印表日期 = nullptr;
    報表欄位* 金額[6] = {};
    報表欄位* 合計[6] = {};

  protected:
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    int 頁_ = 0;
    double 和_[6] = {};
};
