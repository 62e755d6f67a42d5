#pragma once
// The pay slips in the database (table 發薪資料) and what the slip form reads
// beside them: an employee's pay defaults, the attendance paid with a pay
// date, the previous net pay, the slip numbers in order, the query list, the
// payslip rows of a print and the annual-leave balance. Every procedure opens its own
// connection, binds every value, runs each write in one transaction and
// throws 資料庫錯誤 when the database fails. The statements a slip's fill and
// save run for every slip are kept on the connection (資料庫連線::快取查詢).
// No widgets.

#include <QHash>
#include <QString>
#include <optional>

#include "payroll/payslip/發薪計算.h"
#include "platform/database/資料庫.h"
#include "slips/單據交易.h"

namespace 發薪資料庫 {

using 列值 = QHash<QString, QString>;

// The 66 columns as stored: texts trimmed, numbers in their plain form, the
// captions in force written into 加項1..8 / 減項1..4.
列值 儲存形式(const 列值& 畫面, const 發薪計算::加減項名稱& 名稱);

// The slip saved over a row changed or deleted elsewhere since it was shown:
// a database failure whose text is 已被異動訊息().
class 已被異動 : public 資料庫錯誤 {
  public:
    已被異動();
};
QString 已被異動訊息();
QString 已不存在訊息();

// Writes one slip in one transaction. 新增: inserts 值. Else the row stored
// under 原單號 must still hold 原值 (as it was read for the form), else
// 已被異動 is thrown; it is replaced by 值 (which may carry a new number).
// A taken number throws 資料庫錯誤 of kind 重複鍵; a pay date or employee
// code missing or not in the file ("「薪資月份」、「員工」欄位不可為空白!"),
// totals that are not those of the items (發薪計算::合計不符訊息), or a number
// that is not the pay date followed by the employee code, throw 單據失敗;
// nothing is written then.
void 儲存(const QString& 連線字串, bool 新增, const QString& 原單號, const 列值& 原值,
          const 列值& 值);
// The same inside the caller's transaction on its connection (a run that
// saves many slips in one transaction).
void 儲存(資料庫連線& cn, bool 新增, const QString& 原單號, const 列值& 原值, const 列值& 值);
// The slip form's save in one transaction: the slip's values 畫面 in their
// stored form (儲存形式) under the number of their pay date and employee,
// written as 儲存 writes them. A taken pay date and employee is said as
// "薪資月份、員工重複!", a slip changed elsewhere since it was read as
// 已被異動訊息(), a pay date or employee code missing or not in the file as
// "「薪資月份」、「員工」欄位不可為空白!", totals not those of the items as
// 發薪計算::合計不符訊息, any other failure with the database's text, each
// under 標題; nothing is written then. 單號 and 值 are the number and the row
// saved (empty on a failure).
struct 存檔結果 : 單據交易::結果 {
    QString 單號;
    列值 值;
};
// The attendance a slip's quantities were filled from, as the form read it:
// the employee and pay date it was read for, its sums, and the parts it
// set (overtime and lateness; leave).
struct 出勤依據 {
    QString 員工代號, 發薪日期;
    發薪計算::出勤合計 合計;
    bool 加班遲到 = false, 請假 = false;

