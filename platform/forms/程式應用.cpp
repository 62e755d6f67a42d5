#include "platform/forms/程式應用.h"

#include <optional>

#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"

namespace {
// One message at a time: an error inside the message's own event loop (a
// paint that fails again) is not shown over it.
bool g顯示中 = false;

void 顯示(const QString& 內容) {
    if (g顯示中) return;
    g顯示中 = true;
    錯誤訊息(內容, QStringLiteral("錯誤"));
    g顯示中 = false;
}
}  // namespace

bool 程式應用::notify(QObject* 對象, QEvent* 事件) {
    try {
        // A form's show (the reads of its showEvent) is a step of its
        // opening, as its making and its first activation are.
        std::optional<主選單::開啟步驟> 步驟;
        if (事件->type() == QEvent::Show && 對象->isWidgetType())
            步驟.emplace(static_cast<QWidget*>(對象), false);
        return QApplication::notify(對象, 事件);
    } catch (const 資料庫錯誤& e) {
        顯示(e.訊息());
    } catch (const std::exception& e) {
        顯示(QString::fromUtf8(e.what()));
    }
    return false;
}
