/*
 * Builds two printed rosters from one row source: a card of fifteen lines per employee and a
 * one-line landscape list. 名冊來源 turns the print panel's session values into the query that both
 * constructors install. The constructors place and style the controls once; the Detail_Format
 * overrides then run for each employee and set the texts that depend on several columns, on
 * captions or on number formatting. Fields set there have their data binding cleared in the
 * constructor. The custom item captions come from 交接區(), not from the employee's row.
 */
#include "payroll/personnel/rpt人事名冊資料表.h"

#include <memory>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "masters/staff/業務資料.h"
#include "platform/reporting/報表區段.h"
#include "platform/reporting/報表查詢來源.h"

namespace {

// The roster's rows: the print panel's count statement.
void 名冊來源(報表版面& v) {
    // The criteria are read from the session when this function is called, so they must be set
    // before the report asks for its source.
    const auto& s = g();
    const 語法 q = 業務資料::員工列印語法(s.g列印參數1, s.g列印參數2, s.g列印選項);
    v.設定資料來源(std::make_unique<查詢資料來源>(s.g連線字串, q.sql, q.參數));
}

// The card has three columns 3510 apart, which is 標籤寬 + 值寬 (1170 + 2340): 180, 3690, 7200. A
// change to one of these numbers needs the others adjusted, or neighbouring items overlap.
constexpr int 左 = 180, 中 = 3690, 右 = 7200, 值寬 = 2340, 標籤寬 = 1170;
// Line n starts at 上距 + n * 列高. The last line, 14, starts at 90 + 14 * 270 = 3870 and ends at
// 4140, within the card height of 4260.
constexpr int 上距 = 90, 列高 = 270;

// i counts from 0 and must stay within 0 to 7, as the array is read without a check. Trimming
// makes a caption of blanks count as empty, which hides the item on the card.
QString 加項名稱(int i) {
    const auto& s = 交接區();
    const QString* n[] = {&s.g加項名稱1, &s.g加項名稱2, &s.g加項名稱3, &s.g加項名稱4,
                          &s.g加項名稱5, &s.g加項名稱6, &s.g加項名稱7, &s.g加項名稱8};
    return n[i]->trimmed();
}

// Works like 加項名稱, with i from 0 to 3.
QString 減項名稱(int i) {
    const auto& s = 交接區();
    const QString* n[] = {&s.g減項名稱1, &s.g減項名稱2, &s.g減項名稱3, &s.g減項名稱4};
    return n[i]->trimmed();
}

// Where the custom items stand on the card: additions 1-8, deductions 1-4.
struct 位置 {
    int 列, 左;
};
// Entry i belongs to item i + 1. The same index picks the caption, the label and the field, so the
// order here must follow the item numbers.
const 位置 加項位置[] = {{6, 中}, {6, 右}, {7, 左}, {7, 中}, {7, 右}, {8, 左}, {8, 中}, {8, 右}};
const 位置 減項位置[] = {{10, 右}, {11, 右}, {12, 左}, {12, 中}};

}  // namespace

QString 名冊薪資文字(const QString& 日月薪, const QString& 月薪, const QString& 日薪,
                     const QString& 時薪) {
    // Only the amount that belongs to the basis is printed; the other two are ignored even when
    // they are filled.
    const QString 基準 = 日月薪.trimmed();
    if (基準 == QStringLiteral("月薪")) return 數字格式化(月薪.trimmed()) + QStringLiteral("/月");
    if (基準 == QStringLiteral("日薪")) return 數字格式化(日薪.trimmed()) + QStringLiteral("/日");
    if (基準 == QStringLiteral("時薪")) return 數字格式化(時薪.trimmed()) + QStringLiteral("/時");
    return {};
}

