#pragma once
// The next phrase code: the category's two-character prefix and a serial of
// at least three digits, one above the largest serial of the category's codes
// (the number after their first two characters, whatever prefix was typed by
// hand; a serial not starting with a digit counts as 0). Past 999 the serial
// grows a digit: after "A-999" comes "A-1000", and after that "A-1001".

#include <QString>
#include <QStringList>

namespace 代號流水號 {

QString 下一片語代號(const QString& 類別, const QStringList& 類別代號們);

}  // namespace 代號流水號
