#pragma once
// The salesperson ranking workbooks, one writer per ranking (g列印選項 1 to
// 6), each over the ranking's own statement on 41-row pages with a five-row
// heading:
// 1      salespeople ranked (A–D), the total amount;
// 2, 3   by customer / product (A–F), the salesperson's subtotal in F of his
//        last line (on whatever page), the count and total;
// 4      with cost, tax, total and profit (A–I), margin and rank per line,
//        the sums and the overall margin;
// 5, 6   a section per salesperson from a new page under his own heading
//        ("業務人員："), ranked within it and closed by its subtotal row.

#include <QString>

#include "reports/salesrank/排行工作表.h"
#include "reports/salesrank/業務排行條件.h"

class 資料庫連線;
class Excel活頁簿;

// The window's texts for a ranking: the caption of lbl名稱, the proposed
// file's stem and the error title's name ("" for "轉Excel錯誤", "表四" and
// "表六" for 4 and 6).
struct 業務排行活頁簿說明 {
    QString 說明, 檔名, 錯誤名稱;
};
業務排行活頁簿說明 業務排行說明(業務排行 排行);

// Fills the first sheet (nothing when the statement finds no row). Throws
// 資料庫錯誤.
排行活頁簿結果 填入業務排行活頁簿(資料庫連線& cn, const 業務排行條件& c, const QString& 公司名稱,
                                 Excel活頁簿& 簿);
