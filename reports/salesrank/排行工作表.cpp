/*
 * Writes ranking rows from a 彙總游標 onto paged sheets, one line per row, then a totals row. 寫入金額排行
 * and 寫入明細排行 share one pattern: take a sheet line, fill its cells, add to the running sums,
 * advance the cursor, and call 完成 after the totals. 寫入對象金額排行 and 寫入對象產品排行 set up the sheet in a
 * customer's or vendor's words, taken from one table, and hand over to them.
 */
#include "reports/salesrank/排行工作表.h"

#include <array>
#include <cmath>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/database/逐筆查詢.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/common/兩方字表.h"
#include "reports/common/分頁工作表.h"
#include "reports/common/彙總陳述.h"
#include "reports/common/排行名次.h"

分頁工作表宣告 排行表頭(const QString& 起日, const QString& 末日, const QString& 公司,
                        const QString& 標題, QVector<工作表欄> 欄, const QString& 頁次欄) {
    return {.頁列數 = 41,
            .表頭列數 = 5,
            .欄 = std::move(欄),
            .公司名稱 = 公司,
            .標題 = 標題,
            .頁次欄 = 頁次欄,
            .起日 = 起日,
            .末日 = 末日,
            .印表日期欄 = 頁次欄};
}

namespace {

void 金額格(分頁工作表& 表, int 列, int 欄, double 值) {
    static const QString 整數格式 = QStringLiteral("#,##0");
    表.表().寫入數字(列, 欄, 值);
    表.表().範圍(列, 欄, 列, 欄).數字格式(整數格式);
}

void 數量格(分頁工作表& 表, int 列, int 欄, double 值) {
    // A whole number below 10^15 shows as its own digits: the cell is the
    // number under "#,##0", as its display text would make it.
    if (值 == std::trunc(值) && std::abs(值) < 1e15) {
        static const QString 整數格式 = QStringLiteral("#,##0");
        // Negative zero equals 0 too, so this writes a plain 0 in its place.
        表.表().寫入數字(列, 欄, 值 == 0 ? 0.0 : 值);
        表.表().範圍(列, 欄, 列, 欄).數字格式(整數格式);
        return;
    }
    寫入顯示數字(表.表(), 列, 欄, 數字格式化(資料庫::數字文字(值)));
}

}  // namespace

void 金額格(分頁工作表& 表, int 列, const QString& 欄, double 值) {
    // A positive 欄號 goes to the numeric overload; otherwise the cell is addressed by text, "D" and
    // 7 giving "D7".
    if (const int c = 欄號(欄); c > 0) return 金額格(表, 列, c, 值);
    const QString 位址 = 欄 + QString::number(列);
    表.表().寫入數字(位址, 值);
    表.表().範圍(位址).數字格式(QStringLiteral("#,##0"));
}

void 數量格(分頁工作表& 表, int 列, const QString& 欄, double 值) { 數量格(表, 列, 欄號(欄), 值); }

QString 合計件數(int 筆數) {
    return QStringLiteral("合　　計：  ") + QString::number(筆數) + QStringLiteral("  件");
}

// With 41-row pages 末 is 40: rows are added while 頁內列 is below 40, and a page already there gets
// none.
void 另起一頁(分頁工作表& 表) {
    // Rows left blank up to the page's last line row: the next line then
    // opens the next page under its heading.
    const int 末 = 表.宣告().頁列數 - 1;
    while (表.頁內列() < 末) 表.表尾列();
}

// The page number is noted before 新行, since only a change across that call shows a new page. On
// page 3 of 41-row pages 改寫 gets 41 * 2 + 1 = 83.
int 新行並改寫表頭(分頁工作表& 表, const std::function<void(int)>& 改寫) {
    const int 頁 = 表.頁次();
    const int r = 表.新行();
    if (表.頁次() != 頁) 改寫(表.宣告().頁列數 * (表.頁次() - 1) + 1);
    return r;
}

double 數值(const 彙總游標& q, const QString& 欄) { return 資料庫::數值(q.值(欄)); }

