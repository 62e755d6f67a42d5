#pragma once
// The arithmetic of the attendance slips, with no database and no widgets:
// pay dates, the overtime parts' lengths, the leave's days and hours, the
// annual-leave days a slip books and the way the reports show them.

#include <QString>
#include <optional>

namespace 出勤計算 {

// The pay date of a record date (a valid 7-digit ROC date): with 發薪方式 "1"
// the pay day 發薪日期 of the following month, else the last day of the
// record date's own month.
QString 計算發薪月份(const QString& 記錄日期, const QString& 發薪方式, const QString& 發薪日期);

// The pay date every new attendance slip, new pay slip and payroll report
// proposes: the one that pays today's work, 計算發薪月份 of today's date. So
// a clerk who takes the proposals pays a slip with the attendance of its run.
QString 本期發薪日(const QString& 發薪方式, const QString& 發薪日期);
// The month (yyyMM) whose work a 7-digit pay date pays: with 發薪方式 "1" the
// month that holds the date 30 days earlier, else the pay date's own month.
QString 發薪所屬月份(const QString& 發薪日期, const QString& 發薪方式);

// The pay date as a save stores it: 7 characters a valid date as it is, 5
// (yyyMM) a valid month as it is, 4 (yyMM) a valid month as "0" + yyMM; none
// for anything else (an empty text too). A 6-digit text is padded first.
std::optional<QString> 發薪月份存值(const QString& 文字);

// A time box left: one digit gets a leading zero, two stay, empty stays empty.
QString 兩位(const QString& 文字);
// A minute box left: "00" when its hour box holds text and it is empty.
QString 分鐘補零(const QString& 分, const QString& 時);

// Minutes ÷ 60 as the slips store hours: two decimals, plain (90 -> "1.5",
// 100 -> "1.67", 120 -> "2").
QString 工時文字(int 分鐘);
// A number as plain text: rounded to 小數 decimals (halves away from zero),
// without trailing zeros (3.5, 2.063, 0, -1.5).
QString 數字文字(double 值, int 小數);

// One overtime part. 空白: one of its four times is empty (no length).
// 錯誤: an hour above 23 or a minute above 59. Otherwise the length runs
// from the start to the end, past midnight when the end comes earlier.
struct 時段 {
    bool 空白 = true;
    bool 錯誤 = false;
    int 開始 = 0;  // minutes after midnight
    int 分鐘 = 0;  // 0 .. 1439
    QString 分鐘文字() const { return 空白 || 錯誤 ? QString() : QString::number(分鐘); }
    QString 工時() const { return 空白 || 錯誤 ? QString() : 工時文字(分鐘); }
};
時段 加班時段(const QString& 開始時, const QString& 開始分, const QString& 結束時,
              const QString& 結束分);
// Two parts of one slip share a minute (either may run past midnight).
bool 重疊(const 時段& a, const 時段& b);

// The days and hours of a leave from its start and end (whole 8-hour days
// only above 8 hours; no wrap: an end before the start is negative). None
// when a time is empty.
struct 天時文字 {
    QString 天;
    QString 時;  // "0.000"
};
std::optional<天時文字> 計算請假工時(const QString& 開始時, const QString& 開始分,
                                      const QString& 結束時, const QString& 結束分);

// The days a leave books: days + hours ÷ 8, three decimals, halves away
// from zero (1 d 4.5 h -> 1.563).
double 請假天數(const QString& 工時1, const QString& 工時2);
// A leave's length in hours (days of eight hours).
double 請假時數(const QString& 工時1, const QString& 工時2);

// Annual leave: a type that books the balance ("特休假", or "特休" as typed).
bool 特休類別(const QString& 類別);
// The type a save stores: a typed "特休" becomes "特休假" (payroll counts that).
QString 儲存類別(const QString& 類別);

// Days and hours summed, the hours rolled over into days at 8 (D 2, H 9.5 ->
// 3 天 1.5 時). Both plain text.
天時文字 進位天時(double 天, double 時);

// A pay date as the reports show it: "113/05/05", a 5-digit month "113/05".
QString 發薪月份顯示(const QString& 發薪月份);
// The date line of the leave form: "103 年 11 月 8 日   ( 六 )".
QString 請假單日期(const QString& 民國日期);
// "1830" style times for the reports: "18：30", empty when the hour is empty.
QString 時間顯示(const QString& 時, const QString& 分);

}  // namespace 出勤計算
