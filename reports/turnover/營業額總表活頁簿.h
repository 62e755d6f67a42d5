#pragma once
// The yearly turnover summary as a workbook: the session's rows of the work
// table by year on 41-row landscape pages with four heading rows (company,
// title, the year basis and range with the print date, and for one
// customer "客戶名稱：" its code and short name, the fourteen captions),
// two rows a year ("99年" with the twelve monthly turnovers and the year's
// total, "(毛利)" with the profits), 18 years a page, then "總計" and
// "(毛利)" with the month sums and grand totals.

#include <QString>

#include "reports/turnover/營業額總表資料.h"

class 資料庫連線;
class Excel活頁簿;

struct 營業額總表活頁簿結果 {
    bool 有資料 = false;
    int 年數 = 0;
};

// Throws 資料庫錯誤; nothing written when the session has no row.
營業額總表活頁簿結果 填入營業額總表活頁簿(資料庫連線& cn, const 營業額總表條件& c, const QString& 公司名稱,
                                         const QString& 階段, Excel活頁簿& 簿);
