#pragma once
// The pay date criteria the payroll report dialogs share: the check of a
// typed pay date or month. The proposed pay date is 出勤計算::本期發薪日.

#include <QString>

namespace 發薪日期條件 {

// A 7-character ROC date that is a real date, or any other text that is one
// with "01" added (a month YYYMM); the empty text is refused.
bool 日期或月份有效(const QString& 文字);

}  // namespace 發薪日期條件
