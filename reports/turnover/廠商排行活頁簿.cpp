/*
 * Turns the session's print parameters into purchase criteria and exports the vendor ranking or
 * the vendor and product ranking. Both step the cursor to its first row before calling a writer,
 * so an empty result leaves the workbook untouched.
 */
#include "reports/turnover/廠商排行活頁簿.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "reports/common/彙總陳述.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/common/分頁工作表.h"
#include "reports/purchase/進貨報表條件.h"

namespace {

// The vendor ranking's criteria as its dialog hands them over.
進貨報表條件 廠商排行條件(const 工作階段& s, bool 依產品) {
    進貨報表條件 c;
    讀取列印參數(s, {{5, &c.起日}, {6, &c.末日}, {1, &c.起廠商}, {2, &c.末廠商}});
    // Any value other than 2 becomes 1, the ranked order.
    c.排序方式 = s.g排序方式 == 2 ? 2 : 1;
    c.列印選項 = 依產品 ? 5 : 4;
    return c;
}

}  // namespace

排行活頁簿結果 轉出表四(資料庫連線& cn, const 工作階段& s, Excel活頁簿& 簿) {
    const 進貨報表條件 c = 廠商排行條件(s, false);
    彙總游標 q(cn, 廠商排行陳述(c));
    if (!q.下一筆()) return {};
    return 寫入對象金額排行(簿.工作表(), q, 廠商排行工作表(), c.起日, c.末日, s.g公司名稱,
                            c.排序方式 == 1);
}

排行活頁簿結果 轉出表五(資料庫連線& cn, const 工作階段& s, Excel活頁簿& 簿) {
    const 進貨報表條件 c = 廠商排行條件(s, true);
    彙總游標 q(cn, 廠商排行陳述(c));
    if (!q.下一筆()) return {};
    return 寫入對象產品排行(簿.工作表(), q, 廠商排行工作表(), c.起日, c.末日, s.g公司名稱);
}
