/*
 * Exports the staff roster. The constructor hands the base window its titles and a file name
 * carrying today's date; 產生Excel報表 then builds the query and layout and does the work in the
 * callback given to 匯出活頁簿.
 */
#include "masters/convert/frm業務轉Excel.h"

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "masters/convert/名冊活頁簿.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/spreadsheet/Excel活頁簿.h"

註冊功能表單類別(frm業務轉Excel);

frm業務轉Excel::frm業務轉Excel(QWidget* 父)
    : Excel匯出視窗(QStringLiteral("frm業務轉Excel"), QStringLiteral("業務轉Excel"),
                    QStringLiteral("將員工名冊轉成Excel檔格式"), 名冊活頁簿::員工名冊檔名(今日民國日期()), 父) {}

void frm業務轉Excel::產生Excel報表(const QString& 路徑) {
    // Each export reads the session again: the master may have changed it.
    const 工作階段& s = g();
    const 語法 選擇 = 名冊活頁簿::員工名冊語法(s);
    const 名冊活頁簿::名冊宣告 宣告 = 名冊活頁簿::員工名冊();
    匯出活頁簿(路徑, QStringLiteral("表一"), [&](QString* 錯誤) {
        資料庫連線 cn(s.g連線字串);
        Excel活頁簿 簿;
        // An empty selection returns before 儲存, so no workbook is saved for it.
        if (名冊活頁簿::填入名冊(cn, 選擇, 宣告, s.g公司名稱, 簿) == 0) return 匯出結果::無資料;
        return 簿.儲存(路徑, 錯誤) ? 匯出結果::成功 : 匯出結果::失敗;
    });
}
