/*
 * Binds the shared search list to its payment side; the definition is built once, on the first
 * call.
 */
#include "receivables/付款查詢.h"

#include "receivables/收付款查詢.h"

namespace 付款查詢 {

const 單據查詢定義& 定義() {
    static const 單據查詢定義 d = 收付款查詢::定義(收付款查詢::邊之(收付款查詢::側::付款));
    return d;
}

void 加入篩選(查詢條件& w, bool 未兌現, bool 已兌現, bool 未銷清) {
    收付款查詢::加入篩選(收付款查詢::邊之(收付款查詢::側::付款), w, 未兌現, 已兌現, 未銷清);
}

QString 排序子句() { return 收付款查詢::排序子句(收付款查詢::邊之(收付款查詢::側::付款)); }

}  // namespace 付款查詢
