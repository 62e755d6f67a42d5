/*
 * Cuts groups into balanced columns, then builds real layouts and measures the frame, trying one
 * column fewer until it fits. 分欄排列 asks 均分欄 for each trial's cut, so 列數 needs one count per group,
 * in the order of 組表.
 */
#include "platform/forms/分欄排列.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QScrollBar>
#include <limits>

QVector<QVector<int>> 均分欄(const QVector<int>& 列數, int 欄數) {
    const int n = 列數.size();
    // There are never more runs than groups; no groups give one empty run.
    欄數 = qBound(1, 欄數, qMax(1, n));
    QVector<int> 前綴(n + 1, 0);
    for (int i = 0; i < n; ++i) 前綴[i + 1] = 前綴[i] + 列數[i];
    // 最少[k][i]: the least longest run when the first i groups make k runs.
    const int 無限 = std::numeric_limits<int>::max();
    QVector<QVector<int>> 最少(欄數 + 1, QVector<int>(n + 1, 無限)),
        切(欄數 + 1, QVector<int>(n + 1, 0));
    最少[0][0] = 0;
    for (int k = 1; k <= 欄數; ++k)
        for (int i = 1; i <= n; ++i)
            for (int j = k - 1; j < i; ++j) {
                if (最少[k - 1][j] == 無限) continue;
                // Rows 3, 1, 2 in two columns: cutting after the first group gives max(3, 3) = 3,
                // after the second max(4, 2) = 4, so the result is {0} and {1, 2}.
                const int v = qMax(最少[k - 1][j], 前綴[i] - 前綴[j]);
                if (v < 最少[k][i]) {
                    最少[k][i] = v;
                    切[k][i] = j;
                }
            }
    QVector<QVector<int>> 欄(欄數);
    for (int k = 欄數, i = n; k > 0; i = 切[k][i], --k)
        for (int g = 切[k][i]; g < i; ++g) 欄[k - 1] << g;
    return 欄;
}

void 分欄排列(QBoxLayout* 帶, QWidget* 框, const QVector<QGridLayout*>& 組表,
              const QVector<int>& 列數, int 最寬, int 最多欄, int 組距, int 欄距) {
    for (int 欄數 = qMin(最多欄, int(組表.size()));; --欄數) {
        auto* 欄列 = new QHBoxLayout;
        欄列->setSpacing(欄距);
        QVector<QVBoxLayout*> 直表;
        for (const QVector<int>& c : 均分欄(列數, 欄數)) {
            auto* 直 = new QVBoxLayout;
            直->setSpacing(組距);
            for (int g : c) 直->addLayout(組表[g]);
            直->addStretch();
            欄列->addLayout(直);
            直表 << 直;
        }
        欄列->addStretch();
        帶->addLayout(欄列);
        // Forces the layout now, so the size hint below counts this trial's columns.
        帶->activate();
        if (欄數 <= 1 || 框->sizeHint().width() <= 最寬) return;
        // Too wide: the same groups in one column fewer.
        帶->removeItem(欄列);
        // Deleting a layout deletes its child layouts, and addLayout refuses one that has a
        // parent. The groups are therefore taken out and orphaned before 欄列 goes.
        for (QVBoxLayout* 直 : 直表)
            for (QGridLayout* 組 : 組表)
                if (直->indexOf(組) >= 0) {
                    直->removeItem(組);
                    組->setParent(nullptr);
                }
        delete 欄列;
    }
}

QSize 全尺寸捲動區::sizeHint() const {
    const int 框 = 2 * frameWidth();
    if (!widget()) return QScrollArea::sizeHint();
    return widget()->sizeHint() + QSize(框 + verticalScrollBar()->sizeHint().width(), 框);
}
