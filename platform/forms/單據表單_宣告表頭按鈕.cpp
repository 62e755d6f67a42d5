// A push button in a panel of its own in a slip's header.

#include <QLayout>
#include <QPushButton>

#include "platform/forms/單據表單.h"

QPushButton* 單據表單::加入表頭按鈕(const QString& 面板名, const QString& 名稱, const QString& 標題,
                                    int 列, int 行, bool 無焦點) {
    QWidget* 面板 = 加入表頭面板(面板名, 列, 行, 1);
    auto* 鈕 = new QPushButton(標題, 面板);
    鈕->setObjectName(名稱);
    if (無焦點) 鈕->setFocusPolicy(Qt::NoFocus);
    面板->layout()->addWidget(鈕);
    return 鈕;
}
