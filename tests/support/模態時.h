#pragma once
// Acting on a modal window a test's action opens: the action on the window of
// type W runs as soon as that window is the active modal one and enabled.
//
//   模態時<frm產品輔助視窗>([](frm產品輔助視窗& w) { w.scmd取消->click(); });
//   QTest::keyClick(grid, Qt::Key_F9);   // opens it; the action answers it

#include <QApplication>
#include <QTimer>
#include <QVector>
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

// Answers every modal window of type W opened while it lives, counting them,
// with the current column of 表格 when each opened (-1 without a grid): for
// steps that must open no window, or a known number of them.
template <typename W>
class 模態守衛 {
  public:
    explicit 模態守衛(std::function<void(W&)> 動作, std::function<int()> 位置 = {}) {
        計時_.setInterval(10);
        QObject::connect(&計時_, &QTimer::timeout, [this, 動作, 位置] {
            auto* w = dynamic_cast<W*>(QApplication::activeModalWidget());
            if (!w || !w->isEnabled() || !w->isVisible()) return;
            開啟時.push_back(位置 ? 位置() : -1);
            動作(*w);
        });
        計時_.start();
    }
    模態守衛(const 模態守衛&) = delete;
    模態守衛& operator=(const 模態守衛&) = delete;

    QVector<int> 開啟時;

  private:
    QTimer 計時_;
};
