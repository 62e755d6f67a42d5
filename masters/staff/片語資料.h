#pragma once
// The shared phrase lists (table 片語資料): one list per category, each
// phrase a code, its category, its text and a remark. Other functions select
// a list by the exact category text in 類別, list it by 代號 and offer 內容,
// so the seven category texts are fixed here and stored exactly as written.
// A change deletes the stored row and adds the new one in one transaction.
// Declared for the record kit; no widgets.

#include <QString>
#include <QStringList>

#include "platform/records/查詢定義.h"
#include "platform/records/記錄定義.h"

namespace 片語資料 {

// "A-單位", "B-收款方式", "C-客戶等級", "D-發票品名", "E-扣款備註", "F-儲位",
// "G-罐頭簡訊", in this order.
const QStringList& 類別清單();

const 資料表定義& 資料表();
// The query panel: 0 the category, 1 the code, 2 the text contains the text
// given. Columns 類別, 代號, 內容, 備註 and the hidden H代號; in code order.
const 查詢定義& 查詢();

// The next code of a category: its two-character prefix and a serial one
// above the largest of the category's phrases, at least three digits.
QString 下一代號(const QString& 連線字串, const QString& 類別);

// The roster's selection: "-8" the code 參數2, "-9" every phrase, otherwise
// the codes from 參數1 to 參數2; all columns in code order.
語法 列印語法(const QString& 參數1, const QString& 參數2);

}  // namespace 片語資料
