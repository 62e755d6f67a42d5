#pragma once
// The vendor purchase rankings printed, on the customer and vendor ranking
// family, each binding its own statement: rpt營業額排行榜_進貨 one line per
// vendor with its amount and dense rank (blank in code order), the count of
// vendors and the total amount; rpt營業額排行榜_進貨產品 the vendors with
// their products, the short name on a vendor's first line, the quantities
// bought and returned from the statement's own sums, and the totals.

#include "reports/common/報表頁首版面.h"
#include "reports/common/對象排行版面.h"
#include "reports/purchase/進貨報表條件.h"

class rpt營業額排行榜_進貨 : public 對象排行版面 {
  public:
    rpt營業額排行榜_進貨(const 進貨報表條件& 條件, QString 公司名稱, QString 連線字串);
};

class rpt營業額排行榜_進貨產品 : public 對象產品排行版面 {
  public:
    rpt營業額排行榜_進貨產品(const 進貨報表條件& 條件, QString 公司名稱, QString 連線字串);
};
