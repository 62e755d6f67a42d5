#pragma once
// The default remark of new quotations: the column 備註 of the one row of
// 備註預設值.

#include <QString>
#include <optional>

#include "platform/records/單列資料.h"

namespace 備註預設值 {

// The table: one row, its 備註 kept as typed (line breaks at the ends too).
const 單列定義& 資料表();

// 備註 of the first row ("" for Null); nothing when the table is empty.
// Throws 資料庫錯誤.
std::optional<QString> 讀取(const QString& 連線字串);

// Replaces the rows by one whose 備註 is the text without its leading and
// trailing blanks (line breaks stay, also at the ends), in one transaction:
// when the add fails the old row stays. Throws 資料庫錯誤.
void 儲存(const QString& 連線字串, const QString& 備註);

// The text without leading and trailing blanks (only the blank " ").
QString 去除前後空白(const QString& 文字);

// What a new quotation starts with: reads the remark into g備註預設值,
// trimmed ("" when there is no row). Throws 資料庫錯誤.
void 載入(const QString& 連線字串);

}  // namespace 備註預設值
