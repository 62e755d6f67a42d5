#pragma once
// The postings' month totals (科目月計 of 0620, 科目名稱月計 of 0895) of a
// file upgraded to them, filled while the upgrade runs: the scripts call
// the SQL function 分錄月計填入(表頭, 分錄, 寫入), which exists only then.
//
// 表頭 and 分錄 name two views the script makes for the call. 表頭 gives
// every voucher that posts (kind, number, month); 分錄 every posting of a
// voucher line (kind, voucher number, the group's values, debit, credit in
// whole ten-thousandths). Each is read once from start to end and the two
// are joined here, on kind and number, in memory: the postings view looked
// every line's header up in its table, a search per line. A posting whose
// voucher 表頭 does not give posts nowhere; one whose voucher it gives
// twice posts twice, as a join makes it.
//
// Each group (the posting's values, then the month) is written with 寫入,
// an INSERT of the values, the month, the two sums and the count, in the
// order GROUP BY gives the groups. The sums are those of sum(): NULL
// passed over (NULL when no posting of the group has one), integers added
// exactly, an overflow an error. Kinds, numbers and values match as stored
// (type and bytes): the scripts' columns hold text.

#include <QString>

struct sqlite3;

namespace 資料模型 {

// Fills with 寫入 inside the caller's transaction. Returns an empty text, or
// what failed (the table then holds part of its rows: the caller rolls
// back).
QString 填入分錄月計(sqlite3* db, const QString& 表頭, const QString& 分錄, const QString& 寫入);

}  // namespace 資料模型
