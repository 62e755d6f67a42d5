#pragma once
// The payment search list (收付款查詢's payment side): found by number,
// vendor, payment month, cheque, due date or purchase slip. No widgets.

#include <QString>

#include "platform/records/單據查詢定義.h"

class 查詢條件;

namespace 付款查詢 {

// The kinds, the columns (付款單號, 日期, 廠商, 付款月, 支票號碼, 到期日,
// 支票金額, 現金, 付款未銷, 匯, 兌 and the key H付款單號) and the default
// range of the receipts' list.
const 單據查詢定義& 定義();
// The filters: 未兌現 not cashed, 已兌現 cashed, 未銷清 an unallocated rest.
void 加入篩選(查詢條件& w, bool 未兌現, bool 已兌現, bool 未銷清);
QString 排序子句();

}  // namespace 付款查詢
