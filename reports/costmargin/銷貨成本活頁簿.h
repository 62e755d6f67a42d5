#pragma once
// The sales cost workbook: the cost statement's lines (samples included)
// on the paged sheet, 41 rows a page, font 10. By slip one group, by
// salesperson one group per salesperson, each starting on a page of its
// own whose heading names it. A group ends with its count of slips, its
// sums and the rate of its sums; page numbers run on through the sheet.
//
//   Excel活頁簿 簿;
//   if (填入銷貨成本活頁簿(cn, 條件, 公司名稱, 簿).有資料) 簿.儲存(路徑);

#include <QString>

#include "reports/common/彙總陳述.h"
#include "reports/costmargin/成本毛利條件.h"

class 資料庫連線;
class Excel活頁簿;

struct 銷貨成本活頁簿結果 {
    bool 有資料 = false;
    int 群組數 = 0;  // totals rows written
};

// The columns of 銷貨成本陳述 the workbook reads (its lines and order as the
// report's, narrower rows to sort).
inline const QString 銷貨成本活頁簿欄位 = QStringLiteral(
    "銷貨單號, 異動日期, 業務員代號, 業務員名稱, 客戶簡稱, 產品代號, 產品名稱, 應收未稅, 應收成本");

// What the workbook reads: the lines of 銷貨成本陳述 in its order with those
// columns; by salesperson a salesperson at a time (彙總游標).
彙總陳述 銷貨成本活頁簿陳述(const 銷貨成本條件& c);

// Throws 資料庫錯誤.
銷貨成本活頁簿結果 填入銷貨成本活頁簿(資料庫連線& cn, const 銷貨成本條件& c, const QString& 公司名稱,
                                       Excel活頁簿& 簿);
