// The restriction that keeps costs out of a user's sight on a slip: the
// controls that show one and the grid's cost and price columns.

#include <QWidget>

#include "platform/forms/單據表單.h"

void 單據表單::隱藏成本欄位(const QList<QWidget*>& 控制項, const QList<int>& 欄) {
    for (QWidget* w : 控制項) w->hide();
    for (int k : 欄) 表格_->設定欄隱藏(k, true);
}
