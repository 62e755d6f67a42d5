#pragma once
// The printed general journal: a heading on every page with its own page
// count, every posting of the range grouped by voucher (key值) with a rule
// under each voucher; the date, number and kind on a voucher's first line
// only; zero amounts blank; the debit and credit totals at the end.
// Rows: 普通日記帳查詢().

#include "accounting/ledgers/帳冊抬頭.h"
#include "platform/reporting/報表版面.h"

class rpt普通日記帳 : public 報表版面 {
  public:
    rpt普通日記帳();

    帳冊抬頭 抬頭;
    報表欄位* txt頁次 = nullptr;
    報表欄位* txt印表日期 = nullptr;
    報表欄位* txt傳票日期 = nullptr;
    報表欄位* txt傳票號碼 = nullptr;
    報表欄位* txt類別 = nullptr;
    報表欄位* txt借方金額 = nullptr;
    報表欄位* txt貸方金額 = nullptr;
    報表欄位* txt借方金額合計 = nullptr;
    報表欄位* txt貸方金額合計 = nullptr;

  protected:
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;

  private:
    int 頁_ = 0;
    QString 上一張_;
};
