#include "reports/salesdetail/銷貨明細版面.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "reports/common/分頁工作表.h"

namespace {

using 欄 = 銷貨版面欄;
const auto 右 = 水平對齊::靠右;
const auto 中 = 水平對齊::置中;

bool 是成本欄(const QString& 資料欄) {
    return 資料欄 == QStringLiteral("成本") || 資料欄 == QStringLiteral("利潤");
}

}  // namespace

銷貨明細版面::銷貨明細版面(銷貨版面宣告 宣告, 銷貨明細條件 條件, QString 公司名稱, QString 連線字串)
    : 報表頁首版面({.標題 = 宣告.標題,
                    .橫向 = 宣告.橫向,
                    .起日 = 條件.起日,
                    .末日 = 條件.末日,
                    .公司名稱 = 公司名稱,
                    .配置 = 宣告.表頭}),
      宣告_(std::move(宣告)),
      條件_(std::move(條件)) {
    繫結陳述(std::move(連線字串), 銷貨明細陳述(宣告_.依, 條件_).查詢語法());
    setObjectName(宣告_.名稱);
    預設字型.大小 = 宣告_.字級;
    const bool 顯示成本 = 條件_.顯示成本 && !宣告_.隱藏成本;
    QVector<版面欄標題> 標題;
    for (const 欄& k : 宣告_.欄)
        if (顯示成本 || !k.成本) 標題.append({QStringLiteral("lbl") + k.名稱, k.標題, k.左, k.寬, k.對齊});
    加入欄標題(標題);

    const int n = 宣告_.群組.size();
    for (const 銷貨版面群組& g : 宣告_.群組) {
        報表區段* 首 = 新增群組(g.欄);
        首->高度 = 0;
        首->可見 = false;
    }
    Detail->高度 = 列高;
    for (const 欄& k : 宣告_.欄) {
        報表欄位* f = 欄位(Detail, QStringLiteral("txt") + k.名稱, k.左, k.寬, {}, k.對齊, {}, 45);
        f->可見 = 顯示成本 || !k.成本;
        明細欄_.append(f);
        if (k.名稱 == 宣告_.明細線欄 && 宣告_.表頭) {
            Detail->高度 = 450;
            Detail->新增線條(QStringLiteral("lin明細"), k.左, 435, 90 + 宣告_.表頭->內容寬, 435);
        }
    }
    if (Detail->高度 == 列高)
        for (報表欄位* f : 明細欄_) f->上 = 0;
    合計欄_.resize(n + 1);
    累計_.resize(n + 1);
    群組數_.resize(n + 1);
    for (int k = 1; k <= n; ++k) {
        報表區段* 尾 = 報表版面::群組尾(k + 1);
        const 銷貨版面群組& g = 宣告_.群組[k - 1];
        if (g.尾標籤.isEmpty()) {
            尾->高度 = 0;
            尾->可見 = false;
            continue;
        }
        加入頁尾(尾, k, g.尾標籤.trimmed(), g.線欄, g.電話傳真);
    }
    // The totals close the heading's group, so a page that holds only them
    // still opens with the heading.
    加入頁尾(報表版面::群組尾(1), 0, {}, {}, false);
}

int 銷貨明細版面::欄左(const QString& 名稱) const {
    for (const 欄& k : 宣告_.欄)
        if (k.名稱 == 名稱) return k.左;
    return -1;
}

