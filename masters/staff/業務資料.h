#pragma once
// The staff of the trading side (table 業務資料): salespeople, buyers,
// requesters and drivers, told apart only by the flag 司機. The records and
// their database procedures: the codes in order, one record, the next code,
// save (a new record, or a change that carries the code and the name into
// every table that keeps them, in one transaction), delete (refused while any
// of those tables holds the code), the list query of the query panel and the
// roster selections. No widgets; each procedure opens its own connection and
// throws 資料庫錯誤 when the database fails.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <optional>

#include "masters/staff/主檔語法.h"

namespace 業務資料 {

// One row, every column text, in table order.
struct 業務員 {
    QString 業務員代號;
    QString 業務員名稱;
    QString 到職日期;
    QString 身份證字號;
    QString 出生日期;
    QString 離職日期;
    QString 聯絡人;
    QString 電話1;
    QString 電話2;
    QString 行動電話;
    QString 加保日期;
    QString 退保日期;
    QString 通訊地址;
    QString 戶籍地址;
    QString EMAIL;
    QString 備註;
    QString 司機;  // "1" driver, "0" not
};

// The columns in table order (the names of 業務員's members).
const QStringList& 欄位();

// A place that keeps a staff code: its table, the code column, the name
// column carried along on a change (empty: none) and the name the delete
// message gives it.
struct 使用處 {
    QString 資料表;
    QString 代號欄;
    QString 名稱欄;
    QString 名稱;
};
// The nine places, in the order the change and the delete checks follow.
const QVector<使用處>& 使用處清單();

// Every code in ascending text order, trimmed.
QStringList 所有代號(const QString& 連線字串);
// The record of a code (trimmed), nulls as empty texts, every value trimmed.
std::optional<業務員> 讀取(const QString& 連線字串, const QString& 代號);
// The code proposed for a new staff member ("0001" on an empty table).
QString 下一代號(const QString& 連線字串);

// Stores a new record, every text trimmed. Throws (重複鍵) when the code is taken.
void 新增(const QString& 連線字串, const 業務員& 資料);
// Writes the record stored under 原代號, in one transaction: first the new
// code and name into the nine places (rows holding 原代號), then the row. A
// new code that another record has, or a row that is gone, fails and leaves
// everything as it was.
void 更新(const QString& 連線字串, const QString& 原代號, const 業務員& 資料);

// Deletes a code that no place uses, in one transaction with the checks.
// Returns the name of the first place that holds it ("『客戶管理系統』"),
// nothing deleted; empty when the record was deleted.
QString 刪除(const QString& 連線字串, const QString& 代號);

using 語法 = 主檔語法::語法;

// The query panel: criterion 0 code begins with, 1 name contains, 2 phone 1,
// 3 mobile, 4 ID number begin with the text; status 0 still employed (離職日期
// empty or Null), 1 left, 2 everybody. Columns 員工代號, 員工姓名, 電話一,
// 行動電話, 身份字號, 出生日期, 司機 ("V" for a driver) and H業務員代號; in
// code order.
語法 查詢語法(int 條件, const QString& 文字, int 狀態);
QVector<int> 查詢欄寬();

// The rosters' selection from the report criteria: 參數1 "-8" the code
// 參數2, "-9" every code that is not empty, otherwise the codes from 參數1
// to 參數2; 選項 1 still employed, 2 left, anything else everybody; all
// columns in code order.
語法 列印語法(const QString& 參數1, const QString& 參數2, int 選項);
// The same over the employees of 員工資料 (code column 員工代號).
語法 員工列印語法(const QString& 參數1, const QString& 參數2, int 選項);

}  // namespace 業務資料
