/*
 * Makes a dialog's named push button, and turns a given button into one that shows only an icon.
 */
#include "platform/forms/對話按鈕.h"

#include <QPushButton>

QPushButton* 對話按鈕(const QString& 名稱, const QString& 標題, QWidget* 父) {
    auto* b = new QPushButton(標題, 父);
    b->setObjectName(名稱);
    b->setAutoDefault(false);
    return b;
}

void 圖示按鈕(QAbstractButton* 鈕, QStyle::StandardPixmap 圖示) {
    鈕->setText(QString());
    鈕->setIcon(鈕->style()->standardIcon(圖示, nullptr, 鈕));
}
