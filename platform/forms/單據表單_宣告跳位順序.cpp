// The tab order of a form's own list of controls, the one the form worked
// out (a header whose buttons sit between its boxes).

#include <QWidget>

#include "platform/forms/單據表單.h"

void 跳位順序(const QVector<QWidget*>& 序) {
    for (int i = 1; i < 序.size(); ++i) QWidget::setTabOrder(序[i - 1], 序[i]);
}
