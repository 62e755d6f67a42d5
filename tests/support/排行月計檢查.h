#pragma once
// What must hold of the sales rankings' kept sums in a firm's file: every
// row of the month tables (銷貨排行月計_*), of the product's year table and
// of its history's table (銷貨排行總計_產品) is the sum (in ten-thousandths, each line rounded to
// four decimals) and the number of the sales lines of its group, month, year or the whole history,
// slip kind (the one the slip counts under: its stored kind when that tells
// itself, else 銷貨 or 退貨 by the rule of data/銷貨單別.h) and sample mark, and every such group with lines has its row. Summed here from the
// lines and slips themselves, not through the rebuild's views, so a wrong view is caught too.

#include <QString>
#include <QStringList>

namespace 排行月計檢查 {

// Every violation as one line of text naming the table and the group; empty
// when the sums equal the lines.
QStringList 檢查(const QString& 連線字串);

}  // namespace 排行月計檢查
