#pragma once
// Repair and compaction of the database file: the whole database is copied
// into "Tmp.mdb" under the same key (the copy leaves damaged free pages and
// broken indexes behind: indexes are built anew), the copy is checked to open
// and read cleanly, and only then does it take the database's place, in one
// atomic rename. The original is never deleted first, and no copy that may be
// the only one is ever deleted.

#include <QString>

#include "core/工作階段.h"

// The database file and the compaction file of a program folder.
QString 資料庫檔案路徑(const QString& 程式資料夾);
QString 壓縮暫存檔路徑(const QString& 程式資料夾);

// Repairs Tallyforge.mdb of s.g程式資料夾 with the key s.g資料庫密碼.
// Answers 0 when repaired; 9 after showing the error under "修復資料庫錯誤",
// the database file then being as it was.
int 修復資料庫(const 工作階段& s = g());
