#pragma once
// The monthly totals of the postings (the table 科目月計: per account and
// month yyyMM, the debit and credit sums in ten-thousandths and the number
// of postings), kept by the voucher tables' triggers in the transaction of
// every write, and what the books read in place of the voucher lines of
// whole months.
//
// A reader takes the postings of a statement from 期前分錄 or 區間分錄: the
// month rows stand for the lines of their months wherever every date the
// statement compares lies past those months, and the lines themselves are
// read for the rest. The figures are those of the lines themselves, each
// posting counted in ten-thousandths of a unit.
//
//   const auto s = 科目月計::期前分錄({起日, 年初}, "<=", 迄日);
//   cn.查詢("SELECT b.會計科目, sum(b.借方金額) / 10000.0 FROM " + s.sql + " b GROUP BY 1",
//   s.參數);

#include <QString>
#include <QStringList>
#include <QVariantList>

class 資料庫連線;

namespace 科目月計 {

struct 來源 {
    QString sql;  // a parenthesised derived table, to be given an alias
    QVariantList 參數;
};

// The month (the first five characters) of a date, as the table keys it.
QString 月份(const QString& 日期);

// The postings up to 上限 (compared by 比較, "<" or "<="), as rows
// (日期, 會計科目, 借方金額, 貸方金額, 筆數) with the amounts in
// ten-thousandths and 筆數 the postings a row stands for:
// the month rows before the earliest month of 界 (dated by their month,
// which compares below every date of 界 as each of their lines does), then
// the lines from that month on, read through the date indexes as one range.
// A statement over it may compare 日期 with any date not before the
// earliest of 界 and get what the lines would give.
來源 期前分錄(const QStringList& 界, const QString& 比較, const QString& 上限);

// The postings dated 起日..迄日 (both included), as rows (會計科目,
// 借方金額, 貸方金額, 筆數) with the amounts in ten-thousandths, to be
// summed per account: the month rows of the months the range touches, less
// the lines of its first month before 起日 and of its last month after
// 迄日; an account has postings in the range when its 筆數 add up to more
// than 0. Empty (no rows) when 起日 lies past 迄日.
來源 區間分錄(const QString& 起日, const QString& 迄日);

// The condition that a stored code column 欄 ("d.借方代號") trims to the
// account 科目 (an SQL expression: "?" or a column), sought through the
// column's index: the code itself, one that begins with a blank, or the
// code followed by blanks (older and converted files hold such codes). With
// "?" the account is bound four times.
QString 代號相符(const QString& 欄, const QString& 科目);

// Refills 科目月計 and its split by the lines' account names 科目名稱月計
// from the voucher lines (the views 科目月計_重算 and 科目名稱月計_重算, what
// the rows must equal) in one transaction; throws 資料庫錯誤 after rolling
// back.
void 重建(資料庫連線& cn);

}  // namespace 科目月計

// The maintenance step: 科目月計::重建.
void 重建科目月計(資料庫連線& cn);
