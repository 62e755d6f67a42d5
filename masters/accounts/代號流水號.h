#pragma once
// The code proposed for a new record: the stored code with the highest
// numeric tail (so after "9" and "10" comes "11"), its prefix kept and its
// tail counted up by one with at least the tail's width ("A09" → "A10",
// "0999" → "1000"). A table whose codes hold no digit gets its highest code
// unchanged, whose save then reports the duplicate; an empty table gets the
// first code.

#include <QString>
#include <QStringList>

namespace 代號流水號 {

QString 下一代號(const QStringList& 代號們, const QString& 空表代號);

}  // namespace 代號流水號
