// The print panel's titled option groups (加入列印選項): each a button group
// of its own, so that in print mode Tab goes from one group's chosen option
// to the next group's chosen option, as on the purchase and quotation forms'
// layout and printer choices.

#include <QApplication>
#include <QButtonGroup>
#include <QRadioButton>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

class 群組單據 : public 單據表單 {
  public:
    QVector<QRadioButton*> sopt報表, sopt印表機;

    群組單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
        宣告單據列印({});
        sopt報表 = 加入列印選項("sopt報表", "選擇報表", {"表1", "表2", "表3"}, 0, true);
        sopt印表機 = 加入列印選項("sopt印表機", "印表機", {"點陣", "噴墨、雷射"}, 1, true);
    }
};

}  // namespace

class SlipPrintOptionGroupsTest : public QObject {
    Q_OBJECT

  private slots:
    void eachGroupIsAButtonGroupOfItsOwn() {
        群組單據 f;
        QVERIFY(f.sopt報表[0]->group());
        QCOMPARE(f.sopt報表[2]->group(), f.sopt報表[0]->group());
        QVERIFY(f.sopt報表[0]->group()->exclusive());
        QVERIFY(f.sopt印表機[0]->group());
        QVERIFY(f.sopt印表機[0]->group() != f.sopt報表[0]->group());
        // The option chosen at first stays; a click leaves only its own.
        QVERIFY(f.sopt報表[0]->isChecked());
        QVERIFY(f.sopt印表機[1]->isChecked());
        f.sopt報表[2]->click();
        QVERIFY(!f.sopt報表[0]->isChecked());
        QVERIFY(f.sopt印表機[1]->isChecked());
    }

    // In print mode Tab from the panel's last button reaches each group once,
    // at its chosen option (the printer's second one at first), and Shift+Tab
    // goes back; a choice changed since is where Tab enters next time.
    void tabReachesTheChosenOptions() {
        群組單據 f;
        f.resize(800, 600);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QApplication::setActiveWindow(&f);
        f.執行按鈕("print");
        auto* 回 = f.findChild<QWidget*>("ssc回前畫面_列印");
        QVERIFY(回);
        const auto 從回前畫面 = [&] {
            回->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), 回);
        };
        const auto 跳 = [](Qt::Key 鍵) { QTest::keyClick(QApplication::focusWidget(), 鍵); };
        從回前畫面();
        跳(Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), f.sopt報表[0]);
        跳(Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), f.sopt印表機[1]);
        跳(Qt::Key_Backtab);
        QTRY_COMPARE(QApplication::focusWidget(), f.sopt報表[0]);
        // Tab only moves the focus: the choices stay.
        QVERIFY(f.sopt報表[0]->isChecked() && f.sopt印表機[1]->isChecked());
        f.sopt報表[2]->click();
        f.sopt印表機[0]->click();
        從回前畫面();
        跳(Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), f.sopt報表[2]);
        跳(Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), f.sopt印表機[0]);
        f.close();
    }
};

QTEST_MAIN(SlipPrintOptionGroupsTest)
#include "單據列印選項群組測試.moc"
