#pragma once
// A watch over the modal windows a test's actions open: while it lives, every
// modal window that becomes active is noted by its objectName and closed
// without an answer, so that a test can tell whether an action opened a
// pick-list (and which) without one ever blocking it.
//
//   模態看守 看守;
//   QTest::keyClick(grid, Qt::Key_F9);
//   QCOMPARE(看守.開啟的, QString("frm產品輔助視窗"));

#include <QApplication>
#include <QTimer>
#include <QWidget>

class 模態看守 {
  public:
    模態看守() {
        計時_.setInterval(10);
        QObject::connect(&計時_, &QTimer::timeout, [this] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                開啟的 = w->objectName();
                w->close();
            }
        });
        計時_.start();
    }
    QString 開啟的;  // the last one's objectName ("" none yet)

  private:
    QTimer 計時_;
};