    // One read's part kept: its sums, and the part marked as set.
    void 記下加班遲到(const 發薪計算::出勤合計& 讀得);
    void 記下請假(const 發薪計算::出勤合計& 讀得);
};
// The slip built from attendance the form read (出勤, for the slip's own
// employee and pay date) is refused inside the transaction with
// 出勤已異動訊息() when the parts it set no longer sum as read.
存檔結果 儲存薪資單(const QString& 連線字串, bool 新增, const QString& 原單號, const 列值& 原值,
                    const 列值& 畫面, const 發薪計算::加減項名稱& 名稱, const QString& 標題,
                    const std::optional<出勤依據>& 出勤 = std::nullopt);
QString 出勤已異動訊息();
// Whether the attendance stored now sums as 依據 read it, in the parts it set.
bool 出勤如依據(資料庫連線& cn, const 出勤依據& 依據);
// The slip form's delete in one transaction of the slip as it was read
// (原值): a slip no longer there is said as 已不存在訊息(), one changed
// since (or an empty 原值) as 已被異動訊息(), a database failure with its
// text, under "刪除錯誤".
單據交易::結果 刪除薪資單(const QString& 連線字串, const QString& 單號, const 列值& 原值);
// Deletes a slip in one transaction; false when there was no such row.
bool 刪除(const QString& 連線字串, const QString& 單號);
// The same inside the caller's transaction on its connection.
bool 刪除(資料庫連線& cn, const QString& 單號);
// The stored row, null columns as "".
std::optional<列值> 讀取(const QString& 連線字串, const QString& 單號);

// Slip numbers in text order; none when there is no such slip. The
// neighbours of a number need not exist any more.
enum class 方向 { 第一筆, 上一筆, 下一筆, 最末筆 };
std::optional<QString> 移動(const QString& 連線字串, 方向 往, const QString& 目前 = {});
// The direction of a move by its name ("第一筆", "上一筆", "下一筆",
// "最末筆"; any other is the first).
方向 移動方向(const QString& 名稱);

// The employee's pay defaults (35 columns in the picker's order) by exact
// code or exact name, departed employees included.
std::optional<發薪計算::員工預設> 讀取員工(const QString& 連線字串, const QString& 鍵);
// The statement it runs, the key bound twice (as code, then as name).
const QString& 員工預設語法();
std::optional<發薪計算::員工預設> 讀取員工(資料庫連線& cn, const QString& 鍵);
// The rates the recalculation uses, of an employee (all 0 when gone), and
// the name ("" when gone).
發薪計算::費率 讀取費率(const QString& 連線字串, const QString& 代號, QString* 姓名 = nullptr);
// A slip as the form shows it, read on one connection: the stored row with
// its employee's rates and name (all 0 and "" when the employee is gone);
// none when there is no such slip.
struct 顯示單 {
    列值 列;
    發薪計算::費率 率;
    QString 姓名;
};
std::optional<顯示單> 讀取顯示(const QString& 連線字串, const QString& 單號);
// Codes and names of every employee in code order.
QVector<QPair<QString, QString>> 全部員工(const QString& 連線字串);
QVector<QPair<QString, QString>> 全部員工(資料庫連線& cn);

// The attendance of an employee paid with exactly that pay date.
發薪計算::出勤合計 讀取出勤(const QString& 連線字串, const QString& 代號, const QString& 發薪日期);
發薪計算::出勤合計 讀取出勤(資料庫連線& cn, const QString& 代號, const QString& 發薪日期);
// The one statement it runs (a row for the overtime, one for the lateness,
// one per leave kind) and its values.
const QString& 出勤語法();
QVariantList 出勤語法參數(const QString& 代號, const QString& 發薪日期);
// The statement a new slip's save asks inside its transaction (whether the
// employee is in the file; whether a slip holds the number or the pay date
// and employee), and its values for the trimmed number, date and code.
const QString& 新增檢查語法();
QVariantList 新增檢查參數(const QString& 單號, const QString& 月份, const QString& 代號);

// The net pay of the employee's latest slip (新單), or of the latest slip
// dated before 發薪日期; none when there is none.
std::optional<QString> 前月金額(const QString& 連線字串, const QString& 代號,
                                const QString& 發薪日期, bool 新單);

// The query list: slips of existing employees with pay dates within the
// range (text, both ends; a 5-digit month as the last date widened to its
// end, 迄日上限), newest pay date first, then code. 員工 empty: all;
// 精確: that code only; else code or name containing it ("%" "_" literal).
// Columns 薪資單號, 發薪日期, 員工, 轉帳帳號, 實發金額, H薪資單號.
資料集 查詢清單(const QString& 連線字串, const QString& 起日, const QString& 迄日,
                const QString& 員工, bool 精確);

// The bounds of a payslip print: an empty last date "9999999", a 5-digit
// month as the last date widened to the month + "99", an empty last code ten
// "z".
struct 列印範圍 {
    QString 起日, 迄日, 起代號, 迄代號;
};
列印範圍 整理範圍(const 列印範圍& 輸入);
// A last pay date as a bound: trimmed, a 5-digit month + "99" so that every
// pay date of the month lies below it.
QString 迄日上限(const QString& 迄日);
// The bounds of a print (整理範圍) handed to the layouts' headings: the
// dates as g列印參數5 and 6, the codes as g列印參數1 and 2.
void 交付列印範圍(const 列印範圍& 範圍);
// The payslip rows of 員工薪資表 within the bounds, by pay date and code.
資料集 列印資料(const QString& 連線字串, const 列印範圍& 範圍);
// The annual leave of the employee in a ROC year ("" year from the pay date).
struct 特休餘額 {
    QString 已休天數, 剩餘天數;
};
std::optional<特休餘額> 讀取特休(const QString& 連線字串, const QString& 代號, const QString& 年度);

}  // namespace 發薪資料庫
