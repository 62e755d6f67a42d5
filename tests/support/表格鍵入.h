#pragma once
// Typing into a grid cell as the user does: the cell made current, the keys
// typed, and Enter when the grid is still editing.

#include <QLineEdit>
#include <QtTest>

#include "platform/grid/試算表格.h"

inline void 鍵入儲存格(試算表格* t, int 列, int 欄, const QString& 文字) {
    t->setFocus();
    t->設定作用中儲存格(列, 欄);
    QTest::keyClicks(t, 文字);
    if (t->編輯中()) QTest::keyClick(t->編輯框(), Qt::Key_Return);
}
