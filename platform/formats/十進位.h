#pragma once
// Decimal rounding and grouping, the one way the program turns a double into
// the digits it shows: the grids' column formats, the report fields, the Excel
// cells' display and the number helpers all go through here.
//
// A number is read as the decimal of its first 15 significant digits, as the
// old forms' runtime and the spreadsheet component show a double (15 x 4.1 is
// 61.5, not the binary 61.49999999999999); rounding takes halves of that
// decimal away from zero (1.005 to two places is 1.01, -2.5 to none is -3).

#include <QString>

// A number as decimal digits split at the point.
struct 十進位數 {
    QString 整數;  // no leading zeros; "0" when the whole part is zero
    QString 小數;
    bool 負 = false;
};

// The magnitude's first 15 significant digits; the fraction without trailing
// zeros. 負 is the sign bit of the value.
十進位數 十五位十進位(double 值);

// Rounded to 小數位數 decimals (at least 0), halves away from zero; the
// fraction has exactly that many digits, and a value that rounds to zero has
// no sign.
十進位數 十進位四捨五入(double 值, int 小數位數);
// The same rounding on digits already split (a stored amount's own text, which
// may hold more than the 15 digits a double keeps).
十進位數 十進位四捨五入(十進位數 數, int 小數位數);

// The one rounding of money, quantities and prices: the value rounded as
// above and read back as a double (四捨五入(1.005, 2) is 1.01, 四捨五入(-2.5, 0)
// is -3, never -0). Infinities and NaN come back as they are.
double 四捨五入(double 值, int 小數位數);

// Digits grouped by thousands: "1234567" -> "1,234,567".
QString 加千分位(const QString& 整數);