void 銷貨明細版面::加入頁尾(報表區段* 區段, int 層, const QString& 標籤, const QString& 線欄,
                            bool 電話傳真) {
    // Detail lists: a group's footer 420 high and the totals 480, the rule
    // under the figures. Slip summaries: 540 and 360, the rule over them.
    // A customer's TEL and FAX take a line of their own above the figures,
    // which a 420 band cannot hold beside four figures.
    const bool 明細 = 宣告_.明細;
    const int 電話行 = 電話傳真 ? 列高 : 0;
    頁尾宣告 d;
    d.高度 = (明細 ? (層 ? 420 : 480) : (層 ? 540 : 360)) + 電話行;
    d.上 = 明細 ? (層 ? 60 : 90) + 電話行 : (層 ? 120 : 30);
    d.線名 = QStringLiteral("lin小計%1").arg(層);
    d.線上 = 明細 ? d.高度 - (層 ? 15 : 30) : 0;
    d.線左 = 線欄.isEmpty() ? -1 : 欄左(線欄);
    if (!標籤.isEmpty()) {
        d.標籤名 = QStringLiteral("lbl小計%1").arg(層);
        d.標籤 = 標籤;
        // A summary's caption starts where its rule does.
        d.標籤左 = 明細 || d.線左 < 0 ? 0 : d.線左;
    }
    if (層 == 0) d.計數單位 = 宣告_.計數單位;
    if (明細) {
        // The lines' quantity, and the slips' figures, each slip once: each
        // figure left-aligned straight after its label, 11 pt bold, the four
        // pairs ending at the right edge.
        d.字型 = 報表字型{QStringLiteral("新細明體"), 11, true};
        const QStringList 名 = {QStringLiteral("數量"), QStringLiteral("合計"),
                                QStringLiteral("稅額"), QStringLiteral("總計")};
        const int 標寬 = 720, 段 = 標寬 + 宣告_.合計寬 + 90;
        const int 起 = 內容右端() - 段 * 名.size() + 90;
        for (int i = 0; i < 名.size(); ++i)
            d.數字.append({.名稱 = QStringLiteral("txt%1%2").arg(名[i]).arg(層),
                           .標題 = 名[i] + QStringLiteral("："),
                           .左 = 起 + 段 * i + 標寬,
                           .寬 = 宣告_.合計寬,
                           .標題寬 = 標寬});
    } else {
        // The figures under their columns.
        const bool 顯示成本 = 條件_.顯示成本 && !宣告_.隱藏成本;
        for (const 欄& k : 宣告_.欄)
            if (k.種 == 欄::金額)
                d.數字.append({.名稱 = QStringLiteral("txt%1%2").arg(k.資料欄).arg(層),
                               .左 = k.左,
                               .寬 = k.寬,
                               .對齊 = 右,
                               .可見 = 顯示成本 || !是成本欄(k.資料欄)});
    }
    const 頁尾控制項 c = 報表頁首版面::加入頁尾(區段, d);
    合計欄_[層] = c.數字;
    if (層 == 0) txt筆數 = c.筆數;
    if (電話傳真) {
        欄位(區段, QStringLiteral("txtTEL%1").arg(層), 0, 寬度() / 3, {}, 水平對齊::靠左, {},
             d.上 - 電話行);
        欄位(區段, QStringLiteral("txtFAX%1").arg(層), 寬度() / 3, 寬度() / 3, {}, 水平對齊::靠左,
             {}, d.上 - 電話行);
    }
}

void 銷貨明細版面::Detail_Format() {
    const int n = 宣告_.群組.size();
    // The outermost group that starts on this line (n + 1: none).
    int 新 = n + 1;
    QStringList 值;
    for (int k = 0; k < n; ++k) 值.append(欄位文字(宣告_.群組[k].欄));
    for (int k = 0; k < n; ++k)
        if (首列_ || 值[k] != 前值_.value(k)) {
            新 = k + 1;
            break;
        }
    for (int k = 新; k <= n; ++k) ++群組數_[k];
    前值_ = 值;

    for (int i = 0; i < 宣告_.欄.size(); ++i) {
        const 欄& k = 宣告_.欄[i];
        報表欄位* f = 明細欄_[i];
        if (k.首行層 > 0 && k.首行層 < 新) {
            f->設定文字({});
            continue;
        }
        if (k.種 == 欄::金額) {
            f->設定文字(金額文字(欄位數值(k.資料欄)));
            continue;
        }
        const QString t = 欄位文字(k.資料欄);
        switch (k.種) {
            case 欄::文字:
                f->設定文字(t);
                break;
            case 欄::日期:
                f->設定文字(民國日期遮罩(t));
                break;
            case 欄::金額:  // above
                break;
            case 欄::數量:
                f->設定文字(數字格式化(t));
                break;
            case 欄::請款:
                f->設定文字(t == QStringLiteral("Y") ? t : QString());
                break;
        }
    }

    金額組 本列;
    const QString 單號 = 欄位文字(QStringLiteral("銷貨單號"));
    const bool 新單 = 首列_ || 單號 != 前單號_;
    if (新單) ++單據數_;
    前單號_ = 單號;
    auto 數 = [this](const QString& 欄名) { return 欄位數值(欄名); };
    if (宣告_.明細) {
        // A slip's figures count once, at its first listed line.
        if (新單)
            本列 = {數(QStringLiteral("應收合計")), 數(QStringLiteral("應收稅額")),
                    數(QStringLiteral("應收總計")), 0, 0};
        // The quantity of every listed line.
        本列.數量 = 數(QStringLiteral("應收數量"));
    } else {
        本列 = {數(QStringLiteral("合計")), 數(QStringLiteral("稅額")), 數(QStringLiteral("總計")),
                數(QStringLiteral("成本")), 數(QStringLiteral("利潤"))};
    }
    for (金額組& t : 累計_) t.加(本列);
    首列_ = false;
}

