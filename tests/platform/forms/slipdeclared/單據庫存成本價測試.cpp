// The slip kit's current-line stock and cost price beside the grid
// (加入庫存成本價): the captions and the named values in the row, the values
// of a fixed width, the spare room after them or not.

#include <QHBoxLayout>
#include <QLabel>
#include <QtTest>

#include "platform/forms/單據表單.h"

class SlipStockAndCostTest : public QObject {
    Q_OBJECT

  private slots:
    void capturedValuesInTheRow_data() {
        QTest::addColumn<int>("字數");
        QTest::addColumn<bool>("伸展");
        QTest::newRow("default") << 12 << true;
        QTest::newRow("narrow, no stretch") << 10 << false;
    }
    void capturedValuesInTheRow() {
        QFETCH(int, 字數);
        QFETCH(bool, 伸展);
        QWidget 面板;
        auto* 版 = new QHBoxLayout(&面板);
        const auto [庫存, 成本] = 加入庫存成本價(&面板, 字數, 伸展);
        QCOMPARE(庫存->objectName(), QString("lbl庫存數"));
        QCOMPARE(成本->objectName(), QString("lbl成本價"));
        QCOMPARE(版->count(), 伸展 ? 5 : 4);
        QCOMPARE(qobject_cast<QLabel*>(版->itemAt(0)->widget())->text(), QString("庫存數:"));
        QCOMPARE(版->itemAt(1)->widget(), 庫存);
        QCOMPARE(qobject_cast<QLabel*>(版->itemAt(2)->widget())->text(), QString("成本價:"));
        QCOMPARE(版->itemAt(3)->widget(), 成本);
        if (伸展) QVERIFY(版->itemAt(4)->spacerItem());
        // The values keep their width whatever they show.
        const int 寬 = 庫存->fontMetrics().horizontalAdvance(QString(字數, QLatin1Char('0'))) + 4;
        QCOMPARE(庫存->minimumWidth(), 寬);
        QCOMPARE(成本->maximumWidth(), 寬);
    }
};

QTEST_MAIN(SlipStockAndCostTest)
#include "單據庫存成本價測試.moc"
