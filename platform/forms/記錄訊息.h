#pragma once
// The questions and results that every record form shows with the same
// words: the confirmations before a change or delete, the results after a
// save, the navigation limits and the empty table. They go through the
// message service, so tests read and answer them.

#include <QString>

#include "platform/forms/訊息.h"

class QWidget;
class 資料庫錯誤;

// A save question of the form's own (a value that disagrees with the lines),
// asked with Yes and No in place of the fixed update question; No ends the
// save. An empty 訊息 asks nothing of the form's own.
struct 儲存詢問 {
    QString 訊息 = {};
    QString 標題 = QStringLiteral("詢問");
    訊息圖示 圖示 = 訊息圖示::詢問;
};

namespace 記錄訊息 {

// The program's name.
QString 應用程式標題();
// The title of a question that carries none of its own: the caption of the
// asking form (父's window), the program's name when it has none.
QString 詢問標題(const QWidget* 父);

// "確定更新此筆資料?" under "詢問": true on Yes.
bool 確定更新(QWidget* 父 = nullptr);
// "確定要刪除此筆資料?" under "刪除詢問": true on Yes.
bool 確定刪除(QWidget* 父 = nullptr);
// "確定要還原此筆資料?" under "還原詢問": true on Yes.
bool 確定還原(QWidget* 父 = nullptr);
// "確定儲存此筆資料?" under "儲存詢問": true on Yes.
bool 確定儲存(QWidget* 父 = nullptr);
// The question before a save: the form's own (問, Yes and No under its
// title and icon) when it has one, else "確定更新此筆資料?" when 修改 (a
// stored record changed), else none. True when the save goes on.
bool 儲存前詢問(const 儲存詢問& 問, bool 修改, QWidget* 父 = nullptr);
// A leave question such as "確定離開備忘錄嗎？" under the asking form's
// caption (詢問標題). 預設否: Enter answers No (the form holds edits not
// saved; a stray Enter must not throw them away).
bool 確定離開(const QString& 問句, QWidget* 父 = nullptr, bool 預設否 = false);

// "資料儲存完畢!" under "資料儲存", "資料更新完畢!" under "資料更新",
// "資料刪除完畢!" under "資料刪除"; information icon.
void 儲存完畢(QWidget* 父 = nullptr);
void 更新完畢(QWidget* 父 = nullptr);
void 刪除完畢(QWidget* 父 = nullptr);

// "資料庫無任何資料, 請先新增資料!" under "訊息", information icon.
void 無任何資料(QWidget* 父 = nullptr);
// "目前的資料錄位置在第一筆!" / "目前的資料錄位置在最後一筆!" under "訊息".
void 已在第一筆(QWidget* 父 = nullptr);
void 已在最後一筆(QWidget* 父 = nullptr);
// "查無任何資料!" under "訊息", exclamation icon: an empty print selection.
void 查無任何資料(QWidget* 父 = nullptr);

// A failed write: 重複文字 (for example "代號重複!") when the key is already
// taken, else the error's own text; critical icon under 標題 ("儲存錯誤",
// "更新錯誤", "刪除錯誤").
void 寫入錯誤(const 資料庫錯誤& 錯誤, const QString& 標題, const QString& 重複文字,
              QWidget* 父 = nullptr);

}  // namespace 記錄訊息