void 銷貨明細版面::寫合計(int 層, const 金額組& t) {
    const QVector<報表欄位*>& 欄們 = 合計欄_[層];
    if (宣告_.明細) {
        const double v[] = {t.合計, t.稅額, t.總計};
        欄們[0]->設定文字(數量文字(t.數量));
        for (int i = 1; i < 欄們.size() && i <= 3; ++i) 欄們[i]->設定文字(金額文字(v[i - 1]));
        return;
    }
    int i = 0;
    for (const 欄& k : 宣告_.欄) {
        if (k.種 != 欄::金額) continue;
        const double v = k.資料欄 == QStringLiteral("合計")   ? t.合計
                         : k.資料欄 == QStringLiteral("稅額") ? t.稅額
                         : k.資料欄 == QStringLiteral("總計") ? t.總計
                         : k.資料欄 == QStringLiteral("成本") ? t.成本
                                                              : t.利潤;
        欄們[i++]->設定文字(金額文字(v));
    }
}

void 銷貨明細版面::寫群組尾(int 引擎層) {
    const int k = 引擎層 - 1;
    if (k < 1 || k > 宣告_.群組.size()) return;
    const 銷貨版面群組& g = 宣告_.群組[k - 1];
    if (!g.尾標籤.isEmpty()) {
        寫合計(k, 累計_[k]);
        if (g.電話傳真) {
            報表區段* 尾 = 報表版面::群組尾(引擎層);
            static_cast<報表欄位*>(尾->控制項(QStringLiteral("txtTEL%1").arg(k)))
                ->設定文字(QStringLiteral("TEL:") + 欄位文字(QStringLiteral("電話1")));
            static_cast<報表欄位*>(尾->控制項(QStringLiteral("txtFAX%1").arg(k)))
                ->設定文字(QStringLiteral("FAX:") + 欄位文字(QStringLiteral("傳真號碼")));
        }
    }
    累計_[k] = {};
}

void 銷貨明細版面::GroupFooter1_Format() {
    const int n = 宣告_.計數層 > 0 ? 群組數_.value(宣告_.計數層) : 單據數_;
    txt筆數->設定文字(QString::number(n));
    寫合計(0, 累計_[0]);
}

// ---- The family's layouts -----------------------------------------------------------

