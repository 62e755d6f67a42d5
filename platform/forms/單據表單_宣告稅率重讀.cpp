// A save's first step with fixed totals: the party's tax rate read again and
// the totals recounted on it.

#include "platform/forms/單據表單.h"

bool 儲存前重讀稅率(單據表單& 表單, const 稅率重讀宣告& d) {
    if (!d.固定合計) return true;
    if (!連線試行(表單.單據連線字串(), d.錯誤標題, &表單, d.讀取) && d.失敗停止) return false;
    if (d.重算) d.重算();
    return true;
}
