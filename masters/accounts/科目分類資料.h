#pragma once
// The account classes 科目分類資料: the table as the record-form kit declares
// it (a change deletes the shown row and adds the new one in one
// transaction), one class by code, the checks and the list query. Nothing
// here reaches the accounts, which keep the class code and description they
// hold. No widgets; each procedure throws 資料庫錯誤.

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/records/查詢定義.h"
#include "platform/records/記錄定義.h"

namespace 科目分類資料 {

struct 科目分類 {
    QString 分類代號;
    QString 分類說明;
};

const 資料表定義& 資料表();

// Every code in code order (text order).
QStringList 所有代號(const QString& 連線字串);
// The class of a code (trimmed), trimmed texts; none when missing.
std::optional<科目分類> 讀取(const QString& 連線字串, const QString& 代號);

// "所有欄位皆不可為空白!" when the trimmed code or description is empty.
QString 儲存檢查(const 科目分類& 資料);
// Stores a new class; the change below likewise. Both run 儲存檢查 inside
// their transaction whoever calls them (a failure throws 資料庫錯誤 with its
// message, nothing written).
void 新增(const QString& 連線字串, const 科目分類& 資料);
// Deletes the row of 原代號 and adds the class given, in one transaction,
// taken only with the class as it was shown (顯示影像, 記錄程序::影像 of the stored row
// then): one deleted since fails with 記錄程序::原列不存在訊息, one changed
// since with 記錄程序::已被異動訊息; a code already used throws (重複鍵) and
// keeps the old row.
void 更新(const QString& 連線字串, const QString& 原代號, const 科目分類& 資料,
          const QString& 顯示影像);
// Deletes the class as it was shown (refused as the change is); the rows
// deleted.
int 刪除(const QString& 連線字串, const QString& 代號, const QString& 顯示影像);

// The list panel: 分類代號, 分類說明 and 分類代號 again as H分類代號, by
// code; option 0 the code, 1 the description begins with the text (an empty
// text restricts nothing).
查詢定義 查詢();

}  // namespace 科目分類資料
