#pragma once
// The vendor roster to a workbook, with the criteria the vendor master's
// print page handed over (vendor text, address text, 停用不印, the name
// columns).

#include "platform/forms/Excel匯出視窗.h"

class frm廠商轉Excel : public Excel匯出視窗 {
  public:
    explicit frm廠商轉Excel(QWidget* 父 = nullptr);

  protected:
    void 產生Excel報表(const QString& 路徑) override;
};
