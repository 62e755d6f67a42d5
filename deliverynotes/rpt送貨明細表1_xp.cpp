/*
 * Builds the plain-paper note once in the constructor and then fills it row by row. Two tables
 * place the customer block and the line columns, and their member pointers store the created
 * fields in the slots that 填入共同欄位 of the base class later writes. 填入明細 sets heading and line from
 * one print row. The three total boxes show either the slip's totals, through 填入單據值, or the
 * continuation text, through 填入續頁, which also advances the page number.
 */
#include "deliverynotes/rpt送貨明細表1_xp.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"

namespace {
constexpr int 列高 = 270;
constexpr auto 左 = 水平對齊::靠左;
constexpr auto 中 = 水平對齊::置中;
constexpr auto 右 = 水平對齊::靠右;

// The customer block: a caption, and its value beside it (moved right in the
// large layout).
struct 客戶項 {
    const char* 標籤名;
    const char* 標籤;
    int 左, 上;
    const char* 欄名;
    int 欄左, 寬;
    // Names the base-class slot that receives the created field. A slot no table row or
    // constructor line fills stays nullptr, as fld聯絡人 does here, and 填入共同欄位 passes over it.
    報表欄位* rpt送貨明細表基底::*欄;
};
using 基 = rpt送貨明細表基底;
// clang-format off
const 客戶項 客戶區[] = {
    {"Label8", "客戶名稱:", 90, 1170, "fld客戶名稱", 990, 4140, &基::fld客戶名稱},
    {"Label34", "客戶編號:", 5130, 1170, "fld客戶代號", 6030, 2250, &基::fld客戶代號},
    {"Label5", "貨單日期:", 8280, 1170, "fld送貨日期", 9180, 1620, &基::fld送貨日期},
    {"Label11", "統一編號:", 90, 1440, "fld統一編號", 990, 4140, &基::fld統一編號},
    {"Label12", "聯絡電話:", 5130, 1440, "fld聯絡電話", 6030, 4770, &基::fld聯絡電話},
    {"Label41", "連絡地址:", 90, 1710, "fld通訊地址", 990, 7290, &基::fld通訊地址},
    {"Label7", "貨單編號:", 8280, 1710, "fld送貨單號", 9180, 1620, &基::fld送貨單號},
    {"Label9", "送貨地址:", 90, 1980, "fld送貨地址", 990, 7290, &基::fld送貨地址},
    {"Label13", "發票號碼:", 8280, 1980, "fld發票號碼", 9180, 1620, &基::fld發票號碼},
};

// The line columns: the heading's caption over the line's field.
struct 明細項 {
    const char* 標籤名;
    const char* 標籤;
    const char* 欄名;
    int 左, 寬;
    水平對齊 對齊;
    // Typed on this class, not the base, because fld明細備註 is declared here; the base-class members
    // in the table convert to it implicitly.
    報表欄位* rpt送貨明細表1_xp::*欄;
};
const 明細項 明細欄[] = {
    {"Label14", "貨品編號", "fld產品代號", 270, 1710, 左, &基::fld產品代號},
    {"Label19", "品名規格", "fld產品名稱", 1980, 3780, 左, &基::fld產品名稱},
    {"Label20", "數量", "fld數量", 5760, 990, 右, &基::fld數量},
    {"Label21", "單位", "fld單位", 6750, 540, 中, &基::fld單位},
    {"Label22", "單價", "fld單價", 7290, 990, 右, &基::fld單價},
    {"Label23", "小計", "fld金額", 8280, 990, 右, &基::fld金額},
    {"Label43", "註", "fld明細備註", 9360, 1440, 左, &rpt送貨明細表1_xp::fld明細備註},
};
// clang-format on
}  // namespace

