#pragma once
// The delivery notes of a print run into a workbook (caption "送貨單轉Excel"):
// the run hands over its selection (the session's print lines and the slips
// chosen); "開始轉檔" reads them again through 送貨明細表 and writes the
// sheet. An empty selection says so and writes no file; the window stays open
// after every run, so the same selection can go out under another name.

#include "deliverynotes/送貨單列印.h"
#include "platform/forms/Excel匯出視窗.h"

// What a print run hands to the export: its session key and its slips.
struct 送貨單選取 {
    QString 工作階段;
    列印明細::選擇 選擇;
};

class frm銷貨單轉Excel : public Excel匯出視窗 {
  public:
    explicit frm銷貨單轉Excel(送貨單選取 選取, QWidget* 父 = nullptr);

  protected:
    void 產生Excel報表(const QString& 路徑) override;

  private:
    送貨單選取 選取_;
};
