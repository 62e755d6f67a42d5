#pragma once
// The pay date criteria the payroll report dialogs share: the proposed pay
// date of the pay-day rule and the check of a typed pay date or month.

#include <QString>

namespace 發薪日期條件 {

// 方式 "1" (a fixed pay day): this month's first five characters of today
// and the day 日; otherwise the last day of this month.
QString 本期發薪日(const QString& 方式, const QString& 日);
// A 7-character ROC date that is a real date, or any other text that is one
// with "01" added (a month YYYMM); the empty text is refused.
bool 日期或月份有效(const QString& 文字);

}  // namespace 發薪日期條件
