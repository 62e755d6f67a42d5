/*
 * Prints the vendor sign-back slip as one tall detail section, so a single row of the query fills
 * a whole slip. The constructor draws the box and keeps pointers to the value fields;
 * ActiveReport_Initialize then attaches the query, and Detail_Format writes the current row into
 * those fields. The start, progress and end events all pass the same session settings to the
 * half-sheet helper, which differ only in the stage they name.
 */
#include "receivables/rpt應付帳款簽回條_xp.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/formats/輸出格式.h"
#include "platform/reporting/報表查詢來源.h"
#include "platform/reporting/補頁明細版面.h"
#include "receivables/付款列印.h"

namespace {

const QString 明體 = QStringLiteral("新細明體");
const QString 楷體 = QStringLiteral("標楷體");

// A blank value stays blank instead of printing as 0. A format with a slash is applied to a whole
// number, so 1151219 under ###/##/## prints as 115/12/19.
QString 遮罩(const QString& 值, const QString& 格式) {
    if (值.trimmed().isEmpty()) return {};
    if (格式.contains(QLatin1Char('/'))) return 格式化輸出(QVariant(qlonglong(資料庫::val(值))), 格式);
    return 格式化輸出(QVariant(資料庫::val(值)), 格式);
}

}  // namespace

rpt應付帳款簽回條_xp::rpt應付帳款簽回條_xp(QString 連線字串, 收款列印::條件 條件)
    : 連線字串_(std::move(連線字串)), 條件_(std::move(條件)) {
    setObjectName(QStringLiteral("rpt應付帳款簽回條_xp"));
    文件標題 = QStringLiteral("應付帳款簽回條");
    預設字型 = {明體, 12};
    列印寬度 = 10800;
    // With no page header or footer height, the slip's own coordinates start at the top of the
    // printable area.
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
    報表區段* d = Detail;
    d->高度 = 6870;
    txt公司名稱 = d->新增欄位(QStringLiteral("txt公司名稱"), 90, 90, 10710, 540);
    txt公司名稱->字型 = {楷體, 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    auto* 單別 = d->新增標籤(QStringLiteral("lbl單別"), 文件標題, 3600, 675, 3600, 495);
    單別->字型 = {楷體, 18};
    單別->對齊 = 水平對齊::置中;
    d->新增標籤(QStringLiteral("lbl印表日期"), QStringLiteral("印表日期:"), 8100, 900, 1170, 300);
    txt印表日期 = d->新增欄位(QStringLiteral("txt印表日期"), 9270, 900, 1440, 300);

    // The ruled box: two label-and-value columns, the signature row, the
    // company's telephone and fax.
    const int 上 = 1260, 列高 = 540, 中線 = 5445;
    const int 列們[] = {上, 上 + 列高, 上 + 2 * 列高, 上 + 3 * 列高};
    // 欄 is the address of a member pointer, so the loop below can store the field it creates in
    // the class. 列 indexes 列們, and a nonzero 左欄 means the left half of the box.
    struct 格 {
        const char* 標;
        報表欄位** 欄;
        const char* 名;
        int 列, 左欄;
        水平對齊 對齊;
    };
    const auto 左 = 水平對齊::靠左, 右 = 水平對齊::靠右;
    const 格 格們[] = {
        {"廠商名稱", &txt廠商簡稱, "txt廠商簡稱", 0, 1, 左}, {"現　　金", &txt現金, "txt現金", 0, 0, 右},
        {"支票金額", &txt支票金額, "txt支票金額", 1, 1, 右}, {"支票號碼", &txt支票號碼, "txt支票號碼", 1, 0, 左},
        {"到  期  日", &txt到期日, "txt到期日", 2, 1, 左},  {"付款銀行", &txt付款銀行, "txt付款銀行", 2, 0, 左},
        {"付款年月", &txt請款年月, "txt請款年月", 3, 1, 左}, {"付款單號", &txt付款單號, "txt付款單號", 3, 0, 左},
    };
    int n = 0;
    for (const 格& g : 格們) {
        // Both halves use the same offsets. The left value ends at 90 + 1440 + 3780 = 5310, short
        // of the middle line at 5445, and the right one at 10665, inside the border at 10800.
        const int x = g.左欄 ? 90 : 中線;
        d->新增標籤(QStringLiteral("lbl框%1").arg(++n), QString::fromUtf8(g.標), x + 90, 列們[g.列] + 120, 1260, 300);
        *g.欄 = d->新增欄位(QString::fromUtf8(g.名), x + 1440, 列們[g.列] + 120, 3780, 300);
        (*g.欄)->對齊 = g.對齊;
    }
    // The signature space runs from 3420 to 5580 and the telephone row ends at 6120, which must
    // stay within the section height of 6870.
    const int 簽上 = 上 + 4 * 列高, 簽下 = 簽上 + 2160, 底 = 簽下 + 列高;
    for (int i = 0; i <= 4; ++i) d->新增線條(QStringLiteral("Line橫%1").arg(i), 90, 上 + i * 列高, 10800, 上 + i * 列高);
    d->新增線條(QStringLiteral("Line橫5"), 90, 簽下, 10800, 簽下);
    d->新增線條(QStringLiteral("Line橫6"), 90, 底, 10800, 底);
    d->新增線條(QStringLiteral("Line左"), 90, 上, 90, 底);
    d->新增線條(QStringLiteral("Line右"), 10800, 上, 10800, 底);
    // The middle line stops at the signature space and resumes below it, leaving that space
    // undivided.
    d->新增線條(QStringLiteral("Line中"), 中線, 上, 中線, 簽上);
    d->新增線條(QStringLiteral("Line中2"), 中線, 簽下, 中線, 底);
    d->新增線條(QStringLiteral("Line簽"), 630, 簽上, 630, 簽下);
    const char* 簽[] = {"廠", "商", "回", "簽"};
    for (int i = 0; i < 4; ++i)
        d->新增標籤(QStringLiteral("lbl簽%1").arg(i + 1), QString::fromUtf8(簽[i]), 180, 簽上 + 180 + i * 480, 360, 330);
    d->新增標籤(QStringLiteral("lbl電話"), QStringLiteral("ＴＥＬ"), 180, 簽下 + 120, 900, 300);
    txt電話 = d->新增欄位(QStringLiteral("txt電話"), 1530, 簽下 + 120, 3780, 300);
    d->新增標籤(QStringLiteral("lbl傳真"), QStringLiteral("ＦＡＸ"), 中線 + 90, 簽下 + 120, 900, 300);
    txt傳真 = d->新增欄位(QStringLiteral("txt傳真"), 中線 + 1440, 簽下 + 120, 3780, 300);
}

// The row source is set here from the stored conditions; Detail_Format depends on it for its
// column values.
void rpt應付帳款簽回條_xp::ActiveReport_Initialize() {
    const 語法 q = 付款列印::清單語法(付款列印::報表::簽回條, 條件_);
    設定資料來源(std::make_unique<查詢資料來源>(連線字串_, q.sql, q.參數));
}

void rpt應付帳款簽回條_xp::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    設定半張紙(頁面(), 半張紙時機::開始, g().g點陣印表機, g().g半張紙);
    頁面().設定邊界(400, 0, 400, 200);
    // A half sheet holds one slip: the next one goes onto a sheet of its own.
}

