#pragma once
// An older database of this system, read by table: an older Jet file (.mdb),
// recognised by its signature and read through libmdb without a password
// (Jet資料庫.h), or a SQLCipher file under the installation key.
// Values: numbers as 資料庫::數字文字, texts as they are, null as null.

#include "masters/convert/舊檔讀取.h"

namespace 舊檔 {

inline const QString 舊資料庫損毀 = QStringLiteral("舊資料庫檔案已損毀或不是資料庫檔!");

// The rows of the table in storage order, handed over one at a time as they
// are read (舊檔讀取.h's 表頭回呼, 列回呼), never held together: the
// heading first (the columns, 總列數), then each row. The answer: the
// columns (列 empty), or the failure: 無法開啟 (no such file), 損毀 (not a
// database, or not under this key; with a Jet file also found after some
// rows were handed over), 無此資料表. Stopped early by a callback: a success.
讀取結果 逐列讀取舊資料表(const QString& 路徑, const QString& 密碼, const QString& 表,
                          const 表頭回呼& 表頭, const 列回呼& 每列);

// Every row of the table at once, ordered by 排序欄 (a SQLCipher file as
// its ORDER BY, a Jet file by the text of the values, nulls first).
// Failures as above, and 無此欄位 (排序欄).
讀取結果 讀取舊資料表(const QString& 路徑, const QString& 密碼, const QString& 表,
                      const QString& 排序欄);

}  // namespace 舊檔
