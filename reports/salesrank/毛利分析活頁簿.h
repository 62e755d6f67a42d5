#pragma once
// The gross-margin workbooks, one line per customer (or salesperson) of the
// margin statement, whatever the rank count the dialog holds: A–F 15 wide,
// 總金額, 總成本 and 毛利 as amounts, the rate "0 ％" for an amount of 0,
// else 毛利 / 總金額 × 100 to two decimals through 數字格式化 and " ％";
// the totals line counts the lines and takes its rate from the sums.
// By customer: five heading rows, 35 lines a page. By salesperson: four
// (no page row; the dates on row 3, E:F merged to the right), 36 lines.
// Codes and names are text cells in both.

#include <QString>

#include "reports/costmargin/成本毛利條件.h"
#include "reports/salesrank/排行工作表.h"

class 資料庫連線;
class Excel活頁簿;

// "12.5 ％", "0 ％" for an amount of 0.
QString 毛利率百分比(double 毛利, double 總金額);

// Fills the first sheet (nothing when no group is kept). Throws 資料庫錯誤.
排行活頁簿結果 填入毛利分析活頁簿(資料庫連線& cn, const 毛利分析條件& c, const QString& 公司名稱,
                                 Excel活頁簿& 簿);
