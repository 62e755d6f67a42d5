/*
 * Supplies the shared export window with its texts and a callback that reads the session only when
 * it runs, fills the workbook and returns whether any row was found.
 */
#include "reports/turnover/frm營業額總表轉Excel.h"

#include "core/登入人數.h"
#include "platform/forms/功能表單登錄.h"
#include "reports/turnover/營業額總表活頁簿.h"

註冊功能表單類別(frm營業額總表轉Excel);

frm營業額總表轉Excel::frm營業額總表轉Excel(QWidget* 父)
    : 活頁簿匯出視窗({QStringLiteral("frm營業額總表轉Excel"), QStringLiteral("營業額總表轉Excel"),
                      QStringLiteral("將營業額總表轉成Excel檔格式"), QStringLiteral("營業額總表")},
                     [](資料庫連線& cn, Excel活頁簿& 簿) {
                         return 填入營業額總表活頁簿(cn, 讀取營業額總表(g()), g().g公司名稱, 登入識別(), 簿)
                             .有資料;
                     },
                     父) {}
