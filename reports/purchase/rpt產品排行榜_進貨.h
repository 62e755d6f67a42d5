#pragma once
// The product purchase rankings printed, on the product ranking family, each
// binding its own statement: rpt產品排行榜_進貨 one line per product with the quantities bought and
// returned, the net quantity, the amount and the dense rank (blank in code
// order); rpt產品排行榜_進貨廠商 the products with their vendors, the code
// and name on a product's first line, a rule after each product. The
// quantities come with the ranking's own rows, so a read error ends the run
// instead of printing 0. Totals over the printed lines; the count is of
// lines (products) or of product groups.

#include "reports/common/產品排行版面基底.h"
#include "reports/purchase/進貨報表條件.h"

class 產品排行版面 : public 產品排行版面基底 {
  public:
    產品排行版面(bool 依廠商, const 進貨報表條件& 條件, QString 公司名稱, QString 連線字串);
};

class rpt產品排行榜_進貨 : public 產品排行版面 {
  public:
    rpt產品排行榜_進貨(const 進貨報表條件& c, const QString& 公司, const QString& 連線)
        : 產品排行版面(false, c, 公司, 連線) {}
};

class rpt產品排行榜_進貨廠商 : public 產品排行版面 {
  public:
    rpt產品排行榜_進貨廠商(const 進貨報表條件& c, const QString& 公司, const QString& 連線)
        : 產品排行版面(true, c, 公司, 連線) {}
};
