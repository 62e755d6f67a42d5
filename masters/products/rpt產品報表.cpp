/*
 * Lays out and fills the printed product lists, each as a report layout that builds its bands in
 * the constructor and opens its own query in ActiveReport_Initialize. The stock lists and the
 * stock-take sheet share one class driven by a column table, while the component list and the
 * picture sheet have their own. The format handlers fill the fields that are not bound to a query
 * column and keep the running totals. 輸出 ties it together: it has 建立 choose the layout, loads it,
 * previews or prints it, then reports an error held by the document.
 */
#include "masters/products/rpt產品報表.h"

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/products/產品資料.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表查詢來源.h"

namespace {

const QString 明體 = QStringLiteral("新細明體");
const QString 楷體 = QStringLiteral("標楷體");

// Asked again whenever a row or the total is formatted, so cost, value and value total follow the
// same right.
bool 成本隱藏() { return 受限制(g(), g().g產品管理細部, 8); }
// Stored text is turned into a number and back into plain number text before formatting, so every
// numeric column is shown in one form whatever way it was stored.
QString 數(const QString& s) { return 數字格式化(資料庫::數字文字(資料庫::val(s))); }

// Each layout owns its data source, which gets the connection string and not an open connection of
// the caller's.
void 設定來源(報表版面& v, const 語法& s) {
    v.設定資料來源(std::make_unique<查詢資料來源>(g().g連線字串, s.sql, s.參數));
}

// The heading over a list: company, title, print date and page, the ruled
// column headings; returns the band's height.
struct 標題欄 {
    QString 標題;
    int 寬;
};
// The three out parameters hand back the fields that the caller's header handler fills on each
// page. 額外高 opens a free strip at 1230, between the print date and the upper rule, for a line of
// the caller's own. The returned height is 900 + 330 + 30 + 330 + 30 = 1620 without it and 1950
// with a strip of 330.
int 建立標題(報表區段* 首, const QString& 名稱, const QVector<標題欄>& 欄, int 寬, 報表欄位*& 公司,
             報表欄位*& 日期, 報表欄位*& 頁次, int 額外高 = 0) {
    公司 = 首->新增欄位(QStringLiteral("txt公司名稱"), 0, 0, 寬, 480);
    公司->字型 = {楷體, 20};
    公司->對齊 = 水平對齊::置中;
    auto* t = 首->新增標籤(QStringLiteral("Label1"), 名稱, 0, 480, 寬, 420);
    t->字型 = {楷體, 18};
    t->對齊 = 水平對齊::置中;
    int y = 900;
    首->新增標籤(QStringLiteral("Label21"), QStringLiteral("印表日期："), 0, y, 1260, 300);
    日期 = 首->新增欄位(QStringLiteral("txt列表日期"), 1260, y, 1500, 300);
    首->新增標籤(QStringLiteral("Label28"), QStringLiteral("頁　　次："), 寬 - 2000, y, 1260, 300);
    頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 寬 - 740, y, 740, 300);
    y += 330 + 額外高;
    首->新增線條(QStringLiteral("Line1"), 0, y, 寬, y);
    y += 30;
    int x = 0;
    for (int i = 0; i < 欄.size(); ++i) {
        首->新增標籤(QStringLiteral("lbl標題%1").arg(i), 欄[i].標題, x, y, 欄[i].寬, 300);
        x += 欄[i].寬;
    }
    y += 330;
    首->新增線條(QStringLiteral("Line2"), 0, y, 寬, y);
    return y + 30;
}

}  // namespace

// ---- The stock lists and the stock-take sheet ----------------------------------------

