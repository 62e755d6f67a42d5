#pragma once
// One pay slip's values and how they follow each other: the slip holds the
// texts of its 66 columns and the employee's rates, and every change of a
// value runs what depends on it (base pay from days or hours, overtime pay
// from its quantity, a leave deduction and the full-attendance bonus from a
// quantity) and then the totals. The form only mirrors these texts; the
// logic tests drive it without widgets. No database here.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>
#include <optional>
#include <utility>

#include "platform/records/命名檢查.h"

namespace 發薪計算 {

// The 66 columns of a pay slip, in the order of the table.
const QStringList& 欄位();
// The columns kept as text (trimmed): key, pay date, code, pay kind, unit
// words, captions, remarks. Every other column is a number.
bool 文字欄位(const QString& 欄);
// The fourteen additions and thirteen deductions of the totals.
const QStringList& 加項欄位();
const QStringList& 減項欄位();

// The three totals of a slip's values: 加項合計 and 減項合計 the sums of the
// additions and the deductions, each rounded to a whole number, 實發金額
// the one less the other; written plainly.
struct 三項合計 {
    QString 加項合計, 減項合計, 實發金額;
};
三項合計 計算三項合計(const QHash<QString, QString>& 值);
// "" when the three totals 值 holds are those of its items, else what the
// save says.
QString 合計不符訊息(const QHash<QString, QString>& 值);

// A number read from a text as the queries read it (leading number, else 0)
// and written plainly: "" -> "0", "12.50" -> "12.5".
QString 數字(const QString& 文字);
QString 數字(double 值);
// Rounded to a whole number, halves away from zero, written plainly.
QString 整數(double 值);

// A pay date as typed: 7 digits yyyMMdd, or a pay month of 5 digits yyyMM
// (taken as its first day for the check).
bool 發薪日期有效(const QString& 薪資月份);
// Enter on the pay date box (padded): a text of 7 or 5 digits that is no pay
// date fails, said with the exclamation icon, the box focused and its text
// selected; any other text passes (only the days due follow it).
命名檢查 發薪日期輸入檢查(const QString& 薪資月份);
// The pay date a slip is saved under: seven characters a date, any other
// length a date once "01" follows (a month yyyMM, or yyMM). The form's save
// and the service check it alike.
bool 薪資月份可存(const QString& 薪資月份);
QString 薪資月份錯誤訊息();
// The save's checks in their order, naming their boxes: a blank pay date,
// employee code or employee name (none looked up), then a pay date that is
// no date (said with the exclamation icon, its box focused).
QVector<命名檢查> 儲存檢查(const QString& 薪資月份, const QString& 員工代號,
                           const QString& 員工姓名);
// A print's pay date box as padded: seven digits a pay date, anything else
// a month (its first day checked); "" when it holds, else the message.
QString 列印日期錯誤(const QString& 日期);
// The print panel's checks of its pay date boxes as padded, in their order
// (列印日期錯誤, the exclamation icon, the focus on txt薪資月份列印(i)).
QVector<命名檢查> 列印檢查(const QStringList& 日期);
// The days due of a pay date (a month counts as its 5th): with the pay-day
// rule "1" the length of the month that holds the date 30 days earlier,
// else the length of the date's own month. 0 when the date is not valid.
int 應到天數(const QString& 發薪方式, const QString& 薪資月份);
// The pay date a new slip starts with: the remembered one, else the pay
// date that pays today's work (出勤計算::本期發薪日), as the attendance slips
// and the payroll reports propose.
QString 新單發薪日期(const QString& 上次薪資月份, const QString& 發薪方式, const QString& 發薪日期);
// A stored pay kind as the form shows it: "2" is 日薪, anything else not one
// of the three words is 月薪.
QString 日月薪(const QString& 存入值);

// The employee's pay defaults in the order of the employee picker's 35
// columns (code, name, pay kind, ... 其他加項5-8).
using 員工預設 = QStringList;

// The captions of the custom items in force ("" = not in use).
struct 加減項名稱 {
    QStringList 加項 = QStringList(8);
    QStringList 減項 = QStringList(4);
};
// The employee a picker handed back (its 35 columns trimmed), none when
// nothing was chosen (no row, or a blank code).
std::optional<員工預設> 挑選員工(const QVector<QVariant>& 列);
// The code and name of an employee found or picked (trimmed), none without one.
std::optional<std::pair<QString, QString>> 代號姓名(const std::optional<員工預設>& 員工);

// An entry of the query's employee list: the code in 12 columns, then the
// name; and the code an entry or a typed text names (its first 10
// characters, trimmed).
QString 員工清單項目(const QString& 代號, const QString& 姓名);
QString 員工清單代號(const QString& 文字);

// The paper of the payslip layouts: 0 中一刀, 1 A4(半張), 2 A4. The default
// paper of the setting ("1" and "2" theirs, anything else 中一刀) and the
// layout of a paper (none chosen: 中一刀's).
int 預設紙張(const QString& 設定);
QString 薪資表版面(int 紙張);

// The attendance of one employee paid with one pay date, as summed from the
// attendance tables: minutes of overtime, lateness records and minutes, and
// whole days and hours of the four leave kinds read (事假, 病假, 曠職, 特休假).
struct 出勤合計 {
    double 加班1分 = 0, 加班2分 = 0;
    int 遲到筆數 = 0;
    double 遲到分 = 0;
    std::array<double, 4> 請假日{}, 請假時{};
};
// The leave in days of one kind: days and hours ÷ 8, each to three decimals.
double 請假天數(double 日, double 時);

// The employee rates the recalculation uses.
struct 費率 {
    double 月薪 = 0, 日薪 = 0, 時薪 = 0, 全勤獎金 = 0, 加班費1 = 0, 加班費2 = 0;
    double 事假 = 0, 病假 = 0, 遲到扣款 = 0, 曠職 = 0;
};

class 薪資單 {
  public:
    // The value of a column ("" when not set).
    QString 值(const QString& 欄) const;
    const QHash<QString, QString>& 全部() const;
    // A change as typed or written by the form: the dependants follow, unless
    // 載入中; writing the same text again runs nothing.
    void 設定(const QString& 欄, const QString& 文字);
    // The three totals from the boxes.
    void 計算合計();

