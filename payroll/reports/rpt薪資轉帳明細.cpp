/*
 * Prints the salary transfer list on the roster base, which draws the four columns given to its
 * constructor. The constructor adds the date heading and a report-wide sum of the net pay. The pay
 * date and account mode are read from the shared handoff area when the query is built, and the
 * date again when the heading is formatted, so they must stay unchanged in between.
 */
#include "payroll/reports/rpt薪資轉帳明細.h"

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "payroll/reports/薪資報表陳述.h"
#include "platform/reporting/報表區段.h"

namespace {
constexpr int 寬度 = 10800;
}

rpt薪資轉帳明細::rpt薪資轉帳明細()
    : 名冊版面(QStringLiteral("薪資轉帳明細表"), QStringLiteral("印表日期："),
               {{QStringLiteral("員 工 代 號"), QStringLiteral("員工代號"), 180, 1980},
                {QStringLiteral("姓　名"), QStringLiteral("員工姓名"), 2340, 2340},
                // room for 15 digits
                {QStringLiteral("帳　　　號"), QStringLiteral("轉帳帳號"), 4860, 2880},
                {QStringLiteral("金　　額"), QStringLiteral("實發金額"), 7920, 2700}},
               寬度) {
    預設字型.大小 = 14;
    報表區段* 首 = 群組首(1);
    首->高度 = 2715;
    lbl薪資月份 = 首->新增標籤(QStringLiteral("lbl薪資月份"), QStringLiteral("發薪日期："), 3420,
                               1110, 1260, 330);
    txt薪資月份 = 首->新增欄位(QStringLiteral("txt薪資月份"), 4680, 1110, 2880, 330);
    auto* 金額 = static_cast<報表欄位*>(Detail->控制項(QStringLiteral("txt實發金額")));
    金額->輸出格式 = QStringLiteral("#,##0");
    金額->對齊 = 水平對齊::靠右;
    lbl合計->設定標題(QStringLiteral("總　　計："));
    報表區段* 尾 = 群組尾(1);
    Field1 =
        尾->新增欄位(QStringLiteral("Field1"), 7920, 60, 2700, 390, QStringLiteral("實發金額"));
    Field1->彙總 = 彙總類型::合計;
    Field1->範圍 = 彙總範圍::報表;
    Field1->輸出格式 = QStringLiteral("#,##0");
    Field1->對齊 = 水平對齊::靠右;
    Field1->字型.大小 = 16;
    Field1->字型.粗體 = true;
}

// A five-character month has nothing at position 5, so the day reads as 0 and is left out.
QString rpt薪資轉帳明細::發薪日期文字(const QString& 日期) {
    const QString d = 日期.trimmed();
    const int 年 = d.left(3).toInt(), 月 = d.mid(3, 2).toInt(), 日 = d.mid(5, 2).toInt();
    QString s = QStringLiteral("%1 年 %2 月").arg(年).arg(月);
    if (日 != 0) s += QStringLiteral(" %1 日").arg(日);
    return s;
}

語法 rpt薪資轉帳明細::選取語法() const {
    return 薪資報表::轉帳陳述(交接區().g傳遞參數, 交接區().g視窗模式).查詢語法();
}

void rpt薪資轉帳明細::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(300, 1000, 300, 200);
}

void rpt薪資轉帳明細::GroupHeader1_Format() {
    名冊版面::GroupHeader1_Format();
    const QString 今 = 今日民國日期();
    // Replaces the print date after the base handler has run. Only the year loses its leading
    // zero: 0990105 prints as 99/01/05.
    txt印表日期->設定文字(
        QStringLiteral("%1/%2/%3").arg(今.left(3).toInt()).arg(今.mid(3, 2), 今.mid(5, 2)));
    const QString 日期 = 交接區().g傳遞參數.trimmed();
    // Without a pay date the field is hidden, as 發薪日期文字 would turn an empty text into year 0.
    txt薪資月份->可見 = !日期.isEmpty();
    txt薪資月份->設定文字(日期.isEmpty() ? QString() : 發薪日期文字(日期));
}
