#pragma once
// What must hold of the monthly totals in a firm's file: every row of
// 科目月計 is the debit and credit sum (in ten-thousandths, each posting
// rounded to four decimals) and the number of the postings of 科目餘額表 of
// its account and month, and every account and month with postings has its
// row; the same of 科目名稱月計 per account, name (trimmed) and month.
// Summed here from the postings themselves, not through the rebuild's
// view, so a wrong view is caught too.

#include <QString>
#include <QStringList>

namespace 科目月計檢查 {

// Every violation as one line of text naming the account and month; empty
// when the totals equal the voucher lines.
QStringList 檢查(const QString& 連線字串);

}  // namespace 科目月計檢查
