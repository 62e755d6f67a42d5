#pragma once
// The employees of the personnel records (table 員工資料: personal data, pay
// defaults, insurance enrolments) and the five lists that hang on a code.
// The code is kept in the five lists, in the pay slips (whose key is the pay
// date followed by the code) and in the three attendance tables (with a copy
// of the name): a save writes the row, the name onto the attendance records
// and, on a rename, the new code everywhere, all in one transaction; the
// delete is refused while a pay slip or an attendance record holds the code.
// No widgets.

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/records/查詢定義.h"
#include "platform/records/記錄定義.h"

class 查詢條件;

namespace 員工資料 {

// The 47 columns the master form shows and writes, in its order.
const QStringList& 表單欄位();
// The columns written as plain numbers ("0" when empty).
const QStringList& 數字欄位();
// The 26 insurance columns (加保日期1..12, 加保金額1..12, 勞健保轉出日, 勞健保轉出日2).
const QStringList& 保險欄位();
// The five lists, in the order the display and the delete go through them.
const QStringList& 附屬表();

// The table declared for the record kit: the rename into the five lists and
// the three attendance tables (the name on every save), the in-use checks
// (pay slips first), the lists deleted with the row.
const 資料表定義& 資料表();

// The refusal of a delete while other records keep the code.
QString 使用中訊息();
// The refusal of a save over a row changed elsewhere since it was shown.
QString 已被異動訊息();

// The number form of an amount: the leading number of the text, written
// plainly ("" -> "0", "1200.50" -> "1200.5", ".5" -> "0.5", "1.2.3" -> "1.2").
QString 數字文字(const QString& 文字);
// The record as stored: texts trimmed, amounts in the number form, dates of
// 6 digits padded to 7.
記錄 整理(const 記錄& 畫面);

// Pay derived as typed: a monthly pay gives the daily (÷30, whole) and the
// hourly pay (÷240, two decimals, plain); a daily pay gives the hourly (÷8).
struct 薪資推算 {
    QString 日薪;
    QString 時薪;
};
薪資推算 由月薪推算(const QString& 月薪);
QString 由日薪推算時薪(const QString& 日薪);

// A national identity number: a letter, then 1, 2, 8 or 9, then eight
// digits whose check digit must hold. Other shapes and the empty text pass.
bool 身份證號有效(const QString& 號碼);

// The save's checks of a record as stored (整理), in the form's order: an
// empty code or name, a date of 到職日期, 離職日期, 出生日期 that is no date
// (empty passes), an ID number that fails 身份證號有效; the message of the
// first that fails, "" when all hold.
QString 儲存檢查(const 記錄& 資料);

// Writes the employee in one transaction, refused (資料庫錯誤 with the
// message of 儲存檢查) before anything is written when a check fails. 新增: a new row (insurance columns
// null). Else the row stored under 原鍵: 原值 (the columns as they were
// shown) must still be stored, else 已被異動訊息() is thrown; a new key
// reaches the lists, the pay slips (key rebuilt from the trimmed pay date)
// and the attendance tables, the name the attendance tables on every save.
// A taken key throws the duplicate-key error; nothing is written then.
// An employee stored padded keeps its key while its code is not changed;
// 新影像 (when given) gets the changed record's image, read inside the
// transaction.
void 寫入(const QString& 連線字串, bool 新增, const QString& 原鍵, const 記錄& 原值,
          const 記錄& 資料, QString* 新影像 = nullptr);

// Marker state of an employee: whether each list holds rows (in the order of
// 附屬表()) and whether any insurance column is not blank.
struct 附屬狀態 {
    QVector<bool> 清單 = QVector<bool>(5);
    bool 勞健保 = false;
};
附屬狀態 讀取附屬狀態(const QString& 連線字串, const QString& 代號);

// The captions of the custom additions (8) and deductions (4), trimmed; ""
// for an unused item and for all when a table has no row. Throws 資料庫錯誤.
struct 加減項名稱 {
    QStringList 加項 = QStringList(8);
    QStringList 減項 = QStringList(4);
    // Each table read to its end (a table without a row too).
    bool 加項已讀 = false, 減項已讀 = false;
};
加減項名稱 讀取加減項名稱(const QString& 連線字串);
// The same into *名稱 caption by caption: a failure (thrown) leaves the
// captions read before it, the additions and those of its own table, and
// the failing table not marked read.
void 讀取加減項名稱(const QString& 連線字串, 加減項名稱* 名稱);

// The query panel: 員工代號, 員工姓名, 身份證號, 聯絡電話, 行動電話, 通訊地址,
// each contains the text; 8 columns, the hidden H員工代號 last; code order.
const 查詢定義& 查詢();

}  // namespace 員工資料
