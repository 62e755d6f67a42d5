// A named panel laying its children out in a row, without margins.

#include <QHBoxLayout>

#include "platform/forms/單據表單.h"

QWidget* 加入列面板(QWidget* 父, const QString& 名稱) {
    auto* 面板 = new QWidget(父);
    面板->setObjectName(名稱);
    (new QHBoxLayout(面板))->setContentsMargins(0, 0, 0, 0);
    return 面板;
}
