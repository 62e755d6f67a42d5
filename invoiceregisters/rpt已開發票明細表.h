#pragma once
// The lists of sales slips with invoice (rpt已開發票明細表, the invoice
// number first) and without (rpt未開發票明細表, wider customer and amount
// columns): one line per slip under a heading repeated on every page, the
// slip count and the signed sums at the end.

#include "platform/reporting/報表版面.h"

class rpt已開發票明細表 : public 報表版面 {
  public:
    rpt已開發票明細表() : rpt已開發票明細表(true) {}

    報表欄位* txt公司名稱;
    報表欄位* txt頁次;
    報表欄位* txt日期_起;
    報表欄位* txt日期_末;
    報表欄位* txt印表日期;
    報表欄位* txt筆數;

  protected:
    explicit rpt已開發票明細表(bool 已開);
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    int m頁次 = 0;
    int m筆數 = 0;
};

class rpt未開發票明細表 : public rpt已開發票明細表 {
  public:
    rpt未開發票明細表() : rpt已開發票明細表(false) {}
};
