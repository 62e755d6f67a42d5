#pragma once
// What the invoice list layouts share in their columns: a column's
// underlined caption in the heading over its field in the detail line, a
// report-wide sum under a column, and the count "合　　計：" n "件" at the
// left of the closing footer.

#include "platform/reporting/報表版面.h"

struct 清單欄 {
    const char* 標題;
    const char* 欄名;  // the print array's column; the field is "txt" + 欄名
    int 左, 寬;
    水平對齊 對齊;
    const char* 格式;  // nullptr: as text
};

// The caption at 標題上 (underlined at 線上) in 首 and the field in 明細.
報表欄位* 加入清單欄(報表區段* 首, 報表區段* 明細, const 清單欄& 欄, int 標題上, int 線上);
// "txt" + 欄 + "1": the sum of the column over the whole report, "#,##0".
報表欄位* 加入合計欄(報表區段* 尾, const QString& 欄, int 左, int 寬, int 高);
// The count's field txt筆數 between "合　　計：" and "件".
報表欄位* 加入件數(報表區段* 尾, int 高);
