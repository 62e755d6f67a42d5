#pragma once
// The Excel windows of the gross-margin analyses by customer and by
// salesperson: the margin statement of the criteria the dialog handed over
// (its order and sign filter in g單據號碼 and g主檔代號), every group.

#include "platform/forms/Excel匯出視窗.h"
#include "reports/costmargin/成本毛利條件.h"

class 銷售毛利分析轉Excel : public Excel匯出視窗 {
  public:
    銷售毛利分析轉Excel(毛利分析依 依, QWidget* 父);

  protected:
    void 產生Excel報表(const QString& 路徑) override;

  private:
    毛利分析條件 條件_;
};

class frm客戶銷售毛利分析轉Excel : public 銷售毛利分析轉Excel {
  public:
    explicit frm客戶銷售毛利分析轉Excel(QWidget* 父 = nullptr)
        : 銷售毛利分析轉Excel(毛利分析依::客戶, 父) {}
};

class frm業務銷售毛利分析轉Excel : public 銷售毛利分析轉Excel {
  public:
    explicit frm業務銷售毛利分析轉Excel(QWidget* 父 = nullptr)
        : 銷售毛利分析轉Excel(毛利分析依::業務, 父) {}
};
