#pragma once
// The conversion of an older database of this system into the current one,
// without widgets. The older file is only read, a table's rows inserted as
// they are read (舊檔::逐列讀取舊資料表); the run goes inside the safety
// frame (安全執行): a dated backup first, then every
// step on one connection in one IMMEDIATE transaction, so that a failure
// anywhere leaves the current database exactly as it was.
//
// The steps, in order:
//   1. the table walk: every table of the current database but
//      科目分類預設值, 會計科目預設值 and SYSUSER, by name, emptied and filled
//      from the older table of that name (work tables, those with a
//      工作階段 column, only emptied); slips whose number holds "#" are not
//      taken over;
//   2. users of an older layout (no 銷貨作業權限) dropped, with the null fixes
//      of the sales and purchase slips;
//   3. users and rights: plain passwords hashed, one administrator settled,
//      its detail-rights row when there are none (the rights-reset flag);
//   4. the company row when the older file had none;
//   5. the default rows of the one-row settings tables left empty;
//   6. purchase slips of an older layout (no 帳款確認) completed from their
//      vendor and counted as received on their date;
//   7. every padded code beside its trimmed twin given a code of its own,
//      every other padded code trimmed (資料模型::代號去空白改號), each
//      rename recorded (表 代號改號記錄, 鍵 the code as it was, 欄 its kind,
//      值 the new code, 原因 the message) and kept to be told at the next start;
//   8. the data corrections (檢核銷貨資料).
// Nothing is dropped silently: every refused row, every value changed and
// every table the older file lacks is recorded, shown by the form and
// written beside the backup as the conversion report.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "core/安裝設定.h"
#include "masters/convert/舊檔讀取.h"

class 資料庫連線;

namespace 維護 {

inline const QString 來源為目前資料庫 = QStringLiteral("來源檔不可為目前使用中的資料庫!");
inline const QString 轉檔完畢 = QStringLiteral("資料轉檔完畢！");
inline const QString 轉檔錯誤標題 = QStringLiteral("資料庫轉檔錯誤");
// The message after a run that had to write the administrator's detail rights.
QString 重設權限訊息();

// One thing the run refused or changed.
struct 轉檔紀錄 {
    QString 表;
    QString 鍵;  // the row's key values, "/" between; empty for a whole column or table
    QString 欄;
    QString 值;
    QString 原因;
};

// Where the run stands: 表序 of 表數 tables (the purchase completion counts as
// no table), the current table or "採購資料", and 列序 of its 列數 rows.
struct 轉檔進度 {
    int 表序 = 0;
    int 表數 = 0;
    QString 表;
    int 列序 = 0;
    int 列數 = 0;
};

struct 轉檔選項 {
    QString 來源;      // the older database file
    QString 來源密碼;  // its key (the installation's)
    安裝設定 設定;     // the initial administrator password and the company defaults
    // Called at every table and row; may throw to stop the run (nothing is
    // then changed).
    std::function<void(const 轉檔進度&)> 進度;
    // The bound of every reading of the older file (its check included):
    // a query that goes on that long without a row, or that 繼續 stops,
    // ends the run with nothing changed.
    舊檔::讀取限制 讀取限制;
    // The rows one older table may hold: a table beyond it ends the run
    // with nothing changed, before any of its rows is copied.
    qint64 筆數上限 = 舊檔::整庫筆數上限;
};

// The session values the run settles; put into the session after the commit.
struct 轉檔工作階段 {
    QString 使用者;
    QString 管理者;
    QStringList 設定;  // 設定1 to 設定11
    QString 發薪方式, 發薪日期, 員工薪資表預設;
    QString 公司名稱;
};

struct 轉檔結果 {
    bool 成功 = false;
    QString 訊息;  // on failure: the reason (followed by "資料庫未變更。" once the run began)
    QString 備份檔;
    QString 報告檔;  // written when something was recorded
    bool 重設權限 = false;
    QVector<轉檔紀錄> 紀錄;
    轉檔工作階段 工作階段;
};

// True when both paths name one file (the same canonical path or the same
// file on disk).
bool 同一檔案(const QString& 甲, const QString& 乙);

// Checks the source before anything is asked or copied: the current
// database itself, or a file the older-database reader cannot open, or
// whose reading went past 限制 (its text). Empty text when the source can
// be converted.
QString 檢查來源(const QString& 連線字串, const QString& 來源, const QString& 來源密碼,
                 const 舊檔::讀取限制& 限制 = {});

// The whole run: the source checked, a backup into 備份資料夾, the steps in
// one transaction; after the commit the report file and the session values
// (g使用者, g管理者, g設定1-11, g發薪方式, g發薪日期, g員工薪資表預設,
// g公司名稱).
轉檔結果 資料轉檔(const QString& 連線字串, const QString& 備份資料夾, const 轉檔選項& 選項);

// The steps themselves on the caller's connection, inside its transaction
// (for the run above and for tests of single steps).
轉檔結果 執行轉檔步驟(資料庫連線& cn, const 轉檔選項& 選項);

// "Tallyforge-轉檔報告-<yyyMMdd-HHmmss>.txt" at the clock's time.
QString 報告檔名();
// The report: one line per record, tab between table, key, column, value and
// reason, with a heading line; UTF-8 with CR LF. A control character of a
// field (a tab, a line break) is written as \t, \r, \n or \xHH. Throws std::runtime_error
// naming the file when it cannot be written.
void 寫入轉檔報告(const QString& 路徑, const QString& 來源, const QVector<轉檔紀錄>& 紀錄);

// A share as the progress shows it: k of n, rounded, followed by " %".
QString 百分比(int k, int n);

}  // namespace 維護
