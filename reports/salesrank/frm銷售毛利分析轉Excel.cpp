/*
 * Serves both margin windows with one class: 依 selects the form name, captions, file name and
 * criteria, and the export fills a workbook from them.
 */
#include "reports/salesrank/frm銷售毛利分析轉Excel.h"

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/salesrank/毛利分析活頁簿.h"

註冊功能表單類別(frm客戶銷售毛利分析轉Excel);
註冊功能表單類別(frm業務銷售毛利分析轉Excel);

namespace {
QString 表名(毛利分析依 依) {
    return 依 == 毛利分析依::客戶 ? QStringLiteral("客戶銷售毛利分析") : QStringLiteral("業務銷售毛利分析");
}
}  // namespace

// The criteria are read once, here, so the session and both handover fields must be filled before
// the window is created; the export uses this copy.
銷售毛利分析轉Excel::銷售毛利分析轉Excel(毛利分析依 依, QWidget* 父)
    : Excel匯出視窗(依 == 毛利分析依::客戶 ? QStringLiteral("frm客戶銷售毛利分析轉Excel")
                                          : QStringLiteral("frm業務銷售毛利分析轉Excel"),
                    依 == 毛利分析依::客戶 ? QStringLiteral("客戶銷售毛利分析轉Excel")
                                          : QStringLiteral("業務銷售毛利分析轉Excel"),
                    依 == 毛利分析依::客戶 ? QStringLiteral("將客戶銷售毛利分析轉成Excel檔格式")
                                          : QStringLiteral("將業務銷售毛利分析轉成Excel檔格式"),
                    表名(依) + u'-' + 今日民國日期() + QStringLiteral(".xlsx"), 父),
      條件_(讀取毛利分析(依, g(), 交接區().g單據號碼, 交接區().g主檔代號)) {}

void 銷售毛利分析轉Excel::產生Excel報表(const QString& 路徑) {
    const QString 公司 = g().g公司名稱;
    匯出活頁簿(路徑, {}, [&](QString* 錯誤) {
        資料庫連線 cn(g().g連線字串);
        Excel活頁簿 簿;
        // Returning before the save means an empty result writes no file and is reported apart
        // from a failed save.
        if (!填入毛利分析活頁簿(cn, 條件_, 公司, 簿).有資料) return 匯出結果::無資料;
        return 簿.儲存(路徑, 錯誤) ? 匯出結果::成功 : 匯出結果::失敗;
    });
}
