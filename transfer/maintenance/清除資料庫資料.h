#pragma once
// Parts of the database clearing, on the caller's connection inside its
// transaction (see 安全執行): the vouchers up to a date, and the stock zeroing.

#include <QString>

class 資料庫連線;

namespace 維護 {

// Deletes the transfer, cash receipt and cash payment vouchers dated up to
// 日期 (7-digit ROC, compared as text; a blank date is kept), each followed by
// the purge of its lines left without a voucher.
void 清除傳票(資料庫連線& cn, const QString& 日期);

// Sets every product's 庫存數量 to "0" and writes 系統資料.產品歸零時間;
// returns that timestamp ("[computer] yyyy/MM/dd  HH:mm:ss").
QString 產品庫存歸零(資料庫連線& cn);

}  // namespace 維護
