// A named panel of controls in a row, the shape the header panels, the price
// windows under the grids and the boxes with their buttons share.

#include <QHBoxLayout>

#include "platform/forms/單據表單.h"

QWidget* 加入列面板(QWidget* 父, const QString& 名稱, QLayout* 版) {
    auto* w = new QWidget(父);
    if (!名稱.isEmpty()) w->setObjectName(名稱);
    (new QHBoxLayout(w))->setContentsMargins(0, 0, 0, 0);
    if (版) 版->addWidget(w);
    return w;
}
