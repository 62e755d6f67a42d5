#pragma once
// What the write-off form tests share: the slip-form fixture (a database made
// for each test, the session of a user, a fixed day, the recorded messages,
// the forms opened and closed after each test, direct reads and writes, typing
// into a cell) under the names these tests use. An ASCII name: moc reads the
// classes that derive from it.

#include <QLineEdit>
#include <QtTest>

#include "support/單據表單夾具.h"

class WriteOffFormFixture : public SlipFormFixture {
  protected:
    void 準備() { 開始(); }
    bool 收拾() { return 結束(); }
    // Types 鍵 into an emptied box as the user does; what the box then holds.
    static QString 鍵入後(QLineEdit* 框, const QString& 鍵) {
        框->setFocus();
        框->clear();
        QTest::keyClicks(框, 鍵);
        return 框->text();
    }
};
