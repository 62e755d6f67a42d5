// Toolbar1 buttons a slip form declares with their actions: added where the
// form asks, each click run as Toolbar1 runs its commands.

#include "platform/forms/單據表單.h"

void 單據表單::宣告工具鈕(const QVector<單據工具鈕>& 鈕) {
    for (const 單據工具鈕& b : 鈕) {
        const QString 鍵 = QString::fromUtf8(b.鍵);
        加入工具鈕(鍵, QString::fromUtf8(b.標題), QString::fromUtf8(b.提示),
                   QString::fromUtf8(b.之後), b.記錄按鈕);
        工具鈕動作_.append({鍵, b.動作});
    }
}

void 單據表單::其他工具鈕(const QString& 鍵) {
    for (const auto& [k, 動作] : 工具鈕動作_)
        if (k == 鍵 && 動作) 動作();
}
