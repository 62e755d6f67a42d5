#pragma once
// Closing the forms a test opened: each one still open is asked to close with
// its leave question answered Yes and is waited for until it is gone; the list
// is emptied. False when a form did not go within the bound.
//
//   void cleanup() { QVERIFY(關閉開啟的表單(開啟的, *記錄)); ... }

#include <QCloseEvent>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

#include "platform/forms/訊息.h"

inline bool 關閉開啟的表單(QList<QPointer<QWidget>>& 開啟的, 訊息記錄器& 記錄) {
    bool 全部關閉 = true;
    for (auto& f : 開啟的)
        if (f) {
            記錄.預定回答(訊息回答::是);
            f->close();
            全部關閉 = QTest::qWaitFor([&] { return f.isNull(); }) && 全部關閉;
        }
    開啟的.clear();
    return 全部關閉;
}

// The user's click on the window's close box: a close event from the window
// system (spontaneous, unlike a close by the program); when the form accepts
// it, the window closes. True when it was accepted.
inline bool 按關閉鈕(QWidget* 視窗) {
    QCloseEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    // notify() keeps the mark that sendEvent() would clear.
    QCoreApplication::instance()->notify(視窗, &e);
    if (e.isAccepted()) 視窗->close();
    return e.isAccepted();
}
