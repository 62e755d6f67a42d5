// A party's memo saved from a slip's memo box, with what came of it said.

#include "platform/forms/單據對象.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"

void 儲存備忘(單據表單& 表單, const 備忘儲存宣告& d) {
    bool 已寫入 = false;
    if (!連線試行(表單.單據連線字串(), d.錯誤標題, &表單,
                  [&](資料庫連線& cn) { 已寫入 = d.寫入(cn); }))
        return;
    if (已寫入 || d.無對象標題.isEmpty()) {
        備忘儲存結果(已寫入, d.無對象訊息, &表單);
        return;
    }
    警告訊息(d.無對象訊息, d.無對象標題, &表單);
}
