#pragma once
// The staff of the trading side (table 業務資料): salespeople, buyers,
// requesters and drivers, told apart only by the flag 司機 ("1" a driver, "0"
// not). A staff code is kept in nine places, eight of them with the name: a
// change of the record writes the new code and name into all of them with the
// row, in one transaction, on every save (also when only the name changed),
// and the delete is refused while any of them holds the code, naming the
// first. Declared for the record kit; no widgets.

#include <QString>
#include <QStringList>

#include "platform/records/查詢定義.h"
#include "platform/records/記錄定義.h"

class 查詢條件;

namespace 業務資料 {

// The table, its seventeen columns in table order, the nine places of the
// code (in the order the change and the delete checks follow) and the names
// the delete message gives them ("『銷貨作業系統-司機』").
const 資料表定義& 資料表();

// The query panel: 0 code, 2 phone 1, 3 mobile, 4 ID number begin with the
// text, 1 the name contains it; columns 員工代號 ... 司機 ("V" for a driver)
// and the hidden H業務員代號; in code order.
const 查詢定義& 查詢();

// The status filter: 1 still employed (離職日期 empty or Null), 2 left,
// anything else everybody.
void 加入在職條件(查詢條件& w, int 選項);

// The rosters' selection from the report criteria: 參數1 "-8" the code
// 參數2, "-9" every code that is not empty, otherwise the codes from 參數1
// to 參數2; 選項 as 加入在職條件; all columns in code order.
語法 列印語法(const QString& 參數1, const QString& 參數2, int 選項);
// The same over the employees of 員工資料 (code column 員工代號).
語法 員工列印語法(const QString& 參數1, const QString& 參數2, int 選項);

}  // namespace 業務資料
