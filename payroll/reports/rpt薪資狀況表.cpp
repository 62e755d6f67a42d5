/*
 * Prints pay slips as a wide grid with two lines per row: slip by slip, summed per employee, or
 * grouped by employee. The base constructor builds the sections and the grid from a column table
 * chosen by kind, and two of the derived constructors then add heading fields or adjust what the
 * base made. At initialization the kind picks the main query, and a second query over the same
 * criteria settles the custom items' headings, which are kept as text until the heading is
 * formatted. The detail and footer handlers work on values already loaded, blanking zero amounts.
 */
#include "payroll/reports/rpt薪資狀況表.h"

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表區段.h"
#include "reports/common/逐筆資料來源.h"

namespace {

constexpr int 線高 = 285;

// One column of the grid: its left edge and width, the upper and lower
// heading and column ("" none; a custom item's heading is set per run).
struct 格欄 {
    int 左, 寬;
    QString 上標題, 上欄, 下標題, 下欄;
};

// The pay item columns the three layouts share, from 本薪 to 實發金額:
// 本薪's left and width, the first item column's left, the step and width
// of the item columns, then 加項合計's and 實發金額's left and width.
// The totals end at the right edge of their detail field; their widths: an
// item column's, 本薪's, 加項合計's and 減項合計's, 實發金額's.
struct 格線尺寸 {
    int 本薪左, 本薪寬, 項左, 項距, 項寬, 合計左, 合計寬, 實發左, 實發寬, 右緣;
    int 項總寬, 本薪總寬, 合計總寬, 實發總寬;
};

// Sums need more room than single amounts, so a total has its own width by column. The lower-line
// columns 其他加項 and 其他減項 fall through to the item width, although they stand under 本薪 and 實發金額.
int 總計寬(const 格線尺寸& d, const QString& 欄) {
    if (欄 == QStringLiteral("本薪")) return d.本薪總寬;
    if (欄 == QStringLiteral("加項合計") || 欄 == QStringLiteral("減項合計")) return d.合計總寬;
    if (欄 == QStringLiteral("實發金額")) return d.實發總寬;
    return d.項總寬;
}

// Builds the amount columns from left to right. Each entry pairs an upper and a lower amount, so
// the order here is the print order and also the order in which 加入格線 collects the custom headings.
QVector<格欄> 項目欄(const 格線尺寸& d) {
    QVector<格欄> r;
    r.append({d.本薪左, d.本薪寬, QStringLiteral("本  薪"), QStringLiteral("本薪"),
              QStringLiteral("其他加"), QStringLiteral("其他加項")});
    const QStringList 上標{QStringLiteral("全勤"), QStringLiteral("職務加"),
                           QStringLiteral("加班1"), QStringLiteral("加班2")};
    const QStringList 上欄{QStringLiteral("全勤獎金"), QStringLiteral("職務加給"),
                           QStringLiteral("加班費1元"), QStringLiteral("加班費2元")};
    const QStringList 下標{QStringLiteral("所得稅"), QStringLiteral("勞保費"),
                           QStringLiteral("健保費"), QStringLiteral("事假"),
                           QStringLiteral("病假"),   QStringLiteral("遲到扣"),
                           QStringLiteral("曠職"),   QStringLiteral("借支")};
    const QStringList 下欄{QStringLiteral("所得稅"), QStringLiteral("勞保費"),
                           QStringLiteral("健保費"), QStringLiteral("事假2"),
                           QStringLiteral("病假2"),  QStringLiteral("遲到扣款2"),
                           QStringLiteral("曠職2"),  QStringLiteral("借支")};
    // Twelve columns hold 4 fixed and 8 custom additions above, 8 fixed and 4 custom deductions
    // below. For i = 4 the upper column is 加項1元 and the lower 病假2; for i = 8 they are 加項5元 and
    // 減項1元. Custom items get an empty heading here.
    for (int i = 0; i < 12; ++i) {
        const QString 上 = i < 4 ? 上欄[i] : QStringLiteral("加項%1元").arg(i - 3);
        const QString 下 = i < 8 ? 下欄[i] : QStringLiteral("減項%1元").arg(i - 7);
        r.append({d.項左 + i * d.項距, d.項寬, i < 4 ? 上標[i] : QString(), 上,
                  i < 8 ? 下標[i] : QString(), 下});
    }
    r.append({d.合計左, d.合計寬, QStringLiteral("加項合計"), QStringLiteral("加項合計"),
              QStringLiteral("減項合計"), QStringLiteral("減項合計")});
    r.append({d.實發左, d.實發寬, QStringLiteral("實發金額"), QStringLiteral("實發金額"),
              QStringLiteral("其他減"), QStringLiteral("其他減項")});
    return r;
}

// Amounts that print even when 0.
bool 零也印(const QString& 欄) {
    return 欄 == QStringLiteral("本薪") || 欄 == QStringLiteral("加項合計") ||
           欄 == QStringLiteral("減項合計") || 欄 == QStringLiteral("實發金額");
}

// The length decides the form: five characters are a month and print no day, while another length
// takes its last two characters as the day. Going through toInt drops leading zeros.
QString 民國年月日(const QString& 日期) {
    const QString d = 日期.trimmed();
    if (d.isEmpty()) return {};
    QString s = QStringLiteral("%1年%2月").arg(d.left(3).toInt()).arg(d.mid(3, 2).toInt());
    if (d.size() != 5) s += QStringLiteral("%1日").arg(d.right(2).toInt());
    return s;
}

}  // namespace

