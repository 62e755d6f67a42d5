// A side step the user's rights refuse (功能權限), said as every slip form
// says it.

#include <QtTest>

#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"

class SlipRightsRefusalTest : public QObject {
    Q_OBJECT
  private slots:
    void aRefusedStepIsSaid() {
        訊息記錄器 記錄;
        QWidget 窗;
        QVERIFY(功能權限(true, &窗));
        QVERIFY(記錄.紀錄().isEmpty());
        QVERIFY(!功能權限(false, &窗));
        QCOMPARE(記錄.紀錄().size(), 1);
        QCOMPARE(記錄.最後內容(), QString("你的權限無法使用該項功能!"));
        QCOMPARE(記錄.最後標題(), QString("訊息"));
        QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::驚嘆);
    }
};

QTEST_MAIN(SlipRightsRefusalTest)
#include "單據功能權限測試.moc"
