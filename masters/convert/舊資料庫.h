#pragma once
// An older database of this system, read by table: an older Jet file (.mdb),
// recognised by its signature and read through libmdb without a password
// (Jet資料庫.h), or a SQLCipher file under the installation key, opened
// only for reading (never written, locked or changed, not its journal mode
// either). Only real tables are read: a view of the name counts as no table.
// A SQLCipher reading is bounded by 讀取限制 (a query that goes that long
// without a row, or that 繼續 stops, ends in 逾時 or 已取消).
// Values: numbers as 資料庫::數字文字, texts as they are, null as null.

#include "masters/convert/舊檔讀取.h"

namespace 舊檔 {

inline const QString 舊資料庫損毀 = QStringLiteral("舊資料庫檔案已損毀或不是資料庫檔!");
inline const QString 讀取已取消 = QStringLiteral("已取消讀取舊資料庫");
QString 讀取逾時說明(const QString& 表);
// The engine ran out of memory reading the table (過大): the file is not
// said to be damaged.
QString 讀取記憶體不足說明(const QString& 表);

// The rows of the table in storage order, handed over one at a time as they
// are read (舊檔讀取.h's 表頭回呼, 列回呼), never held together: the
// heading first (the columns, 總列數), then each row. The answer: the
// columns (列 empty), or the failure: 無法開啟 (no such file), 損毀 (not a
// database, or not under this key; with a Jet file also found after some
// rows were handed over), 無此資料表, 已取消, 逾時. Stopped early by a
// callback: a success.
讀取結果 逐列讀取舊資料表(const QString& 路徑, const QString& 密碼, const QString& 表,
                          const 表頭回呼& 表頭, const 列回呼& 每列, const 讀取限制& 限制 = {});

// The table's rows ordered by 排序欄 (a SQLCipher file as its ORDER BY, a
// Jet file by the text of the values, nulls first, its rows kept aside in a
// temporary file meanwhile), handed out one at a time. Failures as above,
// 無此欄位 (排序欄) and 過大 (more than 筆數上限 rows, or more than
// 檔案上限 bytes to keep aside); those found after the first row are thrown
// (讀取錯誤).
逐列來源 開啟舊資料表(const QString& 路徑, const QString& 密碼, const QString& 表,
                      const QString& 排序欄, const 讀取限制& 限制 = {});

// Every row at once (開啟舊資料表 gathered).
讀取結果 讀取舊資料表(const QString& 路徑, const QString& 密碼, const QString& 表,
                      const QString& 排序欄, const 讀取限制& 限制 = {});

}  // namespace 舊檔
