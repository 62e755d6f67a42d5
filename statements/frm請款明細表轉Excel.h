#pragma once
// The customer statement workbook window: the path proposed in the documents
// folder, "開始轉檔" writes the statements of the run it was handed. It joins
// the statement dialog through the workbook registration.

#include "platform/forms/Excel匯出視窗.h"
#include "statements/請款版面登錄.h"

class frm請款明細表轉Excel : public Excel匯出視窗 {
  public:
    explicit frm請款明細表轉Excel(請款明細交付 交付, QWidget* 父 = nullptr);

  protected:
    void 產生Excel報表(const QString& 路徑) override;

  private:
    請款明細交付 交付_;
};
