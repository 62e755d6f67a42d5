#pragma once
// The payment search list (收付款查詢's payment side): found by number,
// vendor, payment month, cheque, due date or purchase slip. No widgets.

#include "receivables/收付款查詢.h"

namespace 付款查詢 {

// The kinds, the columns (付款單號, 日期, 廠商, 付款月, 支票號碼, 到期日,
// 支票金額, 現金, 付款未銷, 匯, 兌 and the key H付款單號) and the default
// range of the receipts' list. The filters: 未兌現 not cashed, 已兌現
// cashed, 未銷清 an unallocated rest.
inline constexpr auto& 定義 = 收付款查詢::側定義<收付款查詢::側::付款>;
inline constexpr auto& 加入篩選 = 收付款查詢::側篩選<收付款查詢::側::付款>;
inline constexpr auto& 排序子句 = 收付款查詢::側排序<收付款查詢::側::付款>;

}  // namespace 付款查詢
