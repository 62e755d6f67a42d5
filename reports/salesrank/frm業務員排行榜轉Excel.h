#pragma once
// The Excel window of the salesperson rankings: the ranking that
// g列印選項 names when it opens (its caption and proposed file), written
// from the criteria the dialog handed over.

#include "platform/forms/Excel匯出視窗.h"
#include "reports/salesrank/業務排行條件.h"

class frm業務員排行榜轉Excel : public Excel匯出視窗 {
  public:
    explicit frm業務員排行榜轉Excel(QWidget* 父 = nullptr);

  protected:
    void 產生Excel報表(const QString& 路徑) override;

  private:
    業務排行條件 條件_;
};
