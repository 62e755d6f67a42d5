#pragma once
// The product lists of the product screen's print page, each running its own
// selection from the criteria the page hands over explicitly (code range,
// name text, the three ticks), under g公司名稱 and the print date:
//   rpt產品庫存表_價值   stock list with cost, stock value (cost × stock,
//                        rounded) and the value total
//   rpt產品庫存表        the same with the storage place, no values
//   rpt產品盤點表        stock-take sheet with blank columns to fill in
//   rpt產品BOM明細表     the components of each product
//   rpt產品圖            one page per product with its picture
// The lists repeat their heading on every page and end with "合　　計：", the
// count and "件". Costs and values print empty for users whose costs are
// hidden.

#include <QString>
#include <QVector>
#include <memory>

#include "masters/products/產品視窗.h"
#include "platform/reporting/報表版面.h"

class 報表圖片;

class 產品清單版面 : public 報表版面 {
  public:
    enum class 種類 { 價值, 儲位, 盤點 };
    產品清單版面(種類 k, const 產品報表::條件& 條件);

    報表欄位 *txt公司名稱, *txt列表日期, *txt頁次, *txt合計, *txt庫存合計, *txt價值合計 = nullptr;
    int 筆數() const { return 筆數_; }

  protected:
    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    種類 種類_;
    產品報表::條件 條件_;
    QVector<報表欄位*> 數字欄_;
    報表欄位* 價值_ = nullptr;
    報表欄位* 成本_ = nullptr;
    int 頁數_ = 0;
    int 筆數_ = 0;
    double 庫存和_ = 0;
    double 價值和_ = 0;
};

class rpt產品庫存表_價值 : public 產品清單版面 {
  public:
    explicit rpt產品庫存表_價值(const 產品報表::條件& c) : 產品清單版面(種類::價值, c) {}
};
class rpt產品庫存表 : public 產品清單版面 {
  public:
    explicit rpt產品庫存表(const 產品報表::條件& c) : 產品清單版面(種類::儲位, c) {}
};
class rpt產品盤點表 : public 產品清單版面 {
  public:
    explicit rpt產品盤點表(const 產品報表::條件& c) : 產品清單版面(種類::盤點, c) {}
};

class rpt產品BOM明細表 : public 報表版面 {
  public:
    explicit rpt產品BOM明細表(const 產品報表::條件& c);
    報表欄位 *txt公司名稱, *txt列表日期, *txt頁次, *txt產品名稱, *txt使用量;

  protected:
    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;

  private:
    產品報表::條件 條件_;
};

class rpt產品圖 : public 報表版面 {
  public:
    explicit rpt產品圖(const 產品報表::條件& c);
    報表圖片* Image1;

  protected:
    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;

  private:
    產品報表::條件 條件_;
};

namespace 產品報表 {
// The layout of a choice (the stock list by 列印儲位).
std::unique_ptr<報表版面> 建立(const 條件& c);
}  // namespace 產品報表
