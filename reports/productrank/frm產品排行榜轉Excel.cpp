/*
 * Ties the export window to one workbook entry: the constructor takes its caption and proposed
 * file name from the entry g列印選項 selects, and the export runs that entry's writer. The entry is
 * kept in 簿_, so a later change of the option does not switch the workbook.
 */
#include "reports/productrank/frm產品排行榜轉Excel.h"

#include <QLineEdit>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/productrank/產品排行活頁簿.h"

註冊功能表單類別(frm產品排行榜轉Excel);

namespace {
const 產品排行活頁簿* 本選項() { return 產品排行活頁簿之(g().g列印選項); }
}  // namespace

frm產品排行榜轉Excel::frm產品排行榜轉Excel(QWidget* 父)
    : Excel匯出視窗(QStringLiteral("frm產品排行榜轉Excel"), QStringLiteral("產品排行榜轉Excel"),
                    本選項() ? 本選項()->說明 : QStringLiteral("將產品排行榜轉成Excel檔格式"),
                    // Another option: the window's own caption and path, and no writer.
                    本選項() ? 本選項()->檔名 + u'-' + 今日民國日期() + QStringLiteral(".xlsx")
                             : QStringLiteral("產品排行榜.xlsx"),
                    父),
      簿_(本選項()) {}

void frm產品排行榜轉Excel::產生Excel報表(const QString& 路徑) {
    if (!簿_ || !簿_->寫入) return;
    const QString 產品名稱 = 交接區().g產品名稱;
    匯出活頁簿(路徑, 簿_->名稱, [&](QString* 錯誤) {
        資料庫連線 cn(g().g連線字串);
        Excel活頁簿 簿;
        // An empty ranking returns before 儲存, so nothing is saved for it.
        if (!簿_->寫入(cn, g(), 產品名稱, 簿).有資料) return 匯出結果::無資料;
        return 簿.儲存(路徑, 錯誤) ? 匯出結果::成功 : 匯出結果::失敗;
    });
}
