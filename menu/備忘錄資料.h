#pragma once
// The memo book's table 備忘錄 and its procedures: the codes in order, one
// memo by code, the next proposed code, save (a new memo, or a change that
// may rename it, in one transaction), delete, the query of the list panel and
// the rows of a print. No widgets; each procedure opens its own connection
// and throws 資料庫錯誤 when the database fails.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "platform/database/資料庫.h"
#include "platform/records/查詢定義.h"
#include "platform/records/記錄定義.h"

namespace 備忘錄資料 {

struct 備忘錄 {
    QString 代號;
    QString 日期;
    QString 對象;
    QString 摘要;
};

// Every code in code order ("Select 代號 From 備忘錄 Order By 代號").
QStringList 所有代號(const QString& 連線字串);

// The memo of a code (trimmed), nulls read as empty texts; none when missing.
std::optional<備忘錄> 讀取(const QString& 連線字串, const QString& 代號);

// The code proposed for a new memo on a day: its ROC date and a two-digit
// serial one above the highest serial of that day (01 for the first). Codes
// of that day whose tail is not two digits are not counted. Empty when the
// day already has serial 99.
QString 下一代號(const QString& 連線字串, const QDate& 日期);

// Stores a new memo, every text trimmed. Throws (重複鍵) when the code is taken.
void 新增(const QString& 連線字串, const 備忘錄& 資料);
// Replaces the memo stored under 原代號 by the one given (which may carry a
// new code), in one transaction: a new code that another memo has fails and
// leaves both as they were.
void 更新(const QString& 連線字串, const QString& 原代號, const 備忘錄& 資料);
// Deletes the memo of a code; the number of rows deleted.
int 刪除(const QString& 連線字串, const QString& 代號);

// The table with its columns (a change deletes and inserts the row).
const 資料表定義& 資料表();

// The list panel: 代號 begins with, 對象 or 摘要 contains the text (an empty
// text matches every memo), the date between the two date boxes (60 days back
// from the first of that month to the month's end), newest code first; the
// last column, H代號, hidden.
查詢定義 查詢();

// The rows a print takes (all columns, in code order): 參數1 "-8" the memo of
// code 參數2, "-9" every memo, otherwise the codes from 參數1 to 參數2.
語法 列印語法(const QString& 參數1, const QString& 參數2);

}  // namespace 備忘錄資料