rpt送貨明細表1_xp::rpt送貨明細表1_xp(bool 小) {
    文件標題 = QStringLiteral("送貨明細表");
    const double 字 = 小 ? 10 : 11;
    預設字型 = {QStringLiteral("新細明體"), 字};
    列印寬度 = 10800;
    // The large layout moves the values of the customer block 90 twips right.
    const int 右移 = 小 ? 0 : 90;
    PageHeader->高度 = 2700;
    Image1 = PageHeader->新增圖片(QStringLiteral("Image1"), 90, 0, 900, 810);
    Image1->可見 = false;
    fld公司名稱 = PageHeader->新增欄位(QStringLiteral("fld公司名稱"), 90, 90, 8280, 450);
    fld公司名稱->字型.大小 = 18;
    lbl單別 = PageHeader->新增標籤(QStringLiteral("lbl單別"), {}, 9000, 90, 1800, 450);
    lbl單別->字型.大小 = 18;
    lbl單別->對齊 = 水平對齊::置中;
    fld地址 = PageHeader->新增欄位(QStringLiteral("fld地址"), 90, 540, 8280, 列高);
    fld電話 = PageHeader->新增欄位(QStringLiteral("fld電話"), 90, 810, 8280, 列高);
    // The parameter named 左 hides the alignment constant 左 of this file, which is why the default
    // is written out as 水平對齊::靠左.
    auto 標籤 = [&](報表區段* 區, const char* 名, const QString& 字樣, int 左, int 上, int 寬,
                    水平對齊 對齊 = 水平對齊::靠左) {
        報表標籤* l = 區->新增標籤(QString::fromUtf8(名), 字樣, 左, 上, 寬, 列高);
        l->對齊 = 對齊;
        return l;
    };
    auto 欄位 = [&](報表區段* 區, const char* 名, int 左, int 上, int 寬,
                    水平對齊 對齊 = 水平對齊::靠左) {
        報表欄位* f = 區->新增欄位(QString::fromUtf8(名), 左, 上, 寬, 列高);
        f->對齊 = 對齊;
        // Each box is a single row of 270 twips high, so its text must not wrap.
        f->自動換行 = false;
        return f;
    };
    // Every rule lies 45 twips below the line of text over it (as under a
    // line of the detail), clear of its ink.
    報表區段* 首 = PageHeader;
    標籤(首, "Label6", QStringLiteral("第"), 9900, 810, 270);
    fld頁次 = 欄位(首, "fld頁次", 10170, 810, 360, 水平對齊::置中);
    標籤(首, "Label40", QStringLiteral("頁"), 10530, 810, 270);
    首->新增線條(QStringLiteral("Line1"), 90, 1125, 10800, 1125);
    for (const 客戶項& x : 客戶區) {
        標籤(首, x.標籤名, QString::fromUtf8(x.標籤), x.左, x.上, 1080);
        // The width gives back what the left edge gains, so the right edge stays put. For fld客戶名稱
        // the small layout runs from 990 for 4140 and the large one from 1080 for 4050; both end
        // at 5130, where the next caption begins.
        this->*x.欄 = 欄位(首, x.欄名, x.欄左 + 右移, x.上, x.寬 - 右移);
    }
    首->新增線條(QStringLiteral("Line4"), 90, 2295, 10800, 2295);
    for (const 明細項& c : 明細欄)
        標籤(首, c.標籤名, QString::fromUtf8(c.標籤), c.左, 2340, c.寬, c.對齊);
    首->新增線條(QStringLiteral("Line5"), 270, 2655, 10620, 2655);

    報表區段* 明 = Detail;
    Detail->高度 = 列高;
    // 1935 is the bottom of the signature line, 1665 + 270. The foot's controls sit in Detail
    // below the row's own 270 twips, so a change to the lowest of them affects this number too.
    建立高度標記(列高, 1935);
    // Uses the same table as the captions in the page heading, so a column moved there moves in
    // both places.
    for (const 明細項& c : 明細欄) this->*c.欄 = 欄位(明, c.欄名, c.左, 0, c.寬, c.對齊);
    明->新增線條(QStringLiteral("Line13"), 270, 315, 10620, 315);
    標籤(明, "Label44", QStringLiteral("折讓金額:"), 810, 405, 1080);
    標籤(明, "Label45", QStringLiteral("已收金額:"), 810, 675, 1080);
    標籤(明, "Label46", QStringLiteral("應收金額:"), 810, 945, 1080);
    標籤(明, "Label26", QStringLiteral("合計金額:"), 7110, 405, 1080);
    // The total boxes end at 7920 + 1350 = 9270, the right edge of the amount column (8280 + 990),
    // which keeps the figures in line.
    lbl合計 = 標籤(明, "lbl合計", {}, 7920, 405, 1350, 水平對齊::靠右);
    標籤(明, "Label27", QStringLiteral("營業稅:"), 7110, 675, 1080);
    lbl營業稅 = 標籤(明, "lbl營業稅", {}, 7920, 675, 1350, 水平對齊::靠右);
    標籤(明, "Label28", QStringLiteral("總計金額:"), 7110, 945, 1080);
    lbl總計 = 標籤(明, "lbl總計", {}, 7920, 945, 1350, 水平對齊::靠右);
    明->新增線條(QStringLiteral("Line24"), 90, 1260, 10800, 1260);
    標籤(明, "Label47", QStringLiteral("貨單附註:"), 810, 1305, 1080);
    fld備註 = 欄位(明, "fld備註", 1800 + 右移, 1305, 9000 - 右移);
    明->新增線條(QStringLiteral("Line25"), 90, 1620, 10800, 1620);
    標籤(明, "Label48", QStringLiteral("審　核："), 90, 1665, 990);
    標籤(明, "Label49", QStringLiteral("經　辦："), 2160, 1665, 990);
    標籤(明, "Label50", QStringLiteral("會　計："), 4230, 1665, 990);
    標籤(明, "Label51", QStringLiteral("業　務："), 6300, 1665, 990);
    fld業務員 = 欄位(明, "fld業務員", 7200, 1665, 1170);
    標籤(明, "Label52", QStringLiteral("簽　收："), 8370, 1665, 990);
}

