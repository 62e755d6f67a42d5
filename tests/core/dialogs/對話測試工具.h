#pragma once
// What the dialog tests share: a fresh database with the program's tables, a
// session pointing at it, today fixed, every message recorded, and a way to
// act inside a dialog's modal loop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/工作階段.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"
#include "core/表單交接.h"

inline QString u(const char* s) { return QString::fromUtf8(s); }

class 對話測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        g().重設();
        交接區().重設();
        g().g連線字串 = 資料庫.連線字串();
        g().g程式資料夾 = 資料庫.資料夾();
        // Today is 7 May 2024, ROC 113.
        系統時鐘::固定(QDateTime(QDate(2024, 5, 7), QTime(10, 0, 0)));
    }
    void TearDown() override {
        系統時鐘::解除固定();
        g().重設();
        交接區().重設();
    }

    暫存資料庫 資料庫;
    訊息記錄器 訊息;
};

// exec() answers this when the action left the dialog open.
constexpr int 仍開啟 = 99;

// Shows the dialog modally and runs 動作 inside its loop; a dialog the
// action leaves open is closed with 仍開啟 so that the test goes on.
inline int 模態執行(QDialog& d, std::function<void()> 動作) {
    QTimer::singleShot(0, &d, [&d, 動作] {
        動作();
        if (d.isVisible())
            QTimer::singleShot(0, &d, [&d] {
                if (d.isVisible()) d.done(仍開啟);
            });
    });
    return d.exec();
}

// Runs 動作 on the dialog of type D that the code under test opens next and
// runs modally (waited for, with a bound); a dialog the action leaves open is
// closed.
template <class D>
void 於下個對話(std::function<void(D&)> 動作, int 剩餘次數 = 500) {
    QTimer::singleShot(剩餘次數 == 500 ? 0 : 10, [動作, 剩餘次數] {
        D* d = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* x = dynamic_cast<D*>(w); x && x->isVisible()) d = x;
        if (!d) {
            if (剩餘次數 > 0)
                於下個對話<D>(動作, 剩餘次數 - 1);
            else {
                ADD_FAILURE() << "the dialog did not open";
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* x = qobject_cast<QDialog*>(w); x && x->isVisible()) x->reject();
            }
            return;
        }
        動作(*d);
        if (d->isVisible()) d->done(仍開啟);
    });
}

// A key pressed on the widget as the user would: its filters see it first.
inline void 按(QWidget* w, Qt::Key 鍵, Qt::KeyboardModifiers 修飾 = Qt::NoModifier) {
    QTest::keyClick(w, 鍵, 修飾);
}

// Characters typed one by one (a surrogate pair as one character).
inline void 打字(QWidget* w, const QString& 文字) {
    for (qsizetype i = 0; i < 文字.size(); ++i) {
        QString 字(文字.at(i));
        if (文字.at(i).isHighSurrogate() && i + 1 < 文字.size()) 字 += 文字.at(++i);
        QKeyEvent 按下(QEvent::KeyPress, 0, Qt::NoModifier, 字);
        QApplication::sendEvent(w, &按下);
        QKeyEvent 放開(QEvent::KeyRelease, 0, Qt::NoModifier, 字);
        QApplication::sendEvent(w, &放開);
    }
}

// Makes the window the active one, as it is on a desktop, so that focus
// changes send their focus-in and focus-out events.
inline bool 啟用視窗(QWidget* w) {
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// The close box of a window.
inline void 按關閉鈕(QWidget* w) { w->close(); }
