#pragma once
// The product ranking workbooks of the Excel window, a table by g列印選項:
// 1 products by sales, 2 products by customer, 3 products by salesperson
// (over the sales lines), 4 products by purchases, 5 products by vendor
// (over the purchase lines), each with its caption, proposed file and
// message name. Every writer runs its ranking's statement from the
// session's criteria and lays the rows out on 41-row pages.
//
// Tables 1 and 4 list a product a line with its quantities sold (bought),
// returned and net, its amount and dense rank (none in code order) and
// count the lines. Tables 2, 3 and 5 name a product (code and name) on its
// first line only, also over a page break, and count the products; a
// product is its code and name together, so a second name under one code
// is a product of its own. The quantities come with the statement's own
// sums, so sold + returned = net on every line and in the totals.

#include <QString>
#include <functional>

#include "reports/productrank/產品排行陳述.h"
#include "reports/salesrank/排行工作表.h"

class 資料庫連線;
class Excel活頁簿;
struct 工作階段;

struct 產品排行活頁簿 {
    QString 說明;  // lbl名稱
    QString 檔名;  // the proposed file's stem
    QString 名稱;  // "表一": "表一轉Excel成功" / "表一轉Excel錯誤"
    // Runs the table's statement from the session's criteria and the
    // product name handed over, and fills the first sheet (nothing when no
    // row). Throws 資料庫錯誤.
    std::function<排行活頁簿結果(資料庫連線&, const 工作階段&, const QString& 產品名稱, Excel活頁簿&)>
        寫入;
};

// The entry of an option 1–5, or nullptr.
const 產品排行活頁簿* 產品排行活頁簿之(int 選項);
