#pragma once
// The account classes 科目分類資料 and their procedures: the codes in order,
// one class by code, the save (delete the shown row and add the new one in
// one transaction), the delete and the list query. Nothing here reaches the
// accounts, which keep the class code and description they hold. No widgets;
// each procedure opens its own connection and throws 資料庫錯誤.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <optional>

#include "masters/accounts/查詢子句.h"

namespace 科目分類資料 {

struct 科目分類 {
    QString 分類代號;
    QString 分類說明;
};

// Every code in code order (text order).
QStringList 所有代號(const QString& 連線字串);
// The class of a code (trimmed), trimmed texts; none when missing.
std::optional<科目分類> 讀取(const QString& 連線字串, const QString& 代號);

// "所有欄位皆不可為空白!" when the trimmed code or description is empty.
QString 儲存檢查(const 科目分類& 資料);
// Stores a new class, texts trimmed.
void 新增(const QString& 連線字串, const 科目分類& 資料);
// Deletes the row of 原代號 and adds the class given, in one transaction: a
// code already used throws (重複鍵) and keeps the old row.
void 更新(const QString& 連線字串, const QString& 原代號, const 科目分類& 資料);
int 刪除(const QString& 連線字串, const QString& 代號);

using 語法 = 查詢語句;
// The list query: 分類代號, 分類說明 and 分類代號 again as H分類代號, by
// code; 選項 0 the code, 1 the description begins with the text (an empty
// text restricts nothing).
語法 查詢語法(int 選項, const QString& 文字);
QVector<int> 查詢欄寬();

}  // namespace 科目分類資料
