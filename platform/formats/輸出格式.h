#pragma once
// The output formats of report fields and Excel cells ("###/##/##" for ROC
// dates, "###,###,##0", "#,##0", "0.00", "0%", "YYYY/MM/DD", "Hh:Mm:Ss" and the
// like), in one place; numbers round through 十進位.h.

#include <QString>
#include <QVariant>

// Formats a value as a field with the given output format prints it.
// - An empty value (null, or a text of blanks) prints nothing, whatever the format.
// - Numeric formats: placeholders "0" (a digit, zero when missing) and "#" (a digit
//   when there is one), "." decimal point, "," thousands separator between digit
//   placeholders, "%" (value times 100), literal characters (printed as they stand:
//   "###/##/##" puts the value's last two digits after the last slash, the two before
//   them between the slashes and all other digits in front), "\x" and "..." literals,
//   and up to three sections "positive;negative;zero". Rounding is decimal, halves
//   away from zero. A text that is not a number is returned unchanged.
// - Date and time formats (y, m, d, h, n/m, s runs) apply to date and time values.
// - An empty format prints the value as plain text (numbers without grouping).
QString 格式化輸出(const QVariant& 值, const QString& 格式);

// The number a text stands for, as the old form runtime's numeric test accepts it:
// blanks around, an optional sign, digits with optional thousands commas, an optional
// fraction and exponent. False for anything else (also for an empty text).
bool 解析數字文字(const QString& 文字, double* 數值);

// A number as plain text: no grouping, as many decimals as it has (13, 2.5, -0.25).
QString 純數字文字(double 數值);
