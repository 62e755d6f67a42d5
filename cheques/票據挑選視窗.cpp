#include "cheques/票據挑選視窗.h"

#include <QHeaderView>
#include <QStyle>

#include "platform/forms/視窗範圍.h"
#include "platform/grid/清單表格.h"

void 票據挑選視窗::首次啟動() {
    挑選視窗::首次啟動();
    清單表格* t = MSHFlexGrid1;
    const QAbstractItemModel* m = t->model();
    // The cell's own margins and the focus frame's, as the grid draws a text.
    const int 邊 = 2 * t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 8;
    const QFontMetrics 字(t->font()), 標字(t->horizontalHeader()->font());
    int 加寬 = 0;
    for (int 欄 = 0; 欄 < m->columnCount(); ++欄) {
        if (t->isColumnHidden(欄)) continue;
        int 需 = 標字.horizontalAdvance(m->headerData(欄, Qt::Horizontal).toString()) + 邊;
        for (int 列 = 0; 列 < m->rowCount(); ++列)
            需 = qMax(需, 字.horizontalAdvance(m->index(列, 欄).data().toString()) + 邊);
        if (需 <= t->columnWidth(欄)) continue;
        加寬 += 需 - t->columnWidth(欄);
        t->setColumnWidth(欄, 需);
    }
    if (加寬 == 0) return;
    const QRect 螢幕 = 可用螢幕範圍(this);
    const int 寬 = qMin(width() + 加寬, 螢幕.width());
    const int 右 = geometry().right();
    resize(寬, height());
    move(qMax(螢幕.left(), 右 - 寬 + 1), y());
}
