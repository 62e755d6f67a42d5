#pragma once
// The forms' side of a run that replaces, deletes or clears the firm's data:
// the other computers still in the program are named and the user asked
// whether to go on (No is the default); then the backup into the program
// folder and the run in one transaction (安全執行), under the busy pointer.
// A failure shows its reason, followed by "資料庫未變更。", under the run's
// error title with the critical icon.
//
//   if (!執行維護作業(this, "清除", "刪除資料庫資料錯誤", [&](資料庫連線& cn) { ... }))
//       return;
//   ...session values and labels, now that the run is committed...

#include <QString>
#include <functional>

class QWidget;
class 資料庫連線;

// True when the run was committed; false when the user stopped at the
// question or the backup or the run failed (nothing changed).
bool 執行維護作業(QWidget* 父, const QString& 種類, const QString& 錯誤標題,
                  const std::function<void(資料庫連線&)>& 作業);

// Asks about the other computers still in the program, when there are any;
// true to go on (also when none are). A failed read shows its text under
// 錯誤標題 and answers false.
bool 確認其他電腦(QWidget* 父, const QString& 錯誤標題);