薪資報表::狀況條件 薪資狀況版面::條件() {
    const auto& s = g();
    return {s.g列印參數5, s.g列印參數6, s.g列印參數1, s.g列印參數2};
}

// The sections must exist with their heights before 加入格線 adds to them, and a derived constructor
// can count on the finished grid, as the yearly personal layout does when it fetches lineA.
薪資狀況版面::薪資狀況版面(種類 k, const 員工資料::加減項名稱& 名稱) : 種類_(k), 名稱_(名稱) {
    文件標題 = QStringLiteral("薪資狀況表");
    預設字型.名稱 = QStringLiteral("新細明體");
    預設字型.大小 = 11;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
    const bool 個人 = k == 種類::個人年報;
    const int 右 = 個人 ? 14670 : 14760;
    // An empty group column makes the whole report one group, so the footer totals print once;
    // grouping by 員工代號 gives one footer per employee.
    表頭 = 新增群組(個人 ? QStringLiteral("員工代號") : QString());
    表頭->重複 = 重複方式::每頁;
    表頭->重新編頁 = 個人;
    表頭->高度 = 1680;
    表尾 = 群組尾(1);
    表尾->高度 = 個人 ? 765 : 750;
    // The break after the footer starts the next employee on a new page, which goes together with
    // the page number restarting in the heading.
    if (個人) 表尾->換頁 = 換頁方式::之後;
    Detail->高度 = 個人 ? 915 : 735;

    txt公司名稱 = 表頭->新增欄位(QStringLiteral("txt公司名稱"), 180, 0, 右 - 180, 540);
    txt公司名稱->字型 = {QStringLiteral("標楷體"), 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    const int 標左 = 個人 ? 12600 : 12690;
    表頭->新增標籤(QStringLiteral("lbl頁次"), QStringLiteral("頁　　次："), 標左, 405, 1170, 線高);
    txt頁次 = 表頭->新增欄位(QStringLiteral("txt頁次"), 標左 + 1080, 405, 990, 線高);
    txt頁次->特殊 = 特殊欄位::頁碼;
    // The number refers to the group whose pages are counted; 0 counts through the whole report.
    txt頁次->頁碼群組 = 個人 ? 1 : 0;
    表頭->新增標籤(QStringLiteral("lbl印表日期"), QStringLiteral("印表日期："), 標左, 675, 1170,
                   線高);
    txt印表日期 = 表頭->新增欄位(QStringLiteral("txt印表日期"), 標左 + 1080, 675, 990, 線高);
    表頭->新增線條(QStringLiteral("Line1"), 180, 個人 ? 990 : 1005, 右, 個人 ? 990 : 1005);
    Detail->新增線條(QStringLiteral("lineA"), 180, 720, 右, 720);
    表尾->新增線條(QStringLiteral("Line3"), 180, 720, 右, 720);
    表尾->新增標籤(QStringLiteral("lbl合計"), QStringLiteral("合　計"), 180, 45, 1065, 線高);
    加入格線();
}

// Turns the column table into heading, detail and total fields. It runs once, from the
// constructor, because it appends to the lists of custom headings and zero-blank fields.
void 薪資狀況版面::加入格線() {
    QVector<格欄> 欄;
    格線尺寸 d{};
    switch (種類_) {
        case 種類::月報:
            欄 = {{180, 900, QStringLiteral("發薪日期"), QStringLiteral("薪資月份"), {}, {}},
                  {1125, 990, QStringLiteral("員工姓名"), QStringLiteral("員工姓名"),
                   QStringLiteral("員工代號"), QStringLiteral("員工代號")}};
            // The sizes keep a gap of 45 between columns, so change them together. Here the
            // twelfth item starts at 3060 + 11 * 810 = 11970 and ends at 12735, 45 before 加項合計 at
            // 12780; 實發金額 ends at 13770 + 990 = 14760, the right edge.
            d = {2070, 945, 3060, 810, 765, 12780, 945, 13770, 990, 14760, 945, 1485, 1125, 1170};
            break;
        case 種類::年報:
            欄 = {{180, 990, QStringLiteral("員工代號"), QStringLiteral("員工代號"),
                   QStringLiteral("身份證字號"), QStringLiteral("身份證號")},
                  {1125, 990, QStringLiteral("員工姓名"), QStringLiteral("員工姓名"), {}, {}}};
            d = {2070, 900, 3015, 810, 765, 12735, 990, 13770, 990, 14760, 990, 1620, 1215, 1170};
            break;
        case 種類::個人年報:
            欄 = {{180, 990, QStringLiteral("發薪日期"), QStringLiteral("薪資月份"), {}, {}}};
            d = {1215, 1080, 2340, 855, 810, 12600, 990, 13635, 1035, 14670, 990, 1395, 1170, 1260};
            break;
    }
    // Columns before this index identify the row and get neither a number format nor a total;
    // those from here on are amounts.
    const int 項起 = 欄.size();
    欄 += 項目欄(d);
    for (int i = 0; i < 欄.size(); ++i) {
        const 格欄& c = 欄[i];
        // The heading's underline stops 45 short of the next column, leaving a visible gap; the
        // last one runs to the right edge.
        const int 下一 = i + 1 < 欄.size() ? 欄[i + 1].左 - 45 : d.右緣;
        表頭->新增線條(QStringLiteral("lineH%1").arg(i), c.左, 1665, 下一, 1665);
        const bool 金額 = i >= 項起;
        const int 下上 = 種類_ == 種類::個人年報 ? 330 : 375;
        const int 上上 = 種類_ == 種類::個人年報 ? 30 : 45;
        for (int 行 = 0; 行 < 2; ++行) {
            const QString 標 = 行 ? c.下標題 : c.上標題;
            const QString 資料 = 行 ? c.下欄 : c.上欄;
            // A cell without a data column gets no heading and no field, as under 薪資月份.
            if (資料.isEmpty()) continue;
            // The custom items' headings are fields filled per run.
            const bool 自訂 =
                資料.startsWith(QStringLiteral("加項")) || 資料.startsWith(QStringLiteral("減項"));
            // 加項合計 and 減項合計 share the prefix of the custom items but have fixed headings, so they
            // are excluded; otherwise they would be renamed and shift the heading lists.
            const bool 自訂項 =
                自訂 && 資料 != QStringLiteral("加項合計") && 資料 != QStringLiteral("減項合計");
            // The identity-card number's line runs under the name's column
            // too, its heading left-aligned over it.
            const bool 身份證 = 資料 == QStringLiteral("身份證號");
            const int 欄寬 = 身份證 ? 1845 : c.寬;
            auto* h = 表頭->新增欄位(
                自訂項 ? QStringLiteral("txt") + 資料.left(3) : QStringLiteral("lbl") + 資料, c.左,
                行 ? 1350 : 1065, 欄寬, 線高);
            h->設定文字(標);
            h->對齊 = 身份證 ? 水平對齊::靠左 : 水平對齊::置中;
            // Columns are visited left to right, so index 0 holds item 1. GroupHeader1_Format
            // relies on this when it pairs fields with headings by index.
            if (自訂項) (資料.startsWith(QStringLiteral("加項")) ? txt加項 : txt減項).append(h);
            // A pay date (nine characters, "116/01/05") is wider than its
            // column's 900 twips at 11 points: its field reaches from the
            // margin before the column to the next column.
            const bool 日期 = 資料 == QStringLiteral("薪資月份");
            const int 左 = 日期 ? c.左 - 45 : c.左;
            const int 寬 = 日期 && i + 1 < 欄.size() ? 欄[i + 1].左 - 左 : 欄寬;
            auto* f = Detail->新增欄位(QStringLiteral("txt") + 資料, 左, 行 ? 下上 : 上上, 寬, 線高,
                                       資料);
            f->自動換行 = false;
            if (!金額) {
                if (日期) {
                    f->對齊 = 水平對齊::置中;
                    // Kept for Detail_Format, which picks the date format per row. The yearly
                    // layout has no such column and leaves the pointer null.
                    txt薪資月份_ = f;
                }
                continue;
            }
            f->輸出格式 = QStringLiteral("#,##0");
            f->對齊 = 水平對齊::靠右;
            const bool 零空白 = !零也印(資料);
            if (零空白) 明細零空白_.append(f);
            // The total: the same column summed over the group's rows,
            // ending at the right edge of its field.
            const QString 名 = 資料 == QStringLiteral("本薪")       ? QStringLiteral("Field19")
                               : 資料 == QStringLiteral("加項合計") ? QStringLiteral("Field16")
                               : 資料 == QStringLiteral("減項合計") ? QStringLiteral("Field17")
                               : 資料 == QStringLiteral("實發金額")
                                   ? QStringLiteral("Field18")
                                   : QStringLiteral("txt%1合計").arg(資料);
            const int 總寬 = 總計寬(d, 資料);
            // Growing to the left keeps the digits aligned with the detail: the monthly 本薪 total
            // starts at 2070 + 945 - 1485 = 1530 and ends at 3015, as its column does.
            auto* t = 表尾->新增欄位(名, c.左 + c.寬 - 總寬, 行 ? 375 : 45, 總寬, 線高, 資料);
            t->彙總 = 彙總類型::合計;
            // The group is the employee in the personal layout and the whole report in the other
            // two.
            t->範圍 = 彙總範圍::群組;
            t->輸出格式 = QStringLiteral("#,##0");
            t->對齊 = 水平對齊::靠右;
            t->字型.大小 = 10;
            t->自動換行 = false;
            if (零空白) 表尾零空白_.append(t);
        }
    }
}

// Reads the criteria once and uses them for both queries, so the headings are judged on the same
// slips that are printed. The monthly statement serves for the check in all three kinds, since
// only the order or the summing differs.
void 薪資狀況版面::ActiveReport_Initialize() {
    const 薪資報表::狀況條件 c = 條件();
    語法 q;
    if (種類_ == 種類::年報)
        q = 薪資報表::年報陳述(c).查詢語法();
    else if (種類_ == 種類::月報)
        q = 薪資報表::月報陳述(c).查詢語法();
    else
        q = 薪資報表::個人年報陳述(c).查詢語法();
    const QString 連線 = g().g連線字串;
    設定資料來源(std::make_unique<逐筆資料來源>(連線, q));

    // Which custom items the report holds amounts of: an item without a
    // caption is then headed by its number, so that no amount is hidden.
    報表陳述 s = 薪資報表::月報陳述(c);
    // The aggregates below give a single row, so the slip order has no use here.
    s.排序.clear();
    QStringList 欄;
    // abs lets negative amounts count: with -500 and 0 a plain max would give 0 and the item would
    // look unused. The selected order, eight additions then four deductions, is the index order
    // the loop below reads by.
    for (int i = 1; i <= 8; ++i) 欄 << QStringLiteral("max(abs(val(加項%1元)))").arg(i);
    for (int i = 1; i <= 4; ++i) 欄 << QStringLiteral("max(abs(val(減項%1元)))").arg(i);
    s.欄位 = 欄.join(QStringLiteral(", "));
    const 語法 有 = s.查詢語法();
    資料庫連線 cn(連線);
    const 資料集 rs = cn.查詢(有.sql, 有.參數);
    // Emptied first because the loop appends; headings left from an earlier run would push the new
    // ones out of place.
    加項標題_.clear();
    減項標題_.clear();
    for (int i = 0; i < 12; ++i) {
        const bool 加 = i < 8;
        // Index 0 to 7 gives 加項1 to 加項8, and 8 to 11 gives 減項1 to 減項4.
        const int n = 加 ? i + 1 : i - 7;
        const QString 名 = (加 ? 名稱_.加項.value(i) : 名稱_.減項.value(i - 8)).trimmed();
        const bool 有金額 = !rs.eof() && rs.值(i).toDouble() != 0;
        // A caption wins even when the item has no amounts; the numbered heading stands in only
        // for an unnamed item with amounts, and an unnamed, unused one stays blank.
        const QString 標 = !名.isEmpty() ? 名.left(3)
                           : 有金額
                               ? (加 ? QStringLiteral("加項%1") : QStringLiteral("減項%1")).arg(n)
                               : QString();
        (加 ? 加項標題_ : 減項標題_) << 標;
    }
}

void 薪資狀況版面::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::橫式;
    頁面().設定邊界(500, 500, 300, 200);
}

