/*
 * Checks a month-day text and builds the query that finds birthdays in such a range.
 */
#include "payroll/personnel/員工名冊.h"

#include <QDate>

namespace 員工名冊 {

bool 月日有效(const QString& 月日) {
    if (月日.size() != 4) return false;
    for (QChar c : 月日)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    // A leap year, so that 29 February is a day.
    return QDate(2000, 月日.left(2).toInt(), 月日.mid(2).toInt()).isValid();
}

語法 壽星語法(const QString& 起, const QString& 末) {
    // Counts from the end, so the length of the year does not matter: 0990315 and 990315 both give
    // "0315".
    const QString 月日 = QStringLiteral("SUBSTR(出生日期, LENGTH(出生日期) - 3, 4)");
    return {QStringLiteral("SELECT *, %1 AS 出生月日 FROM 員工資料 WHERE %1 BETWEEN ? AND ? "
                           "AND (離職日期 IS NULL OR 離職日期 = '') "
                           "ORDER BY %1, 出生日期, 員工代號")
                .arg(月日),
            {起, 末}};
}

}  // namespace 員工名冊