產品清單版面::產品清單版面(種類 k, const 產品報表::條件& 條件) : 種類_(k), 條件_(條件) {
    const bool 盤點 = k == 種類::盤點;
    setObjectName(盤點 ? QStringLiteral("rpt產品盤點表")
                       : (k == 種類::價值 ? QStringLiteral("rpt產品庫存表_價值")
                                          : QStringLiteral("rpt產品庫存表")));
    文件標題 = 盤點 ? QStringLiteral("產品盤點表") : QStringLiteral("產品庫存表");
    預設字型 = {明體, 10};
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
    // One row of this table describes a column in both the heading and the detail band, so the two
    // stay aligned as long as widths are changed here only.
    struct 欄 {
        const char* 標題;
        int 寬;
        const char* 資料;  // "" set by code; "-" blank
        bool 數字;
    };
    const QVector<欄> 庫存欄 = {
        {"產  品  代  號", 1710, "產品代號", false},
        {"產　　品　　名　　稱", 3600, "產品名稱", false},
        {"成本價格", 900, "成本價格", true},
        {"建議售價", 900, "建議售價", true},
        {"庫存數量", 900, "庫存數量", true},
        {"安全存量", 900, "安全存量", true},
        {"單位", 540, "單位", false},
        {k == 種類::價值 ? "庫存價值" : "儲　位", 945, k == 種類::價值 ? "" : "儲位", false}};
    const QVector<欄> 盤點欄 = {{"產  品  代  號", 1800, "產品代號", false},
                                {"產　　品　　名　　稱", 4050, "產品名稱", false},
                                {"單位", 630, "單位", false},
                                {"帳面庫存", 1080, "庫存數量", true},
                                {"盤點庫存", 1080, "-", false},
                                {"備　　註", 2025, "-", false}};
    const QVector<欄>& 欄位 = 盤點 ? 盤點欄 : 庫存欄;
    QVector<標題欄> 標題;
    int 寬 = 0;
    for (const 欄& c : 欄位) {
        標題.append({QString::fromUtf8(c.標題), c.寬});
        寬 += c.寬;
    }
    // No field name is given, so the whole list is one group: its header returns on each page and
    // its footer carries the totals of all products.
    auto* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = 建立標題(首, 文件標題, 標題, 寬, txt公司名稱, txt列表日期, txt頁次, 盤點 ? 330 : 0);
    if (盤點) {
        // Sits in the strip of 330 that the heading call above left free at 1230.
        首->新增標籤(QStringLiteral("Label3"), QStringLiteral("產品代號："), 0, 1230, 1260, 300);
        auto* 範圍 = 首->新增欄位(QStringLiteral("txt範圍"), 1260, 1230, 6000, 300);
        範圍->設定文字(條件.篩選.起始代號.trimmed() + QStringLiteral(" ～ ") +
                       產品資料::結束代號補足(條件.篩選.結束代號));
    }
    Detail->高度 = 330;
    int x = 0;
    for (const 欄& c : 欄位) {
        const QString 資料 = QString::fromUtf8(c.資料);
        // Field names must differ, so a blank column takes its left edge into its name: the two on
        // the stock-take sheet become txt空白7560 and txt空白8640.
        const QString 名稱 =
            QStringLiteral("txt") + (資料.isEmpty()                ? QStringLiteral("庫存價值")
                                     : 資料 == QStringLiteral("-") ? QStringLiteral("空白%1").arg(x)
                                                                   : 資料);
        // Only plain text columns are bound to the query. Numeric, computed and blank ones get an
        // empty binding; the numeric and computed ones are set by Detail_Format, and the blank
        // ones stay empty for handwriting.
        auto* f = Detail->新增欄位(
            名稱, x, 15, c.寬, 300,
            c.數字 || 資料.isEmpty() || 資料 == QStringLiteral("-") ? QString() : 資料);
        if (c.數字 || 資料.isEmpty()) {
            f->對齊 = 水平對齊::靠右;
            // Remembers the query column, so that Detail_Format can fill all numeric fields in one
            // loop without knowing which list it is printing.
            f->setProperty("欄", 資料);
            if (c.數字) 數字欄_.append(f);
        }
        if (資料.isEmpty()) 價值_ = f;
        if (資料 == QStringLiteral("成本價格")) 成本_ = f;
        x += c.寬;
    }
    Detail->新增線條(QStringLiteral("Line3"), 0, 315, 寬, 315);
    auto* 尾 = 群組尾(1);
    尾->高度 = 435;
    尾->新增標籤(QStringLiteral("Label30"), QStringLiteral("合　　計："), 0, 60, 1260, 300);
    txt合計 = 尾->新增欄位(QStringLiteral("txt合計"), 1260, 60, 900, 300);
    txt合計->對齊 = 水平對齊::靠右;
    尾->新增標籤(QStringLiteral("Label31"), QStringLiteral("件"), 2200, 60, 400, 300);
    // The sum of the widths before the stock column, 6480 on the stock-take sheet and 7110 on the
    // stock lists, which puts the total under its column. It repeats numbers of the column tables
    // and must change with them.
    const int 庫存左 = 盤點 ? 1800 + 4050 + 630 : 1710 + 3600 + 900 + 900;
    txt庫存合計 = 尾->新增欄位(QStringLiteral("txt庫存合計"), 庫存左, 60, 盤點 ? 1080 : 900, 300);
    txt庫存合計->對齊 = 水平對齊::靠右;
    // For the other kinds txt價值合計 stays null, and the footer tests for that.
    if (k == 種類::價值) {
        txt價值合計 = 尾->新增欄位(QStringLiteral("txt價值合計"), 寬 - 945, 60, 945, 300);
        txt價值合計->對齊 = 水平對齊::靠右;
    }
}

void 產品清單版面::ActiveReport_Initialize() { 設定來源(*this, 產品資料::產品選擇(條件_.篩選)); }

