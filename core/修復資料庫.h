#pragma once
// Repair and compaction of the database file. A sound file is compacted into
// "Tmp.mdb" under the same key; a damaged one is salvaged into it instead:
// every table and every row that can still be read (資料庫搶救.h). The new
// file must open with the key and pass the full integrity check; only then
// does it take the database's place, in one atomic rename, while the original
// stays beside it under a dated name. Nothing is ever deleted that may be the
// only copy.
//
// 修復資料庫檔案 shows nothing: the login, and the maintenance form, show
// its outcome (修復資料庫 is the login's procedure that does).

#include <QString>

#include "core/工作階段.h"
#include "core/資料庫搶救.h"

// The database file and the compaction file of a program folder.
QString 資料庫檔案路徑(const QString& 程式資料夾);
QString 壓縮暫存檔路徑(const QString& 程式資料夾);

struct 修復結果 {
    int 答覆 = 9;         // 0 repaired, 9 failed (the file then stays as it was)
    QString 錯誤;         // why it failed, in words
    bool 已搶救 = false;  // the file was damaged and salvaged
    搶救結果 搶救;        // what the salvage read (when 已搶救)
    QString 原檔;         // where the original was kept ("" when not kept)

    // True unless the salvage lost rows of the user tables.
    bool 登入資料完整() const;
    // What was lost, in plain words; "" when nothing was.
    QString 遺失說明() const;
};

// Repairs Tallyforge.mdb of the program folder with its key. Needs the file
// for this program alone (no other workstation may have it open).
修復結果 修復資料庫檔案(const QString& 程式資料夾, const QString& 密碼);

// The login's repair: 修復資料庫檔案 on the session's folder and key; a
// failure shows its reason under "修復資料庫錯誤" and answers 9; a salvage
// that lost data tells what under "修復資料庫" and answers 0.
int 修復資料庫(const 工作階段& s = g());
