#pragma once
// The cashing slips' query list and cashing list printout, no widgets: the
// five kinds of the query (cashing date, bank, party, cheque number, due
// date) over the slips' lines with their three orders, and the printout's
// rows from its criteria.
//
//   auto d = 兌現查詢::定義(s);   // the form adds its date defaults
//   auto 語法 = 兌現查詢::列印語法(s, {.單號起 = "1150301001"});

#include <QString>

#include "cheques/票據兌現.h"
#include "platform/records/單據查詢定義.h"
#include "platform/records/記錄定義.h"

namespace 兌現查詢 {

單據查詢定義 定義(const 票據兌現設定& s);
// 0 cashing date, 1 due date (both newest first), 2 bank; then number and 序.
QString 排序子句(const 票據兌現設定& s, int 排序);

// The printout's criteria as typed (trimmed inside): an empty last number
// has no bound (ten "z"), an empty last date "9999999"; an empty bank adds
// no condition, a bank text is looked for anywhere in the name, taken
// literally.
struct 列印條件 {
    QString 單號起, 單號迄, 銀行, 兌現日起, 兌現日迄;
    列印條件 正規化() const;
};
// The lines of the side's list view within the criteria, by number and 序.
語法 列印語法(const 票據兌現設定& s, const 列印條件& c);
// The layout of the side: rpt票據兌現明細_應付 or rpt票據兌現明細.
QString 版面名稱(const 票據兌現設定& s);

}  // namespace 兌現查詢