void 薪資狀況版面::GroupHeader1_Format() {
    txt公司名稱->設定文字(g().g公司名稱 + 標題());
    txt印表日期->設定文字(今日日期斜線());
    for (int i = 0; i < txt加項.size(); ++i) txt加項[i]->設定文字(加項標題_.value(i));
    for (int i = 0; i < txt減項.size(); ++i) txt減項[i]->設定文字(減項標題_.value(i));
}

// Replaces only the printed text. It tests the number, so it must run once the row's value or the
// group's sum is in the field.
void 薪資狀況版面::零值空白(const QVector<報表欄位*>& 欄) {
    for (報表欄位* f : 欄)
        if (f->數值() == 0) f->設定文字(QString());
}

void 薪資狀況版面::Detail_Format() {
    // A slip may carry a month or a full date, so the format is chosen per row: 11201 prints as
    // 112/01, 1120105 as 112/01/05. The trimmed value is set again after the format so that it is
    // shown in the new form.
    if (報表欄位* f = txt薪資月份_) {
        const QString d = f->值().toString().trimmed();
        f->輸出格式 = d.size() == 5 ? QStringLiteral("###/##") : QStringLiteral("###/##/##");
        f->設定值(d);
    }
    零值空白(明細零空白_);
}

void 薪資狀況版面::GroupFooter1_Format() { 零值空白(表尾零空白_); }

