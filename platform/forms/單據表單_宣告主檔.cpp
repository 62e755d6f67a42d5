// The slip form's master window from a side button: the user's right, the
// code of the record the slip names, the window shown on it.

#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"

void 單據表單::開啟單據主檔(const 主檔視窗宣告& d) {
    if (!功能權限(d.允許, this)) return;
    QString 代號 = d.代號;
    if (d.讀取) 代號 = 連線讀取(d.錯誤標題, d.讀取).value_or(QString());
    if (d.開啟) d.開啟(代號);
}
