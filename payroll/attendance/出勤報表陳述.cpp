/*
 * Maps each kind of slip to its printable layouts and builds the one statement that a chosen
 * layout reads. The order of the layout tables is the contract with the panel: captions and the
 * index in 出勤列印條件 both refer to it. 查詢 resolves the index first, collects the shared date and
 * employee conditions, then adds what the kind and layout need. Sort orders differ by layout, so
 * rows that print together arrive together.
 */
#include "payroll/attendance/出勤報表陳述.h"

#include "platform/records/查詢條件.h"

namespace 出勤報表陳述 {

// The tables are built once on first use and live until the program ends, so returning a reference
// is fine. Reordering entries changes what a stored or passed index means.
const QVector<版面項>& 版面表(出勤種類 種類) {
    static const QVector<版面項> 加班{
        {版面::明細表, QStringLiteral("加班明細表"), QStringLiteral("rpt加班明細表")},
        {版面::確認單, QStringLiteral("加班確認單"), QStringLiteral("rpt加班確認單")},
        {版面::總表, QStringLiteral("加班總表"), QStringLiteral("rpt加班總表")},
    };
    static const QVector<版面項> 請假{
        {版面::請假單, QStringLiteral("請假單"), QStringLiteral("rpt請假單_xp")},
        {版面::明細表, QStringLiteral("請假明細表"), QStringLiteral("rpt請假明細表")},
        {版面::確認單, QStringLiteral("請假確認單"), QStringLiteral("rpt請假確認單")},
    };
    static const QVector<版面項> 遲到{
        {版面::明細表, QStringLiteral("遲到明細表"), QStringLiteral("rpt遲到明細表")},
        {版面::確認單, QStringLiteral("遲到確認單"), QStringLiteral("rpt遲到確認單")},
    };
    switch (種類) {
        case 出勤種類::加班:
            return 加班;
        case 出勤種類::請假:
            return 請假;
        case 出勤種類::遲到: break;
    }
    return 遲到;
}

QStringList 版面名稱(出勤種類 種類) {
    QStringList r;
    for (const 版面項& v : 版面表(種類)) r << v.標題;
    return r;
}

版面 版面種類(出勤種類 種類, int i) {
    const auto& t = 版面表(種類);
    // An index such as -1, from a list with nothing selected, falls back to the detail list.
    return i >= 0 && i < t.size() ? t[i].種類 : 版面::明細表;
}

QString 版面物件名稱(出勤種類 種類, 版面 v) {
    for (const 版面項& x : 版面表(種類))
        if (x.種類 == v) return x.名稱;
    return {};
}

語法 查詢(出勤種類 種類, const 出勤列印條件& c) {
    const 出勤定義& d = 出勤(種類);
    const 版面 v = 版面種類(種類, c.版面);
    查詢條件 w;
    // An empty end becomes "9999999", which no seven-digit date exceeds in text order.
    w.介於(d.日期欄, c.日起.trimmed(), c.日末.trimmed().isEmpty() ? QStringLiteral("9999999") : c.日末.trimmed());
    if (const QString e = c.員工.trimmed(); !e.isEmpty()) {
        // Escaping makes a typed % or _ match itself. For "A1" overtime searches "A1%", the other
        // kinds "%A1%".
        const QString 樣式 = (種類 == 出勤種類::加班 ? QString() : QStringLiteral("%")) + 轉義LIKE(e) + QStringLiteral("%");
        // The brackets keep the OR together beside the other conditions. The same pattern is bound
        // twice, for code and for name.
        w.加入(QStringLiteral("(員工代號 LIKE ? ESCAPE '\\' OR 員工姓名 LIKE ? ESCAPE '\\')"), {樣式, 樣式});
    }
    const bool 確認 = v == 版面::確認單;
    const QString 前序 = 確認 ? QStringLiteral("發薪月份, ") : QString();
    switch (種類) {
        case 出勤種類::加班: {
            // Returns before the category is looked at, so the summary covers every category.
            // Grouping is by code alone, with max() picking one name where slips hold different
            // ones; employees with zero in both sums are dropped.
            if (v == 版面::總表)
                return {QStringLiteral("SELECT 員工代號, max(員工姓名) AS 員工姓名, sum(val(加班工時)) AS 加班工時, "
                                       "sum(val(加班工時2)) AS 加班工時2 FROM 加班資料") +
                            w.子句() +
                            QStringLiteral(" GROUP BY 員工代號 HAVING sum(val(加班工時)) <> 0 OR "
                                           "sum(val(加班工時2)) <> 0 ORDER BY 員工代號"),
                        w.參數()};
            // Leaves out rows without hours, such as an unused second part.
            w.加入(QStringLiteral("ifnull(加班工時, '') <> ''"));
            if (!c.類別.trimmed().isEmpty()) w.等於(QStringLiteral("類別"), c.類別.trimmed());
            return {QStringLiteral("SELECT * FROM 加班查詢") + w.子句() +
                        QStringLiteral(" ORDER BY ") + 前序 +
                        QStringLiteral("員工代號, 加班日期, 加班單號, 類別"),
                    w.參數()};
        }
        case 出勤種類::請假:
            // A type matches as a part of the stored one; none matches every slip.
            if (!c.類別.trimmed().isEmpty()) w.包含(QStringLiteral("請假類別"), c.類別.trimmed());
            // Leave forms print in date order, not grouped by employee.
            if (v == 版面::請假單)
                return {QStringLiteral("SELECT * FROM 請假資料") + w.子句() +
                            QStringLiteral(" ORDER BY 請假日期, 請假單號"),
                        w.參數()};
            return {QStringLiteral("SELECT * FROM 請假資料") + w.子句() +
                        QStringLiteral(" ORDER BY ") + 前序 +
                        QStringLiteral("員工代號, 請假日期, 請假單號"),
                    w.參數()};
        case 出勤種類::遲到: break;
    }
    // The detail list keeps an employee's slips of several pay dates in one
    // run, ordered by pay date within it.
    return {QStringLiteral("SELECT * FROM 遲到資料") + w.子句() + QStringLiteral(" ORDER BY ") +
                (確認 ? QStringLiteral("發薪月份, 員工代號") : QStringLiteral("員工代號, 發薪月份")) +
                QStringLiteral(", 遲到日期, 遲到單號"),
            w.參數()};
}

}  // namespace 出勤報表陳述
