/*
 * Prints the product ranking and the product-vendor ranking through one class, with 依廠商 as the
 * switch. The flag picks title, object name, column places and statement together, so that the
 * columns laid out match those selected. Everything is passed to the base constructor; nothing is
 * kept here.
 */
#include "reports/purchase/rpt產品排行榜_進貨.h"

#include "reports/common/對象排行版面.h"

namespace {

進貨報表條件 第幾報表(進貨報表條件 c, bool 依廠商) {
    c.列印選項 = 依廠商 ? 5 : 4;
    return c;
}

// Columns: code, name, (vendor), bought, returned, net, amount, (rank).
產品排行版式 版式之(bool 依廠商) {
    產品排行版式 v{.物件名稱 = 依廠商 ? QStringLiteral("rpt產品排行榜_進貨廠商")
                                      : QStringLiteral("rpt產品排行榜_進貨"),
                   .分組 = 依廠商,
                   .入欄 = QStringLiteral("進貨數量"),
                   .入標題 = QStringLiteral("採購數量"),
                   .額標題 = 依廠商 ? QStringLiteral("採 購 額") : QStringLiteral("採 購  額"),
                   .入標籤名 = QStringLiteral("lbl進貨數量"),
                   .入框 = QStringLiteral("txt進貨數量"),
                   .入合計框 = QStringLiteral("txt進貨數量1"),
                   .成員欄 = QStringLiteral("廠商簡稱"),
                   .成員標籤 = QStringLiteral("lbl廠商簡稱"),
                   .成員標題 = QStringLiteral("廠　商"),
                   .成員框 = QStringLiteral("txt廠商簡稱"),
                   .成員 = {5670, 1170},
                   .名次 = {10170, 630},
                   .合計標籤 = QStringLiteral("lbl合計"),
                   .件標籤 = QStringLiteral("lbl件")};
    // Both sets leave 45 between columns and fill the width to 10800. By vendor the amount ends
    // there, 9720 + 1080; without vendors it ends at 10125, which leaves room for the rank at
    // 10170, 630 wide.
    if (依廠商)
        v.代 = {90, 1620}, v.名 = {1755, 3870}, v.入 = {6885, 900}, v.退 = {7830, 900},
        v.總 = {8775, 900}, v.額 = {9720, 1080};
    else
        v.代 = {90, 1710}, v.名 = {1845, 4050}, v.入 = {5940, 990}, v.退 = {6975, 990},
        v.總 = {8010, 990}, v.額 = {9045, 1080};
    v.尾左 = 90;
    // The totals widened to the left, each ending at its column's right edge.
    v.入合計 = {v.入.左 - 900, v.入.寬 + 900};
    // Needs v.額 from the branch above. By vendor, 9720 - 450 = 9270 and 1080 + 450 = 1530, which
    // again ends at 10800.
    v.額合計 = {v.額.左 - 450, v.額.寬 + 450};
    return v;
}

}  // namespace

產品排行版面::產品排行版面(bool 依廠商, const 進貨報表條件& 條件, QString 公司名稱,
                           QString 連線字串)
    : 產品排行版面基底(
          {.標題 = 依廠商 ? QStringLiteral("產品廠商排行榜") : QStringLiteral("產品排行榜"),
           .日期標籤 = QStringLiteral("採購日期："),
           .起日 = 條件.起日,
           .末日 = 條件.末日,
           .公司名稱 = std::move(公司名稱),
           .配置 = 產品排行表頭(!依廠商)},
          版式之(依廠商), 產品排行陳述(第幾報表(條件, 依廠商)).查詢語法(), std::move(連線字串),
          條件.排序方式 == 2) {}
