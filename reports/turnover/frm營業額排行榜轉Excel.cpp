/*
 * Exports a turnover ranking through the table of workbooks, keyed by g列印選項. The entry found when
 * the window is built supplies its texts and later its writer, so the option must be set before
 * the window is opened.
 */
#include "reports/turnover/frm營業額排行榜轉Excel.h"

#include <QLineEdit>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/turnover/廠商排行活頁簿.h"
#include "reports/turnover/營業額排行活頁簿.h"

註冊功能表單類別(frm營業額排行榜轉Excel);

namespace {
const 營業額排行活頁簿* 本選項() { return 營業額排行活頁簿之(g().g列印選項); }

// The vendor tables, opened by the purchase vendor ranking dialog.
const bool 廠商表已註冊 = [] {
    // Runs during static initialisation; the constant exists only to trigger these two
    // registrations.
    註冊營業額排行活頁簿(4, {QStringLiteral("將營業額排行榜轉成Excel檔格式"), QStringLiteral("營業額排行榜"),
                             QStringLiteral("表四"), 轉出表四});
    註冊營業額排行活頁簿(5, {QStringLiteral("將廠商產品排行榜轉成Excel檔格式"),
                             QStringLiteral("廠商產品排行榜"), QStringLiteral("表五"), 轉出表五});
    return true;
}();
}  // namespace

// The base class is initialised before 簿_, so its arguments call 本選項() again instead of reading
// the member.
frm營業額排行榜轉Excel::frm營業額排行榜轉Excel(QWidget* 父)
    : Excel匯出視窗(QStringLiteral("frm營業額排行榜轉Excel"), QStringLiteral("營業額排行榜轉Excel"),
                    本選項() ? 本選項()->說明 : QStringLiteral("將營業額排行榜轉成Excel檔格式"),
                    本選項() ? 本選項()->檔名 + u'-' + 今日民國日期() + QStringLiteral(".xlsx")
                             : QString(),
                    父),
      簿_(本選項()) {
    if (!簿_) txt存放Excel檔路徑->clear();
}

void frm營業額排行榜轉Excel::產生Excel報表(const QString& 路徑) {
    if (!簿_ || !簿_->寫入) return;
    匯出活頁簿(路徑, 簿_->名稱, [&](QString* 錯誤) {
        資料庫連線 cn(g().g連線字串);
        Excel活頁簿 簿;
        // Leaves before 儲存, so an empty ranking produces no file.
        if (!簿_->寫入(cn, g(), 簿).有資料) return 匯出結果::無資料;
        return 簿.儲存(路徑, 錯誤) ? 匯出結果::成功 : 匯出結果::失敗;
    });
}
