#pragma once
// The pay date criteria the payroll report dialogs share: the check of a
// typed pay date or month, and the run they propose, this month's (the
// attendance and pay slip forms propose the next run, 出勤計算::本期發薪日).

#include <QString>

namespace 發薪日期條件 {

// A 7-character ROC date that is a real date, or any other text that is one
// with "01" added (a month YYYMM); the empty text is refused.
bool 日期或月份有效(const QString& 文字);

// This month's run: with the pay-day rule "1" today's month and the pay day
// 發薪日期, else this month's last day.
QString 本月發薪日(const QString& 發薪方式, const QString& 發薪日期);
// The month that run pays for: with the rule "1" the month of the day 30
// days before today, else this month (yyyMM).
QString 本月發薪所屬月份(const QString& 發薪方式);

}  // namespace 發薪日期條件
