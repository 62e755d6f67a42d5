#pragma once
// What must hold in a firm's file after any crash of any posting, read from
// one database file: the books still add up. Each violation names the
// product, slip, write-off or voucher it concerns. A stored value is read
// as the program reads it: a sales slip's kind by the one rule
// (data/銷貨單別.h: a kind that tells nothing, '' or 退回 of an older file, by
// the signs its stored figures carry) for its stock, its receivable and its
// voucher alike, such a kind reported once, and a code as it is stored.
//
//   - every product's stock is its opening stock plus what the stored lines
//     of every slip moved: a purchase line of a received slip (帳款確認
//     filled) and a stock-in line add, a stock-out line takes away, a sales
//     line takes away (a return adds), each by its flag: "2" moves the
//     components by their usage instead. A stock slip made for a sales or
//     purchase slip (its 銷貨單號 / 進貨單號) counts once, by its own lines,
//     beside that slip's own lines. A "2" line moved what its save kept of
//     the components (銷貨明細元件), whatever the bill of materials says now
//     (the product master edits the list at any time); a "2" line with
//     nothing kept (saved before those rows were kept) moved the components
//     of today's list. Every product's stock is held to that exactly. A kept
//     movement whose line is gone or is no "2" line is reported, as is a "2"
//     line with nothing kept of a product with no components (it moved
//     nothing at all). Every kept movement is held to its line: kept for the
//     line's product, and 異動數量 = −sign × 數量 × 使用量 with the 使用量 the
//     save kept (sign +1 on a sale, −1 on a return: a sale takes, a return
//     puts back); a row kept before its 使用量 was is held to the direction;
//   - every sales slip's 已收金額 is Σ(本次沖帳 + 折讓金額) of the lines
//     that name it in its own customer's receipts (codes compared trimmed;
//     another customer's line on the number counts nothing for it), and its
//     請款 follows the write-off rule ("Y" once the received amount is not 0
//     and has reached 應收總計 on its side of zero, else "N") wherever such a
//     line names it, and it is never "Y" on a slip no such line names (the
//     statements leave a billed slip out); every purchase slip's 已付金額
//     likewise from its own vendor's payment lines;
//   - every receipt (payment) writes off its own customer's (vendor's)
//     slips: no line with an amount (written off or allowed) names another
//     partner's slip, also where the lines net out to nothing, the codes
//     compared as stored (a slip or receipt moved onto a padded twin 'C1 '
//     beside 'C1' is another record's);
//   - no receipt or payment writes off more than its money, by the
//     write-off service's rule: its lines' 本次沖帳 + 折讓金額 within 現金 +
//     支票金額 + the allowances (lines that net to 0 need no money), each
//     rounded to four places; and its 收款未銷 (付款未銷) is not below 0;
//   - every sales and purchase slip, receipt, payment, invoice and pay slip
//     names a customer, vendor or employee exactly as the master holds it
//     (the readers join the codes as they stand: 'C1 ' beside 'C1' is on no
//     record to them), and no code they or a voucher or cash voucher line
//     hold matches two master rows once trimmed; no customer's, vendor's,
//     employee's or account's own code and no stored number of a slip,
//     write-off, voucher, invoice, cashing, collection or pay slip has
//     blanks around it (an older file's are trimmed, its padded twins
//     given codes of their own, at the upgrade);
//   - no write-off line with an amount names a slip number no slip holds,
//     each line counted as it stands (two partners' lines of 100 and −100
//     on one such number too);
//   - every date a record is booked, listed or cashed by is a real 7-digit
//     ROC date: a voucher's, a cash voucher's, a sales, purchase or stock
//     slip's, a receipt's or payment's, a cashing or collection slip's and a
//     pay slip's (薪資月份); a received purchase's 帳款確認, a cheque's due,
//     cashing and collection dates and a cashing line's 兌現日 where filled;
//   - a purchase slip that payments write off is received (帳款確認 filled):
//     clearing it takes the payable, its voucher and its goods away; a
//     received purchase has its 請款年月 (the payable lists go by it);
//   - a sales or purchase slip's 報價單號, where filled, names a quotation on
//     record (trimmed);
//   - the cash book (現金帳, and its opening balance after every posting)
//     equals the general ledger's cash account 1101 (科目餘額表);
//   - every voucher balances and has its ID and its date, every side with an
//     amount names an account, every account a side names is in the chart
//     as the chart holds it ("1101 " is on no account of it),
//     and every cash voucher line names an account of the chart that is not
//     cash (1101); no line of either is on 3213, the profit of the period
//     that the statements compute. Every posting has exactly the vouchers it
//     writes (none left for one dated within a history the deletion took,
//     系統資料.刪除時間 "(yyyMM)": its vouchers went with the month) (a sales slip with a total, a purchase slip with a total once
//     received, a receipt or payment whose entries from the write-off
//     service's own builder carry an amount, a cashed cheque), none
//     orphaned, each dated as its record (a sales slip's 異動日期, a purchase
//     slip's 帳款確認, a receipt's or payment's 日期, a cashing line's 兌現日,
//     a batch cashing's 兌現日期): allowances that cancel out (a sale's +36
//     against a return's −36) on a receipt of no money give no entry with an
//     amount, and the save writes no voucher for them;
//   - every sales and purchase slip's header adds its lines up under its tax
//     kind (外稅 and 零稅: 合計 is the lines' 小計; 內稅: 總計 is; 總計 is 合計
//     + 稅額; 零稅 has no tax; a blank or unknown kind, which the services
//     refuse, still adds up: 總計 is 合計 + 稅額 and the lines are one of
//     them), and a sales slip's 應收合計 / 應收稅額 /
//     應收總計 are its amounts, each line's 應收數量 / 應收小計 its 數量 /
//     小計, negated on a return, and its kind is 銷貨 or 退貨 once trimmed
//     (data/銷貨單別.h: a save stores no other);
//   - no slip is written off past its total: 已收金額 ≤ 應收總計 and
//     已付金額 ≤ 總計, the mirror (≥) on a return's negative total;
//   - every receipt's and payment's 合計 is 現金 + 支票金額 and its unapplied
//     amount (收款未銷 / 付款未銷) 合計 less its lines' 本次沖帳;
//   - every voucher of a sales or purchase slip carries the accounts and
//     amounts the sales (purchase) service's own entry builder gives for the
//     stored slip, a receipt's and a payment's those of the write-off
//     service's own entries from cash, cheques and the lines' allowances, and
//     every line names its own slip;
//   - every invoice has its period (發票月份) and its day (建檔日期, the ROC
//     date dashed, yyy-MM-dd, as the invoice service stores it);
//   - every invoice's 合計 + 稅額 is its 總計, its lines add up to 合計 (tax
//     on top) or 總計 (內稅 "1"), 零稅率 and 免稅 carry no tax; a sales slip's
//     valid (not void) invoices are one split at most: no more of them than
//     its lines, or the lines they carry themselves, four to an invoice give
//     (a slip changed to fewer lines after its split keeps its invoices);
//     two or more carry four lines each but one, and no two of them the same
//     lines unless the slip holds those lines that many times over;
//     their amount is not held against the slip's, which the sales entry
//     lets a clerk change under its invoices; every invoice, void or not,
//     that names a slip names one that is there under that number (the
//     sales entry moves the link with a renumbered slip and empties it when
//     it deletes one);
//   - every cheque of a receipt or payment is received, collected or cashed
//     as its slips say: a collection stamp (代收單號, 代收日期) is on that
//     collection slip's lines and every line stamps its receipt; a cashing
//     stamp (已兌現 "Y", 兌現日期, 兌現單號) is that cashing slip's one line of
//     the same amount and date, and every line stamps its cheque; each
//     cashing has its voucher ("收票兌" / "付票兌" + slip + "-" + line of a
//     cashing slip, "收兌" / "付兌" + receipt or payment of the batch) with
//     the cheque's amount between the notes account (1202 / 2203) and the
//     bank's;
//   - every cash voucher's 合計 is the sum of its lines;
//   - every pay slip's 加項合計 and 減項合計 are its additions and deductions
//     (the pay slip's own lists of them), each summed to a whole amount, and
//     its 實發金額 the one less the other; an employee has one pay slip a
//     pay date (薪資單號 = 薪資月份 + 員工代號: a second one under another
//     number pays twice);
//   - no number twice (a number and the same number with spaces), no line
//     without its header, a quotation's sales link names a slip that names it
//     back;
//   - the per-account monthly totals 科目月計 equal the voucher lines
//     (科目月計檢查.h);
//   - the sales rankings' kept sums (銷貨排行月計_*, 銷貨排行年計_產品)
//     equal the sales lines (排行月計檢查.h);
//   - PRAGMA integrity_check is "ok".
//
// Not checked: a tax amount against a rate. The rate is read from the
// company's or the customer's master at the save and may have changed since,
// so a slip's or an invoice's 稅額 is taken as stored; only how the amounts
// add up around it is checked.
//
// Nor an invoice against its slip beyond the link and the split: the invoice
// entry lets a clerk change an invoice's buyer and lower its amounts, and the
// sales entry lets one change a slip under its invoices, so an invoice's
// buyer and amounts are not held against the slip's.
//
// 期初庫存 is the stock of every product before the first slip (a product
// not in it starts at 0).

