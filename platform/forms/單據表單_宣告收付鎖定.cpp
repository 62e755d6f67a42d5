// A slip with receipts or payments: the boxes it keeps locked and the panel
// saying the amount.

#include <QLabel>

#include "platform/forms/單據表單.h"

void 收付鎖定(QWidget* 表單, const 收付紀錄& r, const QString& 文字, bool 鎖定) {
    for (const QString& 名 : r.鎖定欄)
        if (QWidget* w = 表單->findChild<QWidget*>(名)) w->setEnabled(!鎖定);
    r.標籤->setText(文字);
    r.面板->setVisible(鎖定);
}
