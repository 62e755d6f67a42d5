#pragma once
// The quotations of a print run into a workbook (caption "報價單轉Excel檔"):
// the run hands over its selection (the session's print rows and the
// quotations chosen); "開始轉檔" reads them again through 報價單查詢 by
// 報價單號, 序 and writes the sheet. An empty selection says so and writes
// no file; the window stays open after every run.

#include "platform/forms/Excel匯出視窗.h"
#include "quotationprint/報價單列印.h"

class frm報價單轉Excel檔 : public Excel匯出視窗 {
  public:
    explicit frm報價單轉Excel檔(報價單列印::選取 選取, QWidget* 父 = nullptr);

  protected:
    void 產生Excel報表(const QString& 路徑) override;

  private:
    報價單列印::選取 選取_;
};
