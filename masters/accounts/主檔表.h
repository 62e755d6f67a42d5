#pragma once
// What the tables of this folder share: the codes of a key column in order,
// a row stored as a delete of the shown row and an insert in one transaction,
// and the delete of one row. Table and column names are the callers' fixed
// names; every value is bound. Throws 資料庫錯誤 (重複鍵 for a key used).

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace 主檔表 {

// The trimmed codes of the key column, in ascending text order.
QStringList 代號清單(const QString& 連線字串, const QString& 資料表, const QString& 鍵欄);

// In one transaction: deletes the row of 原代號 (none when 原代號 is null,
// for a new row), then inserts the values, each trimmed, into the columns.
void 刪除並插入(const QString& 連線字串, const QString& 資料表, const QString& 鍵欄,
                const QString& 原代號, const QStringList& 欄位, const QStringList& 值);

// Deletes the row of a code in one transaction; the number of rows deleted.
int 刪除(const QString& 連線字串, const QString& 資料表, const QString& 鍵欄, const QString& 代號);

}  // namespace 主檔表
