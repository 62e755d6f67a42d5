#include "receivables/rpt銷帳核對單.h"

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/formats/輸出格式.h"
#include "receivables/付款列印.h"
#include "receivables/收款列印.h"

namespace {

const QString 明體 = QStringLiteral("新細明體");
const QString 楷體 = QStringLiteral("標楷體");
constexpr int 列高 = 360;
constexpr int 頁末高 = 2250;

// A value through its mask: "###/##/##", "###/##" or "#,##0"; empty stays empty.
QString 遮罩(const QString& 值, const QString& 格式) {
    if (格式.isEmpty() || 值.trimmed().isEmpty()) return 值.trimmed();
    if (格式.contains(QLatin1Char('/'))) return 格式化輸出(QVariant(qlonglong(資料庫::val(值))), 格式);
    return 格式化輸出(QVariant(資料庫::val(值)), 格式);
}

}  // namespace

銷帳核對單版面::銷帳核對單版面(const 核對單樣式& 樣式) : 樣式_(樣式) {
    setObjectName(樣式.物件名稱);
    文件標題 = 樣式.標題;
    預設字型 = {明體, 12};
    列印寬度 = 10800;

    報表區段* 首 = PageHeader;
    首->高度 = 樣式.首高;
    fld公司名稱 = 首->新增欄位(QStringLiteral("fld公司名稱"), 90, 0, 10710, 540);
    fld公司名稱->字型 = {楷體, 20};
    fld公司名稱->對齊 = 水平對齊::置中;
    auto* 標題 = 首->新增標籤(QStringLiteral("lbl標題"), 文件標題, 3960, 540, 2970, 540);
    標題->字型 = {楷體, 18};
    標題->對齊 = 水平對齊::置中;
    首->新增方框(QStringLiteral("shp標題"), 3960, 540, 2970, 540);
    int n = 0;
    for (const auto& x : 樣式.表頭) {
        auto* l = 首->新增標籤(QStringLiteral("lbl表頭%1").arg(++n), x.標籤, x.標左, x.上, x.左 - x.標左, 330);
        // A caption prints at its value's size, but at most 12 points: the
        // 1170 twips before a value hold "銷帳單號:" at 12 points, not at 14.
        l->字型 = {明體, static_cast<double>(qMin(x.字, 12))};
        auto* f = 首->新增欄位(x.名稱, x.左, x.上, x.寬, 330);
        f->字型 = {明體, static_cast<double>(x.字)};
        f->對齊 = x.對齊;
        表頭欄位_ << f;
    }
    fld匯款 = 首->新增欄位(QStringLiteral("fld匯款"), 樣式.匯款左, 樣式.匯款上, 270, 330);
    fld匯款->對齊 = 水平對齊::置中;
    for (報表欄位* f : 表頭欄位_)
        if (f->上 == 樣式.匯款上 && f->左 == 樣式.匯款左) {
            匯款旁欄_ = f;
            匯款旁左_ = f->左;
        }
    首->新增線條(QStringLiteral("Line1"), 90, 樣式.框上, 10800, 樣式.框上);
    首->新增線條(QStringLiteral("Line2"), 90, 樣式.框下, 10800, 樣式.框下);
    首->新增線條(QStringLiteral("Line左"), 90, 樣式.框上, 90, 樣式.首高);
    首->新增線條(QStringLiteral("Line右"), 10800, 樣式.框上, 10800, 樣式.首高);
    const int 欄頭 = 樣式.框下 + 90;
    n = 0;
    for (const auto& c : 樣式.明細) {
        auto* h = 首->新增標籤(QStringLiteral("lbl欄%1").arg(++n), c.標題, c.左, 欄頭, c.寬, 330);
        h->對齊 = 水平對齊::置中;
        首->新增線條(QStringLiteral("Line欄%1").arg(n), c.左, 欄頭 + 360, c.左 + c.寬, 欄頭 + 360);
        auto* f = Detail->新增欄位(c.名稱, c.左, 45, c.寬, 315);
        f->對齊 = c.對齊;
        f->自動換行 = false;
        明細欄位_ << f;
    }
    fld年月 = 明細欄位_.value(0);

    Detail->高度 = 列高;
    建立高度標記(列高, 頁末高);
    直線_ = {Detail->新增線條(QStringLiteral("Line明細左"), 90, 0, 90, 列高),
             Detail->新增線條(QStringLiteral("Line明細右"), 10800, 0, 10800, 列高)};
    // The foot block under the last line of a page.
    auto 尾線 = [&](const QString& 名, int x1, int y1, int x2, int y2) {
        頁尾控制項_ << Detail->新增線條(名, x1, y1, x2, y2);
    };
    尾線(QStringLiteral("Line尾1"), 90, 375, 10800, 375);
    頁尾控制項_ << Detail->新增標籤(QStringLiteral("lbl合計"), QStringLiteral("合        計:"), 270, 540,
                                    1170, 330);
    fld筆數 = Detail->新增欄位(QStringLiteral("fld筆數"), 1440, 540, 900, 330);
    fld筆數->對齊 = 水平對齊::置中;
    頁尾控制項_ << fld筆數;
    頁尾控制項_ << Detail->新增標籤(QStringLiteral("lbl筆"), QStringLiteral("筆"), 2340, 540, 360, 330);
    尾線(QStringLiteral("Line尾2"), 90, 1080, 10800, 1080);
    尾線(QStringLiteral("Line尾3"), 90, 2160, 10800, 2160);
    for (int x : {810, 3600, 4320, 7110, 7830}) 尾線(QStringLiteral("Line簽"), x, 1080, x, 2160);
    const struct {
        const char *上, *下;
        int 左;
    } 簽[] = {{"主", "管", 270}, {"審", "核", 3780}, {"經", "辦", 7290}};
    n = 0;
    for (const auto& s : 簽) {
        ++n;
        頁尾控制項_ << Detail->新增標籤(QStringLiteral("lbl簽%1上").arg(n), QString::fromUtf8(s.上), s.左,
                                        1260, 360, 330);
        頁尾控制項_ << Detail->新增標籤(QStringLiteral("lbl簽%1下").arg(n), QString::fromUtf8(s.下), s.左,
                                        1710, 360, 330);
    }
    for (報表控制項* c : 頁尾控制項_) c->可見 = false;
}

