#include "platform/forms/單列設定.h"

#include <QWidget>

#include "platform/database/資料庫.h"
#include "platform/forms/主檔表單.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

namespace {
// Whether the last read of a window's row failed: kept on the window, so that
// every 單列設定 made for it sees it.
QByteArray 讀取失敗屬性(const 單列定義& d) {
    return QByteArray("單列設定讀取失敗:") + d.表.toUtf8();
}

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
    if (視窗_) 視窗_->setProperty(讀取失敗屬性(資料表).constData(), 錯誤.has_value());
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

bool 單列設定::讀取失敗() const {
    return 視窗_ && 視窗_->property(讀取失敗屬性(資料表).constData()).toBool();
}

QString 單列設定::讀取失敗訊息() {
    return QStringLiteral("資料未能讀取, 無法儲存! 請關閉後重新開啟此畫面。");
}

bool 單列設定::儲存() {
    // The card of a failed read is not the stored row: saving it would
    // write the blanks over the row.
    if (讀取失敗()) {
        錯誤訊息(讀取失敗訊息(), 儲存錯誤標題, 視窗_);
        return false;
    }
    if (!卡_.檢查數字(視窗_)) return false;
    記錄 r = 卡_.讀入();
    std::optional<QString> 錯誤;
    {
        忙碌游標 忙碌;
        try {
            // 組成 may read what the row stores beside the card (a picture's
            // work file) and refuse.
            if (組成) 組成(r);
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
