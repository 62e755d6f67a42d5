/*
 * Wraps the group in a new fixed toolbar; the break goes in first so that bar starts a row.
 */
#include "platform/forms/附屬工具列區.h"

#include <QMainWindow>
#include <QToolBar>

#include "platform/forms/附屬工具列.h"

QToolBar* 放在工具列下一列(QMainWindow* 視窗, 附屬工具列組* 組) {
    auto* 區 = new QToolBar(視窗);
    區->setObjectName(QStringLiteral("附屬工具列區"));
    區->setMovable(false);
    區->addWidget(組);
    視窗->addToolBarBreak(Qt::TopToolBarArea);
    視窗->addToolBar(Qt::TopToolBarArea, 區);
    return 區;
}
