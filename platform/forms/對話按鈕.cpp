#include "platform/forms/對話按鈕.h"

#include <QPushButton>

QPushButton* 對話按鈕(const QString& 名稱, const QString& 標題, QWidget* 父) {
    auto* b = new QPushButton(標題, 父);
    b->setObjectName(名稱);
    b->setAutoDefault(false);
    return b;
}
