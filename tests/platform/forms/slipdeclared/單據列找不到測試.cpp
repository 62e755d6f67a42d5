// A look-up column's step for an entry not found, told the row the entry was
// typed in: the row of the entry even when the cursor has moved on, in place
// of the text-only step; a false answer edits the cell again with the text.

#include <QLineEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"
#include "platform/grid/試算表格.h"
#include "support/表格鍵入.h"

namespace {

class 找不到單據 : public 單據表單 {
  public:
    QVector<QPair<int, QString>> 找不到;
    int 舊式次數 = 0;
    bool 回答 = true;
    找不到單據() {
        檢查前一列 = false;
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號",
                   .查找 = [](int, const QString& 文字) { return 文字 == QLatin1String("P1"); },
                   .找不到 =
                       [this](const QString&) {
                           ++舊式次數;
                           return true;
                       },
                   .列找不到 =
                       [this](int 列, const QString& 文字) {
                           找不到 << qMakePair(列, 文字);
                           return 回答;
                       }},
                  {.標題 = "數量"}});
        新增記錄();
    }
    試算表格* 表() const { return 明細表格(); }
};

}  // namespace

class SlipRowNotFoundTest : public QObject {
    Q_OBJECT

  private slots:
    void theStepIsToldTheEntrysRow() {
        找不到單據 f;
        auto* t = f.表();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        鍵入儲存格(t, 1, 1, "P1");
        QTest::qWait(20);
        QVERIFY(f.找不到.isEmpty());
        // The cursor is moved to another row before the step runs.
        鍵入儲存格(t, 3, 1, "X9");
        t->設定作用中儲存格(1, 2);
        QVERIFY(QTest::qWaitFor([&] { return !f.找不到.isEmpty(); }, 2000));
        QCOMPARE(f.找不到, (QVector<QPair<int, QString>>{{3, "X9"}}));
        QCOMPARE(f.舊式次數, 0);
        QTest::qWait(20);
        QVERIFY(!t->編輯中());
        // Refused: the entry's cell is edited again with the text.
        f.回答 = false;
        鍵入儲存格(t, 2, 1, "Y8");
        QTRY_VERIFY(t->編輯中());
        QCOMPARE(f.找不到.last(), qMakePair(2, QString("Y8")));
        QCOMPARE(t->目前列(), 2);
        QCOMPARE(t->編輯框()->text(), QString("Y8"));
    }
};

QTEST_MAIN(SlipRowNotFoundTest)
#include "單據列找不到測試.moc"
