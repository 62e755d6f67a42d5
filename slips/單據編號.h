#pragma once
// Slip numbers and voucher IDs: a date prefix followed by a serial that
// counts the numbers of that prefix. The next one is read on the save's own
// connection inside its IMMEDIATE transaction, so two workstations never draw
// the same number and a failed save leaves nothing drawn.

#include <QDate>
#include <QString>
#include <QVariantList>

class 資料庫連線;

// Where a kind of slip keeps its numbers, and what is said when a prefix has
// no serial left.
struct 單號規則 {
    QString 資料表;    // e.g. 銷貨資料
    QString 單號欄位;  // e.g. 銷貨單號
    QString 用完訊息;  // e.g. "銷貨單號已用完, 無法新增!"
    // A serial of its own width (e.g. 3); 0: the width of the numbering (4
    // monthly, 2 daily). Only numbers of exactly the prefix and that many
    // digits count, so a typed or longer number never sets the next one.
    int 流水號位數 = 0;
    // The widest number the series takes (0: none beyond its column's
    // declared length): a longer one is refused with 用完訊息.
    int 最大寬度 = 0;
};

namespace 單據編號 {

// A date as a 7-digit ROC date (yyyMMdd): 日期轉民國日期 of core/通用工具.h.
QString 民國日期(const QDate& 日期);
// The prefix of a new number: with 依單據日期 and a slip date holding text,
// its first 5 characters (monthly) or its trimmed text (daily); otherwise
// today's ROC month (5 characters) or date (7).
QString 前置(const QString& 單據日期, bool 依單據日期, bool 依日編號, const QDate& 今天);
// The value of a number's tail: its leading digits, blanks skipped, 0 when
// none ("012A" is 12).
int 尾碼數值(const QString& 尾碼);
// The next number of the prefix: the highest number that is the prefix
// followed by exactly 4 (monthly) or 2 (daily) digits, or 流水號位數 digits,
// plus 1 (blanks at a stored number's end aside); the first is "0001" or
// "01". A typed number with another tail ("11403A-01") is passed over.
// Throws 單據失敗 with 用完訊息 past 9999 (99, or the width's last), and for
// a number wider than the column's declared length or 最大寬度.
QString 下一單號(資料庫連線& cn, const 單號規則& 規則, const QString& 前置, bool 依日編號);
// The next transfer-voucher ID of a ROC date: the date and a 4-digit serial,
// one above the highest ID that is the date followed by exactly 4 digits
// (a typed "1130512ABCD" or "113051200001" does not count). Throws 單據失敗 "傳票單號已用完!" past
// 9999.
QString 下一傳票ID(資料庫連線& cn, const QString& 日期);

// A code or number compared as its trimmed text, so an older file's "A1 "
// (blanks left at its end) is the code "A1": the condition on the column
// (kept on its index: every such text lies between the code and the code
// followed by "!") and its parameters for the trimmed code.
QString 同碼條件(const QString& 欄位);
QVariantList 同碼參數(const QString& 代號);

}  // namespace 單據編號