QString 文字值(const 彙總游標& q, const QString& 欄) { return q.值(欄).toString().trimmed(); }

// Call it with q on its first row: the loop writes before it advances, and 有資料 is set true without
// a test, so the caller has to catch an empty result.
排行活頁簿結果 寫入金額排行(分頁工作表& 表, 彙總游標& q, const 金額排行宣告& d) {
    排行名次 名次;
    排行活頁簿結果 r{true, 0};
    double 合計 = 0;
    auto 靠右格 = [&](int 列) {
        if (d.金額靠右) 靠右(表.表().範圍(d.金額欄 + QString::number(列)));
    };
    do {
        const int 列 = 表.新行();
        const double 金額 = 數值(q, QStringLiteral("金額"));
        for (const auto& [欄, 來源] : d.文字欄) 表.文字(列, 欄, 文字值(q, 來源));
        金額格(表, 列, d.金額欄, 金額);
        靠右格(列);
        // Ranked even when 印名次 is off; the flag decides only whether the number is written.
        const long long n = 名次.名次(金額);
        if (d.印名次) 表.數字(列, d.名次欄, double(n));
        合計 += 金額;
        ++r.筆數;
    } while (q.下一筆());
    const int t = 表.合計列();
    表.文字(t, QStringLiteral("A"), d.計件 ? 合計件數(r.筆數) : QStringLiteral("合　　計："));
    金額格(表, t, d.金額欄, 合計);
    靠右格(t);
    表.完成();
    return r;
}

void 四數(分頁工作表& 表, int 列, int 首, double 銷, double 退, double 量, double 額) {
    數量格(表, 列, 首, 銷);
    數量格(表, 列, 首 + 1, 退);
    數量格(表, 列, 首 + 2, 量);
    金額格(表, 列, 首 + 3, 額);
    靠右(表.表().範圍(列, 首, 列, 首 + 3));
}

void 四數(分頁工作表& 表, int 列, int 首, const 四數合計& t) {
    四數(表, 列, 首, t.銷貨, t.退貨, t.數量, t.金額);
}

// The net quantity is read from 數量, not worked out as in less returned, so line and total both
// rest on the query's own figure.
double 加入四數(四數合計& t, const 彙總游標& q, const QString& 入欄, 分頁工作表& 表, int 列,
                int 首) {
    const double s = 數值(q, 入欄), b = 數值(q, QStringLiteral("退貨數量")),
                 n = 數值(q, QStringLiteral("數量")), a = 數值(q, QStringLiteral("金額"));
    四數(表, 列, 首, s, b, n, a);
    t.銷貨 += s;
    t.退貨 += b;
    t.數量 += n;
    t.金額 += a;
    return a;
}

namespace {

// The two parties' words, the customer's then the vendor's.
const std::array<對象排行工作表, 2>& 排行工作表們() {
    // clang-format off
    static const 兩方字<對象排行工作表> 字[] = {
        {&對象排行工作表::日期標籤, "銷貨日期：", "採購日期："},
        {&對象排行工作表::代號欄, "客戶代號", "廠商代號"},
        {&對象排行工作表::簡稱欄, "客戶簡稱", "廠商簡稱"},
        {&對象排行工作表::全銜欄, "客戶全銜", "廠商全銜"},
        {&對象排行工作表::金額標題, "營業額", "採購額"},
        {&對象排行工作表::產品標題, "客戶產品排行榜", "廠商產品排行榜"},
        {&對象排行工作表::對象標題, "客戶", "廠商"},
        {&對象排行工作表::入欄, "銷貨數量", "進貨數量"},
        {&對象排行工作表::入標題, "銷貨數量", "採購數量"},
    };
    // clang-format on
    static const std::array<對象排行工作表, 2> 兩方 = 兩方字表(字);
    return 兩方;
}

}  // namespace

const 對象排行工作表& 客戶排行工作表() { return 排行工作表們()[0]; }

const 對象排行工作表& 廠商排行工作表() { return 排行工作表們()[1]; }

