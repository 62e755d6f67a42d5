/*
 * Lays the summary texts out on the shared list frame and binds its three fields to query columns.
 * Headings, counting and page numbers come from the base class.
 */
#include "masters/accounts/rpt摘要說明資料表.h"

#include <memory>

#include "core/工作階段.h"
#include "masters/accounts/摘要資料.h"
#include "platform/reporting/報表查詢來源.h"

// Each heading shares left and width with its field below; the last ends at the right edge, 6660 +
// 3870 = 10530.
rpt摘要說明資料表::rpt摘要說明資料表()
    : rpt清單報表基底({QStringLiteral("摘要說明資料表"),
                       180,
                       10530,
                       180,
                       10350,
                       3870,
                       8460,
                       400,
                       510,
                       {{"Label2", "代　號", 180, 1260},
                        {"Label3", "摘　　　要　　　說　　　明", 1530, 5040},
                        {"Label4", "備　　　　　　　　註", 6660, 3870}}}) {
    txt代號 =
        Detail->新增欄位(QStringLiteral("txt代號"), 180, 75, 1260, 315, QStringLiteral("代號"));
    txt摘要說明 = Detail->新增欄位(QStringLiteral("txt摘要說明"), 1530, 75, 5040, 315,
                                   QStringLiteral("摘要說明"));
    txt備註 =
        Detail->新增欄位(QStringLiteral("txt備註"), 6660, 75, 3870, 315, QStringLiteral("備註"));
}

void rpt摘要說明資料表::ActiveReport_Initialize() {
    // Both parameters are read from g() at this moment, so they must be set before the report
    // loads.
    const auto s = 摘要資料::列印語法(g().g列印參數1, g().g列印參數2);
    設定資料來源(std::make_unique<查詢資料來源>(g().g連線字串, s.sql, s.參數));
}
