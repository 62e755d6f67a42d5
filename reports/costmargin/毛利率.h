#pragma once
// The margin rate of a group of sales lines: Σ毛利 / Σ金額 × 100 rounded
// to two decimals, halves away from zero after reading the quotient to 15
// significant digits; 0 when Σ金額 is 0 or less. The statements compute it
// in SQL with 毛利率運算式, the layouts' totals with 毛利率 over their sums:
// the two agree.

#include <QString>

double 毛利率(double 毛利, double 金額);
// The rate the sales cost list prints for a line or a sum: the same
// rounding for any amount but 0 (a return's negative amount too), 0 for 0.
double 成本毛利率(double 毛利, double 金額);

// The same rate as an SQL expression over two SQL expressions (the sums).
QString 毛利率運算式(const QString& 毛利, const QString& 金額);
