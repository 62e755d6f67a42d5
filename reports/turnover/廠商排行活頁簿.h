#pragma once
// The vendor tables of the turnover ranking workbooks, over the purchase
// lines (no sample or salesperson condition): 表四 the vendors ranked by
// purchases (A–E, the dense rank, none in code order, the vendors counted),
// 表五 the vendors by product (A–G, the vendor's short name on its first
// line, also past a page break, the quantities bought, returned and net
// from the statement's own sums, the purchases, and the totals). Both read
// the purchase vendor ranking's criteria from the session.

#include "reports/salesrank/排行工作表.h"

class 資料庫連線;
class Excel活頁簿;
struct 工作階段;

// Throws 資料庫錯誤; nothing written when no row.
排行活頁簿結果 轉出表四(資料庫連線& cn, const 工作階段& s, Excel活頁簿& 簿);
排行活頁簿結果 轉出表五(資料庫連線& cn, const 工作階段& s, Excel活頁簿& 簿);
