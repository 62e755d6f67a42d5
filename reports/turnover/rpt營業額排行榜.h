#pragma once
// The customer turnover rankings printed, on the customer and vendor
// ranking family, each binding its own statement from the criteria:
// rpt營業額排行榜 one line per customer with its turnover and dense rank
// (blank in code order), the count of customers and the total in 14 pt;
// rpt營業額排行榜_產品 the customers broken down by product, the short name
// on a customer's first line (also over a page break), a product name of
// over 34 Big5 bytes split after 17 characters, the quantities sold,
// returned and net from the statement's own sums (so every line, however
// many, shows its own figures), a rule after each customer, and the totals.

#include "reports/common/報表頁首版面.h"
#include "reports/common/對象排行版面.h"
#include "reports/turnover/營業額排行陳述.h"

class rpt營業額排行榜 : public 對象排行版面 {
  public:
    rpt營業額排行榜(const 營業額排行條件& 條件, QString 公司名稱, QString 連線字串);
};

class rpt營業額排行榜_產品 : public 對象產品排行版面 {
  public:
    rpt營業額排行榜_產品(const 營業額排行條件& 條件, QString 公司名稱, QString 連線字串);
};
