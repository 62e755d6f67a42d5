#pragma once
// Numbers as clerks type them through an input method: the full-width digits
// ０-９, signs ＋ －, the separator ， and the point ． (and the minus sign −)
// read as their ASCII forms, and the ideographic blank U+3000 as a blank, so
// that "　１，２００．５" is read as " 1,200.5". Every numeric box, grid cell
// and import reads a typed number through this before it parses it; any
// other character stays as it is (and so a text that is not a number stays
// one).

#include <QString>

QString 半形數字(const QString& 文字);

// One character as 半形數字 reads it (a key code; others unchanged).
int 半形數字字元(int 字元);
