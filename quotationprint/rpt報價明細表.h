#pragma once
// The quotation detail report ("已成交明細表" or "未成交明細表"): the lines of
// 報價明細表 that the criteria select, by quotation and line, under a
// heading repeated on every page (company, the kind framed, page, the date
// range "###/##/##", print date, column headings). The number, customer and
// phone print on a quotation's first line only; a rule closes every
// quotation; the end shows "合　　計：", the number of quotations, "件" and
// the summed amounts "#,##0". Quantity and price through 數字格式化.
//
// Session values read: g列印參數5 / g列印參數6 (dates), g列印參數1 /
// g列印參數2 (customer codes), g報價明細表種類, g公司名稱, g連線字串.

#include "platform/reporting/報表版面.h"

class rpt報價明細表 : public 報表版面 {
  public:
    rpt報價明細表();

    報表欄位 *txt公司名稱, *txt標題, *txt頁次, *txt起日, *txt迄日, *txt印表日期;
    報表欄位 *txt報價單號, *txt客戶簡稱, *txt內容, *txt數量, *txt單價, *txt金額, *txt聯絡電話;
    報表欄位 *txt件數, *txt金額合計;

  protected:
    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    QString 前單號_;
    int 行數_ = 0, 頁數_ = 0, 件數_ = 0;
    double 合計_ = 0;
};
