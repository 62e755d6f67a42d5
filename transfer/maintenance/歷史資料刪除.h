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
#include <QStringList>
#include <functional>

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

// What a run for Y would delete: the documents; and among the sales and
// purchase slips its dates would delete, those it keeps: still owing
// (尚有帳款: 未收金額 or 未付金額 not 0), their voucher dated after the
// cut-off (傳票保留; a purchase's is dated by its 帳款確認), or written off
// by a receipt or payment the run keeps (沖帳保留); and the receipts and
// payments it keeps for their cheques (票據保留: not cashed yet, or named
// by a cheque cashing line). 期初傳票: the dates of the opening vouchers the
// run writes (期初傳票日期).
struct 歷史刪除筆數 {
    int 單據 = 0;
    int 尚有帳款 = 0;
    int 沖帳保留 = 0;
    int 傳票保留 = 0;
    int 票據保留 = 0;
    QStringList 期初傳票;
};

// What a run for Y keeps of the documents its dates would delete, built once
// into temporary tables of cn (dropped when the object goes) and read by
// every statement of the count and of the run:
// - a receipt or payment dated after the cut-off, not dated, with a cheque
//   not cashed yet (an amount and no cashing date or no 已兌現 'Y'), with a
//   cheque a cashing line names (the cashing slips are never deleted), or
//   whose batch cashing voucher ("收兌", "付兌") is dated after the cut-off;
// - a sales or purchase slip dated after the cut-off, not dated, still
//   owing, or whose automatic voucher is dated after the cut-off;
// - over and over: every receipt or payment with a line (under its header)
//   naming a kept slip, and every slip a line of a kept receipt or payment
//   names. So no kept write-off line names a slip that is gone (a late slip
//   of the same day takes its number again), no kept slip loses a line that
//   paid it, and every cheque in play keeps the receipt it came on;
// - the automatic vouchers of what is kept (and of every cheque cashing
//   line), and every voucher with a posting on no account, which no opening
//   voucher could carry.
// 進度 is told after each step that builds them (步數 in all). While the
// object lives the handle's page caches are larger (the run deletes half a
// big file's rows from tables with several indexes each), then as they were.
class 歷史留存集 {
  public:
    static constexpr int 步數 = 4;
    歷史留存集(資料庫連線& cn, const QString& 年月, const std::function<void()>& 進度 = {});
    // The same to a day (yyyMMdd) for a run that deletes vouchers alone and
    // carries nothing (the database clearing): a voucher on no account goes
    // by its date as the others.
    struct 至日 {
        QString 日期;
    };
    歷史留存集(資料庫連線& cn, const 至日& 截止日);
    ~歷史留存集();
    歷史留存集(const 歷史留存集&) = delete;
    歷史留存集& operator=(const 歷史留存集&) = delete;

    const QString& 年月() const { return 年月_; }
    // The cut-off t's date column is compared with.
    QString 截止(const 歷史單據表& t) const;
    // The rows of t's header table that the run deletes, as a condition
    // whose every ? is 截止(t).
    QString 刪除條件(const 歷史單據表& t) const;

  private:
    void 建立(const std::function<void()>& 進度);
    資料庫連線& cn_;
    QString 年月_, 截止_;
    bool 結轉_ = true;
    qint64 原快取_ = 0, 原暫存快取_ = 0;
};

// Deletes the rows of t.表頭 that a run to the day 截止 (yyyMMdd; the
// invoices' yyy-MM-dd) deletes, then the lines of t.明細表 left without a
// header; passes over a missing table. 集 the kept sets of the run, or, in
// the second form, of a run that carries nothing to that day.
void 刪除單據與明細(資料庫連線& cn, const 歷史留存集& 集, const 歷史單據表& t);
void 刪除單據與明細(資料庫連線& cn, const 歷史單據表& t, const QString& 截止);

