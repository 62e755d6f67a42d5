#pragma once
// The annual-leave list (title "特休明細表"): per active employee the days
// granted, taken and left of one year (zeros empty), "合　　計：" n "件"
// and the three sums.

#include "platform/records/記錄定義.h"
#include "reports/common/報表頁首版面.h"

class rpt特休明細表 : public 報表頁首版面 {
  public:
    rpt特休明細表(const 語法& 查詢, const QString& 年度, const QString& 公司名稱, const QString& 連線字串);

  protected:
    void Detail_Format() override;
    void GroupFooter1_Format() override;
};
