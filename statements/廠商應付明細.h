#pragma once
// The vendor payable statement without widgets: its selection over the saved
// query 廠商應付明細 and the two default remarks of the statements (customer
// and vendor), each one row saved in one transaction.

#include <QString>

#include "platform/records/單列資料.h"
#include "platform/records/記錄定義.h"

class 資料庫連線;

namespace 廠商應付明細 {

// Payment months and vendors between their ends (text, both included), in
// statement order.
語法 查詢語法(const QString& 年月起, const QString& 年月末, const QString& 廠商起,
              const QString& 廠商末);

}  // namespace 廠商應付明細

namespace 備註預設 {

// 請款備註預設 or 廠商應付明細備註預設: one row, column 備註.
單列定義 資料表(const QString& 表);
// The text without the blanks (" ") at its ends; line breaks and full-width
// spaces stay.
QString 去除空白(const QString& 文字);
// The stored remark without its end blanks; "" when there is no row. Throws 資料庫錯誤.
QString 讀取(資料庫連線& cn, const QString& 表);
// The remark without the blanks at its ends, in one transaction: a failure
// keeps the stored row. Throws 資料庫錯誤.
void 儲存(const QString& 連線字串, const QString& 表, const QString& 備註);

}  // namespace 備註預設