namespace {

// The columns of the family, each written out once: the name of its caption
// and field (lbl…, txt…), the caption, the statement's column, how it prints.
struct 欄目 {
    const char* 名稱;
    const char* 標題;
    const char* 資料欄;
    欄::種類 種 = 欄::文字;
    水平對齊 對齊 = 水平對齊::靠左;
};
const 欄目 欄目們[] = {
    {"銷貨單號", "銷貨單號", "銷貨單號"},
    {"單別", "單別", "單別"},
    {"客戶代號", "客戶代號", "客戶代號"},
    {"客戶簡稱", "客戶", "客戶簡稱"},
    {"客戶全銜", "客戶全銜", "客戶全銜"},
    {"業務員名稱", "業務員", "業務員名稱"},
    {"產品代號", "產品代號", "產品代號"},
    {"產品名稱", "產品名稱", "產品名稱"},
    {"單位", "單位", "單位"},
    {"發票號碼", "發票號碼", "發票號碼"},
    {"異動日期", "銷貨日期", "異動日期", 欄::日期, 中},
    {"數量", "數量", "應收數量", 欄::數量, 右},
    {"單價", "單價", "單價", 欄::數量, 右},
    {"小計", "小計", "應收小計", 欄::金額, 右},
    {"請款", "請款", "請款", 欄::請款, 中},
    {"合計", "金額", "合計", 欄::金額, 右},
    {"稅額", "營業稅", "稅額", 欄::金額, 右},
    {"總計", "帳款金額", "總計", 欄::金額, 右},
    {"成本", "出貨成本", "成本", 欄::金額, 右},
    {"利潤", "出貨毛利", "利潤", 欄::金額, 右},
};

// Where a layout puts a column: its left edge and width, and for a column
// only a group's first line prints, the group's level.
struct 欄位置 {
    const char* 名稱;
    int 左, 寬, 首行層 = 0;
    const char* 標題 = nullptr;  // the layout's own caption (nullptr: the family's)
    std::optional<水平對齊> 對齊 = std::nullopt;  // the layout's own (none: the family's)
};

// A group of a layout: the column it breaks on, its footer's caption ("":
// none) and whether the footer shows the customer's TEL and FAX.
struct 群組位置 {
    const char* 欄;
    const char* 尾標籤 = "";
    bool 電話傳真 = false;
    const char* 線欄 = "";  // where the footer's rule starts ("": the content's left)
};

// What sets one layout of the family apart; 無成本名稱 names its twin that
// never shows cost and margin.
struct 版面列 {
    const char* 名稱;
    const char* 無成本名稱;
    const char* 標題;
    銷貨明細依 依;
    bool 明細, 橫向;
    QVector<群組位置> 群組;
    QVector<欄位置> 欄;
    int 計數層;
    const char* 計數單位;
    const 表頭配置* 表頭 = nullptr;
    int 合計寬 = 1350;
    const char* 明細線欄 = "";
    double 字級 = 10;  // the lines' and footers' type
};

// The headings of the family. Portrait: the company line 90 to 11070, the
// title under it, "頁　　次：" and "印表日期：" on the right, the dates on
// the left, a rule over the captions, each caption underlined. Five
// characters ("頁　　次：", "銷貨日期：") take 1000 twips and a date
// ("115/12/31") 1035: their boxes are that wide, the date range a little
// further right than 1080, 1890 and 2160.
const 表頭配置 直式表頭{.頁次左 = 9225,
                        .頁次值左 = 10305,
                        .日期標籤寬 = 1035,
                        .起日左 = 1125,
                        .至左 = 2160,
                        .末日左 = 2430,
                        .日期寬 = 1035,
                        .印表左 = 9225,
                        .印表值左 = 10305};
// The slip summary by date: 11 pt, the content to 10800. A five-character
// caption ("頁　　次：", "印表日期：", "銷貨日期：") is 1100 twips wide at
// 11 pt: the 1080 between 8730 and 9810, or between 90 and 1170, would cut
// its last character, so those captions start at 8640 and the date range
// sits 90 twips further right (1260, 2340, 2610).
const 表頭配置 直式總表表頭{.內容寬 = 10710,
                            .字級 = 11,
                            .標題左 = 3780,
                            .標題寬 = 3240,
                            .頁次左 = 8640,
                            .頁次值左 = 9810,
                            .日期標籤寬 = 1170,
                            .起日左 = 1260,
                            .至左 = 2340,
                            .末日左 = 2610,
                            .日期寬 = 1080,
                            .印表左 = 8640,
                            .印表值左 = 9810};
// Landscape: 11 pt, the title after the company name, the page number at
// 405, the dates and today at 675, the captions at 1050 underlined at 1350.
const 表頭配置 橫式表頭{.高度 = 1365,
                        .內容寬 = 14685,
                        .字級 = 11,
                        .標題接公司 = true,
                        .頁次上 = 405,
                        .頁次左 = 12600,
                        .頁次值左 = 13770,
                        .日期上 = 675,
                        .日期標籤寬 = 1170,
                        .起日左 = 1260,
                        .至左 = 2340,
                        .末日左 = 2610,
                        .日期寬 = 1080,
                        .印表上 = 675,
                        .印表左 = 12600,
                        .印表值左 = 13770,
                        .橫線 = {},
                        .欄標題上 = 1050,
                        .欄底線 = 1350};
// The slip summary by salesperson: a rule across at 990 as well.
const 表頭配置 橫式總表表頭 = [] {
    表頭配置 c = 橫式表頭;
    c.橫線 = {990};
    return c;
}();

const QVector<版面列>& 版面表() {
    using 依 = 銷貨明細依;
    static const QVector<版面列> t = {
        {"rpt銷貨明細表依日期",
         nullptr,
         "銷貨明細表(依日期)",
         依::日期,
         true,
         false,
         {{"銷貨單號", " "}},
         {{"銷貨單號", 0, 1000, 1},
          {"單別", 1000, 450, 1},
          {"客戶簡稱", 1450, 1250, 1, "客　戶"},
          {"產品代號", 2700, 1300, 0, "產 品 代 號"},
          {"產品名稱", 4000, 2500, 0, "產　品　名　稱"},
          {"數量", 6500, 700, 0, "數  量"},
          {"單位", 7200, 450},
          {"單價", 7650, 800, 0, "單  價"},
          {"小計", 8450, 950, 0, "小　計"},
          {"發票號碼", 9400, 1300, 1},
          {"請款", 10700, 450, 1}},
         0,
         "件",
         &直式表頭,
         1350,
         "產品代號"},
        {"rpt銷貨明細表依業務",
         nullptr,
         "銷貨明細表(依業務)",
         依::業務,
         true,
         true,
         {{"業務員代號", "業務小計："}, {"客戶代號", " ", false, "客戶簡稱"}, {"銷貨單號"}},
         {{"業務員名稱", 0, 1200, 1},
          {"客戶簡稱", 1200, 1400, 2, "客戶名稱"},
          {"異動日期", 2600, 1000},
          {"銷貨單號", 3650, 1000},
          {"單別", 4650, 450},
          {"產品代號", 5100, 1500, 0, "產 品 代 號"},
          {"產品名稱", 6600, 2850, 0, "產　品　名　稱"},
          {"數量", 9450, 900, 0, "數  量"},
          {"單位", 10350, 500},
          {"單價", 10850, 900, 0, "單  價"},
          {"小計", 11750, 1100, 0, "小  計"},
          {"發票號碼", 12850, 1200},
          {"請款", 14050, 450}},
         1,
         "人",
         &橫式表頭,
         1800,
         "異動日期"},
        {"rpt銷貨明細表依日期_總表",
         nullptr,
         "銷貨總表(依日期)",
         依::日期,
         false,
         false,
         {{"異動日期", "小計：", false, "銷貨單號"}},
         {{"異動日期", 90, 900, 1},
          {"銷貨單號", 1035, 1080, 0, nullptr, 中},
          {"單別", 2160, 540, 0, nullptr, 中},
          {"客戶簡稱", 2745, 1350, 0, "客　戶"},
          {"發票號碼", 4140, 1530},
          {"合計", 5715, 990, 0, "金　額"},
          {"稅額", 6750, 990},
          {"總計", 7785, 990},
          {"成本", 8820, 990},
          {"利潤", 9855, 945}},
         0,
         "件",
         &直式總表表頭,
         1350,
         "",
         11},
        {"rpt銷貨明細表依業務_總表",
         nullptr,
         "業務客戶別銷貨明細表",
         依::業務,
         false,
         true,
         {{"業務員代號", "業務小計："}, {"客戶代號", "小計：", false, "客戶代號"}},
         {{"業務員名稱", 90, 900, 1},
          {"客戶代號", 1035, 900, 2},
          {"客戶全銜", 1980, 3690, 2, "客　　戶　　全　　銜"},
          {"異動日期", 5715, 900},
          {"銷貨單號", 6660, 1080, 0, nullptr, 中},
          {"單別", 7785, 540, 0, nullptr, 中},
          {"發票號碼", 8370, 1260},
          {"合計", 9675, 990, 0, "金　額"},
          {"稅額", 10710, 990},
          {"總計", 11745, 990},
          {"成本", 12780, 990},
          {"利潤", 13815, 945}},
         1,
         "人",
         &橫式總表表頭,
         1350,
         "",
         11},
        {"rpt銷貨明細表依客戶",
         nullptr,
         "銷貨明細表(依客戶)",
         依::客戶,
         true,
         false,
         {{"客戶代號", " ", true}, {"銷貨單號"}},
         {{"客戶簡稱", 90, 900, 1, "客　戶"},
          {"銷貨單號", 1035, 900, 0, nullptr, 中},
          {"單別", 1980, 450},
          {"產品代號", 2475, 1350, 0, "產 品 代 號"},
          {"產品名稱", 3870, 2700, 0, "產　品　名　稱"},
          {"數量", 6615, 720, 0, "數  量"},
          {"單位", 7380, 450},
          {"單價", 7875, 720, 0, "單  價"},
          {"小計", 8640, 720, 0, "小　計"},
          {"發票號碼", 9405, 1170},
          {"請款", 10620, 450}},
         1,
         "件",
         &直式表頭,
         1350,
         "銷貨單號"},
        {"rpt銷貨明細表依客戶_橫印",
         nullptr,
         "銷貨明細表(依客戶)",
         依::客戶,
         true,
         true,
         {{"客戶代號", " ", true}, {"銷貨單號"}},
         {{"客戶代號", 90, 900, 1},
          {"客戶簡稱", 1035, 1350, 1, "客　戶"},
          {"銷貨單號", 2430, 1080, 0, nullptr, 中},
          {"單別", 3555, 540},
          {"產品代號", 4140, 1530, 0, "產 品 代 號"},
          {"產品名稱", 5715, 3420, 0, "產　　品　　名　　稱"},
          {"數量", 9180, 900, 0, "數  量"},
          {"單位", 10125, 540},
          {"單價", 10710, 900, 0, "單  價"},
          {"小計", 11655, 900, 0, "小  計"},
          {"發票號碼", 12600, 1440},
          {"請款", 14085, 585}},
         1,
         "件",
         &橫式表頭,
         1800,
         "銷貨單號",
         11},
        // The two slip summaries by customer: with cost in 10 points, and
        // without it (its own geometry) in 11.
        {"rpt銷貨明細表依客戶_總表",
         nullptr,
         "銷貨總表(依客戶)",
         依::客戶,
         false,
         false,
         {{"客戶代號", "小計：", false, "異動日期"}},
         {{"客戶代號", 90, 900, 1},
          {"客戶簡稱", 1035, 1080, 1, "客戶簡稱"},
          {"異動日期", 2160, 900},
          {"銷貨單號", 3105, 990, 0, nullptr, 中},
          {"單別", 4140, 450, 0, nullptr, 中},
          {"發票號碼", 4635, 1260},
          {"合計", 5940, 900, 0, "金　額"},
          {"稅額", 6885, 810},
          {"總計", 7740, 900},
          {"成本", 8685, 900},
          {"利潤", 9630, 900},
          {"請款", 10575, 495}},
         1,
         "件",
         &直式表頭},
        {"rpt銷貨明細表依客戶_總表1",
         "rpt銷貨明細表依客戶_總表1",
         "銷貨總表(依客戶)",
         依::客戶,
         false,
         false,
         {{"客戶代號", "小計：", false, "異動日期"}},
         {{"客戶代號", 90, 990, 1},
          {"客戶簡稱", 1125, 1485, 1, "客 戶 簡 稱"},
          {"異動日期", 2655, 900},
          {"銷貨單號", 3600, 1080, 0, nullptr, 中},
          {"單別", 4725, 540, 0, nullptr, 中},
          {"發票號碼", 5310, 1440},
          {"合計", 6795, 1170, 0, "金　額"},
          {"稅額", 8010, 990},
          {"總計", 9045, 1170},
          // Worked out, never shown.
          {"成本", 9045, 1170},
          {"利潤", 9045, 1170},
          {"請款", 10260, 540}},
         1,
         "件",
         &直式總表表頭,
         1350,
         "",
         11},
    };
    return t;
}

QString 字(const char* s) { return QString::fromUtf8(s); }

// The declaration of the family's layout for an order, lines or slips, the
// page's direction and (by customer's summary) whether it never shows costs.
銷貨版面宣告 宣告之(銷貨明細依 依, bool 明細, bool 橫向, bool 隱藏成本 = false) {
    for (const 版面列& r : 版面表()) {
        if (r.依 != 依 || r.明細 != 明細 || r.橫向 != 橫向 || (隱藏成本 && !r.無成本名稱)) continue;
        銷貨版面宣告 d{.名稱 = 字(隱藏成本 ? r.無成本名稱 : r.名稱),
                       .標題 = 字(r.標題),
                       .橫向 = r.橫向,
                       .表頭 = r.表頭 ? std::optional<表頭配置>(*r.表頭) : std::nullopt,
                       .合計寬 = r.合計寬,
                       .依 = r.依,
                       .明細 = r.明細,
                       .群組 = {},
                       .欄 = {},
                       .計數層 = r.計數層,
                       .計數單位 = 字(r.計數單位),
                       .隱藏成本 = 隱藏成本,
                       .明細線欄 = 字(r.明細線欄),
                       .字級 = r.字級};
        for (const 群組位置& g : r.群組)
            d.群組.append({字(g.欄), 字(g.尾標籤), g.電話傳真, 字(g.線欄)});
        for (const 欄位置& p : r.欄)
            for (const 欄目& m : 欄目們)
                if (qstrcmp(m.名稱, p.名稱) == 0)
                    d.欄.append({字(m.名稱), 字(p.標題 ? p.標題 : m.標題), 字(m.資料欄), p.左, p.寬,
                                 p.對齊.value_or(m.對齊), p.首行層, m.種, 是成本欄(字(m.資料欄))});
        return d;
    }
    return {};
}

}  // namespace

