#pragma once
// The shared phrase lists (table 片語資料): one list per category, each phrase
// a code, its category, its text and a remark. Other functions select a list
// by the exact category text in 類別, list it by 代號 and offer 內容, so the
// seven category texts are fixed here and stored exactly as written. No
// widgets; each procedure opens its own connection and throws 資料庫錯誤.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <optional>

#include "masters/staff/主檔語法.h"

namespace 片語資料 {

// "A-單位", "B-收款方式", "C-客戶等級", "D-發票品名", "E-扣款備註", "F-儲位",
// "G-罐頭簡訊", in this order.
const QStringList& 類別清單();

struct 片語 {
    QString 代號;
    QString 類別;
    QString 內容;
    QString 備註;
};

// Every code (all categories) in ascending text order.
QStringList 所有代號(const QString& 連線字串);
std::optional<片語> 讀取(const QString& 連線字串, const QString& 代號);
// The next code of a category: its two-character prefix and a serial one
// above the largest of the category's phrases, at least three digits.
QString 下一代號(const QString& 連線字串, const QString& 類別);

// Stores a new phrase, every text trimmed. Throws (重複鍵) when the code is taken.
void 新增(const QString& 連線字串, const 片語& 資料);
// Replaces the phrase stored under 原代號 by the one given, in one
// transaction: a new code that another phrase has fails and keeps the old row.
void 取代(const QString& 連線字串, const QString& 原代號, const 片語& 資料);
int 刪除(const QString& 連線字串, const QString& 代號);

using 語法 = 主檔語法::語法;

// The query panel: criterion 0 the category, 1 the code, 2 the text contains
// the text given (an empty text: every row whose column has a value). Columns
// 類別, 代號, 內容, 備註 and H代號, in code order.
語法 查詢語法(int 條件, const QString& 文字);
QVector<int> 查詢欄寬();

// The roster's selection: "-8" the code 參數2, "-9" every phrase, otherwise
// the codes from 參數1 to 參數2; all columns in code order.
語法 列印語法(const QString& 參數1, const QString& 參數2);

}  // namespace 片語資料
