#pragma once
// The data model: the tables and saved queries (views) of the database, kept
// as numbered migration scripts in data/migrations (NNNN_名稱.sql). A new file
// gets every script; an older file is upgraded in one transaction; a file
// written by a newer program is refused and left untouched. A script may have
// a step of the program's own, run right after it inside that transaction
// (0940's: the padded twins' renames, data/代號改號.h).

#include <QString>
#include <QStringList>
#include <functional>

namespace 資料模型 {

struct 遷移 {
    int 版本;
    QString 名稱;
    QString 腳本;
};

// Every migration script, in version order.
QList<遷移> 全部遷移();
// Throws 資料庫錯誤 (其他) unless the versions are 1 or more and strictly
// increasing: two scripts under one number would leave a file that has the
// first without ever getting the second.
void 檢查遷移清單(const QList<遷移>& 清單);
// The version a database of this program has.
int 目前版本();
// The version an existing file has, only read (0 when there is no file).
// Throws 資料庫錯誤 as 準備資料庫 does when the file cannot be opened, the key
// is wrong or another workstation keeps it locked.
int 檔案版本(const QString& 檔案, const QString& 密碼);

enum class 準備結果 { 已建立, 已升級, 已是最新 };

// Creates the encrypted file when it does not exist, else upgrades it.
// Throws 資料庫錯誤: the general error when the file cannot be opened or the
// key is wrong; 錯誤種類::其他 with a clear text when the file is newer;
// 忙碌 when another workstation kept the file locked past the time-out.
// An upgrade runs every missing script and sets the version in one
// transaction: on any error the file stays as it was. A file already at the
// current version is only read. A new file that fails is removed.
準備結果 準備資料庫(const QString& 檔案, const QString& 密碼);
// The same with a given list of scripts in place of the program's own.
準備結果 準備資料庫(const QString& 檔案, const QString& 密碼, const QList<遷移>& 清單);

// How far an upgrade is: 已完成 of 總數, a total fixed before the first
// script runs, in which every script to run and the commit have their
// share (a script that calls 排行月計填入, 排行月計填入.h, the lines it
// reads and writes; any other a quarter of the lines, the lines counted by
// their highest row number). Told first as 0 of the total, then as it
// rises (never back), at least at the end of each script, and last as the
// total of the total: from the upgrading thread, or, while one step of the
// engine runs long (an index's sort, the commit), from a thread of the
// upgrade's own every half second; never two reports at once. What a report
// throws fails the upgrade (the file stays as it was) and is thrown again.
using 更新進度 = std::function<void(qint64 已完成, qint64 總數)>;
準備結果 準備資料庫(const QString& 檔案, const QString& 密碼, const 更新進度& 進度);
// The same with a given list of scripts.
準備結果 準備資料庫(const QString& 檔案, const QString& 密碼, const QList<遷移>& 清單,
                    const 更新進度& 進度);

// Creates a new, empty encrypted database file (throws when it exists, and
// for an empty password, which would leave the file unencrypted).
void 建立空資料庫(const QString& 檔案, const QString& 密碼);

// The text shown when a database comes from a newer program.
QString 版本過新訊息(int 檔案版本);
QString 版本過新訊息(int 檔案版本, int 程式版本);

}  // namespace 資料模型