void 產品清單版面::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(200, 1000, 400, 400);
    // The totals start from zero at every run of the report, so running the same layout again does
    // not add to the earlier figures.
    頁數_ = 0;
    筆數_ = 0;
    庫存和_ = 0;
    價值和_ = 0;
}

void 產品清單版面::GroupHeader1_Format() {
    // The header is formatted once per page because it repeats there, so counting its calls gives
    // the page number.
    txt頁次->設定文字(QString::number(++頁數_));
    txt公司名稱->設定文字(g().g公司名稱);
    txt列表日期->設定文字(今日日期斜線());
}

void 產品清單版面::Detail_Format() {
    ++筆數_;
    const double 庫存 = 資料庫::val(欄位文字(QStringLiteral("庫存數量")));
    庫存和_ += 庫存;
    // Each product's value is rounded before it is added.
    const double 價值 = 四捨五入(資料庫::val(欄位文字(QStringLiteral("成本價格"))) * 庫存, 0);
    // The total thus adds up the rounded line values: two products worth 1.4 each count 1 + 1 = 2,
    // not 2.8 rounded to 3. It is summed even when costs are hidden; the footer decides whether to
    // show it.
    價值和_ += 價值;
    for (報表欄位* f : 數字欄_) f->設定文字(數(欄位文字(f->property("欄").toString())));
    const bool 隱藏 = 成本隱藏();
    // Must follow the loop above, which has just written the cost along with the other numbers.
    if (成本_ && 隱藏) 成本_->設定文字({});
    // Only the value list has this field. The text is cut at the decimal point, since the value is
    // already whole.
    if (價值_)
        價值_->設定文字(隱藏 ? QString() : 數字格式化(資料庫::數字文字(價值)).section('.', 0, 0));
}

void 產品清單版面::GroupFooter1_Format() {
    txt合計->設定文字(QString::number(筆數_));
    txt庫存合計->設定文字(數字格式化(資料庫::數字文字(庫存和_)));
    if (txt價值合計)
        txt價值合計->設定文字(成本隱藏() ? QString() : 數字格式化(資料庫::數字文字(價值和_)));
}

// ---- The BOM list -----------------------------------------------------------------------

rpt產品BOM明細表::rpt產品BOM明細表(const 產品報表::條件& c) : 條件_(c) {
    setObjectName(QStringLiteral("rpt產品BOM明細表"));
    文件標題 = QStringLiteral("產品BOM明細表");
    預設字型 = {明體, 10};
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
    const QVector<標題欄> 欄 = {{QStringLiteral("子 產 品 代 號"), 1800},
                                {QStringLiteral("子　　產　　品　　名　　稱"), 4770},
                                {QStringLiteral("使  用  量"), 1260},
                                {QStringLiteral("備　　　　註"), 2610}};
    const int 寬 = 1800 + 4770 + 1260 + 2610;
    // Grouped by product code, so each product's components stand under a heading with its own
    // name; the heading is repeated when they run over a page.
    auto* 首 = 新增群組(QStringLiteral("產品代號"));
    首->重複 = 重複方式::每頁;
    // The extra 330 makes room for the product name line at 1230.
    首->高度 = 建立標題(首, 文件標題, 欄, 寬, txt公司名稱, txt列表日期, txt頁次, 330);
    首->新增標籤(QStringLiteral("Label3"), QStringLiteral("產品名稱："), 0, 1230, 1260, 300);
    txt產品名稱 = 首->新增欄位(QStringLiteral("txt產品名稱"), 1260, 1230, 8000, 300);
    Detail->高度 = 330;
    Detail->新增欄位(QStringLiteral("txt子產品代號"), 0, 15, 1800, 300,
                     QStringLiteral("子產品代號"));
    Detail->新增欄位(QStringLiteral("txt子產品名稱"), 1800, 15, 4770, 300,
                     QStringLiteral("子產品名稱"));
    txt使用量 = Detail->新增欄位(QStringLiteral("txt使用量"), 6570, 15, 1260, 300);
    txt使用量->對齊 = 水平對齊::靠右;
    Detail->新增欄位(QStringLiteral("txt備註"), 7830, 15, 2610, 300, QStringLiteral("備註"));
}

void rpt產品BOM明細表::ActiveReport_Initialize() { 設定來源(*this, 產品資料::BOM選擇(條件_.篩選)); }

void rpt產品BOM明細表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(200, 1000, 400, 400);
}

void rpt產品BOM明細表::GroupHeader1_Format() {
    txt公司名稱->設定文字(g().g公司名稱);
    const QString d = 今日民國日期();
    // The date text is cut by position: three characters of year, two of month, two of day.
    // Passing the year through a number drops a leading zero, so 1130501 prints as 113/05/01 and
    // 0990501 as 99/05/01.
    txt列表日期->設定文字(資料庫::數字文字(資料庫::val(d.left(3))) + QLatin1Char('/') +
                          d.mid(3, 2) + QLatin1Char('/') + d.mid(5, 2));
    txt頁次->設定文字(QString::number(頁碼()));
    txt產品名稱->設定文字(欄位文字(QStringLiteral("產品代號")) + QStringLiteral("  ") +
                          欄位文字(QStringLiteral("產品名稱")));
}