#include <QHash>
#include <QString>
#include <QStringList>

namespace 帳冊不變量 {

// Every violation as one line of text; empty when the books add up.
QStringList 檢查(const QString& 連線字串, const QHash<QString, double>& 期初庫存);

// The receivable, payable and notes accounts against the lists and registers
// that show what they hold, on a file whose vouchers are all the postings'
// own (no opening balance or correction typed by hand on these accounts,
// vouchers not switched off by 設定8), which is why 檢查 leaves it out:
//   - 1201 應收帳款 (debit less credit) is the open receivables (銷貨未銷明細,
//     未收金額) less the receipts' unapplied money (收款未銷): a receipt
//     credits the account with all it brings, cash, cheques and allowances;
//   - 2201 應付帳款 (credit less debit) is the open payables (進貨未付明細,
//     未付金額) less the payments' 付款未銷;
//   - 1202 應收票據 (debit less credit) is the receipts' cheques not cashed
//     (支票金額 with no 兌現日期), 2203 應付票據 (credit less debit) the
//     payments'.
// It holds after a history deletion too, which carries the deleted
// vouchers' postings onto its opening vouchers, so long as the run keeps
// what a firm has not finished with (an open slip, a receipt's or payment's
// unapplied money, a cheque not cashed). That no cashing line names a
// receipt or payment that is not there is 檢查's (a cashing line names its
// cheque). Every violation as one line of text.
QStringList 檢查帳款科目(const QString& 連線字串);

}  // namespace 帳冊不變量
