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
//   - every sales and purchase slip's header adds its lines up under its tax
//     kind (外稅 and 零稅: 合計 is the lines' 小計; 內稅: 總計 is; 總計 is 合計
//     + 稅額; 零稅 has no tax), and a sales slip's 應收合計 / 應收稅額 /
//     應收總計 are its amounts, negated on a return;
//   - no slip is written off past its total: 已收金額 ≤ 應收總計 and
//     已付金額 ≤ 總計, the mirror (≥) on a return's negative total;
//   - every receipt's and payment's 合計 is 現金 + 支票金額 and its unapplied
//     amount (收款未銷 / 付款未銷) 合計 less its lines' 本次沖帳;
//   - every voucher of a sales or purchase slip, receipt or payment carries
//     the accounts and amounts its stored slip implies (a receipt's and a
//     payment's rebuilt with the write-off service's own entries from cash,
//     cheques and the lines' allowances), and every line names its own slip;
//     the vouchers of cheque cashings ("收票兌…", "收兌…", "付票兌…",
//     "付兌…") are not taken for receipts or payments;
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
