#pragma once
// Acting on a modal window a test's action opens: the action on the window of
// type W runs as soon as that window is the active modal one and enabled.
//
//   模態時<frm產品輔助視窗>([](frm產品輔助視窗& w) { w.scmd取消->click(); });
//   QTest::keyClick(grid, Qt::Key_F9);   // opens it; the action answers it

#include <QApplication>
#include <QTimer>
#include <functional>

template <typename W>
void 模態時(std::function<void(W&)> 動作) {
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, 動作] {
        auto* w = dynamic_cast<W*>(QApplication::activeModalWidget());
        if (!w || !w->isEnabled()) return;
        t->stop();
        t->deleteLater();
        動作(*w);
    });
    t->start();
}
