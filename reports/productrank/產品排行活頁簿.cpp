/*
 * Writes the sales and purchase product rankings to a paged sheet and offers them as a table of
 * writers looked up by print option. A writer reads its criteria from the session, opens the
 * statement and moves to the first row, then hands the cursor to one of two shared sheet routines,
 * plain or grouped by product. Those routines expect a cursor already on a row and know sales from
 * purchases only through the texts and field names in 表樣.
 */
#include "reports/productrank/產品排行活頁簿.h"

#include "core/工作階段.h"
#include "reports/common/彙總陳述.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/common/分頁工作表.h"
#include "reports/common/排行名次.h"
#include "reports/purchase/進貨報表條件.h"

namespace {

// What differs between the sales and the purchase tables.
struct 表樣 {
    QString 標題 = {};
    QString 日期標籤 = {};               // "銷貨日期：" / "採購日期："
    // 銷貨欄 is a field name looked up in the statement's rows, 銷貨標題 only the heading printed over
    // it; they can differ, as for purchases, which read 進貨數量 under the heading 採購數量.
    QString 銷貨欄 = {}, 銷貨標題 = {};  // the statement's sold or bought quantity
    QString 金額標題 = {};
    QString 成員代號 = {}, 成員名稱 = {},
            成員標題 = {};  // tables 2, 3, 5: customer, salesperson, vendor
};

分頁工作表宣告 表頭(const 表樣& 樣, const QString& 起日, const QString& 末日, const QString& 公司,
                    QVector<工作表欄> 欄) {
    分頁工作表宣告 d = 排行表頭(起日, 末日, 公司, 樣.標題, std::move(欄), QStringLiteral("F"));
    d.日期標籤 = 樣.日期標籤;
    return d;
}

// Tables 1 and 4: a product a line, ranked.
排行活頁簿結果 單列(彙總游標& q, const 表樣& 樣, const QString& 起日, const QString& 末日, bool 印名次,
                    const QString& 公司, Excel活頁簿& 簿) {
    分頁工作表 表(簿.工作表(), 表頭(樣, 起日, 末日, 公司,
                                    {{"A", 15, QStringLiteral("產品代號")},
                                     {"B", 32, QStringLiteral("產品名稱")},
                                     {"C", 9, 樣.銷貨標題},
                                     {"D", 9, QStringLiteral("退貨數量")},
                                     {"E", 9, QStringLiteral("總數量")},
                                     {"F", 9, 樣.金額標題},
                                     {"G", 8, QStringLiteral("名次"), true}}));
    // The date line runs over A:B on every page.
    auto 併日期 = [&](int 首) { 合併靠左(表.表().範圍(QStringLiteral("A%1:B%1").arg(首 + 3))); };
    // Page one is merged here (首 = 1 gives A4:B4); for later pages the same callback goes to
    // 新行並改寫表頭.
    併日期(1);
    排行名次 名次;
    排行活頁簿結果 r{true, 0};
    四數合計 t;
    // The caller has already fetched the first row, so the body runs before the cursor advances;
    // fetching first would drop the top product.
    do {
        const int 列 = 新行並改寫表頭(表, 併日期);
        表.文字(列, "A", 文字值(q, QStringLiteral("產品代號")));
        表.文字(列, "B", 文字值(q, QStringLiteral("產品名稱")));
        // Writes the row's four figures from column 3 (C) on, adds them to t and gives back the
        // amount to rank by. The totals row below must start at the same column.
        const double 額 = 加入四數(t, q, 樣.銷貨欄, 表, 列, 3);
        // The rank is worked out for every row, even when 印名次 is false and column G stays blank.
        const long long n = 名次.名次(額);
        if (印名次) 表.數字(列, "G", double(n));
        ++r.筆數;
    } while (q.下一筆());
    const int 末 = 表.合計列();
    表.文字(末, "A", 合計件數(r.筆數));
    四數(表, 末, 3, t);
    表.完成();
    return r;
}

// Tables 2, 3 and 5: a product's code and name on its first line, then its
// customers, salespeople or vendors; the products counted.
排行活頁簿結果 分組(彙總游標& q, const 表樣& 樣, const QString& 起日, const QString& 末日,
                    const QVector<double>& 寬, const QString& 公司, Excel活頁簿& 簿) {
    // 寬 must hold seven widths, one for each column A to G; they are indexed without a check.
    分頁工作表 表(簿.工作表(), 表頭(樣, 起日, 末日, 公司,
                                    {{"A", 寬[0], QStringLiteral("產品代號")},
                                     {"B", 寬[1], QStringLiteral("產品名稱")},
                                     {"C", 寬[2], 樣.成員標題},
                                     {"D", 寬[3], 樣.銷貨標題},
                                     {"E", 寬[4], QStringLiteral("退貨數量")},
                                     {"F", 寬[5], QStringLiteral("總數量")},
                                     {"G", 寬[6], 樣.金額標題}}));
    排行活頁簿結果 r{true, 0};
    四數合計 t;
    QString 前鍵;
    bool 首 = true;
    do {
        const int 列 = 表.新行();
        const QString 鍵 = q.值(QStringLiteral("PKEY")).toString();
        // 首 covers a first row with an empty key, which would equal the still empty 前鍵 and leave
        // that product unnamed and uncounted.
        if (首 || 鍵 != 前鍵) {
            表.文字(列, "A", 文字值(q, QStringLiteral("產品代號")));
            表.文字(列, "B", 文字值(q, QStringLiteral("產品名稱")));
            ++r.筆數;
        }
        首 = false;
        前鍵 = 鍵;
        表.文字(列, "C", 文字值(q, 樣.成員名稱));
        // The figures start one column further right than in the plain table (4, D), since C holds
        // the member.
        加入四數(t, q, 樣.銷貨欄, 表, 列, 4);
    } while (q.下一筆());
    const int 末 = 表.合計列();
    表.文字(末, "A", 合計件數(r.筆數));
    四數(表, 末, 4, t);
    表.完成();
    return r;
}

const 表樣 銷貨樣{.日期標籤 = QStringLiteral("銷貨日期："),
                  .銷貨欄 = QStringLiteral("銷貨數量"),
                  .銷貨標題 = QStringLiteral("銷貨數量"),
                  .金額標題 = QStringLiteral("營業額")};
const 表樣 進貨樣{.日期標籤 = QStringLiteral("採購日期："),
                  .銷貨欄 = QStringLiteral("進貨數量"),
                  .銷貨標題 = QStringLiteral("採購數量"),
                  .金額標題 = QStringLiteral("採購額")};

排行活頁簿結果 銷貨表(資料庫連線& cn, 產品排行表 種類, const 工作階段& s, const QString& 產品名稱,
                      Excel活頁簿& 簿) {
    const 產品排行條件 c = 讀取產品排行條件(s, 產品名稱);
    彙總游標 q(cn, 產品排行陳述(種類, c));
    // Puts the cursor on the first row, as 單列 and 分組 require; with no rows the sheet is left
    // untouched.
    if (!q.下一筆()) return {};
    // A copy, so the title and member texts set below do not leak into the shared constant.
    表樣 樣 = 銷貨樣;
    switch (種類) {
        case 產品排行表::產品客戶:
            樣.標題 = QStringLiteral("產品客戶排行榜");
            樣.成員名稱 = QStringLiteral("客戶簡稱");
            樣.成員標題 = QStringLiteral("客戶");
            return 分組(q, 樣, c.起日, c.末日, {13, 30, 12, 9, 9, 9, 9}, s.g公司名稱, 簿);
        case 產品排行表::產品業務:
            樣.標題 = QStringLiteral("產品業務排行榜");
            樣.成員名稱 = QStringLiteral("業務員名稱");
            樣.成員標題 = QStringLiteral("業務員");
            return 分組(q, 樣, c.起日, c.末日, {15, 32, 9, 9, 9, 9, 8}, s.g公司名稱, 簿);
        default:
            樣.標題 = QStringLiteral("產品排行榜");
            return 單列(q, 樣, c.起日, c.末日, c.排序方式 == 1, s.g公司名稱, 簿);
    }
}

// The purchase product rankings' criteria as their dialog hands them over.
進貨報表條件 讀取進貨產品排行(const 工作階段& s, const QString& 產品名稱, bool 依廠商) {
    進貨報表條件 c;
    // Each number is the position of a print parameter and must match the one the dialog filled: 5
    // and 6 the dates, 1 and 2 the products, 3 and 4 the vendors.
    讀取列印參數(s, {{5, &c.起日}, {6, &c.末日}, {1, &c.起產品}, {2, &c.末產品}, {3, &c.起廠商},
                     {4, &c.末廠商}});
    c.產品名稱 = 產品名稱.trimmed();
    // Every value but 2 counts as 1, the order in which 進貨表 prints ranks.
    c.排序方式 = s.g排序方式 == 2 ? 2 : 1;
    // The purchase statement takes no separate kind argument, so the choice of the vendor
    // breakdown travels inside the criteria.
    c.列印選項 = 依廠商 ? 5 : 4;
    return c;
}

排行活頁簿結果 進貨表(資料庫連線& cn, bool 依廠商, const 工作階段& s, const QString& 產品名稱,
                      Excel活頁簿& 簿) {
    const 進貨報表條件 c = 讀取進貨產品排行(s, 產品名稱, 依廠商);
    彙總游標 q(cn, 產品排行陳述(c));
    if (!q.下一筆()) return {};
    表樣 樣 = 進貨樣;
    if (!依廠商) {
        樣.標題 = QStringLiteral("產品排行榜");
        return 單列(q, 樣, c.起日, c.末日, c.排序方式 == 1, s.g公司名稱, 簿);
    }
    樣.標題 = QStringLiteral("產品廠商排行榜");
    樣.成員名稱 = QStringLiteral("廠商簡稱");
    樣.成員標題 = QStringLiteral("廠商");
    return 分組(q, 樣, c.起日, c.末日, {13, 30, 12, 9, 9, 9, 9}, s.g公司名稱, 簿);
}

const QVector<產品排行活頁簿>& 表格() {
    // Built on the first call and not changed afterwards, so pointers to its entries stay valid
    // while the program runs. The position is the option number less one: inserting an entry in
    // the middle renumbers those after it.
    static const QVector<產品排行活頁簿> t = [] {
        auto 銷 = [](產品排行表 種類) {
            // 種類 is captured by value because the returned writer outlives this call.
            return [種類](資料庫連線& cn, const 工作階段& s, const QString& 名, Excel活頁簿& 簿) {
                return 銷貨表(cn, 種類, s, 名, 簿);
            };
        };
        auto 進 = [](bool 依廠商) {
            return [依廠商](資料庫連線& cn, const 工作階段& s, const QString& 名, Excel活頁簿& 簿) {
                return 進貨表(cn, 依廠商, s, 名, 簿);
            };
        };
        return QVector<產品排行活頁簿>{
            {QStringLiteral("將產品排行榜轉成Excel檔格式"), QStringLiteral("產品排行榜"),
             QStringLiteral("表一"), 銷(產品排行表::產品)},
            {QStringLiteral("將產品客戶排行榜轉成Excel檔格式"), QStringLiteral("產品客戶排行榜"),
             QStringLiteral("表二"), 銷(產品排行表::產品客戶)},
            {QStringLiteral("將產品業務排行榜轉成Excel檔格式"), QStringLiteral("產品業務排行榜"),
             QStringLiteral("表三"), 銷(產品排行表::產品業務)},
            {QStringLiteral("將產品排行榜轉成Excel檔格式"), QStringLiteral("產品排行榜"),
             QStringLiteral("表四"), 進(false)},
            {QStringLiteral("將產品廠商排行榜轉成Excel檔格式"), QStringLiteral("產品廠商排行榜"),
             QStringLiteral("表五"), 進(true)}};
    }();
    return t;
}

}  // namespace

const 產品排行活頁簿* 產品排行活頁簿之(int 選項) {
    // Options count from 1: 4 gives index 3, the purchase ranking 表四, while 0 or 6 gives null,
    // which the caller has to test for.
    if (選項 < 1 || 選項 > 表格().size()) return nullptr;
    return &表格()[選項 - 1];
}
