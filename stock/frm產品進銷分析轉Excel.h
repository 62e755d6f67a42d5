#pragma once
// Writes the purchase-sales analysis just computed into a workbook: a path
// (proposed in the user's documents, chosen with a save dialog), then the
// export, written beside the target and renamed over it only when complete.

#include "platform/forms/Excel匯出視窗.h"
#include "stock/進銷分析活頁簿.h"

class frm產品進銷分析轉Excel : public Excel匯出視窗 {
  public:
    frm產品進銷分析轉Excel(QString 工作階段, 進銷分析抬頭 抬頭, QWidget* 父 = nullptr);

  protected:
    void 產生Excel報表(const QString& 路徑) override;

  private:
    QString 工作階段_;
    進銷分析抬頭 抬頭_;
};
