#pragma once
// Next codes of the staff, bank and phrase masters.
//
// A staff or bank code: the highest code keeps its prefix (the characters
// before its first digit) and the width of its tail (from that digit on), and
// the tail's leading number goes up by one: S099 → S100, A9999 → A10000,
// A12B → A013; a code without digits stays as it is (K → K). The highest
// code is the one whose tail is the largest number (after 9 and 10 comes 11),
// the later in text order between equal numbers; codes without digits count
// below every code with one.
//
// A phrase code: the category's two-character prefix and a serial of at
// least three digits, one above the largest serial of the category's codes
// (the number after their first two characters, whatever prefix was typed).

#include <QString>
#include <QStringList>

namespace 代號流水號 {

// The next code after the codes given; 空表代號 when there are none.
QString 下一代號(const QStringList& 代號們, const QString& 空表代號 = QStringLiteral("0001"));

// The code after one code (the rule above applied to it alone).
QString 後一代號(const QString& 代號);

// The next phrase code of a category from the codes of its phrases.
QString 下一片語代號(const QString& 類別, const QStringList& 類別代號們);

}  // namespace 代號流水號
