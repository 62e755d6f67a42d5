/*
 * Lays out the receipt check slip and prints it row by row from an array read by column position.
 * The constructor builds the header, the line band and a hidden foot block; 取得欲列印陣列資料 takes the
 * rows and notes the last one; the report start rewinds the walk. Then Detail_Format fills header
 * and line from row m目前列 and steps on, and Detail_BeforePrint places the page breaks by that
 * stepped index. Paging is arithmetic on the row index, so every slip must arrive padded to whole
 * pages of 收款列印::核對單行數 rows.
 */
#include "receivables/rpt收款銷帳核對單.h"

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/formats/輸出格式.h"
#include "receivables/收款列印.h"

namespace {

const QString 明體 = QStringLiteral("新細明體");
const QString 楷體 = QStringLiteral("標楷體");
constexpr int 列高 = 360;
constexpr int 頁末高 = 2250;

// A value through its mask: "###/##/##", "###/##" or "#,##0"; empty stays empty.
QString 遮罩(const QString& 值, const QString& 格式) {
    // A blank month has to stay blank and not become 0: Detail_Format counts a line by its 年月
    // text, so padding rows would be counted otherwise.
    if (值.trimmed().isEmpty()) return {};
    // Date and month masks take the value as a whole number, 11305 under "###/##" giving 113/05;
    // "#,##0" also starts with # but has no slash and keeps the double.
    if (格式.startsWith(QLatin1Char('#')) && 格式.contains(QLatin1Char('/')))
        return 格式化輸出(QVariant(qlonglong(資料庫::val(值))), 格式);
    return 格式化輸出(QVariant(資料庫::val(值)), 格式);
}

}  // namespace

