#pragma once
// Who has the database file open. Every running program holds a shared lock
// on a small lock file beside the database for as long as it runs; the repair,
// which replaces the file, needs that lock for itself alone. On Windows the
// replacement of an open file fails by itself; on POSIX a rename would succeed
// and leave the other programs writing into the replaced file, so the lock
// stands in for that refusal.

#include <QString>

class 資料庫使用鎖 {
  public:
    // The lock file of a database file.
    static QString 鎖檔路徑(const QString& 資料庫檔案);
    // Takes the shared lock for this program (kept until 釋放 or the end).
    // False when the lock file cannot be opened.
    static bool 登記(const QString& 資料庫檔案);
    // Turns this program's lock into an exclusive one; false when another
    // program holds the database. 恢復共用 turns it back.
    static bool 取得獨佔(const QString& 資料庫檔案);
    static void 恢復共用(const QString& 資料庫檔案);
    static void 釋放(const QString& 資料庫檔案);
    // True while this program holds a lock (shared or exclusive) on it.
    static bool 已登記(const QString& 資料庫檔案);
};
