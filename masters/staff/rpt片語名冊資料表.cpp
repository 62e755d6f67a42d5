#include "masters/staff/rpt片語名冊資料表.h"

#include "core/工作階段.h"
#include "masters/staff/片語資料.h"

rpt片語名冊資料表::rpt片語名冊資料表()
    : 名冊版面(QStringLiteral("片語名冊資料表"), QStringLiteral("印表日期："),
               {{QStringLiteral("類　　別"), QStringLiteral("類別"), 90, 1710},
                {QStringLiteral("代　號"), QStringLiteral("代號"), 1890, 1395},
                {QStringLiteral("內　　　　　　　　容"), QStringLiteral("內容"), 3375, 4635},
                {QStringLiteral("備　　　　註"), QStringLiteral("備註"), 8100, 2385}},
               10485) {}

語法 rpt片語名冊資料表::選取語法() const {
    return 片語資料::列印語法(g().g列印參數1, g().g列印參數2);
}

void rpt片語名冊資料表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 400, 400);
}
