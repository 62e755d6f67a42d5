/*
 * Prints the selected quotation lines from a query of its own and counts and sums them while they
 * are formatted. Initialization rebuilds the conditions from the session's print parameters and
 * the kind in the hand-over area, so these must be set before the report runs. The report start
 * clears the counters, Detail_Format advances them row by row, and the outer group's footer prints
 * the results. The outer group spans the whole report and carries the page heading; the inner one
 * follows 報價單號 and only draws a rule.
 */
#include "core/表單交接.h"
#include "quotationprint/rpt報價明細表.h"

#include <memory>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表查詢來源.h"
#include "platform/reporting/輸出格式.h"
#include "quotationprint/報價明細表資料.h"

namespace {
// Converted to a number because the mask is numeric: "1120305" becomes 112/03/05. Empty text
// returns early, so that it does not go through the mask as a number.
QString 遮罩日期(const QString& 日期) {
    if (日期.trimmed().isEmpty()) return {};
    return 格式化輸出(QVariant(qlonglong(資料庫::val(日期))), QStringLiteral("###/##/##"));
}
}  // namespace

rpt報價明細表::rpt報價明細表() {
    setObjectName(QStringLiteral("rpt報價明細表"));
    文件標題 = QStringLiteral("報價明細表");
    預設字型 = {QStringLiteral("新細明體"), 12};
    列印寬度 = 10830;
    // The page bands stay empty; the repeating header of the first group serves as the page
    // heading.
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
    auto 標籤 = [](報表區段* 區, const char* 名, const QString& 字樣, int 左, int 上, int 寬, int 高,
                   水平對齊 對齊 = 水平對齊::靠左) {
        報表標籤* l = 區->新增標籤(QString::fromUtf8(名), 字樣, 左, 上, 寬, 高);
        l->對齊 = 對齊;
        l->自動換行 = false;
        return l;
    };
    auto 欄位 = [](報表區段* 區, const char* 名, int 左, int 上, int 寬, int 高,
                   水平對齊 對齊 = 水平對齊::靠左, const QString& 資料欄 = {}) {
        報表欄位* f = 區->新增欄位(QString::fromUtf8(名), 左, 上, 寬, 高, 資料欄);
        f->對齊 = 對齊;
        f->自動換行 = false;
        return f;
    };

    報表區段* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = 2280;
    txt公司名稱 = 欄位(首, "txt公司名稱", 90, 0, 10710, 540, 水平對齊::置中);
    txt公司名稱->字型 = {QStringLiteral("標楷體"), 20};
    txt標題 = 欄位(首, "txt標題", 4050, 540, 2790, 540, 水平對齊::置中);
    txt標題->字型 = {QStringLiteral("標楷體"), 18};
    txt標題->框線.全部(true);
    標籤(首, "Label12", QStringLiteral("頁　　次："), 8460, 1080, 1275, 345, 水平對齊::置中);
    txt頁次 = 欄位(首, "txt頁次", 9705, 1080, 1095, 360);
    標籤(首, "Label6", QStringLiteral("報價日期："), 90, 1425, 1350, 360);
    txt起日 = 欄位(首, "txt起日", 1350, 1425, 1080, 360, 水平對齊::置中);
    標籤(首, "Label7", QStringLiteral("～"), 2430, 1425, 360, 360, 水平對齊::置中);
    txt迄日 = 欄位(首, "txt迄日", 2790, 1425, 1080, 360, 水平對齊::置中);
    標籤(首, "Label8", QStringLiteral("印表日期："), 8460, 1425, 1275, 360, 水平對齊::置中);
    txt印表日期 = 欄位(首, "txt印表日期", 9705, 1425, 1095, 360);
    首->新增線條(QStringLiteral("Line1"), 90, 1815, 10800, 1815);
    const struct {
        const char* 名;
        const char* 字;
        int 左, 寬;
    } 標題們[] = {{"Label2", "報價單號", 90, 1170},
                  {"Label3", "客　戶", 1305, 1170},
                  {"Label4", "產　　品　　名　　稱", 2520, 3600},
                  {"Label5", "數  量", 6165, 990},
                  {"Label9", "單  價", 7200, 990},
                  {"Label10", "金  額", 8235, 990},
                  {"Label11", "聯絡電話", 9270, 1530}};
    for (const auto& h : 標題們) {
        標籤(首, h.名, QString::fromUtf8(h.字), h.左, 1905, h.寬, 360, 水平對齊::置中);
        首->新增線條(QStringLiteral("Line_%1").arg(QString::fromUtf8(h.名)), h.左, 2265, h.左 + h.寬,
                     2265);
    }

    // A rule under every quotation.
    報表區段* 單 = 新增群組(QStringLiteral("報價單號"));
    // No header of its own: the group exists for the line in its footer. Footers are addressed by
    // order of creation, so adding a group before this one would shift the numbers 1 and 2 used
    // here.
    單->高度 = 0;
    群組尾(2)->高度 = 15;
    群組尾(2)->新增線條(QStringLiteral("Line3"), 90, 0, 10800, 0);

    Detail->高度 = 405;
    txt報價單號 = 欄位(Detail, "txt報價單號", 90, 75, 1170, 315, 水平對齊::置中);
    txt客戶簡稱 = 欄位(Detail, "txt客戶簡稱", 1305, 75, 1170, 315);
    // The one field bound to a column; Detail_Format sets the other cells by hand.
    txt內容 = 欄位(Detail, "txt內容", 2520, 75, 3600, 315, 水平對齊::靠左, QStringLiteral("內容"));
    txt數量 = 欄位(Detail, "txt數量", 6165, 75, 990, 315, 水平對齊::靠右);
    txt單價 = 欄位(Detail, "txt單價", 7200, 75, 990, 315, 水平對齊::靠右);
    txt金額 = 欄位(Detail, "txt金額", 8235, 75, 990, 315, 水平對齊::靠右);
    txt聯絡電話 = 欄位(Detail, "txt聯絡電話", 9270, 75, 1530, 315);

    報表區段* 尾 = 群組尾(1);
    尾->高度 = 480;
    標籤(尾, "Label13", QStringLiteral("合　　計："), 90, 90, 1260, 360);
    txt件數 = 欄位(尾, "txt件數", 1350, 90, 630, 360, 水平對齊::置中);
    標籤(尾, "Label14", QStringLiteral("件"), 1980, 90, 360, 360);
    txt金額合計 = 欄位(尾, "txt金額合計", 7020, 90, 2205, 360, 水平對齊::靠右);
    尾->新增線條(QStringLiteral("Line5"), 90, 450, 10800, 450);
}

