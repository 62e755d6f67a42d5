// A query panel's own drop-down and filter box, and boxes that are
// alternatives: the drop-down in the criteria frame with its items, hidden
// when asked; the filter box in the extra area running its step on a click;
// text in one alternative box emptying the others, blank text emptying none.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"
#include "platform/forms/查詢面板.h"

class SlipQueryDropDownTest : public QObject {
    Q_OBJECT

  private slots:
    void theDropDownSitsInTheCriteriaFrame() {
        查詢面板 p({.條件選項 = {"號碼", "種類"}, .條件方塊數 = 2});
        QComboBox* 隱 = 加入查詢下拉(&p, "cbo種類", {"應稅", "零稅率", "免稅"});
        QComboBox* 顯 = 加入查詢下拉(&p, "cbo員工", {}, false);
        p.show();
        QCOMPARE(隱->objectName(), QString("cbo種類"));
        QCOMPARE(隱->count(), 3);
        QCOMPARE(隱->itemText(2), QString("免稅"));
        QVERIFY(!隱->isEditable());
        QVERIFY(隱->isHidden());
        QVERIFY(!顯->isHidden());
        QVERIFY(p.條件框額外區()->indexOf(隱) >= 0);
        QVERIFY(p.條件框額外區()->indexOf(顯) > p.條件框額外區()->indexOf(隱));
        QCOMPARE(p.findChild<QComboBox*>("cbo種類"), 隱);
    }

    void theFilterBoxRunsItsStepOnAClick() {
        查詢面板 p({.條件選項 = {"號碼"}, .條件方塊數 = 1});
        int 次數 = 0;
        QCheckBox* c = 加入查詢勾選(&p, "chk作廢", "作廢", [&] { ++次數; });
        QCOMPARE(c->objectName(), QString("chk作廢"));
        QCOMPARE(c->text(), QString("作廢"));
        QVERIFY(p.額外區()->indexOf(c) >= 0);
        QVERIFY(!c->isChecked());
        c->setChecked(true);  // set by the program: no run
        QCOMPARE(次數, 0);
        c->click();
        c->click();
        QCOMPARE(次數, 2);
    }

    void alternativeBoxesEmptyEachOther() {
        QLineEdit 月, 單, 另;
        互斥欄位({&月, &單, &另});
        月.setText("11303");
        單.setText("S1");
        QCOMPARE(月.text(), QString());
        QCOMPARE(單.text(), QString("S1"));
        另.setText("   ");  // blank: nothing emptied
        QCOMPARE(單.text(), QString("S1"));
        QTest::keyClicks(&月, "1");  // typed as well
        QCOMPARE(單.text(), QString());
        QCOMPARE(另.text(), QString());
        QCOMPARE(月.text(), QString("1"));
    }
};

QTEST_MAIN(SlipQueryDropDownTest)
#include "單據查詢下拉測試.moc"
