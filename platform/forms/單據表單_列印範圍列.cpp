// A print range box (or a pair) on a captioned row of its own in the print
// panel's range column, and a grid column nothing is typed into.

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/forms/列印面板.h"
#include "platform/forms/單據表單.h"

void 單據表單::列印範圍列(int 起, const QString& 標題, int 末, QWidget* 後) {
    列印範圍列(起, 標題, 末, 後, 1);
}

void 單據表單::列印範圍列(int 起, const QString& 標題, int 末, QWidget* 後, int 伸展) {
    列印面板* p = pic列印;
    if (!p || 起 < 0 || 起 >= p->txt列印範圍.size() || 末 >= p->txt列印範圍.size()) return;
    QLayoutItem* 欄 = p->layout() ? p->layout()->itemAt(0) : nullptr;
    auto* 左 = 欄 ? qobject_cast<QBoxLayout*>(欄->layout()) : nullptr;
    QLineEdit* 起框 = p->txt列印範圍[起];
    QLineEdit* 末框 = 末 >= 0 ? p->txt列印範圍[末] : nullptr;
    const int 位置 = 左 ? 左->indexOf(起框) : -1;
    if (位置 < 0) return;
    左->removeWidget(起框);
    if (末框) 左->removeWidget(末框);
    auto* r = new QHBoxLayout;
    r->addWidget(new QLabel(標題, p));
    r->addWidget(起框);
    if (末框) {
        r->addWidget(new QLabel(QStringLiteral("～"), p));
        r->addWidget(末框);
    }
    if (後) r->addWidget(後);
    r->addStretch(伸展);
    左->insertLayout(位置, r);
}

明細欄位 單據表單::唯讀明細欄(const QString& 標題, double 寬, Qt::Alignment 對齊, bool 隱藏) {
    return {.標題 = 標題, .寬 = 寬, .隱藏 = 隱藏, .鎖定 = true, .對齊 = 對齊,
            .過濾 = [](int c) { return c == '\r' || c == '\n' ? c : 0; },
            .可清除 = [](int) { return false; }};
}