void rpt送貨明細表1_xp::設定頁邊界() { 頁面().設定邊界(300, 0, 400, 200); }

void rpt送貨明細表1_xp::套用設定(bool) {
    // The logo is loaded but stays hidden: the company name starts where it would lie.
    if (g().g列印商標)
        Image1->載入圖片(g().g商標檔案);
    else
        Image1->清除圖片();
    套用列印金額();
}

void rpt送貨明細表1_xp::填入明細(int r) {
    const auto& s = g();
    fld公司名稱->設定文字(s.g公司名稱);
    fld地址->設定文字(s.g公司地址);
    fld電話->設定文字(QStringLiteral("TEL：") + s.g公司電話 + QStringLiteral("  FAX：") +
                      s.g公司傳真);
    lbl單別->設定標題(退貨單(r) ? QStringLiteral("退  貨  單") : QStringLiteral("銷  貨  單"));
    填入共同欄位(r);
    計入品項(r);  // kept, not printed
    fld明細備註->設定文字(值(欄明細備註, r));
    fld備註->設定文字(值(欄備註, r));
    // Has to follow 填入共同欄位, which writes these three fields and would put the "0" back.
    零不印({fld數量, fld單價, fld金額});
    fld頁次->設定文字(QString::number(m頁次));
}

// The totals are read from the print row r itself; nothing is added up here.
void rpt送貨明細表1_xp::填入單據值(int r) {
    設定合計(千分位(值(欄合計, r)), 千分位(值(欄稅額, r)), 千分位(值(欄總計, r)));
}

// The new number reaches the paper through the next 填入明細, which writes m頁次 to fld頁次. A slip on two
// pages shows 1, then 2, and 單據結束 sets the count back to 1 for the next slip.
void rpt送貨明細表1_xp::填入續頁(int) {
    ++m頁次;
    設定續下頁();
}
