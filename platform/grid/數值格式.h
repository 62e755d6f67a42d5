#pragma once
// Display formats of grid columns: "0", "0.0", "0.00", "0.000", "0.0000",
// "###,###,##0", "#,##0.00" ... A format is a run of "#", "0" and "," before an
// optional "." and a run of "0"; a "," anywhere before the point groups the
// whole part by thousands. An empty format (also "@" or "General") is text.
// A number is read as the decimal of its first 15 significant digits, as the
// spreadsheet component shows a double (15 x 4.1 is 61.5, not the binary
// 61.49999999999999); rounding takes halves of that decimal away from zero
// (1.005 to two places is 1.01, -2.5 to none is -3, 15 x 4.1 to none is 62).

#include <QString>
#include <optional>

#include "platform/formats/十進位.h"  // 四捨五入, the grids' rounding

struct 數值格式 {
    bool 是文字 = true;  // no number format: values are shown as they are
    int 小數位數 = 0;
    bool 千分位 = false;

    static 數值格式 解析(const QString& 格式);
};

// The value as the format shows it ("1,234.50"); a text format shows the
// number in plain decimals without trailing zeros.
QString 格式化數值(double 值, const QString& 格式);
QString 格式化數值(double 值, const 數值格式& 格式);

// Plain decimal text of a number, its first 15 significant digits without
// trailing zeros or an exponent ("5.5", "120", "0.3" for 0.1 + 0.2).
QString 數值文字(double 值);

// Reads a typed number: optional blanks around, optional sign, digits with an
// optional decimal point, thousands separators allowed in the whole part
// ("1,234.5"); full-width forms read as ASCII (半形數字: "－１，２３４．５").
// Anything else (letters, two points, an empty text) is not a number.
std::optional<double> 解析數值(const QString& 文字);