// The month comes from the first three and last two characters, so 11201 gives 112年1月; a blank
// month leaves a title without one.
QString rpt薪資狀況表::標題() const {
    const QString 月 = 交接區().g視窗模式.trimmed();
    if (月.isEmpty()) return QStringLiteral("　薪資狀況表");
    return QStringLiteral(" %1年%2月 薪資狀況表").arg(月.left(3).toInt()).arg(月.right(2).toInt());
}

rpt薪資狀況表_年報::rpt薪資狀況表_年報(const 員工資料::加減項名稱& 名稱)
    : 薪資狀況版面(種類::年報, 名稱) {
    表頭->新增標籤(QStringLiteral("lbl發薪日期"), QStringLiteral("發薪日期："), 180, 675, 1170,
                   線高);
    txt報價日期_起 = 表頭->新增欄位(QStringLiteral("txt報價日期_起"), 1260, 675, 1440, 線高);
    表頭->新增標籤(QStringLiteral("lbl至"), QStringLiteral("～"), 2700, 675, 270, 線高);
    txt報價日期_末 = 表頭->新增欄位(QStringLiteral("txt報價日期_末"), 2970, 675, 1440, 線高);
    for (報表欄位* f : {txt報價日期_起, txt報價日期_末}) f->對齊 = 水平對齊::置中;
}

