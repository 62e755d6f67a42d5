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
    // The form shows the write-off 單號 cleared and locked after the display
    // error 訊息 (title "錯誤"): a write-off stored but not to be shown.
    template <class F>
    void 檢查鎖定顯示(F* f, const QString& 單號, const QString& 訊息) {
        QCOMPARE(記錄->最後內容(), 訊息);
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        QCOMPARE(f->目前銷帳單號(), 單號);
        QVERIFY(f->txt現金->text().isEmpty());
        QVERIFY(f->txt現金->isReadOnly());
    }
    // Types 鍵 into an emptied box as the user does; what the box then holds.
    static QString 鍵入後(QLineEdit* 框, const QString& 鍵) {
        框->setFocus();
        框->clear();
        QTest::keyClicks(框, 鍵);
        return 框->text();
    }
};
