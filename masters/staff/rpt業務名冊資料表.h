#pragma once
// The detailed staff roster: one block of labelled fields per staff member,
// the dates printed as ###/##/##, under a page heading with the company name,
// the title, the print date and the page number. Its rows follow the report
// criteria (g列印參數1, g列印參數2, g列印選項).

#include "platform/reporting/報表版面.h"

class rpt業務名冊資料表 : public 報表版面 {
  public:
    rpt業務名冊資料表();

    報表欄位* txt公司名稱;
    報表欄位* txt印表日期;
    報表欄位* txt頁次;

  protected:
    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void PageHeader_Format() override;
};
