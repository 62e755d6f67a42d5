#pragma once
// A box never cuts a stored value it did not change. A line edit's length
// limit is for what the clerk types; a value that reached the column another
// way (the settings file, an import, a conversion, an older file) may be
// longer. Shown through 顯示全文, such a value stands whole in the box and is
// saved whole when the clerk edits another field: while the box shows it, its
// limit is the value's length; the box's own limit comes back with the next
// value that fits it (an empty one too).
//
//   顯示全文(txt系統設定, r.系統設定);   // in place of txt系統設定->setText(...)

#include <QString>

class QLineEdit;

// Sets the text whole, the limit raised to its length while it is longer;
// the box shows it from its start.
void 顯示全文(QLineEdit* 欄位, const QString& 文字);
// Only the limit: the box can take 長度 characters as they are set, its own
// limit kept for texts that fit it.
void 容納全文(QLineEdit* 欄位, qsizetype 長度);
// The box's own limit, whatever a longer value raised it to.
int 宣告長度(const QLineEdit* 欄位);
