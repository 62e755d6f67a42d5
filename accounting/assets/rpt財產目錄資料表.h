#pragma once
// The printed register (landscape): the company name, "財產目錄資料表", the
// page and the print date with the underlined column headings at the top of
// every page; one asset a row (the date "###/##/##", the amounts "#,##0",
// 剩餘期數 computed); after the last row "合　　計：", the count, "件" and
// the sums of cost, accumulated depreciation and residual value.

#include "accounting/assets/財產目錄列印.h"
#include "platform/reporting/報表版面.h"

class rpt財產目錄資料表 : public 報表版面 {
  public:
    rpt財產目錄資料表(const QString& 連線字串, const 財產目錄列印::條件& 條件);

    報表欄位 *txt公司名稱, *txt頁次, *txt印表日期, *txt剩餘期數, *txt件數;
    報表欄位 *txt取得成本合計, *txt累積折舊合計, *txt殘值合計;

  protected:
    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    QString 連線字串_;
    財產目錄列印::條件 條件_;
    int 頁數_ = 0;
    int 筆數_ = 0;
};
