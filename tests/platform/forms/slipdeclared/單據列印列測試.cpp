// The slip kit's rows of a print panel's own choices: a captioned row of the
// form's controls in the panel's area, and the printer kind's row with its
// default option.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "platform/forms/列印面板.h"
#include "platform/forms/單據表單.h"

class SlipPrintRowsTest : public QObject {
    Q_OBJECT

  private slots:
    // The row stands in the panel's area under its name, its caption first
    // and the controls after it in their order, each taken into the row.
    void aRowHoldsItsCaptionAndControls() {
        列印面板 p;
        auto* 鈕 = new QPushButton(QStringLiteral("客戶"));
        auto* 框 = new QComboBox;
        QWidget* 列 = 加入列印列(&p, QStringLiteral("pic客戶"), QStringLiteral("客　　戶:"), {鈕, 框});
        QCOMPARE(p.findChild<QWidget*>(QStringLiteral("pic客戶")), 列);
        QCOMPARE(鈕->parentWidget(), 列);
        QCOMPARE(框->parentWidget(), 列);
        QVERIFY(p.額外區()->indexOf(列) >= 0);
        QCOMPARE(列->layout()->count(), 3);
        auto* 標 = qobject_cast<QLabel*>(列->layout()->itemAt(0)->widget());
        QVERIFY(標);
        QCOMPARE(標->text(), QString("客　　戶:"));
        QCOMPARE(列->layout()->itemAt(1)->widget(), 鈕);
        QCOMPARE(列->layout()->itemAt(2)->widget(), 框);
        // No caption: the controls alone.
        auto* 甲 = new QRadioButton(QStringLiteral("甲"));
        QWidget* 選擇 = 加入列印列(&p, QStringLiteral("pic選擇"), {}, {甲});
        QCOMPARE(選擇->layout()->count(), 1);
        QCOMPARE(選擇->layout()->itemAt(0)->widget(), 甲);
        QCOMPARE(p.額外區()->indexOf(選擇), p.額外區()->indexOf(列) + 1);
    }

    // The printer row: its two options by name and caption, the default one
    // chosen, one at a time.
    void thePrinterRowChoosesItsDefault() {
        for (int 預設 : {0, 1}) {
            列印面板 p;
            QRadioButton* 選項[2] = {nullptr, nullptr};
            QWidget* 列 = 加入印表機列(&p, 選項, 預設);
            QCOMPARE(列->objectName(), QString("pic印表機"));
            QCOMPARE(qobject_cast<QLabel*>(列->layout()->itemAt(0)->widget())->text(), QString("印表機:"));
            QCOMPARE(選項[0]->objectName(), QString("sopt印表機(0)"));
            QCOMPARE(選項[1]->objectName(), QString("sopt印表機(1)"));
            QCOMPARE(選項[0]->text(), QString("點陣"));
            QCOMPARE(選項[1]->text(), QString("噴墨、雷射"));
            QCOMPARE(選項[0]->parentWidget(), 列);
            QCOMPARE(選項[預設]->isChecked(), true);
            QCOMPARE(選項[1 - 預設]->isChecked(), false);
            選項[1 - 預設]->click();
            QVERIFY(!選項[預設]->isChecked());
        }
    }
};

QTEST_MAIN(SlipPrintRowsTest)
#include "單據列印列測試.moc"
