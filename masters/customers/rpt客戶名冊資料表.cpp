/*
 * Supplies the customer rosters in two ways. The card and five of the simple layouts are templates
 * filled from the one table 客戶名冊表, whose source callback queries by the session's print criteria.
 * 簡表6 is laid out by hand and gets its rows from the caller, folding them into pairs before the
 * base class takes them. 建立 picks the layout from the report text, and 輸出 passes rows along only
 * for 簡表6.
 */
#include "masters/customers/rpt客戶名冊資料表.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/customers/客戶查詢.h"
#include "masters/customers/客戶資料.h"
#include "platform/forms/報表條件對話框.h"
#include "platform/reporting/報表查詢來源.h"

namespace {

const QString 明體 = QStringLiteral("新細明體");
const QString 楷體 = QStringLiteral("標楷體");

// The roster selection of the criteria the print left in the session.
void 設定名冊來源(報表版面& 版面) {
    // The criteria are read when this callback runs, so they must be in the session by then and
    // stay unchanged until it has run.
    const auto& s = g();
    客戶查詢::名冊條件 c;
    c.客戶 = s.g列印參數5;
    c.業務 = s.g列印參數6;
    c.等級 = s.g列印參數1;
    c.地址 = s.g列印參數2;
    // Only option 1 leaves out deactivated customers; with another value they are listed too.
    c.停用不印 = s.g列印選項 == 1;
    c.限本人 = 客戶資料::限本人(s.g基本資料細部);
    c.業務員代號 = s.g業務員代號;
    const 語法 q = 客戶查詢::名冊語法(c);
    版面.設定資料來源(std::make_unique<查詢資料來源>(s.g連線字串, q.sql, q.參數));
}

const QString 標題 = QStringLiteral("客戶名冊資料表");

}  // namespace

const 對象名冊表& 客戶名冊表() {
    // Built once, on the first call. Company name and print date are therefore lambdas: they are
    // evaluated when called, where plain values would stay frozen at whatever the first call
    // found.
    static const 對象名冊表 t{
        .標題 = 標題,
        .對象 = QStringLiteral("客戶"),
        .名稱 = {QStringLiteral("rpt客戶名冊資料表"), QStringLiteral("rpt客戶名冊資料表_簡表1"),
                 QStringLiteral("rpt客戶名冊資料表_簡表4"),
                 QStringLiteral("rpt客戶名冊資料表_簡表5"),
                 QStringLiteral("rpt客戶名冊資料表_簡表2"),
                 QStringLiteral("rpt客戶名冊資料表_簡表3")},
        .卡片樣式 = {.郵遞欄 = true},
        .卡片項 =
            {
                {"客戶代號：", "客戶代號", 0, 180, 2400},
                {"客戶簡稱：", "客戶簡稱", 0, 3960, 2600},
                {"建檔日期：", "", 0, 7740, 2200},
                {"客戶全銜：", "客戶全銜", 1, 180, 6200},
                {"收款方式：", "收款方式", 1, 7740, 2200},
                {"負  責  人：", "負責人", 2, 180, 2400},
                {"聯  絡  人：", "聯絡人", 2, 3960, 2600},
                {"發票稅率：", "發票稅率", 2, 7740, 600},
                {"電話 (一)：", "電話1", 3, 180, 2400},
                {"電話 (二)：", "電話2", 3, 3960, 2600},
                {"結  帳  日：", "結帳日", 3, 7740, 2200},
                {"行動電話：", "行動電話", 4, 180, 2400},
                {"傳真號碼：", "傳真號碼", 4, 3960, 2600},
                {"統一編號：", "統一編號", 4, 7740, 2200},
                {"通訊地址：", "", 5, 180, 9600},
                {"送貨地址：", "送貨地址1", 6, 180, 9600},
                {"", "送貨地址2", 7, 180, 9600},
                {"", "送貨地址3", 8, 180, 9600},
                {" E - MAIL：", "EMAIL", 9, 180, 9600},
                {"備　　註：", "備註", 10, 180, 9600},
            },
        .卡片日期 = {},
        .電話欄 = {{"代    號", "客戶代號", 1260},
                   {"客 戶 簡 稱", "客戶簡稱", 1980},
                   {"聯   絡   電   話", "電話1", 2790},
                   {"行 動 電 話", "行動電話", 2070},
                   {"傳   真   號   碼", "傳真號碼", 2430}},
        .聯絡 = {QStringLiteral("客戶代號"), QStringLiteral("客  戶  簡  稱"),
                 QStringLiteral("客戶簡稱")},
        .來源 = 設定名冊來源,
        .公司名稱 = [] { return g().g公司名稱; },
        .列印日期 = [] { return 今日日期斜線(); },
        .換行 = [](const QString& t) { return 字串換行(t, 11); },
    };
    return t;
}

// ---- Two a line ------------------------------------------------------------------------

