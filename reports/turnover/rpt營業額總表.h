#pragma once
// The turnover summary layout: landscape, the session's rows of
// 營業額總表_暫存 by 年度, two lines a year (turnover "n 年" and "(毛利)",
// month by month and the row total; a month of 0 printed empty), and two
// total lines ("總計" and "(毛利)": the month sums and the totals). The
// heading names the year range by billing or sales year and, when one was
// chosen, the customer.

#include <QVector>

#include "reports/common/報表頁首版面.h"
#include "reports/turnover/營業額總表資料.h"

class rpt營業額總表 : public 報表頁首版面 {
  public:
    rpt營業額總表(營業額總表條件 條件, QString 公司名稱, QString 連線字串, QString 階段);

    報表標籤* lbl客戶 = nullptr;
    報表欄位* txt客戶 = nullptr;

  protected:
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    營業額總表條件 條件_;
    報表欄位* txt年度 = nullptr;
    QVector<報表欄位*> txtP_, txtQ_, txtP_S_, txtQ_S_;
    報表欄位* txt總計 = nullptr;
    報表欄位* txt毛利總計 = nullptr;
    報表欄位* txt總計_S = nullptr;
    報表欄位* txt毛利總計_S = nullptr;
    QVector<double> P和_, Q和_;
    double 總計_ = 0, 毛利總計_ = 0;
};
