/*
 * Writes the gross-margin statement to a sheet, one line per group, and closes it with a line of
 * totals. One function serves both customers and salespeople; the flag 客戶 chooses the headings,
 * the number of heading rows and the columns read. The cursor is stepped to its first row before
 * the sheet is set up, so an empty result leaves the workbook as it was.
 */
#include "reports/salesrank/毛利分析活頁簿.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "reports/common/彙總陳述.h"
#include "platform/formats/十進位.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/common/分頁工作表.h"

// A profit of 1 on an amount of 8 gives 12.5, written as "12.50" before 數字格式化. The test for 0
// comes first because the amount is the divisor.
QString 毛利率百分比(double 毛利, double 總金額) {
    if (總金額 == 0) return QStringLiteral("0 ％");
    return 數字格式化(QString::number(四捨五入(毛利 / 總金額 * 100, 2), 'f', 2)) +
           QStringLiteral(" ％");
}

排行活頁簿結果 填入毛利分析活頁簿(資料庫連線& cn, const 毛利分析條件& c, const QString& 公司名稱,
                                 Excel活頁簿& 簿) {
    彙總游標 q(cn, 毛利分析陳述(c));
    if (!q.下一筆()) return {};
    const bool 客戶 = c.依 == 毛利分析依::客戶;
    分頁工作表 表(簿.工作表(),
                  {.頁列數 = 41,
                   .表頭列數 = 客戶 ? 5 : 4,
                   .欄 = {{"A", 15, 客戶 ? QStringLiteral("客戶代號") : QStringLiteral("業務代號")},
                          {"B", 15, 客戶 ? QStringLiteral("客    戶") : QStringLiteral("業務姓名")},
                          {"C", 15, QStringLiteral("總 金 額")},
                          {"D", 15, QStringLiteral("總 成 本")},
                          {"E", 15, QStringLiteral("總 毛 利")},
                          {"F", 15, QStringLiteral("毛 利 率")}},
                   .公司名稱 = 公司名稱,
                   .標題 = 客戶 ? QStringLiteral("客戶銷售毛利分析") : QStringLiteral("業務銷售毛利分析"),
                   .頁次欄 = 客戶 ? QStringLiteral("E") : QString(),
                   .起日 = c.起日,
                   .末日 = c.末日,
                   .印表日期欄 = QStringLiteral("E")});
    // The salesperson sheet's print date stands in E:F merged to the right.
    auto 合併日期 = [&](int 首) {
        // With 首 = 1 this merges E3:F3. It does nothing for customers, so the calls below need no
        // test of their own.
        if (!客戶) 合併靠右(表.表().範圍(QStringLiteral("E%1:F%1").arg(首 + 2)));
    };
    合併日期(1);
    const QString 代號 = 客戶 ? QStringLiteral("客戶代號") : QStringLiteral("業務員代號");
    const QString 名稱 = 客戶 ? QStringLiteral("客戶簡稱") : QStringLiteral("業務員名稱");
    排行活頁簿結果 r{true, 0};
    double 金額 = 0, 成本 = 0, 毛利 = 0;
    do {
        const int 列 = 新行並改寫表頭(表, 合併日期);
        const double a = 數值(q, QStringLiteral("總金額")), b = 數值(q, QStringLiteral("總成本")),
                     m = 數值(q, QStringLiteral("毛利"));
        表.文字(列, "A", 文字值(q, 代號));
        表.文字(列, "B", 文字值(q, 名稱));
        金額格(表, 列, "C", a);
        金額格(表, 列, "D", b);
        金額格(表, 列, "E", m);
        表.文字(列, "F", 毛利率百分比(m, a));
        金額 += a;
        成本 += b;
        毛利 += m;
        ++r.筆數;
    } while (q.下一筆());
    const int t = 表.合計列();
    表.文字(t, "A", 合計件數(r.筆數));
    金額格(表, t, "C", 金額);
    金額格(表, t, "D", 成本);
    金額格(表, t, "E", 毛利);
    // Taken from the sums, so large groups weigh more than small ones; averaging the rates of the
    // lines would give another figure.
    表.文字(t, "F", 毛利率百分比(毛利, 金額));
    表.完成();
    return r;
}
