#include "masters/staff/rpt人事名冊資料表_簡表1.h"

#include "core/工作階段.h"
#include "masters/staff/業務資料.h"

rpt人事名冊資料表_簡表1::rpt人事名冊資料表_簡表1()
    : 名冊版面(QStringLiteral("員工名冊資料表"), QStringLiteral("印表日期："),
               {{QStringLiteral("員工代號"), QStringLiteral("員工代號"), 0, 900},
                {QStringLiteral("員工姓名"), QStringLiteral("員工姓名"), 900, 990},
                {QStringLiteral("身 份 證 號"), QStringLiteral("身份證號"), 1890, 1170},
                {QStringLiteral("聯  絡  電  話"), QStringLiteral("聯絡電話"), 3060, 1350},
                {QStringLiteral("行 動 電 話"), QStringLiteral("行動電話"), 4410, 1170},
                {QStringLiteral("通　　　　訊　　　　地　　　　址"), QStringLiteral("通訊地址"),
                 5580, 4905}},
               10485) {}

語法 rpt人事名冊資料表_簡表1::選取語法() const {
    return 業務資料::員工列印語法(g().g列印參數1, g().g列印參數2, g().g列印選項);
}

void rpt人事名冊資料表_簡表1::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(200, 1000, 400, 400);
}
