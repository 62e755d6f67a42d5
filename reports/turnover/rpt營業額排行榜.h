#pragma once
// The customer turnover rankings printed, each binding its own statement
// from the criteria: rpt營業額排行榜 (of the customer and vendor ranking
// family) one line per customer with its
// turnover and dense rank (blank in code order), the count of customers
// and the total in 14 pt; rpt營業額排行榜_產品 the customers broken down
// by product, the short name on a customer's first line (also over a page
// break), a product name of over 34 Big5 bytes split after 17 characters,
// the quantities sold, returned and net from the statement's own sums (so
// every line, however many, shows its own figures), a rule after each
// customer, and the totals.

#include "reports/common/報表頁首版面.h"
#include "reports/common/對象排行版面.h"
#include "reports/common/排行數量.h"
#include "reports/turnover/營業額排行陳述.h"

class rpt營業額排行榜 : public 對象排行版面 {
  public:
    rpt營業額排行榜(const 營業額排行條件& 條件, QString 公司名稱, QString 連線字串);
};

class rpt營業額排行榜_產品 : public 報表頁首版面 {
  public:
    rpt營業額排行榜_產品(營業額排行條件 條件, QString 公司名稱, QString 連線字串);

    報表欄位 *txt客戶簡稱 = nullptr, *txt產品名稱 = nullptr, *txt銷貨數量 = nullptr,
             *txt退貨數量 = nullptr, *txt數量 = nullptr, *txt金額 = nullptr, *txt客戶小計 = nullptr;
    報表欄位 *txt銷貨數量1 = nullptr, *txt退貨數量1 = nullptr, *txt數量1 = nullptr, *Field1 = nullptr;

  protected:
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    營業額排行條件 條件_;
    QString 前客戶_;
    bool 首列_ = true;
    排行數量 合計_{QStringLiteral("銷貨數量")};
};