void rpt應付帳款簽回條_xp::ActiveReport_PrintProgress() {
    設定半張紙(頁面(), 半張紙時機::列印中, g().g點陣印表機, g().g半張紙);
}

void rpt應付帳款簽回條_xp::ActiveReport_ReportEnd() {
    設定半張紙(頁面(), 半張紙時機::結束, g().g點陣印表機, g().g半張紙);
}

void rpt應付帳款簽回條_xp::Detail_Format() {
    // Company details come from the session, not the row, so they are the same on every slip of a
    // run.
    txt公司名稱->設定文字(g().g公司名稱);
    txt電話->設定文字(g().g公司電話.trimmed());
    txt傳真->設定文字(g().g公司傳真.trimmed());
    txt印表日期->設定文字(今日日期斜線());
    txt廠商簡稱->設定文字(欄位文字(QStringLiteral("廠商簡稱")));
    txt現金->設定文字(遮罩(欄位文字(QStringLiteral("現金")), QStringLiteral("#,##0")));
    txt支票金額->設定文字(遮罩(欄位文字(QStringLiteral("支票金額")), QStringLiteral("#,##0")));
    txt支票號碼->設定文字(欄位文字(QStringLiteral("支票號碼")));
    txt到期日->設定文字(遮罩(欄位文字(QStringLiteral("到期日")), QStringLiteral("###/##/##")));
    txt付款銀行->設定文字(欄位文字(QStringLiteral("付款銀行")));
    txt請款年月->設定文字(遮罩(欄位文字(QStringLiteral("請款年月")), QStringLiteral("###/##")));
    txt付款單號->設定文字(欄位文字(QStringLiteral("付款單號")));
}