排行活頁簿結果 寫入對象金額排行(Excel工作表& 工作表, 彙總游標& q, const 對象排行工作表& o,
                                const QString& 起日, const QString& 末日, const QString& 公司,
                                bool 印名次) {
    分頁工作表宣告 d = 排行表頭(起日, 末日, 公司, QStringLiteral("營業額排行榜"),
                                {{"A", 12, o.代號欄},
                                 {"B", 20, o.簡稱欄},
                                 {"C", 40, o.全銜欄},
                                 {"D", 10, o.金額標題},
                                 {"E", 10, QStringLiteral("名次"), true}},
                                QStringLiteral("D"));
    // Set before d is moved into the sheet on the next line; 排行表頭 leaves this caption unset.
    d.日期標籤 = o.日期標籤;
    分頁工作表 表(工作表, std::move(d));
    return 寫入金額排行(表, q,
                        {.文字欄 = {{"A", o.代號欄}, {"B", o.簡稱欄}, {"C", o.全銜欄}},
                         .金額欄 = "D",
                         .名次欄 = "E",
                         .印名次 = 印名次,
                         .金額靠右 = true,
                         .計件 = true});
}

排行活頁簿結果 寫入對象產品排行(Excel工作表& 工作表, 彙總游標& q, const 對象排行工作表& o,
                                const QString& 起日, const QString& 末日, const QString& 公司) {
    分頁工作表宣告 d = 排行表頭(起日, 末日, 公司, o.產品標題,
                                {{"A", 10, o.對象標題},
                                 {"B", 15, QStringLiteral("產品代號")},
                                 {"C", 30, QStringLiteral("產品名稱")},
                                 {"D", 9, o.入標題},
                                 {"E", 9, QStringLiteral("退貨數量")},
                                 {"F", 9, QStringLiteral("總數量")},
                                 {"G", 9, o.金額標題}},
                                QStringLiteral("F"));
    d.日期標籤 = o.日期標籤;
    分頁工作表 表(工作表, std::move(d));
    // 數欄 4 is column D, so the four figures land under the captions of D to G. 入欄 is the field
    // read, which for vendors differs from its caption: 進貨數量 under 採購數量.
    return 寫入明細排行(
        表, q,
        {.代號欄 = o.代號欄,
         .首行欄 = {{"A", o.簡稱欄}},
         .行欄 = {{"B", QStringLiteral("產品代號")}, {"C", QStringLiteral("產品名稱")}},
         .入欄 = o.入欄,
         .數欄 = 4,
         .頁次欄 = QStringLiteral("F")});
}

排行活頁簿結果 寫入明細排行(分頁工作表& 表, 彙總游標& q, const 明細排行宣告& d) {
    // These sheets write their print date as "印表日期: ".
    auto 改寫 = [&](int 首) {
        // The fourth row of the page: 4 on page 1, 45 on page 2, whose first row is 42.
        表.文字(首 + 3, d.頁次欄, QStringLiteral("印表日期: ") + 表.印表日期());
    };
    // The first page is done here because 新行並改寫表頭 calls 改寫 only when the page number changes.
    改寫(1);
    排行活頁簿結果 r{true, 0};
    四數合計 合;
    QString 前對象;
    bool 首 = true;
    do {
        const int 列 = 新行並改寫表頭(表, 改寫);
        const QString 對象 = 文字值(q, d.代號欄);
        // Without 首 a blank code on the first row would equal the still empty 前對象 and lose its
        // cells. Only the row before is compared, so a party's rows must be adjacent: codes A, B,
        // A print A's cells twice.
        if (首 || 對象 != 前對象)
            for (const auto& [欄, 名] : d.首行欄) 表.文字(列, 欄, 文字值(q, 名));
        首 = false;
        前對象 = 對象;
        for (const auto& [欄, 名] : d.行欄) 表.文字(列, 欄, 文字值(q, 名));
        加入四數(合, q, d.入欄, 表, 列, d.數欄);
        ++r.筆數;
    } while (q.下一筆());
    const int t = 表.合計列();
    表.文字(t, "A", QStringLiteral("合　　計："));
    四數(表, t, d.數欄, 合);
    表.完成();
    return r;
}
