#pragma once
// The Excel window of the product rankings: the workbook that g列印選項
// names (1–3 from the sales ranking dialog, 4–5 from the purchase one), its
// caption, proposed file and message titles; the product name filter is
// the one the dialog handed over. An option without a workbook keeps the
// window's own caption, proposes no file and writes nothing.

#include "platform/forms/Excel匯出視窗.h"

struct 產品排行活頁簿;

class frm產品排行榜轉Excel : public Excel匯出視窗 {
  public:
    explicit frm產品排行榜轉Excel(QWidget* 父 = nullptr);

  protected:
    void 產生Excel報表(const QString& 路徑) override;

  private:
    const 產品排行活頁簿* 簿_;
};
