/*
 * Builds toolbars from a list of definitions, each with a row of marker slots laid out under its
 * buttons, and sends every click to the one callback 按下 with the button's key. The key is kept as
 * the action's object name, which 按鈕() also searches by. Where two toolbars share a key, 按鈕()
 * returns the one on the earlier toolbar.
 */
#include "platform/forms/附屬工具列.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QFrame* 紅線(const QString& 名稱, QWidget* 父) {
    auto* l = new QFrame(父);
    l->setObjectName(名稱);
    l->setFixedHeight(3);
    // Without this a plain frame would not paint the red Window colour.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::red);
    l->setPalette(p);
    // Hidden explicitly, so showing the parent does not show the line.
    l->hide();
    return l;
}

}  // namespace

附屬工具列組::附屬工具列組(const QVector<附屬工具列定義>& 定義, QWidget* 父) : QWidget(父) {
    auto* 列 = new QHBoxLayout(this);
    列->setContentsMargins(0, 0, 0, 0);
    for (const 附屬工具列定義& d : 定義) {
        auto* 欄 = new QVBoxLayout;
        欄->setSpacing(0);
        auto* t = new QToolBar(this);
        t->setObjectName(d.名稱);
        t->setToolButtonStyle(Qt::ToolButtonTextOnly);
        t->setContextMenuPolicy(Qt::PreventContextMenu);
        工具列_.append(t);
        // Runs before the buttons are added, so the callback gets a toolbar without them.
        if (d.成員) d.成員(t);
        auto* 標記列 = new QHBoxLayout;
        // Same spacing and margins as the toolbar, to keep each slot under its button.
        標記列->setSpacing(t->layout()->spacing());
        標記列->setContentsMargins(t->layout()->contentsMargins());
        for (const 附屬按鈕定義& b : d.按鈕) {
            QAction* a = t->addAction(b.標題);
            a->setObjectName(b.鍵);
            a->setToolTip(b.提示);
            // A slot as wide as the button; its marker fills it.
            auto* 位 = new QWidget(this);
            位->setFixedHeight(3);
            if (QWidget* w = t->widgetForAction(a)) 位->setFixedWidth(w->sizeHint().width());
            auto* 內 = new QHBoxLayout(位);
            內->setContentsMargins(0, 0, 0, 0);
            if (!b.標記.isEmpty()) {
                QFrame* l = 紅線(b.標記, 位);
                內->addWidget(l);
                標記_.append(l);
                if (b.標記成員) b.標記成員(l);
            }
            // Added even without a marker, since a missing slot would shift the later markers
            // left.
            標記列->addWidget(位);
        }
        標記列->addStretch(1);
        欄->addWidget(t);
        欄->addLayout(標記列);
        列->addLayout(欄);
        // The callback may delete the toolbar, so the pointer is checked again before the bar is
        // enabled.
        QPointer<QToolBar> 此列(t);
        connect(t, &QToolBar::actionTriggered, this, [this, 此列](QAction* a) {
            此列->setEnabled(false);
            if (按下) 按下(a->objectName());
            if (此列) 此列->setEnabled(true);
        });
    }
    列->addStretch(1);
}

QToolBar* 附屬工具列組::工具列(const QString& 名稱) const {
    for (QToolBar* t : 工具列_)
        if (t->objectName() == 名稱) return t;
    return nullptr;
}

QAction* 附屬工具列組::按鈕(const QString& 鍵) const {
    for (QToolBar* t : 工具列_)
        for (QAction* a : t->actions())
            if (a->objectName() == 鍵) return a;
    return nullptr;
}

QFrame* 附屬工具列組::標記(const QString& 名稱) const {
    for (QFrame* l : 標記_)
        if (l->objectName() == 名稱) return l;
    return nullptr;
}
