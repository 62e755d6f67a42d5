#pragma once
// The short staff roster: one line per staff member (code, name, phone,
// mobile, contact, address) with the count at the end, "列表日期：" in the
// heading. Its rows follow the report criteria (g列印參數1, g列印參數2,
// g列印選項).

#include "masters/staff/rpt名冊版面.h"

class rpt業務名冊資料表2 : public 名冊版面 {
  public:
    rpt業務名冊資料表2();

  protected:
    語法 選取語法() const override;
    void ActiveReport_ReportStart() override;
};
