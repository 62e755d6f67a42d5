#pragma once
// The eleven system switches 設定1-設定11 of table 設定 (one row): how slips
// are numbered, what delivery notes print, which slip fields may change,
// stock warnings, automatic vouchers, price lookup, product codes and BOM stock.

#include <QString>
#include <QStringList>
#include <optional>

#include "core/工作階段.h"
#include "platform/records/單列資料.h"

class 資料庫連線;

namespace 系統設定 {

// The table: one row of 設定1-設定11, replaced whole on a save.
const 單列定義& 資料表();

// The eleven stored texts of the row, or nothing when the table has no row.
// Throws 資料庫錯誤.
std::optional<QStringList> 讀取(const QString& 連線字串);
std::optional<QStringList> 讀取(資料庫連線& cn);
// Replaces the row by one holding the eleven texts, in one transaction.
// Throws 資料庫錯誤 (the old row then stays).
void 儲存(const QString& 連線字串, const QStringList& 值);
// Sets g設定1-g設定11 to the texts, trimmed.
void 套用(工作階段& s, const QStringList& 值);
// The session value of one switch (1-11).
QString& 工作階段值(工作階段& s, int 編號);

}  // namespace 系統設定
