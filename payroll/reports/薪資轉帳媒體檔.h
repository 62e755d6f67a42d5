#pragma once
// The bank transfer media file: for one pay date a 75-byte fixed-width
// record per slip, Big5 (code page 950), CR LF after each, no header, no
// trailer. Every record is composed and checked before anything is written;
// a value the record cannot carry refuses the whole file, naming each
// employee and field. The file is written to a temporary file in the target
// folder and renamed over the target, so a failure keeps the old file.

#include <QByteArray>
#include <QString>
#include <QVector>

namespace 薪資媒體檔 {

// The file name the bank expects; the user chooses only the folder.
inline QString 檔名() { return QStringLiteral("MEDIA8.DAT"); }

// One slip as read from 員工薪資表 (texts trimmed, null as ""); 無員工 when
// its employee is not in 員工資料, and then 存著代號 the slip's code as
// stored and 相近代號 the code on record that differs from it only by
// blanks ("" when none does).
struct 轉帳列 {
    QString 員工代號, 員工姓名, 轉帳帳號, 身份證號, 實發金額;
    QString 薪資單號 = {};
    bool 無員工 = false;
    QString 存著代號 = {}, 相近代號 = {};
    // A slip of the date stored with blanks around it: its 薪資月份 as stored.
    QString 空白日期 = {};
};

// A value that does not fit: the employee (empty for the pay date), the
// field's name and the value as stored, and why when the value alone does
// not tell.
struct 不符 {
    QString 員工代號, 員工姓名, 欄位, 值;
    QString 原因 = {};
};

struct 組成結果 {
    QByteArray 位元組;  // empty when anything does not fit
    QVector<不符> 問題;
};

// The records of the slips in their order, or the list of what does not fit:
// an account not ASCII within 11 bytes, or missing where the file transfers
// (須有帳號; the file of the employees without an account writes 11 blanks),
// an ID number not ASCII within 10 bytes, a net pay that is not a whole
// number of at most 13 digits (empty reads 0), a name beyond 8 Big5 bytes or
// not in Big5, a pay date not 7 digits; a slip whose employee is not on
// record (員工代號, 無員工訊息()), or whose code differs from one on record
// only by blanks (員工代號 as stored, 空白不符訊息() of that code); a slip
// whose pay date is the date with blanks around it (薪資月份 as stored,
// 日期空白訊息()); every slip of an employee paid twice on
// the date (薪資單號, 重複訊息()). No slip is left out without its line.
組成結果 組成(const QVector<轉帳列>& 列, const QString& 發薪日期, bool 須有帳號 = true);

// Whether the file of an account mode transfers to accounts: every mode but
// "2" (the employees without one).
bool 須有帳號(const QString& 帳號模式);

// The slips of the pay date and account mode ("1" with account, "2"
// without, else all) by code, then the slips stored under the date with
// blanks around it (空白日期, whatever their account). Throws 資料庫錯誤.
QVector<轉帳列> 讀取(const QString& 連線字串, const QString& 發薪日期, const QString& 帳號模式);

struct 匯出結果 {
    enum 種類 { 完成, 查無資料, 資料不符, 寫入失敗 };
    種類 狀態 = 完成;
    int 筆數 = 0;
    QVector<不符> 問題;
    QString 錯誤;  // 寫入失敗: what went wrong
};

// Writes the bytes to 路徑 in one write to a temporary file in its folder,
// synced, renamed over it, and the folder synced: a kill at any moment
// leaves the old file or the new one whole. False (and the reason) when it
// cannot; the old file is then untouched.
bool 寫入(const QString& 路徑, const QByteArray& 位元組, QString* 錯誤);

// Reads, composes and writes the file. No slip: nothing is touched.
// Database errors come back as 寫入失敗 with the database's text.
匯出結果 匯出(const QString& 連線字串, const QString& 發薪日期, const QString& 帳號模式,
              const QString& 路徑);

QString 無員工訊息();
// A slip's code that is an employee's on record but for blanks.
QString 空白不符訊息(const QString& 員工資料代號);
QString 日期空白訊息();
QString 重複訊息();

// The refusal listing each value that does not fit, one line each.
QString 不符說明(const QVector<不符>& 問題);

}  // namespace 薪資媒體檔
