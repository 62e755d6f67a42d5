// The slips a print panel's range options choose (列印範圍選擇): the slip
// beside 列印單筆, every slip, or the range boxes as typed.

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "platform/forms/列印面板.h"
#include "platform/forms/單據表單.h"
#include "platform/records/列印明細.h"

// Each data row runs on a fresh 列印面板 with its label and both range boxes filled alike, so the
// empty expected columns show that values the chosen option doesn't use stay out of the result.
class SlipPrintChoiceTest : public QObject {
    Q_OBJECT

  private slots:
    void theChosenOptionGivesTheSlips_data() {
        QTest::addColumn<int>("選項");
        QTest::addColumn<int>("種類");
        QTest::addColumn<QString>("單號");
        QTest::addColumn<QString>("起");
        QTest::addColumn<QString>("迄");
        QTest::newRow("the slip shown") << 0 << int(列印明細::範圍::單筆) << "114030001" << "" << "";
        QTest::newRow("all") << 1 << int(列印明細::範圍::全部) << "" << "" << "";
        // The leading blank must survive: " 114030002" comes back untrimmed.
        QTest::newRow("range as typed") << 2 << int(列印明細::範圍::範圍) << "" << " 114030002" << "zzzzzzzzz";
        // With no option chosen (-1) the result falls back to the slip shown, as for option 0.
        QTest::newRow("none chosen") << -1 << int(列印明細::範圍::單筆) << "114030001" << "" << "";
    }
    void theChosenOptionGivesTheSlips() {
        QFETCH(int, 選項);
        QFETCH(int, 種類);
        QFETCH(QString, 單號);
        QFETCH(QString, 起);
        QFETCH(QString, 迄);
        列印面板 p;
        p.lbl列印單筆->setText("114030001");
        p.txt列印範圍[0]->setText(" 114030002");
        p.txt列印範圍[1]->setText("zzzzzzzzz");
        if (選項 >= 0) p.選擇條件(選項);
        for (auto* b : p.sopt條件設定) {
            if (選項 >= 0) continue;
            // Qt refuses to uncheck the checked button of an auto-exclusive set, so exclusivity
            // goes first.
            b->setAutoExclusive(false);
            b->setChecked(false);
        }
        // Confirms the setup took effect; otherwise the -1 row could pass merely by repeating
        // option 0.
        QCOMPARE(p.選擇(), 選項);
        const 列印明細::選擇 s = 列印範圍選擇(p);
        QCOMPARE(int(s.種類), 種類);
        QCOMPARE(s.單號, 單號);
        QCOMPARE(s.起, 起);
        QCOMPARE(s.迄, 迄);
    }
};

QTEST_MAIN(SlipPrintChoiceTest)
#include "單據列印範圍選擇測試.moc"