rpt收款銷帳核對單::rpt收款銷帳核對單() {
    setObjectName(QStringLiteral("rpt收款銷帳核對單"));
    文件標題 = QStringLiteral("收款銷帳核對單");
    預設字型 = {明體, 12};
    列印寬度 = 10800;

    報表區段* 首 = PageHeader;
    首->高度 = 4200;
    fld公司名稱 = 首->新增欄位(QStringLiteral("fld公司名稱"), 90, 0, 10710, 540);
    fld公司名稱->字型 = {楷體, 20};
    fld公司名稱->對齊 = 水平對齊::置中;
    auto* 標題 = 首->新增標籤(QStringLiteral("lbl標題"), 文件標題, 3960, 540, 2970, 540);
    標題->字型 = {楷體, 18};
    標題->對齊 = 水平對齊::置中;
    首->新增方框(QStringLiteral("shp標題"), 3960, 540, 2970, 540);
    struct 項 {
        const char* 標;
        int 標左;
        報表欄位** 欄;
        const char* 名;
        int 左, 上, 寬, 字;
        水平對齊 對齊;
    };
    const auto 左 = 水平對齊::靠左, 右 = 水平對齊::靠右;
    const 項 項們[] = {
        {"銷帳單號:", 270, &fld銷帳單號, "fld銷帳單號", 1440, 1330, 2250, 14, 左},
        {"銷帳日期:", 8280, &fld銷帳日期, "fld銷帳日期", 9450, 1330, 1350, 14, 左},
        {"客戶簡稱:", 270, &fld客戶簡稱, "fld客戶簡稱", 1440, 1870, 2610, 14, 左},
        {"支票號碼:", 4050, &fld支票號碼, "fld支票號碼", 5220, 1890, 3060, 12, 左},
        {"支票金額:", 8280, &fld支票金額, "fld支票金額", 9450, 1890, 1170, 12, 右},
        {"到  期  日:", 270, &fld到期日, "fld到期日", 1440, 2340, 2610, 12, 左},
        {"入帳銀行:", 4050, &fld入帳銀行, "fld入帳銀行", 5220, 2340, 3060, 12, 左},
        {"現        金:", 8280, &fld現金, "fld現金", 9450, 2340, 1170, 12, 右},
        {"請款年月:", 270, &fld請款年月, "fld請款年月", 1440, 2790, 2610, 12, 左},
        {"票面銀行:", 4050, &fld票面銀行, "fld票面銀行", 5220, 2790, 3060, 12, 左},
        {"合        計:", 8280, &fld合計, "fld合計", 9450, 2790, 1170, 12, 右},
        {"備　　註:", 270, &fld備註, "fld備註", 1440, 3240, 2610, 12, 左},
        {"發票人帳號:", 4050, &fld發票人帳號, "fld發票人帳號", 5490, 3240, 2790, 12, 左},
        {"收款未銷:", 8280, &fld收款未銷, "fld收款未銷", 9450, 3240, 1170, 12, 右},
    };
    int n = 0;
    for (const 項& x : 項們) {
        // The caption fills the gap up to its value: 1440 - 270 = 1170 for 銷帳單號, 5490 - 4050 =
        // 1440 for 發票人帳號.
        auto* l = 首->新增標籤(QStringLiteral("lbl表頭%1").arg(++n), QString::fromUtf8(x.標), x.標左,
                               x.上, x.左 - x.標左, 330);
        l->字型 = {明體, static_cast<double>(x.字)};
        *x.欄 = 首->新增欄位(QString::fromUtf8(x.名), x.左, x.上, x.寬, 330);
        (*x.欄)->字型 = {明體, static_cast<double>(x.字)};
        (*x.欄)->對齊 = x.對齊;
    }
    // Lies over the left 270 of fld現金, which starts at the same 9450, 2340; the cash is
    // right-aligned, so mark and figure share the field.
    fld匯款 = 首->新增欄位(QStringLiteral("fld匯款"), 9450, 2340, 270, 330);
    fld匯款->對齊 = 水平對齊::置中;
    首->新增線條(QStringLiteral("Line1"), 90, 1710, 10800, 1710);
    首->新增線條(QStringLiteral("Line2"), 90, 3690, 10800, 3690);
    首->新增線條(QStringLiteral("Line左"), 90, 1710, 90, 4200);
    首->新增線條(QStringLiteral("Line右"), 10800, 1710, 10800, 4200);
    struct 欄頭 {
        const char* 標;
        int 左, 寬;
    };
    const 欄頭 欄頭們[] = {{"年月", 135, 855},      {"銷貨單號", 1035, 1170}, {"應收金額", 2250, 1170},
                           {"已收金額", 3465, 1170}, {"未收金額", 4680, 1170}, {"本次沖帳", 5895, 1170},
                           {"扣款金額", 7110, 1170}, {"發  票  號  碼", 8325, 2430}};
    n = 0;
    for (const 欄頭& c : 欄頭們) {
        auto* h = 首->新增標籤(QStringLiteral("lbl欄%1").arg(++n), QString::fromUtf8(c.標), c.左, 3780,
                               c.寬, 330);
        h->對齊 = 水平對齊::置中;
        首->新增線條(QStringLiteral("Line欄%1").arg(n), c.左, 4140, c.左 + c.寬, 4140);
    }

    Detail->高度 = 列高;
    auto 欄 = [&](const char* 名, int 左, int 寬, 水平對齊 對齊) {
        auto* f = Detail->新增欄位(QString::fromUtf8(名), 左, 45, 寬, 315);
        f->對齊 = 對齊;
        f->自動換行 = false;
        return f;
    };
    fld年月 = 欄("fld年月", 135, 855, 水平對齊::置中);
    fld送貨單號 = 欄("fld送貨單號", 1035, 1170, 左);
    fld應收金額 = 欄("fld應收金額", 2250, 1170, 右);
    fld已收金額 = 欄("fld已收金額", 3465, 1170, 右);
    fld未收金額 = 欄("fld未收金額", 4680, 1170, 右);
    fld本次沖帳 = 欄("fld本次沖帳", 5895, 1170, 右);
    fld折讓金額 = 欄("fld折讓金額", 7110, 1170, 右);
    fld備註1 = 欄("fld備註1", 8325, 2430, 左);
    // Two invisible labels carry the band's two heights, 360 for a plain line and 2250 for one
    // with the foot block; Detail_Format reads them back.
    lbl_D = Detail->新增標籤(QStringLiteral("lbl_D"), {}, 0, 0, 90, 列高);
    lbl_D->可見 = false;
    lbl_PF = Detail->新增標籤(QStringLiteral("lbl_PF"), {}, 0, 0, 90, 頁末高);
    lbl_PF->可見 = false;
    直線_ = {Detail->新增線條(QStringLiteral("Line明細左"), 90, 0, 90, 列高),
             Detail->新增線條(QStringLiteral("Line明細右"), 10800, 0, 10800, 列高)};
    // The footer block under the 24th line of a slip.
    auto 尾線 = [&](const char* 名, int x1, int y1, int x2, int y2) {
        // Whatever is in 頁尾控制項_ is shown and hidden as one by Detail_Format; a foot control left
        // out of the list would print under every line.
        頁尾控制項_ << Detail->新增線條(QString::fromUtf8(名), x1, y1, x2, y2);
    };
    尾線("Line尾1", 90, 375, 10800, 375);
    頁尾控制項_ << Detail->新增標籤(QStringLiteral("lbl合計"), QStringLiteral("合        計:"), 270, 540,
                                    1170, 330);
    fld筆數 = Detail->新增欄位(QStringLiteral("fld筆數"), 1440, 540, 900, 330);
    fld筆數->對齊 = 水平對齊::置中;
    頁尾控制項_ << fld筆數;
    頁尾控制項_ << Detail->新增標籤(QStringLiteral("lbl筆"), QStringLiteral("筆"), 2340, 540, 360, 330);
    尾線("Line尾2", 90, 1080, 10800, 1080);
    尾線("Line尾3", 90, 2160, 10800, 2160);
    for (int x : {810, 3600, 4320, 7110, 7830}) 尾線("Line簽", x, 1080, x, 2160);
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

void rpt收款銷帳核對單::取得欲列印陣列資料(const 列印陣列& 陣列) {
    報表版面::取得欲列印陣列資料(陣列);
    // With one column or none there is nothing to print: -1 puts even row 0 past the end, so
    // Detail_Format returns before reading a value.
    m最後列 = 陣列.欄數() > 1 ? 陣列.列上限() : -1;
}

void rpt收款銷帳核對單::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 500, 400, 200);
    m目前列 = 0;
    m筆數 = 0;
    m頁末列 = false;
}

