#pragma once
// The receipt search list (收付款查詢's receipt side): found by number,
// customer, billing month, cheque, due date or sales slip. No widgets.

#include <QString>

#include "platform/records/單據查詢定義.h"

class 查詢條件;

namespace 收款查詢 {

// The kinds, the columns (銷帳單號, 日期, 客戶, 請款月, 票面銀行, 支票號碼,
// 到期日, 支票金額, 現金, 收款未銷, 匯, 兌 and the key H銷帳單號) and the
// default range: the first day of the month 60 days ago to the last day of
// this month.
const 單據查詢定義& 定義();
// The filters: 未兌現 a cheque not cashed yet, 已兌現 a cashed one, 未銷清 an
// unallocated rest.
void 加入篩選(查詢條件& w, bool 未兌現, bool 已兌現, bool 未銷清);
QString 排序子句();

}  // namespace 收款查詢
