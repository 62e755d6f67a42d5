#pragma once
// A pay-day setting taken from elsewhere (an older file) checked by the rule
// its own settings form applies on saving: with 發薪方式 "1" the pay day is
// one of 01 to 28 (a day of one digit padded to two), every other rule is
// month end ("2"), and the payslip layout is one of the list's positions.
// What does not pass is replaced, and each replacement said.

#include <QString>
#include <QVector>

namespace 維護 {

struct 發薪設定值 {
    QString 發薪方式, 發薪日期, 員工薪資表預設;
};

struct 設定更正 {
    QString 欄;
    QString 原值;
    QString 新值;
    QString 原因;  // what was wrong and what is kept instead
};

// The setting as it may be stored, the values trimmed.
發薪設定值 檢查發薪設定(const 發薪設定值& 值, QVector<設定更正>* 更正);

}  // namespace 維護
