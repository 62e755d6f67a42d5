// The slip kit's row panel (加入列面板): a named panel in its parent whose
// children lie in a row without margins, at the end of the layout given or
// in none.

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

#include "platform/forms/單據表單.h"

class SlipRowPanelTest : public QObject {
    Q_OBJECT

  private slots:
    void aNamedRowPanelAtTheEndOfTheLayout() {
        QWidget 父;
        auto* 版 = new QVBoxLayout(&父);
        auto* 前 = new QLabel(QStringLiteral("前"), &父);
        版->addWidget(前);
        QWidget* p = 加入列面板(&父, QStringLiteral("pic價格視窗"), 版);
        QCOMPARE(p->parentWidget(), &父);
        QCOMPARE(p->objectName(), QString("pic價格視窗"));
        QCOMPARE(版->count(), 2);
        QCOMPARE(版->itemAt(0)->widget(), 前);
        QCOMPARE(版->itemAt(1)->widget(), p);
        auto* 列 = qobject_cast<QHBoxLayout*>(p->layout());
        QVERIFY(列);
        QCOMPARE(列->contentsMargins(), QMargins(0, 0, 0, 0));
        // The children the caller adds lie side by side, flush with the panel.
        auto* a = new QLabel(QStringLiteral("庫存數:"), p);
        auto* b = new QLabel(QStringLiteral("12"), p);
        列->addWidget(a);
        列->addWidget(b);
        父.resize(300, 100);
        父.show();
        QVERIFY(QTest::qWaitForWindowExposed(&父));
        QCOMPARE(a->x(), 0);
        QVERIFY(b->x() > a->x() + a->width() - 1);
        QCOMPARE(a->y(), b->y());
    }

    // Without a layout the panel is placed by the caller; without a name it
    // keeps none.
    void withoutLayoutOrName() {
        QWidget 父;
        auto* 版 = new QVBoxLayout(&父);
        QWidget* p = 加入列面板(&父, {});
        QCOMPARE(p->parentWidget(), &父);
        QVERIFY(p->objectName().isEmpty());
        QCOMPARE(版->count(), 0);
        QVERIFY(qobject_cast<QHBoxLayout*>(p->layout()));
    }
};

QTEST_MAIN(SlipRowPanelTest)
#include "單據列面板測試.moc"