歷史刪除筆數 計算歷史刪除筆數(資料庫連線& cn, const QString& 年月);
// The count on sets already built (the form asks twice on one build).
歷史刪除筆數 計算歷史刪除筆數(資料庫連線& cn, const 歷史留存集& 集);

// The postings of the vouchers the run deletes are carried over, so that
// every statement of every month after the cut-off reads as it did: each
// account's debit and credit sums per name its lines give it (the trial
// balance's opening pair would lose a difference alone, the profit and loss
// statement lists a revenue or cost account once per name) on an opening
// voucher, referenced 期初傳票參考 and stored approved, every line naming
// its account on each side it fills. The postings before 1 January of the
// cut-off's year go on one dated the last day of the year before it, the
// rest on one dated the cut-off month's last day: the ledgers open the
// profit-and-loss accounts from 1 January, so a year's revenue and expenses
// must stay within their year. The vouchers of what the run keeps stay with
// it (a later change or delete of the record replaces or removes exactly its
// own voucher) and are not carried.
inline const QString 期初傳票參考 = QStringLiteral("期初");
// The dates of those vouchers for Y: none, one or both.
QStringList 期初傳票日期(資料庫連線& cn, const QString& 年月);
QStringList 期初傳票日期(資料庫連線& cn, const 歷史留存集& 集);

// The first question: "確定刪除y年m月之前的所有歷史資料?" (numbers without
// leading zeros) with the documents counted, what is kept and why, and the
// opening vouchers the run writes.
QString 歷史刪除第一問(const QString& 年月, const 歷史刪除筆數& 筆數);
// The second question: "您是否確定要刪除y年m月之前的所有歷史資料?".
QString 歷史刪除第二問(const QString& 年月);

// "[computer] yyyy/MM/dd  HH:mm:ss" at the clock's time.
QString 維護時間文字();
// 維護時間文字() + "  (Y)".
QString 刪除時間文字(const QString& 年月);

// The purge of t's lines left without their header (the run's, and any an
// older file left), for plan checks: the lines read through their key's
// index alone, each key looked up in the header's.
QString 明細清除語句(const 歷史單據表& t);

// Slips and invoices go by different dates (異動日期, 建檔日期), so an
// invoice made after the cut-off outlives its slip. Its 銷貨單號 is emptied,
// as the sales entry's own delete does: a late slip dated in the deleted
// month takes the number again, and a kept link would name it as already
// invoiced by another customer's invoice. Every link to a slip of the run
// that no stored slip still answers to goes, void invoices' too. Keyed by
// the run's own slips: 已刪單號 are the trimmed numbers of the slips it
// deletes that an invoice names (待刪銷貨單號, read before they go); each
// is looked up in the invoices' and the slips' number index, a padded number
// (blanks before or after) found as well.
QStringList 待刪銷貨單號(資料庫連線& cn, const 歷史留存集& 集);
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
// 輸入錯誤!") before anything is deleted. Builds the kept sets
// (歷史留存集), deletes, carries the vouchers' postings, writes
// 公司基本資料.歷史資料刪除 ("yyyy/MM/dd HH:mm:ss") and 系統資料.刪除時間;
// returns the timestamp for the maintenance form's label. The kept
// invoices of deleted slips lose their link (斷開已刪銷貨發票), the kept
// quotations theirs (改連已刪轉單報價). 進度 is told 0 of 刪除步數 first,
// then each step done, last 刪除步數 of 刪除步數.
using 刪除進度 = std::function<void(int 已完成, int 總數)>;
int 刪除步數();
QString 刪除歷史資料(資料庫連線& cn, const QString& 年月, const 刪除進度& 進度 = {});

// The maintenance timestamps: each non-empty text, trimmed, into its column
// of the first row of 系統資料 (a row is added when there is none).
void 儲存維護時間(資料庫連線& cn, const QString& 備份時間, const QString& 重整時間,
                  const QString& 刪除時間);

}  // namespace 維護
