#pragma once
// The sales detail workbooks: one writer per window and mode, each a
// declaration of columns over the paged sheet. A writer runs the statement
// of the criteria itself, reads the rows once and lays them out; it counts
// lines or slips (by customer: customers), adds a slip's figures once, and
// writes the signed figures of a line (應收數量, 應收小計) so that totals
// agree with the printed lists; null figures count 0.
//
//   活頁簿結果 r = 寫入銷貨明細活頁簿(cn, 銷貨活頁簿::依日期表一, c, 公司, 路徑);

#include <QString>

#include "reports/salesdetail/銷貨明細條件.h"

class 資料庫連線;
class Excel活頁簿;

enum class 銷貨活頁簿 {
    依日期表一,  // lines by date, A–K, 41 rows a page
    依日期表二,  // slips by date, A–J
    依業務表一,  // lines by salesperson, A–M, 28 rows, landscape
    依業務表二,  // slips by salesperson, A–L
    依客戶表一,  // lines by customer, A–M (F:G merged), 28 rows, landscape
    依客戶表二,  // slips by customer without cost, A–J
    依客戶表三,  // slips by customer with cost, A–L
};

// The workbook a window writes for its mode: 表一 for lines, 表二 for slips
// (by customer: 表三 when costs are shown and not declined, else 表二).
銷貨活頁簿 選擇銷貨活頁簿(銷貨明細依 依, const 銷貨明細條件& c, bool 不印成本 = false);
// "表一", "表二", "表三": the name in the window's message titles.
QString 活頁簿名稱(銷貨活頁簿 種類);
// The statement the workbook reads.
報表陳述 活頁簿陳述(銷貨活頁簿 種類, const 銷貨明細條件& c);

struct 活頁簿結果 {
    bool 有資料 = false;
    int 筆數 = 0;  // lines, slips or customers counted on the totals row
};

// Fills the workbook's first sheet with the rows of the statement (nothing
// when there is none). Throws 資料庫錯誤.
活頁簿結果 填入銷貨明細活頁簿(資料庫連線& cn, 銷貨活頁簿 種類, const 銷貨明細條件& c,
                               const QString& 公司名稱, Excel活頁簿& 簿);
