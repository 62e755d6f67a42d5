#pragma once
// What the purchase slip form's source files share: the grid's columns
// (1-based) and the number helpers.

#include <QString>

#include "platform/database/資料庫.h"

namespace 進貨表單 {

enum 明細欄 {
    欄序 = 1,
    欄代號,
    欄名稱,
    欄數量,
    欄單位,
    欄單價,
    欄小計,
    欄成本價格,
    欄成本,
    欄備註,
    欄單號,
    欄說明
};

inline QString 數(double v) { return 資料庫::數字文字(v); }
inline double val(const QString& s) { return 資料庫::val(s); }

}  // namespace 進貨表單
