#pragma once
// The receipt search list (收付款查詢's receipt side): found by number,
// customer, billing month, cheque, due date or sales slip. No widgets.

#include "receivables/收付款查詢.h"

namespace 收款查詢 {

// The kinds, the columns (銷帳單號, 日期, 客戶, 請款月, 票面銀行, 支票號碼,
// 到期日, 支票金額, 現金, 收款未銷, 匯, 兌 and the key H銷帳單號) and the
// default range: the first day of the month 60 days ago to the last day of
// this month. The filters: 未兌現 a cheque not cashed yet, 已兌現 a cashed
// one, 未銷清 an unallocated rest.
inline constexpr auto& 定義 = 收付款查詢::側定義<收付款查詢::側::收款>;
inline constexpr auto& 加入篩選 = 收付款查詢::側篩選<收付款查詢::側::收款>;
inline constexpr auto& 排序子句 = 收付款查詢::側排序<收付款查詢::側::收款>;

}  // namespace 收款查詢
