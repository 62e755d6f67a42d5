#include "reports/costmargin/毛利率.h"

#include <cmath>

double 毛利率(double 毛利, double 金額) {
    if (!(金額 > 0)) return 0;
    // 15 significant digits first, so that a quotient such as 4.995 that
    // binary arithmetic leaves at 4.99499999... rounds up as written.
    const double 商 = QString::number(毛利 / 金額 * 100, 'g', 15).toDouble();
    const double 百倍 = QString::number(商 * 100, 'g', 15).toDouble();
    return std::round(百倍) / 100;  // std::round: halves away from zero
}

QString 毛利率運算式(const QString& 毛利, const QString& 金額) {
    // The factor moves the quotient past the binary error of its last
    // digits (below the 15th), away from zero, before SQLite rounds.
    return QStringLiteral(
               "(CASE WHEN (%2) > 0 THEN round((%1) * 100.0 / (%2) * (1 + 1e-13), 2) ELSE 0 END)")
        .arg(毛利, 金額);
}
