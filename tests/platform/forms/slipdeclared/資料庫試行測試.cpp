// A form's step over a service that opens its own connection: a database
// failure is said with its text and the critical icon under the step's
// title and the step reports it; a step that goes through says nothing;
// other exceptions are not taken for database failures.

#include <QtTest>
#include <stdexcept>

#include "platform/database/資料庫.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"

class DatabaseStepTest : public QObject {
    Q_OBJECT
  private slots:
    void aFailureIsSaidUnderTheStepsTitle() {
        訊息記錄器 記錄;
        QWidget 父;
        int 次 = 0;
        QVERIFY(!資料庫試行(QStringLiteral("依員工代號取得員工資料錯誤"), &父, [&] {
            ++次;
            throw 資料庫錯誤(錯誤種類::一般錯誤, 1, QStringLiteral("no such table: 員工資料"));
        }));
        QCOMPARE(次, 1);
        QCOMPARE(記錄.紀錄().size(), 1);
        QCOMPARE(記錄.最後內容(), QString("no such table: 員工資料"));
        QCOMPARE(記錄.最後標題(), QString("依員工代號取得員工資料錯誤"));
        QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::錯誤);
    }

    void aStepThatGoesThroughSaysNothing() {
        訊息記錄器 記錄;
        QString 讀到;
        QVERIFY(資料庫試行(QStringLiteral("標題"), nullptr, [&] { 讀到 = QStringLiteral("A1"); }));
        QCOMPARE(讀到, QString("A1"));
        QVERIFY(記錄.紀錄().isEmpty());
    }

    void otherExceptionsPass() {
        訊息記錄器 記錄;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, 資料庫試行(QStringLiteral("標題"), nullptr, [] {
                                     throw std::logic_error("not a database failure");
                                 }));
        QVERIFY(記錄.紀錄().isEmpty());
    }
};

QTEST_MAIN(DatabaseStepTest)
#include "資料庫試行測試.moc"
