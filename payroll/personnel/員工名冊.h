#pragma once
// The birthday list's selection over 員工資料: the employees in service whose
// month-day (the last four characters of 出生日期) lies within a range, as
// text, both ends included, ordered through the year, then by birth date and
// code. No widgets.

#include <QString>

#include "platform/records/記錄定義.h"

namespace 員工名冊 {

// A month-day MMDD that names a day of the calendar (0229 passes).
bool 月日有效(const QString& 月日);

// Every column of 員工資料 and 出生月日; 末 "9999" is the year's end.
語法 壽星語法(const QString& 起, const QString& 末);

}  // namespace 員工名冊
