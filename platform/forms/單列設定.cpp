#include "platform/forms/單列設定.h"

#include "platform/database/資料庫.h"
#include "platform/forms/主檔表單.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

namespace {
QString 連線() {
    const auto& e = 目前記錄表單環境();
    return e.連線字串 ? e.連線字串() : QString();
}
}  // namespace

bool 單列設定::載入() {
    卡_.清除();
    std::optional<記錄> r;
    std::optional<QString> 錯誤;
    {
        忙碌游標 忙碌;
        try {
            r = 讀取 ? 讀取(連線()) : 讀取單列(連線(), 資料表);
        } catch (const 資料庫錯誤& e) {
            錯誤 = e.訊息();
        }
    }
    if (錯誤) {
        錯誤訊息(*錯誤, 讀取錯誤標題, 視窗_);
        return false;
    }
    if (r)
        卡_.寫出(*r);
    else
        卡_.套用預設();
    if (已載入) 已載入(r);
    return true;
}

bool 單列設定::儲存() {
    if (!卡_.檢查數字(視窗_)) return false;
    記錄 r = 卡_.讀入();
    if (組成) 組成(r);
    std::optional<QString> 錯誤;
    {
        忙碌游標 忙碌;
        try {
            寫入 ? 寫入(連線(), r) : 儲存單列(連線(), 資料表, r);
        } catch (const 資料庫錯誤& e) {
            錯誤 = e.訊息();
        }
    }
    if (錯誤) {
        錯誤訊息(*錯誤, 儲存錯誤標題, 視窗_);
        return false;
    }
    // Only a stored row changes the running session.
    if (已儲存) 已儲存(r);
    if (!完畢訊息.isEmpty()) 提示訊息(完畢訊息, QStringLiteral("資料儲存"), 視窗_);
    return true;
}
