#pragma once
// The summary-text list: one line per text (code, text, remark) under a
// heading repeated on every page, and the number of texts at the end. It
// runs its own query from g列印參數1 and g列印參數2: "-8" the text of code
// g列印參數2, "-9" every text, otherwise the codes from g列印參數1 to
// g列印參數2.

#include "masters/accounts/rpt清單報表基底.h"

class rpt摘要說明資料表 : public rpt清單報表基底 {
  public:
    rpt摘要說明資料表();

    報表欄位* txt代號;
    報表欄位* txt摘要說明;
    報表欄位* txt備註;

  protected:
    void ActiveReport_Initialize() override;
};
