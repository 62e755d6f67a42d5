// The typed totals declared to follow every write of their boxes: a program's
// setText runs them as typing does, 合計 gives 總計 rounded to a whole number,
// a write under a QSignalBlocker leaves the other boxes alone; the default
// declaration still follows typing only, with the total rounded as well.

#include <QLineEdit>
#include <QSignalBlocker>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

class 合計單據 : public 單據表單 {
  public:
    QLineEdit *txt合計 = nullptr, *txt稅額 = nullptr, *txt總計 = nullptr;
    std::optional<double> 稅率 = 5;
    int 之後次數 = 0;

    explicit 合計單據(bool 隨寫入) {
        建立單據({表頭欄("txt合計", 欄位種類::數字, "合計:", 0, 0, 綁定(txt合計)),
                  表頭欄("txt稅額", 欄位種類::數字, "稅額:", 0, 1, 綁定(txt稅額)),
                  表頭欄("txt總計", 欄位種類::數字, "總計:", 0, 2, 綁定(txt總計))},
                 QStringLiteral("fml明細"), {{.標題 = "代號"}});
        宣告合計欄({.合計 = txt合計,
                    .稅額 = txt稅額,
                    .總計 = txt總計,
                    .稅率 = [this] { return 稅率; },
                    .之後 = [this] { ++之後次數; },
                    .隨寫入 = 隨寫入});
    }
};

}  // namespace

class SlipTotalsOnWriteTest : public QObject {
    Q_OBJECT

  private slots:
    void writesRunTheSteps_data() {
        QTest::addColumn<QString>("合計");
        QTest::addColumn<double>("稅率");
        QTest::addColumn<QString>("稅額");
        QTest::addColumn<QString>("總計");
        QTest::newRow("5% of 1000") << "1000" << 5.0 << "50"
                                    << "1050";
        QTest::newRow("a half of tax rounds up") << "10" << 5.0 << "1"
                                                 << "11";
        QTest::newRow("the total of a fraction is whole") << "100.6" << 5.0 << "5"
                                                          << "106";
        QTest::newRow("no tax") << "100.4" << 0.0 << "0"
                                << "100";
        QTest::newRow("empty") << "" << 5.0 << "0"
                               << "0";
    }
    void writesRunTheSteps() {
        QFETCH(QString, 合計);
        QFETCH(double, 稅率);
        QFETCH(QString, 稅額);
        QFETCH(QString, 總計);
        合計單據 f(true);
        f.稅率 = 稅率;
        f.txt合計->setText("1");  // a change, whatever the row's text
        f.txt合計->setText(合計);
        QCOMPARE(f.txt稅額->text(), 稅額);
        QCOMPARE(f.txt總計->text(), 總計);
        QCOMPARE(f.之後次數, 2);
    }

    void aWrittenTaxGivesTheRoundedTotal() {
        合計單據 f(true);
        f.txt合計->setText("100");
        f.txt稅額->setText("7.6");
        QCOMPARE(f.txt總計->text(), QString("108"));
        QCOMPARE(f.txt合計->text(), QString("100"));
        QCOMPARE(f.之後次數, 1);  // a tax change leaves the margin alone
    }

    void blockedWritesLeaveTheOtherBoxes() {
        合計單據 f(true);
        f.txt合計->setText("100");
        {
            const QSignalBlocker b1(f.txt合計), b2(f.txt稅額), b3(f.txt總計);
            f.txt合計->setText("300");
            f.txt稅額->setText("15");
            f.txt總計->setText("316");
        }
        QCOMPARE(f.txt總計->text(), QString("316"));
        QCOMPARE(f.之後次數, 1);
    }

    void byDefaultOnlyTypingRunsThem() {
        合計單據 f(false);
        f.txt合計->setText("100");
        QVERIFY(f.txt稅額->text().isEmpty());
        QVERIFY(f.txt總計->text().isEmpty());
        QCOMPARE(f.之後次數, 0);
        f.txt合計->clear();
        f.txt合計->setFocus();
        QTest::keyClicks(f.txt合計, "100.6");
        QCOMPARE(f.txt稅額->text(), QString("5"));
        QCOMPARE(f.txt總計->text(), QString("106"));  // typed too: a whole total
    }
};

QTEST_MAIN(SlipTotalsOnWriteTest)
#include "單據合計隨寫入測試.moc"