void rpt報價明細表::ActiveReport_Initialize() {
    const auto& s = g();
    報價明細表資料::條件 c;
    c.起日 = s.g列印參數5;
    c.迄日 = s.g列印參數6;
    c.起客戶 = s.g列印參數1;
    c.迄客戶 = s.g列印參數2;
    // Any kind other than the 已成交 constant selects the other report.
    c.已成交 = 交接區().g報價明細表種類 == 報價明細表資料::已成交;
    const 語法 q = 報價明細表資料::查詢語法(c);
    設定資料來源(std::make_unique<查詢資料來源>(s.g連線字串, q.sql, q.參數));
}

void rpt報價明細表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 400, 200);
    // Cleared at each start, so a second run of the same object does not add to the first one's
    // count and sum.
    前單號_.clear();
    行數_ = 頁數_ = 件數_ = 0;
    合計_ = 0;
}

void rpt報價明細表::GroupHeader1_Format() {
    const auto& s = g();
    // Counts formatted headings, which equals the page number as long as the heading is formatted
    // once a page.
    txt頁次->設定文字(QString::number(++頁數_));
    txt公司名稱->設定文字(s.g公司名稱);
    txt標題->設定文字(交接區().g報價明細表種類);
    txt起日->設定文字(遮罩日期(s.g列印參數5));
    txt迄日->設定文字(遮罩日期(s.g列印參數6));
    txt印表日期->設定文字(今日日期斜線());
}

void rpt報價明細表::Detail_Format() {
    auto 文 = [&](const char* 欄) { return 欄位值(QString::fromUtf8(欄)).toString().trimmed(); };
    const QString 單號 = 文("報價單號");
    // The test for 0 makes the very first row open a quotation even if its number is empty and so
    // equals the cleared 前單號_. Rows must arrive grouped by number: A, A, B gives line numbers 1,
    // 2, 1 and a count of 2, whereas A, B, A would count 3.
    if (行數_ == 0 || 單號 != 前單號_) {
        前單號_ = 單號;
        行數_ = 1;
        ++件數_;
    } else {
        ++行數_;
    }
    const bool 首行 = 行數_ == 1;
    txt報價單號->設定文字(首行 ? 單號 : QString());
    txt客戶簡稱->設定文字(首行 ? 文("客戶簡稱") : QString());
    txt聯絡電話->設定文字(首行 ? 文("聯絡電話") : QString());
    txt數量->設定文字(數字格式化(文("數量")));
    txt單價->設定文字(數字格式化(文("單價")));
    const double 金額 = 資料庫::val(文("金額"));
    txt金額->設定文字(格式化輸出(金額, QStringLiteral("#,##0")));
    // The unrounded amount is added, so the total can differ from the printed figures: two lines
    // of 10.4 each print as 10 but sum to 21.
    合計_ += 金額;
}

void rpt報價明細表::GroupFooter1_Format() {
    txt件數->設定文字(QString::number(件數_));
    txt金額合計->設定文字(格式化輸出(合計_, QStringLiteral("#,##0")));
}
