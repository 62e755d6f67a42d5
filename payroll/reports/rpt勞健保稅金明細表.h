#pragma once
// The insurance and tax withholding layouts: rpt勞健保稅金明細表, a line per
// slip withholding anything (pay date, code, name, 勞保費, 健保費, 所得稅,
// their 合計), and rpt勞健保稅金總表, a line per employee with the three
// sums. The pay date range of g列印參數5 / g列印參數6 as "###/##/##" in the
// heading, the employee text g列印參數1; at the end "合　　計：", the count
// with "件" (detail) or "人" (totals), the three sums and their total.

#include "masters/staff/rpt名冊版面.h"

class rpt勞健保稅金版面 : public 名冊版面 {
  public:
    報表欄位 *txt日期1, *txt日期2, *txt合計;
    報表欄位 *txt勞保費加總, *txt健保費加總, *txt所得稅加總, *txt合計加總;

  protected:
    explicit rpt勞健保稅金版面(bool 總表);
    語法 選取語法() const override;
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    bool 總表_;
};

class rpt勞健保稅金明細表 : public rpt勞健保稅金版面 {
  public:
    rpt勞健保稅金明細表() : rpt勞健保稅金版面(false) {}
};

class rpt勞健保稅金總表 : public rpt勞健保稅金版面 {
  public:
    rpt勞健保稅金總表() : rpt勞健保稅金版面(true) {}
};