void 銷帳核對單版面::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 500, 400, 200);
    重設走訪();
    m筆數 = 0;
}

void 銷帳核對單版面::套用設定(bool 頁末) {
    for (報表控制項* c : 頁尾控制項_) c->可見 = 頁末;
    for (報表線條* l : 直線_) l->設定端點(l->X1, 0, l->X2, 頁末 ? 375 : 列高);
}

void 銷帳核對單版面::填入明細(int r) {
    auto 文 = [&](int 欄) { return 值(欄, r).trimmed(); };
    fld公司名稱->設定文字(g().g公司名稱);
    for (int i = 0; i < 樣式_.表頭.size(); ++i) {
        const auto& x = 樣式_.表頭[i];
        QString t = 遮罩(文(x.欄), x.格式);
        if (x.前欄 >= 0) t = 文(x.前欄) + QStringLiteral("  ") + t;
        表頭欄位_[i]->設定文字(t);
    }
    // The "V" of a remittance stands at the left end of the field beside
    // it (the cash): while it shows, that field's figure keeps right of it.
    設定左端標記(fld匯款, QStringLiteral("V"), 文(樣式_.匯款欄) == QStringLiteral("1"), 匯款旁欄_,
                 匯款旁左_);
    for (int i = 0; i < 樣式_.明細.size(); ++i)
        明細欄位_[i]->設定文字(遮罩(文(樣式_.明細[i].欄), 樣式_.明細[i].格式));
    if (fld年月 && !fld年月->文字().isEmpty()) ++m筆數;
    fld筆數->設定文字(QString::number(m筆數));
}

// ---- The two sides -----------------------------------------------------------------

