#pragma once
// The maintenance form's own work without widgets: the timestamps it shows,
// the dated backup copy, the default chart reload of the import form and the
// service password check.

#include <QString>

class 資料庫連線;

namespace 維護 {

// The texts of the first row of 系統資料, trimmed (all empty without a row).
struct 維護時間 {
    QString 備份時間;
    QString 重整時間;
    QString 刪除時間;
    QString 產品歸零時間;
};
維護時間 讀取維護時間(資料庫連線& cn);

// Copies the database of 連線字串 (compacted, under its own key) into the
// folder as "Tallyforge-<yyyMMdd-HHmmss>.mdb" at the clock's time, never over
// a file ("-2", "-3"… then). Answers the copy's path; throws 資料庫錯誤.
QString 備份資料庫(const QString& 連線字串, const QString& 資料夾);

// The default chart again: 會計科目資料 and 科目分類資料 emptied and filled
// from 會計科目預設值 and 科目分類預設值 (the caller holds the transaction).
void 載入預設科目(資料庫連線& cn);

// The service password of the installation in the program folder, compared
// exactly (case and blanks count). False, too, when the settings cannot be
// read or hold no service password.
bool 服務密碼相符(const QString& 程式資料夾, const QString& 密碼);

}  // namespace 維護
