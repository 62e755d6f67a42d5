// The row panel (加入列面板): named, in its parent, laying its children out
// in a row without margins.

#include <QHBoxLayout>
#include <QtTest>

#include "platform/forms/單據表單.h"

class SlipRowPanelTest : public QObject {
    Q_OBJECT
  private slots:
    void aRowPanelWithoutMargins() {
        QWidget 父;
        QWidget* p = 加入列面板(&父, QStringLiteral("pic價格視窗"));
        QCOMPARE(p->parent(), &父);
        QCOMPARE(p->objectName(), QString("pic價格視窗"));
        auto* 版 = qobject_cast<QHBoxLayout*>(p->layout());
        QVERIFY(版);
        QCOMPARE(版->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(版->count(), 0);
    }
};

QTEST_MAIN(SlipRowPanelTest)
#include "單據列面板測試.moc"
