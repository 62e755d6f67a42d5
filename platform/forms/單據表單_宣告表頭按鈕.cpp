// A push button of a slip's header in a panel of its own (a month's 確定).

#include <QLayout>
#include <QPushButton>

#include "platform/forms/單據表單.h"

QPushButton* 單據表單::加入表頭按鈕(const QString& 面板名, const QString& 名稱, const QString& 標題, int 列,
                                    int 行, bool 無焦點) {
    QWidget* 面板 = 加入表頭面板(面板名, 列, 行, 1);
    auto* b = new QPushButton(標題, 面板);
    b->setObjectName(名稱);
    if (無焦點) b->setFocusPolicy(Qt::NoFocus);
    面板->layout()->addWidget(b);
    return b;
}
