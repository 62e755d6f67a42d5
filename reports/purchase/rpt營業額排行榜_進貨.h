#pragma once
// The vendor purchase rankings printed, each binding its own statement:
// rpt營業額排行榜_進貨 (of the customer and vendor ranking family) one line per vendor with its
// amount and dense rank (blank in code order), the count of vendors and the total amount;
// rpt營業額排行榜_進貨產品 the vendors with their products, the short name
// on a vendor's first line, the quantities bought and returned from the
// statement's own sums, and the totals.

#include "reports/common/報表頁首版面.h"
#include "reports/common/對象排行版面.h"
#include "reports/common/排行數量.h"
#include "reports/purchase/進貨報表條件.h"

class rpt營業額排行榜_進貨 : public 對象排行版面 {
  public:
    rpt營業額排行榜_進貨(const 進貨報表條件& 條件, QString 公司名稱, QString 連線字串);
};

class rpt營業額排行榜_進貨產品 : public 報表頁首版面 {
  public:
    rpt營業額排行榜_進貨產品(進貨報表條件 條件, QString 公司名稱, QString 連線字串);

    報表欄位 *txt廠商簡稱 = nullptr, *txt產品名稱 = nullptr, *txt進貨數量 = nullptr,
             *txt退貨數量 = nullptr, *txt數量 = nullptr, *txt金額 = nullptr;
    報表欄位 *txt進貨數量1 = nullptr, *txt退貨數量1 = nullptr, *txt數量1 = nullptr,
             *Field1 = nullptr;

  protected:
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    進貨報表條件 條件_;
    QString 前廠商_;
    bool 首列_ = true;
    排行數量 合計_{QStringLiteral("進貨數量")};
};
