#pragma once
// ROC dates as text and as calendar dates, without the clock: 7 digits
// yyyMMdd (ROC year = Gregorian year - 1911), or 6 digits yyMMdd for a year
// below 100. Today's date is the clock's (platform/system); the dates
// relative to today and the checks the forms make are core's (core/通用工具.h).

#include <QDate>
#include <QString>

// A 7-digit (or 6-digit) ROC date as a calendar date; invalid when it is none.
QDate 民國日期轉日期(const QString& 民國日期);
// A calendar date as a 7-digit ROC date; "" for an invalid date.
QString 日期轉民國日期(const QDate& 日期);
// A calendar date as the ROC year, month and day without leading zeros,
// joined by "/" ("115/1/2"); "" for an invalid date.
QString 民國斜線日期(const QDate& 日期);
