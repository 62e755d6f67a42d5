#pragma once
// What the write-off form tests share: the slip-form fixture (a database made
// for each test, the session of a user, a fixed day, the recorded messages,
// the forms opened and closed after each test, direct reads and writes, typing
// into a cell) under the names these tests use. An ASCII name: moc reads the
// classes that derive from it.

#include "support/單據表單夾具.h"

class WriteOffFormFixture : public SlipFormFixture {
  protected:
    void 準備() { 開始(); }
    bool 收拾() { return 結束(); }
};