namespace {

名冊卡片::樣式 卡片樣式() {
    名冊卡片::樣式 s;
    s.卡片高 = 4260;
    s.上距 = 上距;
    s.列高 = 列高;
    s.標籤寬 = 標籤寬;
    return s;
}

// Lists each card item as caption, column, line, left edge and value width. The constructor looks
// the fields up again as "txt" plus the column name, so a column renamed or removed here must be
// changed there too.
QVector<名冊卡片::項> 卡片項目() {
    // A width of 990 replaces 值寬 where the constructor puts a unit behind the amount. The
    // addresses use 9360, which takes them from 180 + 1170 to 10710, the right edge of the third
    // column.
    auto 項 = [](const char* 標籤, const char* 欄, int 列, int 左邊, int 寬 = 值寬) {
        return 名冊卡片::項{QString::fromUtf8(標籤), QString::fromUtf8(欄), 列, 左邊, 寬};
    };
    QVector<名冊卡片::項> r{項("員工代號：", "員工代號", 0, 左),
                            項("員工姓名：", "員工姓名", 0, 中),
                            項("到職日期：", "到職日期", 0, 右),
                            項("身份證號：", "身份證號", 1, 左),
                            項("聯絡電話：", "聯絡電話", 1, 中),
                            項("離職日期：", "離職日期", 1, 右),
                            項("轉帳帳號：", "轉帳帳號", 2, 左),
                            項("出生日期：", "出生日期", 2, 中),
                            項("日  月  薪：", "日月薪", 2, 右),
                            項("月　　薪：", "月薪", 3, 左),
                            項("日　　薪：", "日薪", 3, 中),
                            項("時　　薪：", "時薪", 3, 右),
                            項("行動電話：", "行動電話", 4, 左),
                            項("特休天數：", "特休天數", 4, 中),
                            項("已休天數：", "已休天數", 4, 右),
                            項("加班費１：", "加班費1", 5, 左, 990),
                            項("全勤獎金：", "全勤獎金", 5, 中),
                            項("職務加給：", "職務加給", 5, 右),
                            項("加班費２：", "加班費2", 6, 左, 990),
                            項("扣勞保費：", "扣勞保費", 9, 左),
                            項("扣健保費：", "扣健保費", 9, 中),
                            項("所  得  稅：", "所得稅", 9, 右),
                            項("事　　假：", "事假", 10, 左, 990),
                            項("病　　假：", "病假", 10, 中, 990),
                            項("遲到扣款：", "遲到扣款", 11, 左, 990),
                            項("曠　　職：", "曠職", 11, 中, 990),
                            項("通訊地址：", "通訊地址", 13, 左, 9360),
                            項("戶籍地址：", "戶籍地址", 14, 左, 9360)};
    // The custom items get an empty caption here because their captions vary with the settings;
    // the constructor adds separate labels that Detail_Format fills or hides.
    for (int i = 0; i < 8; ++i)
        r << 名冊卡片::項{
            {}, QStringLiteral("其他加項%1").arg(i + 1), 加項位置[i].列, 加項位置[i].左, 值寬};
    for (int i = 0; i < 4; ++i)
        r << 名冊卡片::項{
            {}, QStringLiteral("其他減項%1").arg(i + 1), 減項位置[i].列, 減項位置[i].左, 值寬};
    return r;
}

}  // namespace

