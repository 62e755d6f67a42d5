// A master's print range boxes on captioned rows of a grid in the print
// panel's extra area.

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/forms/主檔表單.h"

namespace {

// The search goes depth first and returns the layout that directly holds the widget, not an outer
// one. An item that is no layout passes a null root down, which ends that branch.
QLayout* 所在版面(QLayout* 根, QWidget* 元件) {
    if (!根) return nullptr;
    for (int i = 0; i < 根->count(); ++i) {
        QLayoutItem* it = 根->itemAt(i);
        if (it->widget() == 元件) return 根;
        if (QLayout* 子 = 所在版面(it->layout(), 元件)) return 子;
    }
    return nullptr;
}

QLabel* 標籤(const QString& 名稱, const QString& 文字, QWidget* 父) {
    auto* l = new QLabel(文字, 父);
    l->setObjectName(名稱);
    return l;
}

}  // namespace

QGridLayout* 主檔表單::列印範圍格(const QVector<列印範圍格列>& 列) {
    列印面板* 面 = pic列印;
    if (!面) return nullptr;
    const auto 框 = [面](int i) { return i >= 0 && i < 面->txt列印範圍.size() ? 面->txt列印範圍[i] : nullptr; };
    // Boxes leave the panel's own rows before the grid takes them. removeWidget drops only the
    // layout item, so each box stays a child of the panel.
    for (const 列印範圍格列& r : 列)
        for (QLineEdit* t : {框(r.起), 框(r.末)})
            if (QLayout* l = t ? 所在版面(面->layout(), t) : nullptr) l->removeWidget(t);
    auto* 格 = new QGridLayout;
    int 行 = 0;
    for (const 列印範圍格列& r : 列) {
        // A negative 起 picks the row's own control. A row whose control is null is skipped before
        // 行 advances, so it leaves no gap.
        QWidget* 起 = r.起 < 0 ? r.控制項 : 框(r.起);
        if (!起) continue;
        格->addWidget(標籤(r.標籤名, r.標題, 面), 行, 0);
        if (QLineEdit* 末 = 框(r.末)) {
            格->addWidget(起, 行, 1);
            格->addWidget(標籤(r.至名, QStringLiteral("～"), 面), 行, 2);
            格->addWidget(末, 行, 3);
        } else {
            // Without an end box the control spans columns 1 to 3, so that 後 still lines up in
            // column 4.
            格->addWidget(起, 行, 1, 1, r.單格 ? 1 : 3);
        }
        if (r.後) 格->addWidget(r.後, 行, 4);
        ++行;
    }
    面->額外區()->addLayout(格);
    return 格;
}