namespace {

// A header item of one side: its caption, its field, its print column, its
// mask and the column shown before it (no caption: no item there).
struct 表頭邊 {
    const char* 標籤 = nullptr;
    const char* 名稱 = "";
    int 欄 = 0;
    const char* 格式 = "";
    int 前欄 = -1;
};
// Where a header item stands (the caption's left, the value's left, top,
// width, size, alignment), with the receipt's and the payment's item there.
struct 表頭格 {
    int 標左, 左, 上, 寬, 字;
    水平對齊 對齊;
    表頭邊 收, 付;
};
// A line column: where it stands, and each side's heading, field and print
// column.
struct 明細邊 {
    const char* 標題;
    const char* 名稱;
    int 欄;
};
struct 明細格 {
    int 左, 寬;
    水平對齊 對齊;
    const char* 格式;
    明細邊 收, 付;
};

const char* const 日 = "###/##/##";
const char* const 月 = "###/##";
const char* const 金 = "#,##0";
const auto 左 = 水平對齊::靠左;
const auto 右 = 水平對齊::靠右;
const auto 中 = 水平對齊::置中;

// clang-format off
const 表頭格 表頭格們[] = {
    {270, 1440, 1330, 2250, 14, 左, {"銷帳單號:", "fld銷帳單號", 0}, {"付款單號:", "fld付款單號", 0}},
    {8280, 9450, 1330, 1350, 14, 左, {"銷帳日期:", "fld銷帳日期", 1, 日}, {"付款日期:", "fld付款日期", 1, 日}},
    {270, 1440, 1870, 2610, 14, 左, {"客戶簡稱:", "fld客戶簡稱", 3, "", 2}, {"廠商簡稱:", "fld廠商簡稱", 3}},
    {4050, 5220, 1890, 3060, 12, 左, {"支票號碼:", "fld支票號碼", 4}, {"支票號碼:", "fld支票號碼", 4}},
    {8280, 9450, 1890, 1170, 12, 右, {"支票金額:", "fld支票金額", 5}, {"支票金額:", "fld支票金額", 5, 金}},
    {270, 1440, 2340, 2610, 12, 左, {"到  期  日:", "fld到期日", 6, 日}, {"到  期  日:", "fld到期日", 6, 日}},
    {4050, 5220, 2340, 3060, 12, 左, {"入帳銀行:", "fld入帳銀行", 7}, {"付款銀行:", "fld付款銀行", 7}},
    {8280, 9450, 2340, 1170, 12, 右, {"現        金:", "fld現金", 8}, {"現        金:", "fld現金", 8, 金}},
    {270, 1440, 2790, 2610, 12, 左, {"請款年月:", "fld請款年月", 10, 月}, {"付款年月:", "fld付款年月", 10, 月}},
    {4050, 5220, 2790, 3060, 12, 左, {"票面銀行:", "fld票面銀行", 23}, {}},
    {4050, 5220, 2790, 1170, 12, 右, {}, {"合        計:", "fld合計", 11, 金}},
    {8280, 9450, 2790, 1170, 12, 右, {"合        計:", "fld合計", 11, 金}, {"付款未銷:", "fld付款未銷", 12, 金}},
    {270, 1440, 3240, 2610, 12, 左, {"備　　註:", "fld備註", 13}, {}},
    {4050, 5490, 3240, 2790, 12, 左, {"發票人帳號:", "fld發票人帳號", 24}, {}},
    {8280, 9450, 3240, 1170, 12, 右, {"收款未銷:", "fld收款未銷", 12, 金}, {}},
};

const 明細格 明細格們[] = {
    {135, 855, 中, 月, {"年月", "fld年月", 14}, {"年月", "fld年月", 13}},
    {1035, 1170, 左, "", {"銷貨單號", "fld送貨單號", 15}, {"採購單號", "fld採購單號", 14}},
    {2250, 1170, 右, 金, {"應收金額", "fld應收金額", 16}, {"應付金額", "fld應付金額", 15}},
    {3465, 1170, 右, 金, {"已收金額", "fld已收金額", 17}, {"已付金額", "fld已付金額", 16}},
    {4680, 1170, 右, 金, {"未收金額", "fld未收金額", 18}, {"未付金額", "fld未付金額", 17}},
    {5895, 1170, 右, 金, {"本次沖帳", "fld本次沖帳", 19}, {"本次付款", "fld本次沖帳", 18}},
    {7110, 1170, 右, 金, {"扣款金額", "fld折讓金額", 20}, {"扣款金額", "fld折讓金額", 19}},
    {8325, 2430, 左, "", {"發  票  號  碼", "fld備註1", 21}, {"備          註", "fld備註", 20}},
};
// clang-format on

// One side's slip: its name, title, lines a page, the header's height and
// the bottom of its box, then the side's items of the tables above.
核對單樣式 樣式之(const char* 名稱, const char* 標題, int 每頁列數, int 首高, int 框下,
                  表頭邊 表頭格::*表頭, 明細邊 明細格::*明細) {
    核對單樣式 m;
    m.物件名稱 = QString::fromUtf8(名稱);
    m.標題 = QString::fromUtf8(標題);
    m.每頁列數 = 每頁列數;
    m.首高 = 首高;
    m.框上 = 1710;
    m.框下 = 框下;
    for (const 表頭格& x : 表頭格們) {
        const 表頭邊& e = x.*表頭;
        if (!e.標籤) continue;
        m.表頭.append({QString::fromUtf8(e.標籤), x.標左, QString::fromUtf8(e.名稱), e.欄, x.左, x.上,
                       x.寬, x.字, x.對齊, QString::fromUtf8(e.格式), e.前欄});
    }
    m.匯款欄 = 9;
    m.匯款左 = 9450;
    m.匯款上 = 2340;
    for (const 明細格& c : 明細格們) {
        const 明細邊& e = c.*明細;
        m.明細.append({QString::fromUtf8(e.標題), QString::fromUtf8(e.名稱), e.欄, c.左, c.寬, c.對齊,
                       QString::fromUtf8(c.格式)});
    }
    return m;
}

}  // namespace

const 核對單樣式& 核對單樣式之(核對單邊 邊) {
    static const 核對單樣式 收 = 樣式之("rpt收款銷帳核對單", "收款銷帳核對單", 收款列印::核對單行數,
                                      4200, 3690, &表頭格::收, &明細格::收);
    static const 核對單樣式 付 = 樣式之("rpt付款銷帳核對單", "付款銷帳核對單", 付款列印::核對單行數,
                                      3705, 3195, &表頭格::付, &明細格::付);
    return 邊 == 核對單邊::收款 ? 收 : 付;
}
