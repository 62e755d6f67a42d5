// Toolbar1 keys a slip form adds of its own (a dialog, a search), declared
// with their actions instead of a key test in 其他工具鈕 and a state switch
// in 模式變更.

#include <QAction>

#include "platform/forms/單據表單.h"

void 單據表單::宣告工具鈕(const QVector<單據工具鈕>& 鈕) {
    for (const 單據工具鈕& k : 鈕) {
        加入工具鈕(QString::fromUtf8(k.鍵), QString::fromUtf8(k.標題), QString::fromUtf8(k.提示),
                   QString::fromUtf8(k.之後), k.記錄按鈕);
        工具鈕_.append(k);
    }
}

void 單據表單::其他工具鈕(const QString& 鍵) {
    for (const 單據工具鈕& k : 工具鈕_)
        if (鍵 == QString::fromUtf8(k.鍵) && k.動作) k.動作();
}

void 單據表單::模式變更(const QString& 模式) {
    依模式單據功能(模式);
    const bool 單據畫面 = 模式 == 模式::新增 || 模式 == 模式::修改;
    for (const 單據工具鈕& k : 工具鈕_)
        if (k.單據畫面)
            if (QAction* a = 按鈕(QString::fromUtf8(k.鍵))) a->setEnabled(單據畫面);
}
