#pragma once
// The customer turnover ranking by salesperson ("客戶業務排行榜"), bound to
// table 3 of the customer turnover statements: per customer its
// salespeople with the sold, returned and net quantities and the turnover,
// the customer's code and name on its first line, its turnover subtotal
// (txt客戶小計) on its last (read ahead in the layout's own rows), a rule
// after it, and the totals. A print array handed in is not needed.

#include "reports/common/報表頁首版面.h"
#include "reports/common/排行數量.h"
#include "reports/turnover/營業額排行陳述.h"

class rpt營業額排行榜_業務 : public 報表頁首版面 {
  public:
    rpt營業額排行榜_業務(營業額排行條件 條件, QString 公司名稱, QString 連線字串);

  protected:
    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    營業額排行條件 條件_;
    QString 連線字串_;
    報表欄位 *txt客戶代號, *txt客戶簡稱, *txt銷貨數量, *txt退貨數量, *txt數量, *txt金額, *txt客戶小計;
    報表欄位 *txt銷貨數量1, *txt退貨數量1, *txt數量1, *Field1;
    QString 前客戶_;
    double 客戶小計_ = 0;
    排行數量 合計_{QStringLiteral("銷貨數量")};
};
