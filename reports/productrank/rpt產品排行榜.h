#pragma once
// The product sales rankings printed, on the product ranking family, each
// binding its own statement from the criteria: rpt產品排行榜 one line per
// product with the quantities sold, returned and net, the turnover and the
// dense rank (blank in code order), a rule under each line, the count of
// lines; rpt產品排行榜_客戶 and rpt產品排行榜_業務 the products broken down
// by customer or salesperson, the code and name on a product's first line
// (a product is its code and name), a rule after each product, the count of
// products. The quantities come with the statement's own rows, so a read
// error ends the run instead of printing 0, and every line, however many,
// shows its own figures.

#include "reports/common/產品排行版面基底.h"
#include "reports/productrank/產品排行陳述.h"

class 產品銷售排行版面 : public 產品排行版面基底 {
  public:
    產品銷售排行版面(產品排行表 表, const 產品排行條件& 條件, QString 公司名稱, QString 連線字串);
};

class rpt產品排行榜 : public 產品銷售排行版面 {
  public:
    rpt產品排行榜(const 產品排行條件& c, const QString& 公司, const QString& 連線)
        : 產品銷售排行版面(產品排行表::產品, c, 公司, 連線) {}
};

class rpt產品排行榜_客戶 : public 產品銷售排行版面 {
  public:
    rpt產品排行榜_客戶(const 產品排行條件& c, const QString& 公司, const QString& 連線)
        : 產品銷售排行版面(產品排行表::產品客戶, c, 公司, 連線) {}
};

class rpt產品排行榜_業務 : public 產品銷售排行版面 {
  public:
    rpt產品排行榜_業務(const 產品排行條件& c, const QString& 公司, const QString& 連線)
        : 產品銷售排行版面(產品排行表::產品業務, c, 公司, 連線) {}
};
