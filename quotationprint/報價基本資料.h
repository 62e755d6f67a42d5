#pragma once
// The standard quotation items of 報價資料 (code, text, unit price, unit,
// remark): the table as the record-form kit declares it (a change deletes the
// shown row and adds the new one in one transaction, so a code already taken
// is refused and the old row kept), the next proposed code, the unit price as
// it is stored, the list query, the roster's rows and the pick window's list.
// No widgets; each procedure throws 資料庫錯誤.

#include <QString>

#include "platform/records/查詢定義.h"
#include "platform/records/記錄定義.h"

class 資料庫連線;
class 資料集;

namespace 報價基本資料 {

const 資料表定義& 資料表();

// The code after the highest (tails compared as numbers: after 999 and 1000
// comes 1001); "0001" when there is none.
// Never wider than 寬度 (the code box's length; 0: none): a wider one throws
// 資料庫錯誤 with 代號過長訊息.
QString 下一代號(const QString& 連線字串, int 寬度 = 0);

// The unit price as stored: grouping commas dropped, then the number the text
// begins with, written plainly without trailing zeros ("12.50" -> "12.5",
// "1,200" -> "1200", "" -> "0").
QString 單價文字(const QString& 輸入);
// The characters a unit price may hold: digits, "-", "." and ",".
bool 單價字元(QChar c);

// The list panel: the five columns and 代號 again as H代號, by code; option
// 0 codes beginning with the typed text (4), option 1 texts containing it (20).
查詢定義 查詢();

// The roster's rows (all columns, by code): 參數1 "-8" the item of code
// 參數2, "-9" every item, otherwise the codes from 參數1 to 參數2.
語法 列印語法(const QString& 參數1, const QString& 參數2);

// Every item, all five columns, by code (the pick window's list).
資料集 所有報價資料(資料庫連線& cn);

}  // namespace 報價基本資料
