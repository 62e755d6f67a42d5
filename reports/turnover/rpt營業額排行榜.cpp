/*
 * Configures two ranking layouts and leaves the printing to their base classes. Each constructor
 * passes on heading values, column settings and the query text of a turnover statement built from
 * the same criteria. The company name and connection string are moved onward, while the criteria
 * are only read.
 */
#include "reports/turnover/rpt營業額排行榜.h"

// The closing flag is true only for sort mode 1; any other mode lists by code and leaves the rank
// blank.
rpt營業額排行榜::rpt營業額排行榜(const 營業額排行條件& 條件, QString 公司名稱, QString 連線字串)
    : 對象排行版面({.標題 = QStringLiteral("營業額排行榜"),
                    .起日 = 條件.起日,
                    .末日 = 條件.末日,
                    .公司名稱 = std::move(公司名稱)},
                   {.物件名稱 = QStringLiteral("rpt營業額排行榜"),
                    .對象 = 客戶排行對象(),
                    .金額標題 = QStringLiteral("營　業　額"),
                    .左 = 90,
                    .字型大小 = 12,
                    .合計標籤 = QStringLiteral("Label22"),
                    .件標籤 = QStringLiteral("Label8")},
                   營業額排行陳述(營業額排行表::客戶, 條件).查詢語法(), std::move(連線字串),
                   條件.排序方式 == 1) {}

// No rank flag here: the sort mode acts only through the statement, which keeps customers in code
// order and sorts the products within each.
rpt營業額排行榜_產品::rpt營業額排行榜_產品(const 營業額排行條件& 條件, QString 公司名稱,
                                           QString 連線字串)
    : 對象產品排行版面({.標題 = QStringLiteral("客戶產品排行榜"),
                        .起日 = 條件.起日,
                        .末日 = 條件.末日,
                        .公司名稱 = std::move(公司名稱)},
                       {.物件名稱 = QStringLiteral("rpt營業額排行榜_產品"),
                        .對象 = 客戶排行對象(),
                        .對象標籤 = QStringLiteral("lbl客戶簡稱"),
                        .對象標題 = QStringLiteral("客　戶"),
                        .入欄 = QStringLiteral("銷貨數量"),
                        .入標題 = QStringLiteral("銷貨數量"),
                        .入標籤名 = QStringLiteral("lbl銷貨數量"),
                        .入框 = QStringLiteral("txt銷貨數量"),
                        .入合計框 = QStringLiteral("txt銷貨數量1"),
                        .額標題 = QStringLiteral("營 業 額"),
                        .左 = 90,
                        .字型大小 = 11,
                        .對象小計 = true,
                        .合計標籤 = QStringLiteral("Label22")},
                       營業額排行陳述(營業額排行表::客戶產品, 條件).查詢語法(),
                       std::move(連線字串)) {}
