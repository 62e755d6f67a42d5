// A slip's names declared at once: objectName, caption, deleted on close,
// the leave question asked by the close box too, the display's error text
// and the slip word; blank names keep the kit's defaults.

#include <QPointer>
#include <QtTest>

#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "support/表單關閉.h"

namespace {

class 名稱單據 : public 單據表單 {
  public:
    explicit 名稱單據(const 單據名稱宣告& d) {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
        宣告單據名稱(d);
    }
    QString 錯誤文字() const { return 顯示錯誤文字; }
    QString 單據字() const { return 單據名稱; }
    QString 關閉問() const { return 關閉詢問; }
};

}  // namespace

class SlipNamesTest : public QObject {
    Q_OBJECT

  private slots:
    void theNamesAreSetAndTheCloseBoxAsksTheLeaveQuestion() {
        訊息記錄器 記錄;
        QPointer<名稱單據> f = new 名稱單據(
            {"frm甲單", "甲單作業", "確定離開甲單作業嗎？", "依甲單號顯示資料發生錯誤!", "甲單"});
        QCOMPARE(f->objectName(), QString("frm甲單"));
        QCOMPARE(f->windowTitle(), QString("甲單作業"));
        QVERIFY(f->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(f->離開詢問文字(), QString("確定離開甲單作業嗎？"));
        QCOMPARE(f->關閉問(), QString("確定離開甲單作業嗎？"));
        QCOMPARE(f->錯誤文字(), QString("依甲單號顯示資料發生錯誤!"));
        QCOMPARE(f->單據字(), QString("甲單"));
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        記錄.預定回答(訊息回答::否);
        QVERIFY(!按關閉鈕(f));
        QCOMPARE(記錄.最後內容(), QString("確定離開甲單作業嗎？"));
        QVERIFY(f && f->isVisible());
        記錄.預定回答(訊息回答::是);
        QVERIFY(按關閉鈕(f));
        QTRY_VERIFY(!f);  // deleted on close
    }

    void blankNamesKeepTheKitsDefaults() {
        名稱單據 f({"frm乙單", "乙單", {}, {}, {}});
        QCOMPARE(f.objectName(), QString("frm乙單"));
        QCOMPARE(f.離開詢問文字(), QString());
        QCOMPARE(f.錯誤文字(), QString("依代號顯示資料發生錯誤!"));
        QCOMPARE(f.單據字(), QString());
    }

    // The close box's own question (the purchase form's): the leave question
    // stays, the close box asks the other one.
    void theCloseBoxAsksItsOwnQuestion() {
        訊息記錄器 記錄;
        名稱單據 f({.物件名稱 = "frm丙單", .標題 = "丙單作業", .離開詢問 = "確定離開丙單作業嗎？",
                    .關閉詢問 = "確定離開丙單作業？"});
        QCOMPARE(f.離開詢問文字(), QString("確定離開丙單作業嗎？"));
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Refused: the window stays, having asked the close box's question.
        記錄.預定回答(訊息回答::否);
        QVERIFY(!按關閉鈕(&f));
        QCOMPARE(記錄.最後內容(), QString("確定離開丙單作業？"));
        QVERIFY(f.isVisible());
        f.setAttribute(Qt::WA_DeleteOnClose, false);
    }

    void anEmptyCloseQuestionIsTheLeaveQuestion() {
        名稱單據 f({.物件名稱 = "frm丁單", .標題 = "丁單", .離開詢問 = "確定離開丁單嗎？"});
        QCOMPARE(f.關閉問(), QString("確定離開丁單嗎？"));
    }
};

QTEST_MAIN(SlipNamesTest)
#include "單據名稱宣告測試.moc"
