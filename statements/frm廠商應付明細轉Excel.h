#pragma once
// The vendor payable statement workbook window: the path proposed in the
// documents folder; each "開始轉檔" selects the statement's rows again by the
// run's criteria and writes them, so that an export repeated from the open
// window writes what is stored then. It joins the statement dialog through
// its registration.

#include "platform/forms/Excel匯出視窗.h"
#include "statements/frm廠商應付明細.h"

class frm廠商應付明細轉Excel : public Excel匯出視窗 {
  public:
    explicit frm廠商應付明細轉Excel(廠商應付明細交付 x, QWidget* 父 = nullptr);

  protected:
    void 產生Excel報表(const QString& 路徑) override;

  private:
    廠商應付明細交付 交付_;
};