rpt客戶名冊資料表_簡表6::rpt客戶名冊資料表_簡表6() {
    setObjectName(QStringLiteral("rpt客戶名冊資料表_簡表6"));
    文件標題 = 標題;
    預設字型 = {明體, 12};
    // The page's own header and footer take no room; the title, captions and page number sit in a
    // group header that repeats on each page.
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
    auto* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = 1560;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 0, 0, 11000, 300);
    // Kept invisible, though GroupHeader1_Format still fills it.
    txt公司名稱->可見 = false;
    auto* t = 首->新增標籤(QStringLiteral("Label1"), 標題, 0, 0, 11000, 480);
    t->字型 = {楷體, 18};
    t->對齊 = 水平對齊::置中;
    首->新增標籤(QStringLiteral("Label21"), QStringLiteral("印表日期："), 0, 600, 1260, 300);
    txt列表日期 = 首->新增欄位(QStringLiteral("txt列表日期"), 1260, 600, 1500, 300);
    首->新增標籤(QStringLiteral("Label28"), QStringLiteral("頁次："), 9600, 600, 700, 300);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 10300, 600, 700, 300);
    首->新增線條(QStringLiteral("Line1"), 0, 960, 11000, 960);
    const struct {
        const char* 標題;
        const char* 欄;
        int 寬;
    } 欄[] = {{"代  號", "代號", 810},
              {"客戶簡稱", "簡稱", 1080},
              {"聯  絡  電  話", "電話", 1530},
              {"行動電話", "行動", 1755}};
    Detail->高度 = 420;
    for (int 半 = 0; 半 < 2; ++半) {
        // The four widths add up to 5175, so the left half ends there and the right half, starting
        // at 5580, ends at 10755, inside the 11000 wide rules. The divider at 5490 falls in the
        // gap between them.
        int x = 半 == 0 ? 0 : 5580;
        const QString 邊 = 半 == 0 ? QStringLiteral("左") : QStringLiteral("右");
        for (const auto& c : 欄) {
            auto* h = 首->新增標籤(QStringLiteral("lbl") + 邊 + QString::fromUtf8(c.欄),
                                   QString::fromUtf8(c.標題), x, 1080, c.寬, 360);
            h->字型.底線 = true;
            // The last argument binds the field to a column such as 左代號 or 右電話. These names must
            // match the ones 取得欲列印陣列資料 builds, or the cell finds no data.
            Detail->新增欄位(QStringLiteral("txt") + 邊 + QString::fromUtf8(c.欄), x, 60, c.寬, 300,
                             邊 + QString::fromUtf8(c.欄));
            x += c.寬;
        }
    }
    首->新增線條(QStringLiteral("Line3"), 5490, 1020, 5490, 1560);
    Detail->新增線條(QStringLiteral("Line4"), 5490, 0, 5490, 420);
    Detail->新增線條(QStringLiteral("Line2"), 0, 405, 11000, 405);
    auto* 尾 = 群組尾(1);
    尾->高度 = 495;
    尾->新增標籤(QStringLiteral("Label30"), QStringLiteral("合　　計："), 0, 60, 1260, 300);
    txt合計 = 尾->新增欄位(QStringLiteral("txt合計"), 1260, 60, 900, 300);
    txt合計->對齊 = 水平對齊::靠右;
    尾->新增標籤(QStringLiteral("Label31"), QStringLiteral("件"), 2200, 60, 400, 300);
}

void rpt客戶名冊資料表_簡表6::取得欲列印陣列資料(const 列印陣列& 陣列) {
    // Pairs of rows: the left half one row, the right half the next.
    筆數_ = 陣列.列數();
    QVector<QVector<QVariant>> 對;
    for (int r = 0; r < 陣列.列數(); r += 2) {
        QVector<QVariant> 列;
        for (int 半 = 0; 半 < 2; ++半)
            for (int c = 0; c < 4; ++c)
                列 << (r + 半 < 陣列.列數() ? 陣列.文字(c, r + 半) : QString());
        對.append(列);
    }
    QStringList 名;
    // Names follow the order in which the cells were appended: the four of the left half, then the
    // four of the right.
    for (const char* 邊 : {"左", "右"})
        for (const char* c : {"代號", "簡稱", "電話", "行動"})
            名 << QString::fromUtf8(邊) + QString::fromUtf8(c);
    報表版面::取得欲列印陣列資料(列印陣列::由列建立(對, 名));
}

void rpt客戶名冊資料表_簡表6::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 600, 200);
    // Starts the numbering over, so running the same layout again begins at page 1.
    頁數_ = 0;
}

void rpt客戶名冊資料表_簡表6::GroupHeader1_Format() {
    // The page number is the count of header formats, which relies on the group header being
    // formatted once per page.
    ++頁數_;
    txt頁次->設定文字(QString::number(頁數_));
    txt公司名稱->設定文字(g().g公司名稱);
    txt列表日期->設定文字(今日日期斜線());
}

// Prints the number of customers, not of printed lines.
void rpt客戶名冊資料表_簡表6::GroupFooter1_Format() { txt合計->設定文字(QString::number(筆數_)); }

namespace 客戶名冊 {

std::unique_ptr<報表版面> 建立(const QString& 報表, const QString& 名稱) {
    // 名稱 plays no part for this report; the other choices hand it on to the shared builder.
    if (報表 == QStringLiteral("簡易報表4")) return std::make_unique<rpt客戶名冊資料表_簡表6>();
    return 建立對象名冊<客戶名冊表>(報表, 名稱);
}

void 輸出(const QString& 報表, const QString& 名稱, const 列印陣列& 列, bool 預覽, QWidget* 父) {
    if (報表 == QStringLiteral("簡易報表4")) return 列印版面(建立(報表, 名稱), 列, 預覽, 父);
    // These layouts query for themselves, so 列 is not used. The temporary layout lives until the
    // call returns.
    輸出版面(*建立(報表, 名稱), 預覽, 父);
}

}  // namespace 客戶名冊
