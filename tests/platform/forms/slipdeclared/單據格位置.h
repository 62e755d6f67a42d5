#pragma once
// Where a control stands in its container's grid layout (a slip's header):
// its row, column and spans; all -1 / 0 when it is not in that grid.

#include <QGridLayout>
#include <QWidget>

struct 格位置 {
    int 列 = -1, 行 = -1, 跨列 = 0, 跨行 = 0;
};

inline 格位置 取得格位置(QWidget* 容器, QWidget* w) {
    格位置 p;
    auto* 版 = qobject_cast<QGridLayout*>(容器->layout());
    const int i = 版 ? 版->indexOf(w) : -1;
    if (i >= 0) 版->getItemPosition(i, &p.列, &p.行, &p.跨列, &p.跨行);
    return p;
}
