#include "reports/costmargin/毛利率.h"

#include "platform/formats/十進位.h"

double 毛利率(double 毛利, double 金額) {
    if (!(金額 > 0)) return 0;
    // Halves away from zero on the decimal value (4.995 is 5).
    return 四捨五入(毛利 / 金額 * 100, 2);
}

double 成本毛利率(double 毛利, double 金額) {
    return 金額 == 0 ? 0 : 四捨五入(毛利 / 金額 * 100, 2);
}

QString 毛利率運算式(const QString& 毛利, const QString& 金額) {
    // The factor moves the quotient past the binary error of its last
    // digits (below the 15th), away from zero, before SQLite rounds.
    return QStringLiteral(
               "(CASE WHEN (%2) > 0 THEN round((%1) * 100.0 / (%2) * (1 + 1e-13), 2) ELSE 0 END)")
        .arg(毛利, 金額);
}
