/*
 * Takes the ranking and its criteria from the session when the window is constructed, then fills
 * and saves a workbook from that kept copy on export.
 */
#include "reports/salesrank/frm業務員排行榜轉Excel.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/salesrank/業務排行活頁簿.h"

註冊功能表單類別(frm業務員排行榜轉Excel);

namespace {
// Reads the session rather than 條件_ because the base class arguments are evaluated before that
// member is constructed.
業務排行活頁簿說明 說明之() { return 業務排行說明(static_cast<業務排行>(g().g列印選項)); }
}  // namespace

frm業務員排行榜轉Excel::frm業務員排行榜轉Excel(QWidget* 父)
    : Excel匯出視窗(QStringLiteral("frm業務員排行榜轉Excel"), QStringLiteral("業務員排行榜轉Excel"),
                    說明之().說明, 說明之().檔名 + u'-' + 今日民國日期() + QStringLiteral(".xlsx"), 父),
      條件_(讀取業務排行(g())) {}

void frm業務員排行榜轉Excel::產生Excel報表(const QString& 路徑) {
    // A ranking outside 1 to 6, such as 0 or 7, ends here silently, with no workbook built.
    if (static_cast<int>(條件_.排行) < 1 || static_cast<int>(條件_.排行) > 6) return;
    // Options 4 and 6 keep their own error titles ("表四轉Excel錯誤"); every
    // option's success is "轉Excel成功".
    const QString 公司 = g().g公司名稱;
    匯出活頁簿(路徑, 業務排行說明(條件_.排行).錯誤名稱, QString(), [&](QString* 錯誤) {
        資料庫連線 cn(g().g連線字串);
        Excel活頁簿 簿;
        if (!填入業務排行活頁簿(cn, 條件_, 公司, 簿).有資料) return 匯出結果::無資料;
        return 簿.儲存(路徑, 錯誤) ? 匯出結果::成功 : 匯出結果::失敗;
    });
}
