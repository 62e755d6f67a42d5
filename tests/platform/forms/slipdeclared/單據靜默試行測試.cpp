// A form's read whose database failure is passed over without a message: a
// step on a real database goes through on its connection; a connection that
// cannot be opened, or a failure inside the step, says nothing and reports
// false; other exceptions are not taken for database failures.

#include <QtTest>
#include <stdexcept>

#include "platform/database/資料庫.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "support/暫存資料庫.h"

class SilentDatabaseStepTest : public QObject {
    Q_OBJECT
  private slots:
    void aStepGoesThroughOnItsConnection() {
        訊息記錄器 記錄;
        暫存資料庫 db;
        QString 讀到;
        QVERIFY(連線靜默試行(db.連線字串(), [&](資料庫連線& cn) {
            讀到 = cn.單值(QStringLiteral("SELECT 'A' || '1'"), {}).toString();
        }));
        QCOMPARE(讀到, QString("A1"));
        QVERIFY(記錄.紀錄().isEmpty());
    }

    void failuresSayNothing() {
        訊息記錄器 記錄;
        // A file in a folder that does not exist cannot be opened, not even
        // by root.
        const QString 無 = 連線設定::組成(QStringLiteral("/nonexistent-folder/x/Tallyforge.mdb"),
                                          QStringLiteral("test-key"));
        int 次 = 0;
        QVERIFY(!連線靜默試行(無, [&](資料庫連線&) { ++次; }));
        QCOMPARE(次, 0);
        暫存資料庫 db;
        QVERIFY(!連線靜默試行(db.連線字串(), [&](資料庫連線& cn) {
            ++次;
            cn.查詢(QStringLiteral("SELECT * FROM 沒有這個資料表"), {});
        }));
        QCOMPARE(次, 1);
        QVERIFY(記錄.紀錄().isEmpty());
    }

    void otherExceptionsPass() {
        暫存資料庫 db;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, 連線靜默試行(db.連線字串(), [](資料庫連線&) {
                                     throw std::logic_error("not a database failure");
                                 }));
    }
};

QTEST_MAIN(SilentDatabaseStepTest)
#include "單據靜默試行測試.moc"
