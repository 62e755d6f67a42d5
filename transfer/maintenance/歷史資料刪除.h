#pragma once
// The history deletion: every document dated in a year-month or earlier is
// removed from the document tables, the lines left without their header go
// with them, and the run's date, time and timestamp are written, all on the
// caller's connection inside its transaction (see 安全執行).
//
// Cut-offs for the year-month Y (yyyMM, ROC): dates compared as text against
// Y + "31"; invoices' 建檔日期 against "yyy-MM-31". A document whose date is
// empty or null is never deleted. A table the database lacks is passed over.

#include <QDateTime>
#include <QList>
#include <QString>

class 資料庫連線;

namespace 維護 {

// A document table of the run: the header table, its date column, the line
// table purged after it ("" when none) and the column linking the lines.
struct 歷史單據表 {
    const char* 表頭;
    const char* 日期欄;
    const char* 明細表;
    const char* 連結欄;
    bool 發票 = false;  // compared with the invoice cut-off
};
// In the order the run deletes them.
const QList<歷史單據表>& 歷史單據表清單();

// What a run for Y would delete: the documents and, among the sales and
// purchase slips, those still owing (未收金額 or 未付金額 not 0).
// Also the sales and purchase slips that their dates would delete but that
// the run keeps: a receipt or payment the run keeps writes them off, or
// their voucher is dated after the cut-off (a purchase's is dated by its
// 帳款確認) and the run keeps it.
// 期初傳票: the dates of the opening vouchers the run writes (期初傳票日期).
struct 歷史刪除筆數 {
    int 單據 = 0;
    int 尚有帳款 = 0;
    int 沖帳保留 = 0;
    int 傳票保留 = 0;
    QStringList 期初傳票;
};
歷史刪除筆數 計算歷史刪除筆數(資料庫連線& cn, const QString& 年月);

// The postings of the vouchers the run deletes are carried over, so that
// the trial balance, the ledgers and the balance sheet of every month after
// the cut-off read as they did: each account's debit and credit sums (not
// only their difference, which the trial balance's opening pair would lose)
// on an opening voucher, referenced 期初傳票參考 and stored approved. The
// postings before 1 January of the cut-off's year go on one dated the last
// day of the year before it, the rest on one dated the cut-off month's last
// day: the ledgers open the profit-and-loss accounts from 1 January, so a
// year's revenue and expenses must stay within their year. The vouchers of
// the sales and purchase slips, receipts and payments the run keeps stay
// with them, as do the cheque cashing lines' (a later change or delete of
// the record replaces or removes exactly its own voucher), and are not
// carried.
inline const QString 期初傳票參考 = QStringLiteral("期初");
// The dates of those vouchers for Y: none, one or both.
QStringList 期初傳票日期(資料庫連線& cn, const QString& 年月);

// The first question: "確定刪除y年m月之前的所有歷史資料?" (numbers without
// leading zeros) with the documents counted, and the open ones when any,
// and the opening vouchers the run writes.
QString 歷史刪除第一問(const QString& 年月, const 歷史刪除筆數& 筆數);
// The second question: "您是否確定要刪除y年m月之前的所有歷史資料?".
QString 歷史刪除第二問(const QString& 年月);

// Deletes the rows of t.表頭 whose date is not blank and at most 截止, then
// the lines of t.明細表 left without a header; passes over a missing table.
// Sales and purchase slips that a kept receipt or payment writes off or
// whose automatic voucher the run keeps stay, so does a quotation a kept
// slip was made from (its 報價單號), so does a receipt or payment whose
// batch cashing voucher ("收兌", "付兌") is dated after the cut-off, and so
// does every receipt or payment with a line naming a kept slip, so
// that no kept write-off line names a slip that is gone (a late slip of
// the same day takes its number again) and no kept slip loses a line that
// paid it.
void 刪除單據與明細(資料庫連線& cn, const 歷史單據表& t, const QString& 截止);

// "[computer] yyyy/MM/dd  HH:mm:ss" at the clock's time.
QString 維護時間文字();
// 維護時間文字() + "  (Y)".
QString 刪除時間文字(const QString& 年月);

// Slips and invoices go by different dates (異動日期, 建檔日期), so an
// invoice made after the cut-off outlives its slip. Its 銷貨單號 is emptied,
// as the sales entry's own delete does: a late slip dated in the deleted
// month takes the number again, and a kept link would name it as already
// invoiced by another customer's invoice. Every link to a slip of the run
// that no stored slip still answers to goes, void invoices' too. Keyed by
// the run's own slips: 已刪單號 are the trimmed numbers of the slips it
// deletes (待刪銷貨單號, read before they go, 截止 the slips' cut-off); each
// is looked up in the invoices' and the slips' number index, a padded number
// (blanks before or after) found as well.
QStringList 待刪銷貨單號(資料庫連線& cn, const QString& 截止);
void 斷開已刪銷貨發票(資料庫連線& cn, const QStringList& 已刪單號);
// Its statement for one number (the number bound to every ?), for plan checks.
QString 斷開已刪銷貨發票語句();

// A quotation the run keeps may name, as the slip made from it (銷貨單號,
// 進貨單號), a slip of an earlier date that the run deletes: the link goes
// over to the newest kept slip made from the quotation, or is emptied, as
// the slip services' own delete does, so that no late slip that takes the
// number again is shown as made from it.
void 改連已刪轉單報價(資料庫連線& cn);

// The deletion run on cn (the caller holds the transaction); a 年月 that is
// no year-month of five digits is refused (std::runtime_error "「年月」日期
// 輸入錯誤!") before anything is deleted. Writes
// 公司基本資料.歷史資料刪除 ("yyyy/MM/dd HH:mm:ss") and 系統資料.刪除時間;
// returns the timestamp for the maintenance form's label. The kept
// invoices of deleted slips lose their link (斷開已刪銷貨發票), the kept
// quotations theirs (改連已刪轉單報價).
QString 刪除歷史資料(資料庫連線& cn, const QString& 年月);

// The maintenance timestamps: each non-empty text, trimmed, into its column
// of the first row of 系統資料 (a row is added when there is none).
void 儲存維護時間(資料庫連線& cn, const QString& 備份時間, const QString& 重整時間,
                  const QString& 刪除時間);

}  // namespace 維護
