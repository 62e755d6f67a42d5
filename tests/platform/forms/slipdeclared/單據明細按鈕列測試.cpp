// The row under the grid with the kit's two buttons declared: the form's
// buttons first and out of the focus chain with them, the states set for
// the cursor at once, the spare width last; the row of the plain captions
// keeps its focus and leaves the states to the first move.

#include <QHBoxLayout>
#include <QPushButton>
#include <QtTest>

#include "platform/forms/單據表單.h"
#include "platform/grid/試算表格.h"

namespace {

class 列單據 : public 單據表單 {
  public:
    QPushButton* scmd整批 = nullptr;
    QHBoxLayout* 列 = nullptr;
    int 整批次數 = 0;
    explicit 列單據(bool 宣告) {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}, {.標題 = "名稱"}});
        const QVector<明細列按鈕> 前{{"scmd整批", "整批", [this] { ++整批次數; }, &scmd整批}};
        if (宣告)
            列 = 建立明細按鈕列(前, 明細按鈕宣告{.刪除標題 = "明細刪除", .輔助標題 = "輔助(F9)",
                                                .刪除名稱 = "scmd刪除", .輔助名稱 = "scmd輔助",
                                                .刪除動作 = false, .無焦點 = true, .依游標 = true});
        else
            列 = 建立明細按鈕列(前, QStringLiteral("明細刪除"));
    }
};

}  // namespace

class SlipGridButtonRowTest : public QObject {
    Q_OBJECT

  private slots:
    void declaredRowTakesNoFocusAndFollowsTheCursorAtOnce() {
        列單據 f(true);
        // The form's button, then the kit's two, then the spare width.
        QCOMPARE(f.列->count(), 4);
        QCOMPARE(f.列->itemAt(0)->widget(), f.scmd整批);
        QCOMPARE(f.列->itemAt(1)->widget(), f.cmd刪除);
        QCOMPARE(f.列->itemAt(2)->widget(), f.cmd輔助);
        QVERIFY(f.列->itemAt(3)->spacerItem());
        QCOMPARE(f.scmd整批->objectName(), QString("scmd整批"));
        QCOMPARE(f.scmd整批->text(), QString("整批"));
        QCOMPARE(f.cmd刪除->objectName(), QString("scmd刪除"));
        QCOMPARE(f.cmd輔助->objectName(), QString("scmd輔助"));
        for (QPushButton* b : {f.scmd整批, f.cmd刪除, f.cmd輔助}) QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        // No line yet: both off before the cursor ever moved.
        QVERIFY(!f.cmd刪除->isEnabled());
        QVERIFY(!f.cmd輔助->isEnabled());
        QVERIFY(f.scmd整批->isEnabled());
        f.scmd整批->click();
        QCOMPARE(f.整批次數, 1);
    }

    void plainRowKeepsFocusAndItsStates() {
        列單據 f(false);
        QCOMPARE(f.列->count(), 4);
        QCOMPARE(f.cmd刪除->objectName(), QString("scmd刪除"));
        QCOMPARE(f.cmd刪除->text(), QString("明細刪除"));
        QCOMPARE(f.cmd輔助->text(), QString("輔助(F9)"));
        for (QPushButton* b : {f.scmd整批, f.cmd刪除, f.cmd輔助}) QVERIFY(b->focusPolicy() != Qt::NoFocus);
        // The states wait for the first move of the cursor.
        QVERIFY(f.cmd刪除->isEnabled());
        QVERIFY(f.cmd輔助->isEnabled());
    }
};

QTEST_MAIN(SlipGridButtonRowTest)
#include "單據明細按鈕列測試.moc"
