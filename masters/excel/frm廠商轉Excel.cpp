#include "masters/excel/frm廠商轉Excel.h"

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "masters/excel/主檔活頁簿.h"
#include "masters/vendors/廠商查詢.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/spreadsheet/Excel活頁簿.h"

註冊功能表單類別(frm廠商轉Excel);

frm廠商轉Excel::frm廠商轉Excel(QWidget* 父)
    : Excel匯出視窗(QStringLiteral("frm廠商轉Excel"), QStringLiteral("廠商轉Excel"),
                    QStringLiteral("將廠商名冊轉成Excel檔格式"),
                    主檔活頁簿::名冊檔名(今日民國日期()), 父) {}

void frm廠商轉Excel::產生Excel報表(const QString& 路徑) {
    const 工作階段& s = g();
    // The same selection the master counted before opening this window.
    const 語法 選擇 = 廠商查詢::名冊語法(s.g列印參數5, s.g列印參數6, s.g列印選項 == 1);
    const QString 名稱選擇 = 交接區().g單據種類;
    匯出活頁簿(路徑, {}, [&](QString* 錯誤) {
        資料庫連線 cn(s.g連線字串);
        Excel活頁簿 簿;
        if (主檔活頁簿::填入廠商名冊(cn, 選擇, 名稱選擇, s.g公司名稱, 簿) == 0)
            return 匯出結果::無資料;
        return 簿.儲存(路徑, 錯誤) ? 匯出結果::成功 : 匯出結果::失敗;
    });
}