void rpt收款銷帳核對單::Detail_Format() {
    const int r = m目前列;
    const int n = 收款列印::核對單行數;
    // Rows count from 0, so with 24 lines row 23 closes the first page and row 47 the second.
    const bool 頁末 = (r + 1) % n == 0;
    Detail->高度 = 頁末 ? lbl_PF->高 : lbl_D->高;
    for (報表控制項* c : 頁尾控制項_) c->可見 = 頁末;
    for (報表線條* l : 直線_) l->設定端點(l->X1, 0, l->X2, 頁末 ? 375 : 列高);
    if (r > m最後列) return;
    fld公司名稱->設定文字(g().g公司名稱);
    // Header values are taken from the line's own row, so each row has to carry them; one without
    // would blank the header fields.
    fld銷帳單號->設定文字(值(0, r));
    fld銷帳日期->設定文字(遮罩(值(1, r), QStringLiteral("###/##/##")));
    fld客戶簡稱->設定文字(值(2, r) + QStringLiteral("  ") + 值(3, r));
    fld支票號碼->設定文字(值(4, r));
    fld支票金額->設定文字(值(5, r));
    fld到期日->設定文字(遮罩(值(6, r), QStringLiteral("###/##/##")));
    fld入帳銀行->設定文字(值(7, r));
    fld現金->設定文字(值(8, r));
    fld匯款->設定文字(值(9, r) == QStringLiteral("1") ? QStringLiteral("V") : QString());
    fld請款年月->設定文字(遮罩(值(10, r), QStringLiteral("###/##")));
    fld合計->設定文字(遮罩(值(11, r), QStringLiteral("#,##0")));
    fld收款未銷->設定文字(遮罩(值(12, r), QStringLiteral("#,##0")));
    fld備註->設定文字(值(13, r));
    fld年月->設定文字(遮罩(值(14, r), QStringLiteral("###/##")));
    fld送貨單號->設定文字(值(15, r));
    fld應收金額->設定文字(遮罩(值(16, r), QStringLiteral("#,##0")));
    fld已收金額->設定文字(遮罩(值(17, r), QStringLiteral("#,##0")));
    fld未收金額->設定文字(遮罩(值(18, r), QStringLiteral("#,##0")));
    fld本次沖帳->設定文字(遮罩(值(19, r), QStringLiteral("#,##0")));
    fld折讓金額->設定文字(遮罩(值(20, r), QStringLiteral("#,##0")));
    fld備註1->設定文字(值(21, r));
    fld票面銀行->設定文字(值(23, r));
    fld發票人帳號->設定文字(值(24, r));
    m目前單號 = 值(0, r);
    // Padding rows have no 年月 and are not counted. A slip of 30 lines shows 24 at the foot of its
    // first page and 30 on its second.
    if (!fld年月->文字().isEmpty()) ++m筆數;
    fld筆數->設定文字(QString::number(m筆數));
    // The next slip of another receipt counts afresh.
    if (頁末 && r < m最後列 && 值(0, r + 1) != m目前單號) m筆數 = 0;
    // Steps on last, so that Detail_BeforePrint sees the index of the row after the one just
    // filled.
    m目前列 = r + 1;
}

void rpt收款銷帳核對單::Detail_BeforePrint() {
    const int n = 收款列印::核對單行數;
    // A break set here counts from the next band: after the line of row
    // m目前列 when it is the last of its slip.
    if (m目前列 < m最後列) {
        // Once row 22 is formatted m目前列 is 23, and (23 + 1) % 24 = 0 sets the break that follows
        // row 23's band.
        m頁末列 = (m目前列 + 1) % n == 0;
        Detail->換頁 = m頁末列 ? 換頁方式::之後 : 換頁方式::無;
    } else {
        // No break is set for the last row, so no empty page follows it.
        Detail->換頁 = 換頁方式::無;
    }
}
