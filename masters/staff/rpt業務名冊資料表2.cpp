#include "masters/staff/rpt業務名冊資料表2.h"

#include "core/工作階段.h"
#include "masters/staff/業務資料.h"

rpt業務名冊資料表2::rpt業務名冊資料表2()
    : 名冊版面(
          QStringLiteral("員工名冊資料表"), QStringLiteral("列表日期："),
          {{QStringLiteral("員工代號"), QStringLiteral("業務員代號"), 0, 900},
           {QStringLiteral("員工姓名"), QStringLiteral("業務員名稱"), 900, 900},
           {QStringLiteral("聯  絡  電  話"), QStringLiteral("電話1"), 1800, 1620},
           {QStringLiteral("行 動 電 話"), QStringLiteral("行動電話"), 3420, 1620},
           {QStringLiteral("聯  絡  人"), QStringLiteral("聯絡人"), 5040, 900},
           {QStringLiteral("通　　　訊　　　地　　　址"), QStringLiteral("通訊地址"), 5940, 4545}},
          10485) {}

語法 rpt業務名冊資料表2::選取語法() const {
    return 業務資料::列印語法(g().g列印參數1, g().g列印參數2, g().g列印選項);
}

void rpt業務名冊資料表2::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(200, 1000, 400, 400);
}
