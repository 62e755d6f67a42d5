#pragma once
// The statements of the payroll reports over the view 員工薪資表, built from
// the criteria a dialog hands to its layout. The dialog's existence check
// and the layout run the same statement; every value is bound. No widgets.

#include <QString>

#include "reports/common/報表陳述.h"
#include "reports/common/彙總陳述.h"

namespace 薪資報表 {

// The salary status reports: pay dates and employee codes as typed (trimmed
// here). An upper pay date of five digits (a month) takes in that month's
// pay dates; an empty upper code reaches the last code.
struct 狀況條件 {
    QString 起日, 迄日, 起代號, 迄代號;
};
enum class 狀況種類 { 月報, 年報, 個人年報 };

// Every slip by pay date and code: the payslip print's statement.
報表陳述 月報陳述(const 狀況條件& c);
// Every slip by code and pay date.
報表陳述 個人年報陳述(const 狀況條件& c);
// One row per employee (員工代號, 員工姓名, 身份證號) with the sums of the
// pay items under their own names, by code.
彙總陳述 年報陳述(const 狀況條件& c);
// The pay items the yearly summary sums, in its column order.
const QStringList& 年報加總欄位();
bool 有狀況資料(資料庫連線& cn, 狀況種類 k, const 狀況條件& c);

// The transfer list and the bank file: the slips of one pay date (equal as
// text) by code; 帳號模式 "1" with a transfer account, "2" without one
// (empty or null), anything else all. A slip whose employee is not in
// 員工資料 is in every mode's rows.
報表陳述 轉帳陳述(const QString& 發薪日期, const QString& 帳號模式);
// The condition on a row of 員工薪資表 that its employee is not on record.
QString 無員工條件();
// The same slips with only the columns the bank file reads (薪資單號,
// 員工代號, 員工姓名, 轉帳帳號, 身份證號, 實發金額, and 無員工: 1 when the
// employee is not on record; 相近代號: then the code on record that differs
// from the slip's only by blanks, or null), not every column of the view.
報表陳述 媒體檔陳述(const QString& 發薪日期, const QString& 帳號模式);
// The slips stored under the pay date with blanks before or after it (an
// older station's, a hand edit): 薪資單號, 員工代號, 員工姓名, 薪資月份 as
// stored, in no set order. The bank file names them rather than leave
// their pay out.
語法 空白日期語法(const QString& 發薪日期);

// The insurance and tax withholding reports. An empty first date is open,
// an empty last date "9999999". 員工: the code or name begins with it (empty:
// all); 指定代號 (a picked employee): that code only.
struct 勞健保條件 {
    QString 起日, 迄日, 員工;
    QString 指定代號;
};
// Slips withholding anything (val of 勞保費, 健保費 or 所得稅 not 0), by pay
// date and code.
報表陳述 勞健保明細陳述(const 勞健保條件& c);
// Per employee (員工代號, 員工姓名) the three sums, groups with a non-zero
// sum, by code.
彙總陳述 勞健保總表陳述(const 勞健保條件& c);

}  // namespace 薪資報表
