#pragma once
// The customer statement workbook: the statements of a run written one below
// the other into one sheet of 41-row bands (heading rows 1-7, up to 33 lines,
// the four footer rows), each from a new band at page 1 and continued on the
// next band with the heading repeated. The footer's amounts, balances and
// invoice line come from the statement-totals service.

#include <QString>

class Excel活頁簿;
class 資料庫連線;
struct 請款明細交付;

namespace 請款活頁簿 {

// Builds the sheet from the handed rows; today's date for the heading is
// given (今日日期斜線). Throws 資料庫錯誤 when a balance or invoice look-up
// fails.
void 產生(Excel活頁簿& 簿, const 請款明細交付& x, 資料庫連線& cn, const QString& 印表日期);

}  // namespace 請款活頁簿
