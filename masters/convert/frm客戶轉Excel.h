#pragma once
// The 客戶 roster to a workbook, with the selection the master's print page
// put into the session's report criteria.

#include "platform/forms/Excel匯出視窗.h"

class frm客戶轉Excel : public Excel匯出視窗 {
  public:
    explicit frm客戶轉Excel(QWidget* 父 = nullptr);

  protected:
    void 產生Excel報表(const QString& 路徑) override;
};
