#pragma once
// The Excel window of the turnover rankings: the workbook that g列印選項
// names in the table of turnover ranking workbooks (its caption, proposed
// file and message titles). An option without a workbook keeps the
// window's own caption, proposes no file and writes nothing.

#include "platform/forms/Excel匯出視窗.h"

struct 營業額排行活頁簿;

class frm營業額排行榜轉Excel : public Excel匯出視窗 {
  public:
    explicit frm營業額排行榜轉Excel(QWidget* 父 = nullptr);

  protected:
    void 產生Excel報表(const QString& 路徑) override;

  private:
    const 營業額排行活頁簿* 簿_;
};
