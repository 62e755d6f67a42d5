/*
 * Prints the asset register from a layout built in the constructor: a group header with the
 * headings, one detail line per asset and a group footer with the totals. At run time
 * ActiveReport_Initialize attaches the query and ActiveReport_ReportStart resets the two counters.
 * The header's format event then counts pages, the detail's counts assets, and the footer prints
 * that count, so each counter depends on its event running once per page or row.
 */
#include "accounting/assets/rpt財產目錄資料表.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表查詢來源.h"

namespace {
const QString 明體 = QStringLiteral("新細明體");
const QString 楷體 = QStringLiteral("標楷體");
const QString 金額 = QStringLiteral("#,##0");

// One printed column. An empty 資料 marks the column that is computed and not read from the query.
// Each column starts 45 units after the end of the one before: 90 + 1440 + 45 = 1575. The last
// ends at 13185 + 1485 = 14670, where the ruled lines end too, so a changed width moves all
// columns to its right.
struct 欄 {
    int 左, 寬;
    const char *標題, *資料;
    水平對齊 對齊;
    const char* 格式;
};
// clang-format off
const 欄 明細欄[] = {
    {90, 1440, "財 產 編 號", "財產編號", 水平對齊::靠左, ""},
    {1575, 900, "日    期", "日期", 水平對齊::置中, "###/##/##"},
    {2520, 2430, "財　產　名　稱", "財產名稱", 水平對齊::靠左, ""},
    {4995, 900, "應折期數", "應折期數", 水平對齊::靠右, ""},
    {5940, 900, "已折期數", "已折期數", 水平對齊::靠右, ""},
    {6885, 900, "剩餘期數", "", 水平對齊::靠右, ""},
    {7830, 1080, "取得成本", "取得成本", 水平對齊::靠右, "#,##0"},
    {8955, 1080, "累積折舊", "累積折舊", 水平對齊::靠右, "#,##0"},
    {10080, 1080, "殘　值", "殘值", 水平對齊::靠右, "#,##0"},
    {11205, 900, "管理人", "業務員名稱", 水平對齊::置中, ""},
    {12150, 990, "購買廠商", "廠商簡稱", 水平對齊::靠左, ""},
    {13185, 1485, "殘值處理", "說明", 水平對齊::靠左, ""},
};
// clang-format on
}  // namespace

rpt財產目錄資料表::rpt財產目錄資料表(const QString& 連線字串, const 財產目錄列印::條件& 條件)
    : 連線字串_(連線字串), 條件_(條件) {
    setObjectName(QStringLiteral("rpt財產目錄資料表"));
    文件標題 = QStringLiteral("財產目錄資料表");
    預設字型 = {明體, 11};
    列印寬度 = 14700;
    // Page header and footer take no room; the headings sit in the group header, which repeats on
    // every page.
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;

    auto* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = 1815;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, 14580, 540);
    txt公司名稱->字型 = {楷體, 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    auto* 標題 = 首->新增標籤(QStringLiteral("Label1"), QStringLiteral("財產目錄資料表"), 5955, 540,
                              2850, 540);
    標題->字型 = {楷體, 18};
    標題->對齊 = 水平對齊::置中;
    首->新增標籤(QStringLiteral("Label2"), QStringLiteral("頁　　次："), 12600, 885, 1080, 270);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 13680, 885, 990, 270);
    首->新增標籤(QStringLiteral("Label3"), QStringLiteral("印表日期："), 12600, 1155, 1080, 270);
    txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 13680, 1155, 990, 270);
    首->新增線條(QStringLiteral("Line1"), 90, 1440, 14670, 1440);

    Detail->高度 = 420;
    int i = 0;
    // Heading, underline and data field of a column are made in one pass from the same 左 and 寬,
    // which keeps them aligned.
    for (const 欄& c : 明細欄) {
        ++i;
        auto* h = 首->新增標籤(QStringLiteral("lbl標題%1").arg(i), QString::fromUtf8(c.標題), c.左,
                               1500, c.寬, 270);
        h->對齊 = 水平對齊::置中;
        首->新增線條(QStringLiteral("Line標題%1").arg(i), c.左, 1800, c.左 + c.寬, 1800);
        const QString 資料 = QString::fromUtf8(c.資料);
        auto* f = Detail->新增欄位(
            資料.isEmpty() ? QStringLiteral("txt剩餘期數") : QStringLiteral("txt") + 資料, c.左, 75,
            c.寬, 270, 資料);
        f->對齊 = c.對齊;
        f->輸出格式 = QString::fromUtf8(c.格式);
        // The computed column's field is kept, because Detail_Format has to fill it row by row.
        if (資料.isEmpty()) txt剩餘期數 = f;
    }
    Detail->新增線條(QStringLiteral("Line2"), 90, 405, 14670, 405);

    auto* 尾 = 群組尾(1);
    尾->高度 = 495;
    尾->新增標籤(QStringLiteral("Label4"), QStringLiteral("合　　計："), 90, 90, 1260, 270);
    txt件數 = 尾->新增欄位(QStringLiteral("txt件數"), 1170, 90, 630, 270);
    txt件數->對齊 = 水平對齊::置中;
    尾->新增標籤(QStringLiteral("Label5"), QStringLiteral("件"), 1800, 90, 360, 270);
    // The sums are formed by the report itself from the column named in 資料. The left positions
    // passed below repeat those of the same columns in 明細欄 and have to move with them.
    auto 合計 = [尾](const QString& 名, const QString& 資料, int 左) {
        auto* f = 尾->新增欄位(名, 左, 90, 1080, 270, 資料);
        f->對齊 = 水平對齊::靠右;
        f->輸出格式 = 金額;
        f->彙總 = 彙總類型::合計;
        return f;
    };
    txt取得成本合計 = 合計(QStringLiteral("txt取得成本合計"), QStringLiteral("取得成本"), 7830);
    txt累積折舊合計 = 合計(QStringLiteral("txt累積折舊合計"), QStringLiteral("累積折舊"), 8955);
    txt殘值合計 = 合計(QStringLiteral("txt殘值合計"), QStringLiteral("殘值"), 10080);
    尾->新增線條(QStringLiteral("Line3"), 90, 450, 14670, 450);
}

// Works on the report's own copies of the connection string and the condition, so the caller's
// objects need not outlive the constructor.
void rpt財產目錄資料表::ActiveReport_Initialize() {
    const 語法 q = 財產目錄列印::查詢(條件_);
    設定資料來源(std::make_unique<查詢資料來源>(連線字串_, q.sql, q.參數));
}

void rpt財產目錄資料表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::橫式;
    頁面().設定邊界(400, 1000, 400, 200);
    // Reset at each start, so that a second run of the same object counts from one again.
    頁數_ = 0;
    筆數_ = 0;
}

// Incremented before it is printed, so the first page shows 1.
void rpt財產目錄資料表::GroupHeader1_Format() {
    txt公司名稱->設定文字(g().g公司名稱);
    txt印表日期->設定文字(今日日期斜線());
    txt頁次->設定文字(QString::number(++頁數_));
}

// An asset with 60 months, 12 of them depreciated, prints 48.
void rpt財產目錄資料表::Detail_Format() {
    ++筆數_;
    txt剩餘期數->設定文字(
        資料庫::數字文字(資料庫::val(欄位值(QStringLiteral("應折期數")).toString()) -
                         資料庫::val(欄位值(QStringLiteral("已折期數")).toString())));
}

// The count is complete only here, after the last detail row has been formatted.
void rpt財產目錄資料表::GroupFooter1_Format() { txt件數->設定文字(QString::number(筆數_)); }
