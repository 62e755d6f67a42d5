/*
 * Builds two printed vendor rankings entirely in their constructors: each hands its base class a
 * heading, a set of captions and control names, the SQL of 廠商排行陳述 and the connection text. Neither
 * adds members or overrides, so a change here alters what the base is told, not how it prints.
 * Both take their SQL from the same function, where 列印選項 4 groups by vendor and 5 by vendor and
 * product. The first also passes whether the order is by amount, true unless 排序方式 is 2.
 */
#include "reports/purchase/rpt營業額排行榜_進貨.h"

namespace {

// Works on a copy, so the caller's criteria keep their own 列印選項. The class printed decides the
// grouping: criteria holding 5 still give the vendor ranking its statement for 4.
進貨報表條件 第幾報表(進貨報表條件 c, qint16 選項) {
    c.列印選項 = 選項;
    return c;
}

}  // namespace

// ---- Vendors ranked by amount ---------------------------------------------------

rpt營業額排行榜_進貨::rpt營業額排行榜_進貨(const 進貨報表條件& 條件, QString 公司名稱,
                                           QString 連線字串)
    : 對象排行版面({.標題 = QStringLiteral("營業額排行榜"),
                    .日期標籤 = QStringLiteral("採購日期："),
                    .起日 = 條件.起日,
                    .末日 = 條件.末日,
                    .公司名稱 = std::move(公司名稱)},
                   {.物件名稱 = QStringLiteral("rpt營業額排行榜_進貨"),
                    .對象 = 廠商排行對象(),
                    .金額標題 = QStringLiteral("採　購　額"),
                    .明細字型大小 = 12,
                    .邊界 = {400, 1000, 300, 200},
                    .尾高 = 480,
                    .合計標籤 = QStringLiteral("lbl合計"),
                    .件標籤 = QStringLiteral("lbl件"),
                    .合計置中 = true},
                   廠商排行陳述(第幾報表(條件, 4)).查詢語法(), std::move(連線字串),
                   條件.排序方式 != 2) {}

// ---- Vendors with their products ------------------------------------------------

rpt營業額排行榜_進貨產品::rpt營業額排行榜_進貨產品(const 進貨報表條件& 條件, QString 公司名稱,
                                                   QString 連線字串)
    : 對象產品排行版面({.標題 = QStringLiteral("廠商產品排行榜"),
                        .日期標籤 = QStringLiteral("採購日期："),
                        .起日 = 條件.起日,
                        .末日 = 條件.末日,
                        .公司名稱 = std::move(公司名稱)},
                       {.物件名稱 = QStringLiteral("rpt營業額排行榜_進貨產品"),
                        .對象 = 廠商排行對象(),
                        .對象標籤 = QStringLiteral("lbl廠商"),
                        .對象標題 = QStringLiteral("廠　商"),
                        .入欄 = QStringLiteral("進貨數量"),
                        .入標題 = QStringLiteral("採購數量"),
                        .入標籤名 = QStringLiteral("lbl進貨數量"),
                        .入框 = QStringLiteral("txt進貨數量"),
                        .入合計框 = QStringLiteral("txt進貨數量1"),
                        .額標題 = QStringLiteral("採 購 額"),
                        .首規則 = true,
                        .尾高 = 480,
                        .合計標籤 = QStringLiteral("lbl合計")},
                       廠商排行陳述(第幾報表(條件, 5)).查詢語法(), std::move(連線字串)) {}
