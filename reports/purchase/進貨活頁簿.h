#pragma once
// The purchase detail and outstanding workbooks: each writer runs the
// report's statement itself, reads the rows forward once and lays them out
// on the paged sheet (41 rows a page, 5 heading rows, A4). The detail
// sheet adds a slip's 合計, 稅額 and 總計 once and counts slips (by date)
// or vendors (by vendor); the outstanding sheet counts lines.
//
//   Excel活頁簿 簿;
//   if (填入進貨明細活頁簿(cn, 條件, 公司名稱, 簿).有資料) 簿.儲存(路徑);

#include <QString>

#include "reports/purchase/進貨報表條件.h"

class 資料庫連線;
class Excel活頁簿;

struct 進貨活頁簿結果 {
    bool 有資料 = false;
    int 筆數 = 0;  // the count on the totals row
};

// By date (排序方式 1) or by vendor (2). Throws 資料庫錯誤.
進貨活頁簿結果 填入進貨明細活頁簿(資料庫連線& cn, const 進貨報表條件& c, const QString& 公司名稱,
                                   Excel活頁簿& 簿);
// Throws 資料庫錯誤.
進貨活頁簿結果 填入未到料活頁簿(資料庫連線& cn, const 進貨報表條件& c, const QString& 公司名稱,
                                 Excel活頁簿& 簿);
