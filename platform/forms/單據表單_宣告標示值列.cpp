// Caption and value labels in a row panel of a slip.

#include <QBoxLayout>
#include <QLabel>

#include "platform/forms/單據表單.h"

void 加入標示值列(QWidget* 面板, const QVector<標示值>& 值, int 字數, bool 伸展) {
    for (const 標示值& v : 值) {
        QLabel* 標籤 = 加入標示值(面板, v.標題, v.名稱, 字數);
        if (v.成員) *v.成員 = 標籤;
    }
    if (auto* 版 = qobject_cast<QBoxLayout*>(面板->layout()); 版 && 伸展) 版->addStretch(1);
}
