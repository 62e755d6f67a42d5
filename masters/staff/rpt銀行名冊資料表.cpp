#include "masters/staff/rpt銀行名冊資料表.h"

#include "core/工作階段.h"
#include "masters/staff/銀行資料.h"

rpt銀行名冊資料表::rpt銀行名冊資料表()
    : 名冊版面(QStringLiteral("銀行名冊資料表"), QStringLiteral("印表日期："),
               {{QStringLiteral("銀  行  代  號"), QStringLiteral("銀行代號"), 0, 1800},
                {QStringLiteral("銀　　　　　行　　　　　名　　　　　稱"),
                 QStringLiteral("銀行名稱"), 1890, 5130},
                {QStringLiteral("帳　　　　　　號"), QStringLiteral("帳號"), 7110, 3510}},
               10620) {
    // The bank roster shows no page number; its bands keep their own heights.
    lbl頁次->可見 = false;
    txt頁次->可見 = false;
    群組首(1)->高度 = 2280;
    Detail->高度 = 465;
    for (報表控制項* c : Detail->控制項())
        if (c != Line4) c->上 = 60;
    Line4->設定端點(0, 450, 10620, 450);
}

語法 rpt銀行名冊資料表::選取語法() const {
    return 銀行資料::列印語法(g().g列印參數1, g().g列印參數2);
}

void rpt銀行名冊資料表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 500, 300, 200);
}
