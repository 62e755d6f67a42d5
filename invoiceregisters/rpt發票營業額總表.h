#pragma once
// The invoice turnover summary as printed: one line per customer and tax
// number (net, tax, total) under a heading repeated on every page, the
// line count and the sums at the end. rpt發票營業額總表1 prints one summary
// per invoice period, each period on pages of its own, the page numbers
// running on.

#include "platform/reporting/報表版面.h"

class rpt發票營業額總表 : public 報表版面 {
  public:
    // 起, 末: the creation-date range printed in the heading.
    rpt發票營業額總表(QString 起, QString 末, bool 依期別 = false);

    報表欄位* txt公司名稱;
    報表欄位* txt頁次;
    報表欄位* txt日期1;
    報表欄位* txt日期2;
    報表欄位* txt印表日期;
    報表欄位* txt發票月份 = nullptr;
    報表欄位* txt筆數;

  protected:
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    QString 起_, 末_;
    int m頁次 = 0;
    int m筆數 = 0;
};

class rpt發票營業額總表1 : public rpt發票營業額總表 {
  public:
    rpt發票營業額總表1(QString 起, QString 末);
};
