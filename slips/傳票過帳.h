#pragma once
// The automatic transfer voucher of a slip: found, deleted and written by the
// slip's document reference (its kind followed by its number), on the
// caller's connection inside its transaction.

#include <QString>
#include <QVector>
#include <optional>

class 資料庫連線;

// One voucher line; a side left empty gets no value at all.
struct 傳票分錄 {
    QString 借方代號, 借方科目, 借方金額, 借方單號, 說明;
    QString 貸方代號, 貸方科目, 貸方金額, 貸方單號, 貸方說明;
};

namespace 傳票過帳 {

// The trimmed ID of the voucher of the reference, "" when none.
QString 讀取ID(資料庫連線& cn, const QString& 參考);
// Deletes the vouchers of the reference with their lines, by the vouchers'
// IDs.
void 刪除(資料庫連線& cn, const QString& 參考);
// Writes a header and its lines numbered from 1, every amount rounded to
// the places the books keep. An ID already taken throws 單據失敗 with
// 重複訊息(ID); a side that carries an amount without an account, or names
// an account the chart does not hold, throws 單據失敗 with 科目訊息, one on
// 本期損益科目 with 本期損益訊息, and nothing of the voucher is written.
void 寫入(資料庫連線& cn, const QString& ID, const QString& 日期, const QString& 參考,
          const QVector<傳票分錄>& 分錄);
// The same write without the account checks: lines that carry stored
// postings over (the history deletion's opening) keep the accounts the
// postings had, whatever the chart holds now.
void 寫入原帳(資料庫連線& cn, const QString& ID, const QString& 日期, const QString& 參考,
              const QVector<傳票分錄>& 分錄);
QString 重複訊息(const QString& ID);
// An amount as the voucher stores it: the plain text of the number.
QString 金額文字(double 金額);

// The places the books keep: a voucher line's amount is rounded once to
// them (四捨五入) when it is written, so the lines' sums compare exactly and
// the monthly totals, kept in ten-thousandths, equal the lines.
inline constexpr int 帳冊位數 = 4;
double 入帳金額(double 金額);
// The text of an amount as a voucher line stores it: its value rounded to
// 帳冊位數 places, in plain digits.
QString 入帳文字(const QString& 金額);
// The value of an amount text rounded as it is stored, in ten-thousandths.
qint64 萬分(const QString& 金額);

// Whether the chart of accounts holds the code (trimmed).
bool 科目存在(資料庫連線& cn, const QString& 代號);
// The first side of the lines that posts on no account of the chart: an
// amount other than 0 on a side whose code is empty (trimmed), or a code
// the chart does not hold. 序 counts the lines from 1.
struct 科目缺漏 {
    int 序 = 0;
    bool 借方 = true;
    QString 代號;  // trimmed; empty: no account given
};
std::optional<科目缺漏> 查核科目(資料庫連線& cn, const QVector<傳票分錄>& 分錄);
QString 科目訊息(const QString& ID, const 科目缺漏& 缺);

// 3213 "本期損益" is the profit the statements work out from the postings of
// the period; a line on it would be left out of the trial balance and
// folded into the balance sheet's profit line, so no voucher posts on it.
inline const QString 本期損益科目 = QStringLiteral("3213");
bool 是本期損益(const QString& 代號);  // trimmed
// The first side of the lines that names 本期損益科目 (序 from 1).
std::optional<科目缺漏> 查核本期損益(const QVector<傳票分錄>& 分錄);
QString 本期損益訊息(const QString& ID, const 科目缺漏& 缺);

}  // namespace 傳票過帳
