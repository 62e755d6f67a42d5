#pragma once
// What must hold in a firm's file after any crash of any posting, read from
// one database file: the books still add up. Each violation names the
// product, slip, write-off or voucher it concerns.
//
//   - every product's stock is its opening stock plus what the stored lines
//     of every slip moved: a purchase line and a stock-in line add, a
//     stock-out line takes away, a sales line takes away (a return adds),
//     each by its flag: "2" moves the components by their usage instead;
//   - every sales slip's 已收金額 is Σ(本次沖帳 + 折讓金額) of the receipt
//     lines that name it, and its 請款 follows the write-off rule ("Y" once
//     the received amount is not 0 and has reached 應收總計 on its side of
//     zero, else "N") wherever a receipt line names it; every purchase
//     slip's 已付金額 likewise from the payment lines;
//   - every voucher balances, and every posting slip has exactly the
//     vouchers it writes (a sales slip with a total, a purchase slip with a
//     total once received, a receipt or payment with an amount or an
//     allowance), none orphaned;
//   - no number twice (a number and the same number with spaces), no line
//     without its header, a quotation's sales link names a slip that names it
//     back;
//   - PRAGMA integrity_check is "ok".
//
// 期初庫存 is the stock of every product before the first slip (a product
// not in it starts at 0).

#include <QHash>
#include <QString>
#include <QStringList>

namespace 帳冊不變量 {

// Every violation as one line of text; empty when the books add up.
QStringList 檢查(const QString& 連線字串, const QHash<QString, double>& 期初庫存);

}  // namespace 帳冊不變量
