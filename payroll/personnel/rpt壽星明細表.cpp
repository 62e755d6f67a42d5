/*
 * Lays the birthday list out in five columns on portrait paper and selects its rows by the range
 * in the session. Whoever creates the report must therefore set g列印參數5 and g列印參數6 before it runs.
 */
#include "payroll/personnel/rpt壽星明細表.h"

#include "core/工作階段.h"
#include "payroll/personnel/員工名冊.h"
#include "platform/reporting/報表區段.h"

// Each column begins 180 after the one before it ends, and the last ends at 8010 + 2790 = 10800,
// the total width passed last.
rpt壽星明細表::rpt壽星明細表()
    : 名冊版面(QStringLiteral("壽星明細表"), QStringLiteral("印表日期："),
               {{QStringLiteral("出生日期"), QStringLiteral("出生日期"), 180, 1620},
                {QStringLiteral("員工代號"), QStringLiteral("員工代號"), 1980, 1800},
                {QStringLiteral("員工姓名"), QStringLiteral("員工姓名"), 3960, 2070},
                {QStringLiteral("到職日期"), QStringLiteral("到職日期"), 6210, 1620},
                {QStringLiteral("聯   絡   電   話"), QStringLiteral("聯絡電話"), 8010, 2790}},
               10800) {
    lbl件->設定標題(QStringLiteral("人"));
    // The dates as ROC dates with slashes, centred.
    for (const char* 名稱 : {"txt出生日期", "txt到職日期"}) {
        auto* f = static_cast<報表欄位*>(Detail->控制項(QString::fromUtf8(名稱)));
        f->輸出格式 = QStringLiteral("###/##/##");
        f->對齊 = 水平對齊::置中;
    }
}

語法 rpt壽星明細表::選取語法() const { return 員工名冊::壽星語法(g().g列印參數5, g().g列印參數6); }

void rpt壽星明細表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 400, 200);
}
