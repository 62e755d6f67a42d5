#pragma once
// The frame of every run that replaces, deletes or clears the firm's data:
// the sessions of other computers (asked about by the form), a backup copy
// taken under the run's write lock and never over an existing file, and the
// run itself in that one IMMEDIATE transaction, so that it either completes
// or changes nothing and never removes what the copy lacks.
//
//   const auto r = 維護::安全執行(連線字串, 程式資料夾, "刪除", [&](資料庫連線& cn) {
//       ...statements on cn; throw to roll everything back...
//   });
//   if (!r.成功) 顯示錯誤(r.訊息);   // the reason, then "資料庫未變更。"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class 資料庫連線;

namespace 維護 {

// The SYSUSER sessions other than 本身 (登入識別() of this program), by ID.
QStringList 其他工作階段(const QString& 連線字串, const QString& 本身);
// "下列電腦尚未退出軟體：" with the sessions, one a line, then "確定要繼續嗎？".
QString 其他工作階段問題(const QStringList& 工作階段);

// "Tallyforge-<種類>前-<yyyMMdd-HHmmss>.mdb" (the date in the ROC calendar);
// without a kind, the plain backup's "Tallyforge-<yyyMMdd-HHmmss>.mdb".
QString 備份檔名(const QString& 種類, const QDateTime& 時刻);
// The backup's path in the folder at the clock's time: the dated name, or
// with "-2", "-3"… before ".mdb" when a file of that name is already there.
QString 備份路徑(const QString& 資料夾, const QString& 種類);

inline const QString 未變更 = QStringLiteral("資料庫未變更。");

struct 安全執行結果 {
    bool 成功 = false;
    QString 備份檔;  // the copy made before the run
    QString 訊息;    // on failure: the reason, a line break and 未變更
};

// Takes the write lock (one IMMEDIATE transaction on one connection), copies
// the database (compacted, under its own key) into 備份資料夾 while holding
// it, runs 作業 in that transaction and commits: no other workstation writes
// between the copy and the run. A failed backup stops before anything is
// changed; an exception from 作業 or from the commit rolls the whole run back.
安全執行結果 安全執行(const QString& 連線字串, const QString& 備份資料夾, const QString& 種類,
                      const std::function<void(資料庫連線&)>& 作業);

}  // namespace 維護
