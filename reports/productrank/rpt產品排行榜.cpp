/*
 * Turns a ranking kind and its criteria into what the shared layout base needs: heading texts,
 * column positions, the statement and the connection string. One constructor serves all three
 * rankings; the kind alone decides the title, the columns and whether lines are grouped by
 * product.
 */
#include "reports/productrank/rpt產品排行榜.h"

#include "reports/common/對象排行版面.h"

namespace {

// Where the columns of each layout stand.
產品排行版式 版式之(產品排行表 表) {
    產品排行版式 v{.字型大小 = 11,
                   .入欄 = QStringLiteral("銷貨數量"),
                   .入標題 = QStringLiteral("銷貨數量"),
                   .額標題 = QStringLiteral("營 業 額"),
                   .入標籤名 = QStringLiteral("lbl銷貨數量"),
                   .入框 = QStringLiteral("txt銷貨數量"),
                   .入合計框 = QStringLiteral("txt銷貨數量1"),
                   .成員標籤 = QStringLiteral("lbl成員"),
                   .名次 = {10170, 630},
                   .產品小計 = true,
                   .尾左 = 90,
                   .合計標籤 = QStringLiteral("Label22"),
                   .件標籤 = QStringLiteral("Label8")};
    v.分組 = 表 != 產品排行表::產品;
    if (v.分組) {
        // By customer or by salesperson: the member's column after the name.
        const bool 客戶 = 表 == 產品排行表::產品客戶;
        v.物件名稱 = 客戶 ? QStringLiteral("rpt產品排行榜_客戶") : QStringLiteral("rpt產品排行榜_業務");
        // Name and member share one span that ends at 6840 in both grouped layouts, with gaps of
        // 45: by customer 1755 + 3870 = 5625, then 5670 + 1170 = 6840; by salesperson 1755 + 4050
        // = 5805, then 5850 + 990 = 6840. Widening one column means narrowing the other.
        v.代 = {90, 1620}, v.名 = {1755, 客戶 ? 3870 : 4050};
        v.成員 = 客戶 ? 產品排行版式::欄{5670, 1170} : 產品排行版式::欄{5850, 990};
        v.成員欄 = 客戶 ? QStringLiteral("客戶簡稱") : QStringLiteral("業務員名稱");
        v.成員標題 = 客戶 ? QStringLiteral("客　戶") : QStringLiteral("業務員");
        v.成員框 = 客戶 ? QStringLiteral("txt客戶簡稱") : QStringLiteral("txt業務員名稱");
    } else {
        v.物件名稱 = QStringLiteral("rpt產品排行榜");
        v.額標題 = QStringLiteral("營  業  額");
        v.代 = {90, 1710}, v.名 = {1845, 4050}, v.入 = {5940, 990}, v.退 = {6975, 990},
        v.總 = {8010, 990}, v.額 = {9045, 1080};
    }
    // The figure columns must be set before the totals, which are derived from them: the quantity
    // total is 6885 + 900 - 3780 = 4005 wide when grouped and 5940 + 990 - 3780 = 3150 when not.
    if (v.分組) v.入 = {6885, 900}, v.退 = {7830, 900}, v.總 = {8775, 900}, v.額 = {9720, 1080};
    // The totals: the quantity sold from 3780 to its column's right edge.
    v.入合計 = {3780, v.入.左 + v.入.寬 - 3780};
    v.額合計 = v.額;
    return v;
}

QString 標題之(產品排行表 表) {
    switch (表) {
        case 產品排行表::產品客戶:
            return QStringLiteral("產品客戶排行榜");
        case 產品排行表::產品業務:
            return QStringLiteral("產品業務排行榜");
        default:
            return QStringLiteral("產品排行榜");
    }
}

}  // namespace

產品銷售排行版面::產品銷售排行版面(產品排行表 表, const 產品排行條件& 條件, QString 公司名稱,
                                   QString 連線字串)
    : 產品排行版面基底({.標題 = 標題之(表),
                        .起日 = 條件.起日,
                        .末日 = 條件.末日,
                        .公司名稱 = std::move(公司名稱),
                        .配置 = 產品排行表頭(表 == 產品排行表::產品)},
                       版式之(表), 產品排行陳述(表, 條件), std::move(連線字串),
                       條件.排序方式 == 2) {}
