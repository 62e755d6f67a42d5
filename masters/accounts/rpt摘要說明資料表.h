#pragma once
// The summary-text list: one line per text (code, text, remark) under a
// heading repeated on every page, and the number of texts at the end. It
// runs its own query from g列印參數1 and g列印參數2: "-8" the text of code
// g列印參數2, "-9" every text, otherwise the codes from g列印參數1 to
// g列印參數2.

#include "platform/reporting/報表版面.h"

class rpt摘要說明資料表 : public 報表版面 {
  public:
    rpt摘要說明資料表();

    報表區段* GroupHeader1;
    報表區段* GroupFooter1;
    報表欄位* txt公司名稱;
    報表欄位* txt印表日期;
    報表欄位* txt頁次;
    報表欄位* txt代號;
    報表欄位* txt摘要說明;
    報表欄位* txt備註;
    報表欄位* txt筆數;

  protected:
    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    int 頁次計數_ = 0;
    double 筆數計數_ = 0;
};
