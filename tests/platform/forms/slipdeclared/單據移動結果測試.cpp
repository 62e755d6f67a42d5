// A declared move's result from the slip found in its direction: the
// target taken, or at the edge 1 (the number kept); with 首末無則留 an empty
// first or last is 0 and the number still kept.

#include <QtTest>

#include "platform/forms/單據表單.h"

class SlipMoveResultTest : public QObject {
    Q_OBJECT

  private slots:
    void theFoundSlipOrTheEdge_data() {
        QTest::addColumn<QString>("目標");
        QTest::addColumn<QString>("方向");
        QTest::addColumn<bool>("首末無則留");
        QTest::addColumn<int>("結果");
        QTest::addColumn<QString>("單號");
        QTest::newRow("found") << "R002" << "下一筆" << false << 0 << "R002";
        QTest::newRow("found, kept option") << "R000" << "第一筆" << true << 0 << "R000";
        QTest::newRow("next at the edge") << "" << "下一筆" << false << 1 << "R001";
        QTest::newRow("previous at the edge, kept option") << "" << "上一筆" << true << 1 << "R001";
        QTest::newRow("no first") << "" << "第一筆" << false << 1 << "R001";
        QTest::newRow("no first, kept option") << "" << "第一筆" << true << 0 << "R001";
        QTest::newRow("no last, kept option") << "" << "最末筆" << true << 0 << "R001";
    }
    void theFoundSlipOrTheEdge() {
        QFETCH(QString, 目標);
        QFETCH(QString, 方向);
        QFETCH(bool, 首末無則留);
        QFETCH(int, 結果);
        QFETCH(QString, 單號);
        QString 號 = "R001";
        QCOMPARE(移動結果(目標, 方向, &號, 首末無則留), 結果);
        QCOMPARE(號, 單號);
    }
};

QTEST_MAIN(SlipMoveResultTest)
#include "單據移動結果測試.moc"
