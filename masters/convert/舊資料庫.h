#pragma once
// An older database of this system, read whole by table: an older Jet file
// (.mdb), recognised by its signature and read through libmdb without a
// password (Jet資料庫.h), or a SQLCipher file under the installation key.
// Values: numbers as 資料庫::數字文字, texts as they are, null as null.

#include "masters/convert/舊檔讀取.h"

namespace 舊檔 {

inline const QString 舊資料庫損毀 = QStringLiteral("舊資料庫檔案已損毀或不是資料庫檔!");

// Every row of the table ordered by 排序欄 (text order of the stored
// values). Failures: 無法開啟 (no such file), 損毀 (not a database, or not
// under this key), 無此資料表, 無此欄位 (排序欄).
讀取結果 讀取舊資料表(const QString& 路徑, const QString& 密碼, const QString& 表,
                      const QString& 排序欄);

}  // namespace 舊檔
