#pragma once
// The turnover ranking workbooks of the Excel window, a table by g列印選項:
// 1 customers ranked (A–E), 2 customers by product (A–G), 3 customers by
// salesperson (A–H), each with its caption, proposed file and message
// name. Another ranking joins the table with 註冊營業額排行活頁簿 from its
// own file; an option without an entry writes nothing.
//
// Tables 2 and 3 name the customer on its first line only, show the sold,
// returned and net quantities (數字格式化) and the turnover, and close with
// the quantity and turnover totals; the quantities come with the
// statement's own lines, so sold + returned = net.

#include <QString>
#include <functional>

#include "reports/salesrank/排行工作表.h"
#include "reports/turnover/營業額排行陳述.h"

class 資料庫連線;
class Excel活頁簿;
struct 工作階段;

struct 營業額排行活頁簿 {
    QString 說明;  // lbl名稱
    QString 檔名;  // the proposed file's stem
    QString 名稱;  // "表一": "表一轉Excel成功" / "表一轉Excel錯誤"
    // Runs the table's statement from the session's criteria and fills the
    // first sheet (nothing when no row). Throws 資料庫錯誤.
    std::function<排行活頁簿結果(資料庫連線&, const 工作階段&, Excel活頁簿&)> 寫入;
};

// The entry of an option, or nullptr.
const 營業額排行活頁簿* 營業額排行活頁簿之(int 選項);
void 註冊營業額排行活頁簿(int 選項, 營業額排行活頁簿 簿);

// The three customer tables, for a caller with its criteria at hand.
排行活頁簿結果 填入營業額排行活頁簿(資料庫連線& cn, 營業額排行表 表, const 營業額排行條件& c,
                                   const QString& 公司名稱, Excel活頁簿& 簿);