rpt銷貨明細表依日期::rpt銷貨明細表依日期(const 銷貨明細條件& c, const QString& 公司, const QString& 連線)
    : 銷貨明細版面(宣告之(銷貨明細依::日期, true, false), c, 公司, 連線) {}

rpt銷貨明細表依業務::rpt銷貨明細表依業務(const 銷貨明細條件& c, const QString& 公司, const QString& 連線)
    : 銷貨明細版面(宣告之(銷貨明細依::業務, true, true), c, 公司, 連線) {}

rpt銷貨明細表依日期_總表::rpt銷貨明細表依日期_總表(const 銷貨明細條件& c, const QString& 公司,
                                                   const QString& 連線)
    : 銷貨明細版面(宣告之(銷貨明細依::日期, false, false), c, 公司, 連線) {}

rpt銷貨明細表依業務_總表::rpt銷貨明細表依業務_總表(const 銷貨明細條件& c, const QString& 公司,
                                                   const QString& 連線)
    : 銷貨明細版面(宣告之(銷貨明細依::業務, false, true), c, 公司, 連線) {}

rpt銷貨明細表依客戶::rpt銷貨明細表依客戶(const 銷貨明細條件& c, const QString& 公司, const QString& 連線,
                                         bool 橫印)
    : 銷貨明細版面(宣告之(銷貨明細依::客戶, true, 橫印), c, 公司, 連線) {}