QString rpt薪資狀況表_年報::範圍文字(const QString& 日期) { return 民國年月日(日期); }

QString rpt薪資狀況表_年報::標題() const { return QStringLiteral("　薪資狀況表(年報)"); }

// Shows the range as the session holds it, not the widened bounds of the query; an open end prints
// blank.
void rpt薪資狀況表_年報::GroupHeader1_Format() {
    薪資狀況版面::GroupHeader1_Format();
    txt報價日期_起->設定文字(範圍文字(g().g列印參數5));
    txt報價日期_末->設定文字(範圍文字(g().g列印參數6));
}

rpt薪資狀況表_個人年報::rpt薪資狀況表_個人年報(const 員工資料::加減項名稱& 名稱)
    : 薪資狀況版面(種類::個人年報, 名稱) {
    表頭->新增標籤(QStringLiteral("lbl員工"), QStringLiteral("員工姓名："), 180, 660, 1170, 線高);
    txt員工 = 表頭->新增欄位(QStringLiteral("txt員工"), 1260, 630, 2715, 360);
    表頭->新增標籤(QStringLiteral("lbl身份證號"), QStringLiteral("身份證字號："), 4080, 660, 1455,
                   線高);
    txt身份證號 = 表頭->新增欄位(QStringLiteral("txt身份證號"), 5445, 630, 2715, 360,
                                 QStringLiteral("身份證號"));
    for (報表欄位* f : {txt員工, txt身份證號}) f->字型.大小 = 12;
    lbl備註 =
        Detail->新增標籤(QStringLiteral("lbl備註"), QStringLiteral("備註："), 1170, 615, 720, 線高);
    txt備註 =
        Detail->新增欄位(QStringLiteral("txt備註"), 1890, 615, 12780, 線高, QStringLiteral("備註"));
    // The base's separator is taken over, not drawn a second time, and moved below the remark
    // line. The lookup depends on the name the base constructor gave it.
    lineA = static_cast<報表線條*>(Detail->控制項(QStringLiteral("lineA")));
    lineA->設定端點(180, 900, 14670, 900);
}

QString rpt薪資狀況表_個人年報::標題() const { return QStringLiteral(" － 個人薪資年報"); }

void rpt薪資狀況表_個人年報::GroupHeader1_Format() {
    薪資狀況版面::GroupHeader1_Format();
    // The group is one employee, so the current row's code and name hold for the whole heading. An
    // ideographic space separates them.
    txt員工->設定文字(欄位文字(QStringLiteral("員工代號")) + QChar(0x3000) +
                      欄位文字(QStringLiteral("員工姓名")));
}

// The detail section is reused from row to row, so visibility, line and height are set in both
// cases; setting them only for a remark would carry its layout into later rows. The height stays
// 15 beyond the line, 915 to 900 or 645 to 630.
void rpt薪資狀況表_個人年報::Detail_Format() {
    薪資狀況版面::Detail_Format();
    const bool 有備註 = !txt備註->值().toString().trimmed().isEmpty();
    lbl備註->可見 = 有備註;
    txt備註->可見 = 有備註;
    const int 線 = 有備註 ? 900 : 630;
    lineA->設定端點(180, 線, 14670, 線);
    Detail->高度 = 有備註 ? 915 : 645;
}
