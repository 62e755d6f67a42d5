#pragma once
// The database clearing, on the caller's connection inside its transaction
// (see 安全執行): all data but the kept tables (options 0 and 1), the vouchers
// up to a date (option 2) and the stock zeroing (option 3).

#include <QString>
#include <QStringList>

class 資料庫連線;

namespace 維護 {

// The options of the clearing form, by their index.
enum class 清除選項 { 全部資料 = 0, 保留片語科目 = 1, 傳票 = 2, 庫存歸零 = 3 };

// The tables the whole clearing never touches: the sessions, the settings and
// the shipped defaults; with 保留片語科目 also the phrase lists and the chart
// of accounts (科目資料 names no table of the data model: no effect).
QStringList 清除保留表(bool 保留片語科目);

// Options 0 and 1: every table of the database (by name) outside the kept
// ones is emptied, but for
//   使用者資料       the users whose 管理者 is not "Y" go, administrators stay;
//   使用者資料明細   the rights rows of users that no longer exist go;
//   公司基本資料     the row stays, its name, billing name, address, phone,
//                    fax, uniform and tax numbers, start date and history
//                    deletion time emptied.
// Then every one-row settings table left empty gets its default row again.
void 清除全部資料(資料庫連線& cn, bool 保留片語科目);

// The default row of each one-row settings table (新資料庫::單列設定預設)
// into the tables of the database that have no row; others stay as they are.
void 補入單列設定預設(資料庫連線& cn);

// Deletes the transfer, cash receipt and cash payment vouchers dated up to
// 日期 (7-digit ROC, compared as text; a blank date is kept), each followed by
// the purge of its lines left without a voucher. A 日期 that is no ROC date
// of seven digits is refused (std::runtime_error "「傳票日期」輸入錯誤!")
// before anything is deleted.
void 清除傳票(資料庫連線& cn, const QString& 日期);

// Sets every product's 庫存數量 to "0"; returns the time of it
// ("[computer] yyyy/MM/dd  HH:mm:ss") for 儲存產品歸零時間.
QString 產品庫存歸零(資料庫連線& cn);

// Writes 系統資料.產品歸零時間 (adding the row when there is none); an
// empty time writes nothing.
void 儲存產品歸零時間(資料庫連線& cn, const QString& 時間);

}  // namespace 維護
