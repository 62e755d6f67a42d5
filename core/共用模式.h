#pragma once
// The shared installation: the accounts of one group use one program folder.
// The set-up marks such a folder with the set-group-ID bit (and gives it to
// the group, mode 2770): every file made in it then belongs to that group.
// In a shared folder the program makes what it creates readable and writable
// by the group as it needs to be, and never readable by anyone else: the
// settings file 0640, the database, its journal and the work files 0660.
// In a folder without the bit the settings file is 0600, the database and
// every copy the program makes of it 0600 (資料庫::檔案權限), the other files
// as the account's umask makes them.

#include <QString>

namespace 共用模式 {

// True when the program folder is marked for a group.
bool 是共用資料夾(const QString& 程式資料夾);

// In a shared folder: this process creates files group-readable and
// -writable and never world-readable (umask 007). Answers 是共用資料夾.
bool 套用(const QString& 程式資料夾);

// In a shared folder, gives the group read and write on a file this account
// owns and takes every right of others away (0660); elsewhere does nothing.
void 開放群組讀寫(const QString& 程式資料夾, const QString& 檔案);

}  // namespace 共用模式