    // Empties every value and rate (a new slip).
    void 清除();
    // A saved row put on the slip as stored, nothing recomputed; the pay kind
    // as the form shows it.
    void 載入(const QHash<QString, QString>& 列, const 費率& 費率值);

    // A chosen employee's defaults onto the slip (names, pay kind, rates,
    // units, the captioned custom items, allowance, insurance, tax, base
    // pay); remarks, 借支, other amounts and uncaptioned items stay.
    void 套用員工(const 員工預設& 預設, const 加減項名稱& 名稱);
    // Overtime and lateness quantities in the slip's units.
    void 套用加班遲到(const 出勤合計& 合計);
    // Leave quantities in their units and the days worked (days due less the
    // four leave days, whatever the units); an empty unit becomes 天.
    void 套用請假(const 出勤合計& 合計);
    // The pay date (and the key with it). With 應到 above 0 both day boxes
    // get it.
    void 設定發薪日期(const QString& 薪資月份, int 應到);
    // A new slip's defaults: a monthly pay, leave in hours, the pay date
    // 新單發薪日期 gives with its days due by the pay-day rule.
    void 新單(const QString& 上次薪資月份, const QString& 發薪方式, const QString& 發薪日期);
    // A pay date entered in its box (Enter): a text of neither 7 nor 5
    // digits gives the days worked the days due (false); a valid one becomes
    // the slip's with its days due by the pay-day rule (true); any other
    // changes nothing (false).
    bool 輸入發薪日期(const QString& 薪資月份, const QString& 發薪方式);
    // An employee looked up is on the slip (a code and the name found).
    bool 有員工() const;
    // A box's text changed (by the clerk or the program): another employee
    // code leaves no name looked up, the pay date becomes the slip's with its
    // number (the days due as they were), any other column is set.
    void 輸入(const QString& 欄, const QString& 文字);

    QString 員工姓名;
    費率 率;
    bool 載入中 = false;

  private:
    // The totals asked for (計算合計, or a change of an item) are worked out
    // when they are next read (值 of a total, 全部) or set: one working-out
    // for all the values a fill sets, as the totals of the values then.
    void 反應(const QString& 欄);
    void 計算本薪();
    void 算合計() const;
    mutable QHash<QString, QString> 值_;
    mutable bool 合計待算_ = false;
    mutable bool 合計已算_ = false;  // the totals are those of the values as they are
};

}  // namespace 發薪計算
