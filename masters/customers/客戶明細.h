#pragma once
// A customer's line lists kept in whole: the contacts and further addresses
// (客戶明細: 聯絡人, 地址, 電話, 傳真, 行動電話, 備註) and the bank accounts
// (客戶銀行: 銀行名稱, 帳號). Each is read in 序 order and replaced in one
// transaction, 序 running 1, 2, ... in the order given.

#include <QString>
#include <QStringList>
#include <QVector>

namespace 客戶明細 {

enum class 清單 { 明細, 銀行 };

// The table and its text columns in grid order.
QString 表名(清單 種類);
const QStringList& 欄位(清單 種類);

// The customer's lines in 序 order, each value trimmed.
QVector<QStringList> 讀取(const QString& 連線字串, 清單 種類, const QString& 客戶代號);

// Replaces the customer's lines (each value trimmed; a line entirely blank
// is left out). Throws 資料庫錯誤; nothing then changes. Returns the number
// of lines written.
int 儲存(const QString& 連線字串, 清單 種類, const QString& 客戶代號,
         const QVector<QStringList>& 列);

}  // namespace 客戶明細
