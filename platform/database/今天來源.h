#pragma once
// Where the SQL function 距今天數 takes today from. The database layer does
// not know the program's clock: whoever owns it hands it over here (the
// calendar date of the machine until then), so the readings that count days
// to a due date follow the clock tests fix.

#include <QDate>
#include <functional>
#include <optional>
#include <QString>

namespace 資料庫 {
void 設定今天來源(std::function<QDate()> 來源);
QDate 今天();
// Days from today to a ROC date (yyyMMdd, the year any width): negative once
// it has passed; none for a blank or unreadable date.
std::optional<int> 距今天數(const QString& 民國日期);
}  // namespace 資料庫
