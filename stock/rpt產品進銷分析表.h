#pragma once
// The purchase-sales analysis of one product as printed: this session's rows
// of the analysis work table under a heading with the period and the
// product, and a totals line (lines, quantity in, quantity out, amount).

#include "platform/reporting/報表版面.h"
#include "stock/進銷分析活頁簿.h"

class rpt產品進銷分析表 : public 報表版面 {
  public:
    rpt產品進銷分析表(QString 連線字串, QString 工作階段, 進銷分析抬頭 抬頭);

    報表欄位* txt公司名稱;
    報表欄位* txt日期_起;
    報表欄位* txt日期_末;
    報表欄位* txt頁次;
    報表欄位* txt產品;
    報表欄位* txt印表日期;
    報表欄位* txt進貨數量;
    報表欄位* txt銷貨數量;
    報表欄位* txt單價;
    報表欄位* txt筆數;
    報表欄位* txt進貨數量1;
    報表欄位* txt銷貨數量1;
    報表欄位* txt金額1;

  protected:
    void ActiveReport_Initialize() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    QString 連線字串_;
    QString 工作階段_;
    進銷分析抬頭 抬頭_;
    qint64 m頁次 = 0;
    qint64 m筆數 = 0;
};
