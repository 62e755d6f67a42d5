#pragma once
// The phrase roster: one line per phrase (category, code, text, remark) with
// the count at the end. Its rows follow g列印參數1 and g列印參數2.

#include "masters/staff/rpt名冊版面.h"

class rpt片語名冊資料表 : public 名冊版面 {
  public:
    rpt片語名冊資料表();

  protected:
    語法 選取語法() const override;
    void ActiveReport_ReportStart() override;
};
