#pragma once
// Acting in a window that a dialog's action opens modally on top of it: the
// action runs once that window is the active modal one and its first
// activation has run; a window the action leaves open is closed.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

inline void 在上層模態中(std::function<void(QDialog&)> 動作, QWidget* 底下 = nullptr,
                         int 剩餘 = 2000) {
    QTimer::singleShot(0, [動作, 底下, 剩餘] {
        auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        const QVariant 啟動 = w ? w->property("已啟動") : QVariant();
        if ((!w || w == 底下 || (啟動.isValid() && !啟動.toBool())) && 剩餘 > 0)
            return 在上層模態中(動作, 底下, 剩餘 - 1);
        if (!w) return;
        動作(*w);
        if (w->isVisible()) w->reject();
    });
}
