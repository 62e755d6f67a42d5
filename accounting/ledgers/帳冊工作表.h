#pragma once
// The work tables of the trial balance and of the subsidiary and general
// ledgers, filled before each print and read through their views (試算表,
// 科目餘額表A, 總分類帳). Rows belong to a session (工作階段): a fill
// replaces only its own session's rows.
//
// A fill reads its sums with one grouped statement over the postings (the
// monthly totals of 科目月計 for the months before the first date that
// matters, the lines of 科目餘額表 from there on; no write lock held while
// it reads), then replaces the session's rows in one
// short transaction. A failure throws 資料庫錯誤 after rolling back, so the
// session keeps its previous rows and the caller prints nothing.
//
//   帳冊工作表::填試算表(cn, 階段, "1130301", "1130331");
//   const auto rs = cn.查詢(帳冊工作表::試算表查詢(), 帳冊工作表::試算表參數(階段, "", 末科目));

#include <QPair>
#include <QString>
#include <QVariantList>

class 資料庫連線;

namespace 帳冊工作表 {

// The bounds an empty last box stands for.
inline const QString 末日期 = QStringLiteral("9999999");
inline const QString 末科目 = QStringLiteral("zzzzzzzzzz");

// Whether an account opens with its whole history (balance-sheet codes
// beginning 1, 2 or 3) rather than from 1 January of the first date's year.
bool 全期科目(const QString& 會計科目);

// The trial balance: per account, its debit and credit sums over all
// history before 起日 (the opening pair) and within 起日..迄日 (the period
// pair). Dates compare as text; an empty 起日 opens nothing.
void 填試算表(資料庫連線& cn, const QString& 階段, const QString& 起日, const QString& 迄日);

// The subsidiary ledger: a row for every account posted up to 迄日, its
// 期初餘額 the balance on its normal side ("借方" in the chart is
// debit-normal, anything else or no chart row credit-normal) of the lines
// before 起日: balance-sheet accounts all history, the others from
// 1 January of 起日's year. An account with nothing opening it gets 0.
void 填明細分類帳(資料庫連線& cn, const QString& 階段, const QString& 起日, const QString& 迄日);

// The general ledger: a row for every account with lines opening it (as the
// subsidiary ledger) or within 起日..迄日: 期初餘額 on its normal side and
// the period's debit and credit sums.
void 填總分類帳(資料庫連線& cn, const QString& 階段, const QString& 起日, const QString& 迄日);

// The grouped read behind each fill above, with its values (what a fill
// waits for before it writes).
QPair<QString, QVariantList> 試算表讀取(const QString& 起日, const QString& 迄日);
QPair<QString, QVariantList> 明細分類帳讀取(const QString& 起日, const QString& 迄日);
QPair<QString, QVariantList> 總分類帳讀取(const QString& 起日, const QString& 迄日);

// What the trial balance prints, with its parameters: the session's
// accounts in 起科目..迄科目, never 3213, some amount not 0; by code.
QString 試算表查詢();
QVariantList 試算表參數(const QString& 階段, const QString& 起科目, const QString& 迄科目);

// The general journal's lines: every posting of 日記帳 dated 起日..迄日,
// with 類別1 (the kind's last two characters, 現收, 現支, 轉帳) and key值
// (the trimmed number followed by the trimmed kind: one voucher); by date,
// number, kind, line and side.
QString 普通日記帳查詢();
QVariantList 普通日記帳參數(const QString& 起日, const QString& 迄日);

// The subsidiary ledger's lines: the session's postings of the account and
// date ranges, a code neither empty nor missing, some amount not 0, with the
// chart's 借貸; by account, date, number, kind, line and side. As one
// statement it sorts every line of the range before its first row; the
// ledger is printed from the two below, which read the same rows.
QString 明細分類帳查詢();
QVariantList 明細分類帳參數(const QString& 階段, const QString& 起科目, const QString& 迄科目,
                            const QString& 起日, const QString& 迄日);

// The same rows an account at a time, in the same order (a preview shows
// the first accounts without sorting the year's lines): the session's
// accounts in 起科目..迄科目 with a code, each with its 期初餘額 and the
// chart's 借貸, by code (明細分類帳科目查詢); and one of them, its postings
// in the dates with some amount not 0, carrying the two, by date, number,
// kind, line and side (明細分類帳科目分錄查詢, the values from 明細分類帳分錄參數
// of that account's row).
QString 明細分類帳科目查詢();
QString 明細分類帳科目分錄查詢();
QVariantList 明細分類帳分錄參數(const QVariantList& 科目列, const QString& 起日, const QString& 迄日);

// The general ledger's rows: the session's accounts in the range with a code.
QString 總分類帳查詢();
QVariantList 總分類帳參數(const QString& 階段, const QString& 起科目, const QString& 迄科目);

// Whether a selection above yields a row (the print's existence check).
bool 有資料(資料庫連線& cn, const QString& 查詢, const QVariantList& 參數);

}  // namespace 帳冊工作表
