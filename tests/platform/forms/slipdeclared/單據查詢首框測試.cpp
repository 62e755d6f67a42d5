// The query panel's first box chosen by the query kind: its caption, longest
// entry and starting text from the kind's row, the focus in it (or left
// alone when asked), and a kind outside the rows changing nothing.

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"
#include "platform/forms/查詢面板.h"

class SlipQueryFirstBoxTest : public QObject {
    Q_OBJECT

    const QVector<查詢首框種類> 種類{{"單號:", 9}, {"名稱:", 50}, {"發薪日期:", 7, "1150305"}};

  private slots:
    void eachKindSetsTheBoxFromItsRow() {
        struct 例 {
            int k;
            QString 標籤;
            int 長度;
            QString 文字;
        };
        const 例 表[] = {{0, "單號:", 9, ""}, {1, "名稱:", 50, ""}, {2, "發薪日期:", 7, "1150305"}};
        for (const 例& e : 表) {
            查詢面板 p({.條件選項 = {"單號", "名稱", "發薪日期"}, .條件方塊數 = 3});
            auto* 他 = p.txt查詢內容[1];
            p.show();
            QVERIFY(QTest::qWaitForWindowActive(&p));
            他->setFocus();
            p.txt查詢內容[0]->setText("舊的文字比九個字還要長很多");
            QVERIFY(設定查詢首框(&p, e.k, 種類));
            QCOMPARE(p.lbl查詢名稱[0]->text(), e.標籤);
            QCOMPARE(p.txt查詢內容[0]->maxLength(), e.長度);
            QCOMPARE(p.txt查詢內容[0]->text(), e.文字);  // the old text gone
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.txt查詢內容[0]));
        }
    }

    void theFocusMayStayWhereItWas() {
        查詢面板 p({.條件選項 = {"單號", "名稱"}, .條件方塊數 = 2});
        p.show();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        p.txt查詢內容[1]->setFocus();
        QVERIFY(設定查詢首框(&p, 1, 種類, false));
        QCOMPARE(p.lbl查詢名稱[0]->text(), QString("名稱:"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.txt查詢內容[1]));
    }

    void aKindOutsideTheRowsChangesNothing() {
        for (const int k : {-1, 3}) {
            查詢面板 p({.條件選項 = {"單號"}, .條件方塊數 = 2});
            p.lbl查詢名稱[0]->setText("原標籤:");
            p.txt查詢內容[0]->setMaxLength(4);
            p.txt查詢內容[0]->setText("A1");
            QVERIFY(!設定查詢首框(&p, k, 種類));
            QCOMPARE(p.lbl查詢名稱[0]->text(), QString("原標籤:"));
            QCOMPARE(p.txt查詢內容[0]->maxLength(), 4);
            QCOMPARE(p.txt查詢內容[0]->text(), QString("A1"));
        }
    }
};

QTEST_MAIN(SlipQueryFirstBoxTest)
#include "單據查詢首框測試.moc"
