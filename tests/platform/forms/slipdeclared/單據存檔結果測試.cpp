// A save's outcome given by its parts: what the declared save reads of it
// (success, the failure's message and title, the slip saved), nothing else
// set (not a duplicate key, not said already, no box or cell to focus).

#include <QtTest>

#include "platform/forms/單據表單.h"

class SlipSaveOutcomeTest : public QObject {
    Q_OBJECT

  private slots:
    void thePartsAndNothingElse() {
        const 單據存檔 壞 = 單據存檔結果(false, "發票號碼已用完", "儲存錯誤", "");
        QVERIFY(!壞.成功);
        QCOMPARE(壞.訊息, QString("發票號碼已用完"));
        QCOMPARE(壞.標題, QString("儲存錯誤"));
        QVERIFY(!壞.重複鍵);
        QVERIFY(!壞.已說明);
        QVERIFY(壞.焦點.isEmpty());
        QCOMPARE(壞.列, 0);
        QCOMPARE(壞.欄, 0);
        const 單據存檔 好 = 單據存檔結果(true, {}, {}, "AB00000002");
        QVERIFY(好.成功);
        QCOMPARE(好.單號, QString("AB00000002"));
        QVERIFY(好.訊息.isEmpty());
    }
};

QTEST_MAIN(SlipSaveOutcomeTest)
#include "單據存檔結果測試.moc"