rpt人事名冊資料表::rpt人事名冊資料表()
    : 名冊卡片(QStringLiteral("rpt人事名冊資料表"), QStringLiteral("人事名冊資料表"), 卡片樣式(),
               卡片項目()) {
    // The three hooks are functions, so the session and the date are read when the report calls
    // them, not when it is constructed.
    來源 = 名冊來源;
    公司名稱 = [] { return g().g公司名稱; };
    列印日期 = [] { return 今日日期斜線(); };
    auto 欄位 = [this](const QString& 欄) {
        // The cast is unchecked: the column must be one that 卡片項目 has placed as a field.
        return static_cast<報表欄位*>(Detail->控制項(QStringLiteral("txt") + 欄));
    };
    for (const char* 欄 : {"到職日期", "離職日期", "出生日期"})
        欄位(QString::fromUtf8(欄))->輸出格式 = QStringLiteral("###/##/##");
    // Amounts as they are, with separators: 108.33 is not printed as 108.
    QStringList 金額{"月薪",   "日薪",    "時薪",    "全勤獎金", "職務加給", "扣勞保費", "扣健保費",
                     "所得稅", "加班費1", "加班費2", "事假",     "病假",     "曠職"};
    for (int i = 1; i <= 8; ++i) 金額 << QStringLiteral("其他加項%1").arg(i);
    for (int i = 1; i <= 4; ++i) 金額 << QStringLiteral("其他減項%1").arg(i);
    for (const QString& c : 金額) {
        報表欄位* f = 欄位(c);
        // Without its data field the control is no longer bound to the column; Detail_Format
        // writes the formatted text through the pair kept in 金額_.
        f->資料欄位.clear();
        金額_.append({f, c});
    }
    // The rates with a unit: "( 元 /" unit ")".
    const struct {
        const char *金額, *單位;
        int 列, 左邊;
    } 單位項[] = {{"加班費1", "加班費1_1", 5, 左},   {"加班費2", "加班費2_1", 6, 左},
                  {"事假", "事假單位", 10, 左},      {"病假", "病假單位", 10, 中},
                  {"遲到扣款", "遲到扣款2", 11, 左}, {"曠職", "曠職單位", 11, 中}};
    // n keeps the control names distinct: the six rates use Label300 to Label305 for the opening
    // text and Label320 to Label325 for the closing bracket.
    int n = 0;
    for (const auto& u : 單位項) {
        const int 上 = 上距 + u.列 * 列高;
        // The unit starts where the narrowed amount ends. For 加班費1 that is 180 + 1170 + 990 =
        // 2340; the three parts take 540 + 360 + 180 and end at 3420, short of the next column at
        // 3690.
        const int x = u.左邊 + 標籤寬 + 990;
        欄位(QString::fromUtf8(u.金額))->對齊 = 水平對齊::置中;
        Detail->新增標籤(QStringLiteral("Label%1").arg(300 + n), QStringLiteral("( 元 /"), x, 上,
                         540, 列高);
        auto* f = Detail->新增欄位(QStringLiteral("txt") + QString::fromUtf8(u.單位), x + 540, 上,
                                   360, 列高, QString::fromUtf8(u.單位));
        f->對齊 = 水平對齊::置中;
        Detail->新增標籤(QStringLiteral("Label%1").arg(320 + n), QStringLiteral(")"), x + 900, 上,
                         180, 列高);
        ++n;
    }
    for (int i = 0; i < 8; ++i) {
        // The label fills the 標籤寬 to the left of the item's amount. Labels and fields are appended
        // in step, so index i in both lists means the same item.
        lbl加項_ << Detail->新增標籤(QStringLiteral("lbl加項%1").arg(i + 1), {}, 加項位置[i].左,
                                     上距 + 加項位置[i].列 * 列高, 標籤寬, 列高);
        txt加項_ << 欄位(QStringLiteral("其他加項%1").arg(i + 1));
    }
    for (int i = 0; i < 4; ++i) {
        lbl減項_ << Detail->新增標籤(QStringLiteral("lbl減項%1").arg(i + 1), {}, 減項位置[i].左,
                                     上距 + 減項位置[i].列 * 列高, 標籤寬, 列高);
        txt減項_ << 欄位(QStringLiteral("其他減項%1").arg(i + 1));
    }
}

void rpt人事名冊資料表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 0, 400, 200);
}

