#pragma once
// The labour and health insurance enrolments of an employee: 26 columns of
// the employee's own row (員工資料::保險欄位() order: 加保日期1-12,
// 加保金額1-12, 勞健保轉出日, 勞健保轉出日2). Dates are stored as trimmed
// text, amounts as the text of their value or null when it is 0. No widgets.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace 員工勞健保 {

// The 26 values as trimmed text ("" for null); nothing when the employee
// (trimmed code) is not stored. Throws 資料庫錯誤.
std::optional<QStringList> 讀取(const QString& 連線字串, const QString& 代號);

// An amount as stored: the number the text starts with, written plainly
// ("001200" -> "1200", "12abc" -> "12"); null when it is 0 or there is none.
QVariant 金額值(const QString& 文字);

// Writes the 26 values (as typed) to the employee (trimmed code) in one
// transaction, provided the row still holds 原值 (what was shown). No row:
// the missing-row message; changed meanwhile: 已被異動訊息(); both thrown as
// 資料庫錯誤, nothing written.
void 儲存(const QString& 連線字串, const QString& 代號, const QStringList& 原值,
          const QStringList& 值);

QString 已被異動訊息();

// Whether the master shows the insurance marker: a date, an amount other
// than 0 or a transfer-out date.
bool 有資料(const QStringList& 值);

}  // namespace 員工勞健保