rpt銷貨明細表依客戶_總表::rpt銷貨明細表依客戶_總表(const 銷貨明細條件& c, const QString& 公司,
                                                   const QString& 連線, bool 隱藏成本)
    : 銷貨明細版面(宣告之(銷貨明細依::客戶, false, false, 隱藏成本), c, 公司, 連線) {}

std::unique_ptr<銷貨明細版面> 建立銷貨明細版面(銷貨明細依 依, const 銷貨明細條件& c,
                                               const QString& 公司, const QString& 連線, bool 橫印,
                                               bool 不印成本) {
    const bool 明細 = c.明細();
    switch (依) {
        case 銷貨明細依::日期:
            if (明細) return std::make_unique<rpt銷貨明細表依日期>(c, 公司, 連線);
            return std::make_unique<rpt銷貨明細表依日期_總表>(c, 公司, 連線);
        case 銷貨明細依::業務:
            if (明細) return std::make_unique<rpt銷貨明細表依業務>(c, 公司, 連線);
            return std::make_unique<rpt銷貨明細表依業務_總表>(c, 公司, 連線);
        case 銷貨明細依::客戶:
            if (明細) {
                if (橫印) return std::make_unique<rpt銷貨明細表依客戶_橫印>(c, 公司, 連線);
                return std::make_unique<rpt銷貨明細表依客戶>(c, 公司, 連線);
            }
            if (不印成本 || !c.顯示成本)
                return std::make_unique<rpt銷貨明細表依客戶_總表1>(c, 公司, 連線);
            return std::make_unique<rpt銷貨明細表依客戶_總表>(c, 公司, 連線);
    }
    return nullptr;
}
