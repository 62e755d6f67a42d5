// The print panel's option rows and the check box that shows a panel of
// them, on a slip declared here: names, captions, the option chosen at first,
// the rows' places and the panel following the box.

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "platform/forms/列印面板.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/面板色彩.h"

namespace {

class 選項單據 : public 單據表單 {
  public:
    QCheckBox* chk選 = nullptr;
    QWidget *pic選 = nullptr, *pic紙張 = nullptr, *pic金額 = nullptr, *pic字體 = nullptr;
    QVector<QRadioButton*> sopt紙張, sopt金額, sopt字體;

    選項單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
        宣告單據列印({});
        std::tie(pic字體, sopt字體) =
            加入列印選項列(nullptr, "pic字體", "sopt字體", "字體:", {"大", "中", "小"}, 2, true);
        std::tie(chk選, pic選) = 加入列印勾選面板("chk選", "選項", "pic選");
        std::tie(pic紙張, sopt紙張) =
            加入列印選項列(pic選, "pic紙張", "sopt紙張", "紙張:", {"中一刀", "A4"});
        std::tie(pic金額, sopt金額) =
            加入列印選項列(pic選, "pic金額", "sopt金額", "金額:", {"是", "否"}, -1);
    }
    QWidget* 列印頁() const { return pic列印; }
};

}  // namespace

class SlipPrintOptionRowsTest : public QObject {
    Q_OBJECT

  private slots:
    void rowsAreNamedAndChosen() {
        選項單據 f;
        QCOMPARE(f.pic紙張->objectName(), QString("pic紙張"));
        QCOMPARE(f.sopt紙張.size(), 2);
        QCOMPARE(f.sopt紙張[1]->objectName(), QString("sopt紙張(1)"));
        QCOMPARE(f.sopt紙張[1]->text(), QString("A4"));
        QVERIFY(f.sopt紙張[0]->isChecked());
        QVERIFY(f.sopt字體[2]->isChecked());
        QVERIFY(!f.sopt字體[0]->isChecked());
        // An index outside the options chooses none.
        QVERIFY(!f.sopt金額[0]->isChecked() && !f.sopt金額[1]->isChecked());
        // The caption first on the row.
        auto* 標 = f.pic紙張->findChild<QLabel*>();
        QVERIFY(標);
        QCOMPARE(標->text(), QString("紙張:"));
        // Choosing one leaves the others of its row only.
        f.sopt紙張[1]->click();
        QVERIFY(!f.sopt紙張[0]->isChecked());
        QVERIFY(f.sopt字體[2]->isChecked());
    }

    void rowsStandWhereTheyWereAdded() {
        選項單據 f;
        QCOMPARE(f.pic紙張->parentWidget(), f.pic選);
        QCOMPARE(f.pic金額->parentWidget(), f.pic選);
        QCOMPARE(f.pic字體->parentWidget(), f.列印頁());
        QCOMPARE(f.pic選->layout()->indexOf(f.pic紙張), 0);
        QCOMPARE(f.pic選->layout()->indexOf(f.pic金額), 1);
        QCOMPARE(f.chk選->objectName(), QString("chk選"));
        QCOMPARE(f.chk選->text(), QString("選項"));
    }

    // Each row is a group of its own (Tab reaches every row's chosen option);
    // a coloured row shows its chosen caption blue and the others grey.
    void groupsAndColours() {
        選項單據 f;
        QVERIFY(f.sopt紙張[0]->group());
        QCOMPARE(f.sopt紙張[0]->group(), f.sopt紙張[1]->group());
        QVERIFY(f.sopt紙張[0]->group() != f.sopt金額[0]->group());
        QVERIFY(f.sopt紙張[0]->group()->exclusive());
        const QColor 藍 = 面板色彩::藍;
        QCOMPARE(f.sopt字體[2]->palette().color(QPalette::WindowText), 藍);
        QVERIFY(f.sopt字體[0]->palette().color(QPalette::WindowText) != 藍);
        f.sopt字體[0]->click();
        QCOMPARE(f.sopt字體[0]->palette().color(QPalette::WindowText), 藍);
        QVERIFY(f.sopt字體[2]->palette().color(QPalette::WindowText) != 藍);
        // An uncoloured row keeps its captions as they were.
        const QColor 原 = f.sopt紙張[1]->palette().color(QPalette::WindowText);
        f.sopt紙張[1]->click();
        QCOMPARE(f.sopt紙張[1]->palette().color(QPalette::WindowText), 原);
        QCOMPARE(f.sopt紙張[0]->palette().color(QPalette::WindowText), 原);
    }

    void thePanelFollowsTheBox() {
        選項單據 f;
        f.resize(800, 600);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.執行按鈕("print");
        QVERIFY(f.chk選->isVisible());
        QVERIFY(!f.chk選->isChecked());
        QVERIFY(!f.pic選->isVisible());
        f.chk選->click();
        QVERIFY(f.pic選->isVisible());
        QVERIFY(f.sopt紙張[0]->isVisible());
        f.chk選->click();
        QVERIFY(!f.pic選->isVisible());
        f.close();
    }
};

QTEST_MAIN(SlipPrintOptionRowsTest)
#include "單據列印選項列測試.moc"
