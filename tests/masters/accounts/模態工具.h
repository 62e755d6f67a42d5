#pragma once
// Acting inside a modal pick-list that a call is about to show: the action
// runs once the window is the active modal one and its list has been read
// (the list is read while the event loop runs, so a plain queued action
// could come before the window is up).

#include <QApplication>
#include <QTimer>
#include <QVariant>
#include <functional>

inline void 在模態中(std::function<void(QWidget*)> 動作, int 剩餘 = 2000) {
    QTimer::singleShot(0, [動作, 剩餘] {
        QWidget* w = QApplication::activeModalWidget();
        const bool 就緒 = w && w->property("已啟動").toBool();
        if (!就緒 && 剩餘 > 0) return 在模態中(動作, 剩餘 - 1);
        動作(w);
    });
}
