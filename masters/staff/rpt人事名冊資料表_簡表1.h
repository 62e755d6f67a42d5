#pragma once
// The short employee roster over 員工資料 (the personnel records): one line
// per employee (code, name, ID number, phone, mobile, address) with the count
// at the end, "印表日期：" in the heading. Its rows follow the report criteria
// (g列印參數1, g列印參數2, g列印選項); the personnel form creates it.

#include "masters/staff/rpt名冊版面.h"

class rpt人事名冊資料表_簡表1 : public 名冊版面 {
  public:
    rpt人事名冊資料表_簡表1();

  protected:
    語法 選取語法() const override;
    void ActiveReport_ReportStart() override;
};
