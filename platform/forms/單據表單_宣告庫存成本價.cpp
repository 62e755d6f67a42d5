// The current line's stock and cost price beside a slip's grid.

#include <QLabel>
#include <QLayout>

#include "platform/forms/單據表單.h"

std::pair<QLabel*, QLabel*> 加入庫存成本價(QWidget* 面板, int 字數, bool 伸展) {
    QLabel* 庫存 = 加入標示值(面板, QStringLiteral("庫存數:"), QStringLiteral("lbl庫存數"), 字數);
    QLabel* 成本 = 加入標示值(面板, QStringLiteral("成本價:"), QStringLiteral("lbl成本價"), 字數);
    if (auto* 版 = qobject_cast<QBoxLayout*>(面板->layout()); 版 && 伸展) 版->addStretch(1);
    return {庫存, 成本};
}
