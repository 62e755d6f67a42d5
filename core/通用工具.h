#pragma once
// Shared helpers of every form and report layout: ROC dates, invoice periods,
// billing months, number texts, Big5 byte cuts, array search, old place
// names, and the operating-system names and mail hand-over.
//
// Today always comes from 系統時鐘 (platform/system), so tests can fix it.
//
// Text forms:
//   ROC date           7 digits yyyMMdd (ROC year = Gregorian year - 1911)
//   short ROC date     6 digits yyMMdd, accepted by 檢查日期, padded to 7
//   invoice period     7 characters yyyMMNN: the odd month and the next one
//   billing month      5 characters yyyMM

#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVector>
#include <functional>

class QWidget;

// ---- Today and dates relative to today --------------------------------------
QString 今日民國日期();
QString 三十天後日期();
QString 三十天前日期();
QString 六十天前日期();
QString 一百八十天前日期();
// The first day of the month sixty days ago: where a list of recent slips
// starts by default.
QString 六十天前月初();
// Today with slashes and without leading zeros: 113/5/7.
QString 今日日期斜線();

// A 7-digit (or 6-digit) ROC date as a calendar date; invalid when it is none.
QDate 民國日期轉日期(const QString& 民國日期);
// A calendar date as a 7-digit ROC date.
QString 日期轉民國日期(const QDate& 日期);

// ---- Checking and padding ---------------------------------------------------
// 0 when the text is a real date as 7 digits yyyMMdd or 6 digits yyMMdd, and
// for an empty text; 9 otherwise. Nothing is trimmed or padded.
qint16 檢查日期(const QString& 日期);
// When the text is one character shorter than the width (0 or less means 7)
// and all digits, left-pads it with one "0"; any other text stays as it is.
void 補零日期字串(QString& 日期, int 寬度 = 0);
// What a service stores as a date, whoever its caller: the text trimmed and
// padded as the date box pads it (a 6-digit date gets its leading "0"),
// then true only for a real day as 7 digits yyyMMdd. An empty text is no
// date (false); a service that lets a date be blank tests for that first.
bool 整理日期(QString& 日期);
// The same for a month yyyMM (a 4-digit one padded): true for a real month
// as 5 digits.
bool 整理年月(QString& 年月);

// ---- Month ends ----------------------------------------------------------------
// The last day of the current month, as an ROC date.
QString 本月最後一天();
// The last day of the month of an ROC date; "" when the year or month cannot be read.
QString 月底日期(const QString& 民國日期);

// ---- Invoice periods and billing month ------------------------------------------
QString 目前發票期別();
// The period of an invoice creation date yyy-MM-dd; "" when it is not a real date.
QString 發票期別(const QString& 建檔日期);
// The billing month yyyMM of a slip date (ROC, "" = today) for a customer's
// closing day: the next month when the day is after a closing day above 0.
QString 取得請款年月(const QString& 結帳日, const QString& 民國日期);

// ---- Numbers and texts -----------------------------------------------------------
// "###,###,##0" with as many decimals as the value has, rounded to at most
// four: a plain decimal text on its own digits (an amount above 10^11 keeps
// its fourth decimal), a text with an exponent through its value (about 15
// significant digits). "" stays "", a non-numeric text is returned unchanged.
QString 數字格式化(const QString& 數字);
// The longest leading part of at most 位元組數 Big5 bytes; a double-byte
// character is never split.
QString 截取字串(const QString& 文字, int 位元組數);
// A text longer than n characters cut into pieces of n joined by one blank,
// trimmed; a shorter one unchanged. n below 1 leaves the text as it is.
QString 字串換行(const QString& 文字, int n);
// The text up to its first carriage return (character 13); the whole text when
// there is none. A line feed alone does not cut.
QString 取第一行(const QString& 文字);

// ---- Array search -------------------------------------------------------------------
// 陣列 is fields by rows (陣列[欄][列]), the shape a recordset hands out.
// The first row whose field 0 or field 1, trimmed, equals the key, each field
// trimmed, in 51 elements (all empty when no row matches). An array without
// fields or rows of more than 51 fields show an error under "依條件搜尋陣列錯誤".
// 依條件搜尋陣列 (core/表單交接.h) hands the row over in gPickRow.
QVector<QVariant> 搜尋陣列列(const QVector<QVector<QVariant>>& 陣列, const QString& 鍵值);

// ---- Old place names ----------------------------------------------------------------
// Sets 位置 to the 1-based position of the first name of the list (in list
// order) that occurs in the address, 0 when none does.
void 舊縣名位置(const QString& 地址, int& 位置);
void 舊鄉鎮名位置(const QString& 地址, int& 位置);
const QStringList& 舊縣名清單();
const QStringList& 舊鄉鎮名清單();

// ---- Operating system ------------------------------------------------------------
QString 取得使用者名稱();
QString 取得電腦名稱();
QString 取得作業系統名稱();

// ---- Mail hand-over ---------------------------------------------------------------
// The "mailto:" link: the address, then Subject, Body, CC and BCC, each only
// when not empty, every value percent-encoded as UTF-8 (RFC 6068). Line breaks
// of the body become CR LF; those of the header values become blanks.
QString 郵件連結(const QString& 地址, const QString& 主旨, const QString& 內文,
                 const QString& 副本 = {}, const QString& 密件副本 = {});
// Hands the link to the user's mail program. The attachment is not passed
// on: a mailto link has no standard way to carry one. True when the desktop
// took the link.
bool 寄送郵件(QWidget* 表單, const QString& 地址, const QString& 主旨, const QString& 內文,
              const QString& 副本 = {}, const QString& 密件副本 = {}, const QString& 附件 = {});
// Replaces what opens the link (QDesktopServices::openUrl); an empty function
// restores it. For tests.
void 設定郵件開啟器(std::function<bool(const QUrl&)> 開啟器);
