#include "platform/forms/忙碌游標.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

// Without a GUI application (a command-line tool, a logic test) there is no
// pointer to change: the object then does nothing.
忙碌游標::忙碌游標() : 已設定_(qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (已設定_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}
忙碌游標::~忙碌游標() {
    if (已設定_) QGuiApplication::restoreOverrideCursor();
}
