// The focus on a slip's box named by a check.

#include <QLineEdit>

#include "platform/forms/單據表單.h"
#include "platform/forms/欄位工具.h"

void 單據表單::聚焦欄位(const QString& 名稱, bool 全選) {
    QWidget* w = 名稱.isEmpty() ? nullptr : findChild<QWidget*>(名稱);
    if (!w) return;
    w->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(w); e && 全選) 全選文字(e);
}
