#pragma once
// The birthday list (title "壽星明細表"): the employees in service whose
// birthday lies in the month-day range g列印參數5 to g列印參數6, ordered
// through the year; one line each (birth date, code, name, joining date,
// phone), "合　　計：" n "人" at the end. Both the birthday dialog and the
// employee form's print panel create it.

#include "masters/staff/rpt名冊版面.h"

class rpt壽星明細表 : public 名冊版面 {
  public:
    rpt壽星明細表();

  protected:
    語法 選取語法() const override;
    void ActiveReport_ReportStart() override;
};
