// A slip's line grid closed while the form's rule says so.

#include "platform/forms/單據表單.h"

void 單據表單::明細可編輯條件(std::function<bool()> 可) {
    表格_->編輯開始.連接(this, [可](編輯開始事件& e) {
        if (!可()) e.取消 = true;
    });
    表格_->按下鍵.連接(this, [可](按下鍵事件& e) {
        if (!可()) e.按鍵 = 0;
    });
}
