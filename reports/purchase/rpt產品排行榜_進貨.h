#pragma once
// The product purchase rankings printed, each binding its own statement:
// rpt產品排行榜_進貨 one line per product with the quantities bought and
// returned, the net quantity, the amount and the dense rank (blank in code
// order); rpt產品排行榜_進貨廠商 the products with their vendors, the code
// and name on a product's first line, a rule after each product. The
// quantities come with the ranking's own rows, so a read error ends the run
// instead of printing 0. Totals over the printed lines; the count is of
// lines (products) or of product groups.

#include "reports/common/報表頁首版面.h"
#include "reports/purchase/rpt營業額排行榜_進貨.h"
#include "reports/purchase/排行名次.h"
#include "reports/purchase/進貨報表條件.h"

class 產品排行版面 : public 報表頁首版面 {
  public:
    產品排行版面(bool 依廠商, 進貨報表條件 條件, QString 公司名稱, QString 連線字串);

    報表欄位 *txt產品代號 = nullptr, *txt產品名稱 = nullptr, *txt進貨數量 = nullptr,
             *txt退貨數量 = nullptr, *txt數量 = nullptr, *txt金額 = nullptr, *txt名次 = nullptr;
    報表欄位 *txt筆數 = nullptr, *txt進貨數量1 = nullptr, *txt退貨數量1 = nullptr,
             *txt數量1 = nullptr, *txt金額合計 = nullptr;  // txt金額1 or Field1

  protected:
    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    bool 依廠商_;
    進貨報表條件 條件_;
    QString 連線字串_;
    排行名次 名次_;
    QString 前鍵_;
    bool 首列_ = true;
    int 筆數_ = 0;
    排行數量 合計_{QStringLiteral("進貨數量")};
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