void rpt產品BOM明細表::Detail_Format() {
    // The quantity used is rounded to a whole number before formatting, so 2.6 becomes 3.
    txt使用量->設定文字(
        數字格式化(資料庫::數字文字(四捨五入(欄位值(QStringLiteral("使用量")).toDouble(), 0))));
}

// ---- The picture sheet ------------------------------------------------------------------

rpt產品圖::rpt產品圖(const 產品報表::條件& c) : 條件_(c) {
    setObjectName(QStringLiteral("rpt產品圖"));
    文件標題 = QStringLiteral("產品圖");
    預設字型 = {明體, 12};
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
    // One tall band per product, with fixed positions inside: the picture ends at 1150 + 10350 =
    // 11500, the six remark lines run from 11600 to 11600 + 5 × 380 + 360 = 13860, and the closing
    // rule is at 14000. Moving one part means checking the next.
    Detail->高度 = 15000;
    auto* t =
        Detail->新增標籤(QStringLiteral("Label1"), QStringLiteral("產 品 圖"), 0, 0, 10350, 600);
    t->字型 = {楷體, 24};
    t->對齊 = 水平對齊::置中;
    Detail->新增標籤(QStringLiteral("Label2"), QStringLiteral("產品代號"), 0, 700, 1400, 360);
    Detail->新增欄位(QStringLiteral("txt產品代號"), 1400, 700, 3000, 360,
                     QStringLiteral("產品代號"));
    Detail->新增標籤(QStringLiteral("Label3"), QStringLiteral("產品名稱"), 4500, 700, 1400, 360);
    Detail->新增欄位(QStringLiteral("txt產品名稱"), 5900, 700, 4450, 360,
                     QStringLiteral("產品名稱"));
    Image1 = Detail->新增圖片(QStringLiteral("Image1"), 0, 1150, 10350, 10350);
    Detail->新增標籤(QStringLiteral("Label4"), QStringLiteral("備"), 0, 11700, 400, 360);
    Detail->新增標籤(QStringLiteral("Label5"), QStringLiteral("註"), 0, 13000, 400, 360);
    const char* 備註[] = {"備註", "備註2", "備註3", "備註4", "備註5", "備註6"};
    for (int i = 0; i < 6; ++i)
        Detail->新增欄位(QStringLiteral("txt") + QString::fromUtf8(備註[i]), 500, 11600 + i * 380,
                         9850, 360, QString::fromUtf8(備註[i]));
    Detail->新增線條(QStringLiteral("Line1"), 0, 14000, 10350, 14000);
}

void rpt產品圖::ActiveReport_Initialize() { 設定來源(*this, 產品資料::產品選擇(條件_.篩選)); }

void rpt產品圖::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(200, 500, 400, 400);
}

void rpt產品圖::Detail_Format() {
    // The picture straight from its bytes: no temporary files.
    Image1->清除圖片();
    const QByteArray 位元組 = 欄位值(QStringLiteral("IMAGE")).toByteArray();
    // With no bytes stored the picture stays cleared; without the clearing, the previous product's
    // picture would remain on this page.
    if (!位元組.isEmpty()) Image1->設定圖片資料(位元組);
}

namespace 產品報表 {

// Any choice not named in a case falls to the stock list, where 列印儲位 picks the version with the
// storage place over the one with values.
std::unique_ptr<報表版面> 建立(const 條件& c) {
    switch (c.報表) {
        case 盤點表:
            return std::make_unique<rpt產品盤點表>(c);
        case BOM明細表:
            return std::make_unique<rpt產品BOM明細表>(c);
        case 產品圖:
            return std::make_unique<rpt產品圖>(c);
        default:
            if (c.列印儲位) return std::make_unique<rpt產品庫存表>(c);
            return std::make_unique<rpt產品庫存表_價值>(c);
    }
}

}  // namespace 產品報表

namespace 產品報表 {

void 輸出(const 條件& c, bool 預覽, QWidget* 父) {
    auto 版面 = 建立(c);
    版面->載入();
    if (預覽)
        版面->預覽(父);
    else
        版面->列印(true, 父);
    // Errors are looked up after the output call, and the document may be null, so it is tested
    // first.
    if (版面->文件() && !版面->文件()->錯誤().isEmpty())
        錯誤訊息(版面->文件()->錯誤(), QStringLiteral("印表錯誤"), 父);
}

}  // namespace 產品報表
