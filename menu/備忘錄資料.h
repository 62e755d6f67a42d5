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

// The list panel's criteria: the option (0 代號 begins with, 1 對象 contains,
// 2 摘要 contains; an empty text matches every memo) and the date range,
// both ends included.
struct 查詢條件值 {
    int 選項 = 0;
    QString 文字;
    QString 起始日期;
    QString 結束日期;
};

struct 語法 {
    QString sql;
    QVariantList 參數;
};

// The list query: 代號, 日期, 對象, 摘要 and 代號 again as H代號, newest code
// first; every typed value a parameter, LIKE wildcards typed matched as
// themselves.
語法 查詢語法(const 查詢條件值& 條件);

// The rows a print takes (all columns, in code order): 參數1 "-8" the memo of
// code 參數2, "-9" every memo, otherwise the codes from 參數1 to 參數2.
語法 列印語法(const QString& 參數1, const QString& 參數2);

// The column widths of the list, in twips (the last, H代號, hidden).
QVector<int> 查詢欄寬();

}  // namespace 備忘錄資料
