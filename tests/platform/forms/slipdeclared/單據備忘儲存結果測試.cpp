// The outcome of a memo save said by the kit (備忘儲存結果): written,
// "MEMO資料儲存完畢!" under "資料更新"; no party of the code, the form's
// message as a warning under "資料更新" or under the title the form gives.

#include <QWidget>
#include <QtTest>

#include "platform/forms/單據對象.h"
#include "platform/forms/訊息.h"

class SlipMemoSaveOutcomeTest : public QObject {
    Q_OBJECT

  private slots:
    void outcomes_data() {
        QTest::addColumn<bool>("已寫入");
        QTest::addColumn<QString>("標題");  // "" the two-argument form
        QTest::addColumn<QString>("內容");
        QTest::addColumn<QString>("說明標題");
        QTest::addColumn<bool>("警告");
        QTest::newRow("written") << true << "" << "MEMO資料儲存完畢!" << "資料更新" << false;
        QTest::newRow("written, a title given") << true << "警告" << "MEMO資料儲存完畢!" << "資料更新"
                                                << false;
        QTest::newRow("no party") << false << "" << "查無此廠商!" << "資料更新" << true;
        QTest::newRow("no party, the form's title") << false << "警告" << "查無此廠商!" << "警告" << true;
    }
    void outcomes() {
        QFETCH(bool, 已寫入);
        QFETCH(QString, 標題);
        QFETCH(QString, 內容);
        QFETCH(QString, 說明標題);
        QFETCH(bool, 警告);
        訊息記錄器 記錄;
        QWidget w;
        if (標題.isEmpty())
            備忘儲存結果(已寫入, QStringLiteral("查無此廠商!"), &w);
        else
            備忘儲存結果(已寫入, QStringLiteral("查無此廠商!"), 標題, &w);
        QCOMPARE(記錄.紀錄().size(), 1);
        QCOMPARE(記錄.最後內容(), 內容);
        QCOMPARE(記錄.最後標題(), 說明標題);
        QCOMPARE(記錄.紀錄().last().圖示 == 訊息圖示::驚嘆, 警告);
    }
};

QTEST_MAIN(SlipMemoSaveOutcomeTest)
#include "單據備忘儲存結果測試.moc"