// Runs the base formatting first, so the amounts and the visibility set here are applied after
// whatever the base does for the card.
void rpt人事名冊資料表::Detail_Format() {
    名冊卡片::Detail_Format();
    for (const auto& [f, 欄] : 金額_) f->設定文字(數字格式化(欄位文字(欄)));
    // An item without a caption is unused: neither its caption nor its amount.
    auto 套用 = [](const QString& 名稱, 報表標籤* l, 報表欄位* f) {
        // Caption and amount are switched on every card, in both directions, so no state is
        // carried over from the card before. A caption "津貼" prints as "津貼：".
        l->可見 = f->可見 = !名稱.isEmpty();
        l->設定標題(名稱.isEmpty() ? QString() : 名稱 + QStringLiteral("："));
    };
    for (int i = 0; i < 8; ++i) 套用(加項名稱(i), lbl加項_[i], txt加項_[i]);
    for (int i = 0; i < 4; ++i) 套用(減項名稱(i), lbl減項_[i], txt減項_[i]);
}

namespace {

名冊簡表::樣式 簡表2樣式() {
    名冊簡表::樣式 s;
    s.橫式 = true;
    s.名稱含標題 = true;
    return s;
}

}  // namespace

// The eleven column widths add up to 14670, against 10710 for the card, which is why this layout
// is set to landscape. The names given here also form the control names looked up below, such as
// "txt薪資".
rpt人事名冊資料表_簡表2::rpt人事名冊資料表_簡表2()
    : 名冊簡表(QStringLiteral("rpt人事名冊資料表_簡表2"), QStringLiteral("員工名冊資料表"),
               簡表2樣式(),
               {{QStringLiteral("員工代號"), QStringLiteral("員工代號"), 945},
                {QStringLiteral("員工姓名"), QStringLiteral("員工姓名"), 1035},
                {QStringLiteral("身 份 證 號"), QStringLiteral("身份證號"), 1215},
                {QStringLiteral("聯  絡  電  話"), QStringLiteral("聯絡電話"), 1395},
                {QStringLiteral("行 動 電 話"), QStringLiteral("行動電話"), 1215},
                {QStringLiteral("到職日期"), QStringLiteral("到職日期"), 945},
                {QStringLiteral("出生日期"), QStringLiteral("出生日期"), 945},
                {QStringLiteral("勞保費"), QStringLiteral("扣勞保費"), 855},
                {QStringLiteral("健保費"), QStringLiteral("扣健保費"), 855},
                {QStringLiteral("薪  資"), QStringLiteral("薪資"), 1035},
                {QStringLiteral("通　　　　訊　　　　地　　　　址"), QStringLiteral("通訊地址"),
                 4230}}) {
    來源 = 名冊來源;
    公司名稱 = [] { return g().g公司名稱; };
    列印日期 = [] { return 今日日期斜線(); };
    auto 欄位 = [this](const char* 名稱) {
        return static_cast<報表欄位*>(Detail->控制項(QString::fromUtf8(名稱)));
    };
    for (const char* 名稱 : {"txt到職日期", "txt出生日期"}) {
        欄位(名稱)->輸出格式 = QStringLiteral("###/##/##");
        欄位(名稱)->對齊 = 水平對齊::置中;
    }
    for (const char* 名稱 : {"txt扣勞保費", "txt扣健保費"}) {
        欄位(名稱)->輸出格式 = QStringLiteral("#,##0");
        欄位(名稱)->對齊 = 水平對齊::靠右;
    }
    txt薪資 = 欄位("txt薪資");
    // The pay is put together from four columns, so the binding to a single one is dropped and
    // Detail_Format supplies the text.
    txt薪資->資料欄位.clear();
    txt薪資->對齊 = 水平對齊::靠右;
}

void rpt人事名冊資料表_簡表2::Detail_Format() {
    名冊簡表::Detail_Format();
    // The basis and all three amounts are read from the current row; 名冊薪資文字 picks one, so a line
    // with basis "時薪" and 125 shows "125/時".
    txt薪資->設定文字(
        名冊薪資文字(欄位文字(QStringLiteral("日月薪")), 欄位文字(QStringLiteral("月薪")),
                     欄位文字(QStringLiteral("日薪")), 欄位文字(QStringLiteral("時薪"))));
}
