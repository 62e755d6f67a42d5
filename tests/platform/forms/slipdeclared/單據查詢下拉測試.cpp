// A query panel's own drop-down and filter box, a range of its boxes, and
// boxes that are alternatives: the drop-down in the criteria frame with its
// items, hidden when asked; the filter box in the extra area running its step
// on a click; the range's captions, length, texts and visibility; text in one
// alternative box emptying the others, blank text emptying none.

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

    void aRangeOfBoxesIsLaidOut() {
        查詢面板 p({.條件選項 = {"號碼", "月份"}, .條件方塊數 = 4});
        p.show();
        p.txt查詢內容[1]->setMaxLength(5);
        設定查詢範圍(&p, {2, "起始日期:", "結束日期:", 9, "114-01-01", "114-03-31"});
        QCOMPARE(p.lbl查詢名稱[2]->text(), QString("起始日期:"));
        QCOMPARE(p.lbl查詢名稱[3]->text(), QString("結束日期:"));
        QCOMPARE(p.txt查詢內容[2]->text(), QString("114-01-01"));
        QCOMPARE(p.txt查詢內容[3]->text(), QString("114-03-31"));
        QCOMPARE(p.txt查詢內容[3]->maxLength(), 9);
        QCOMPARE(p.txt查詢內容[1]->maxLength(), 5);  // the boxes beside it as they were
        QVERIFY(!p.txt查詢內容[2]->isHidden() && !p.lbl查詢名稱[3]->isHidden());
        // Hidden with their captions; no length keeps the one set.
        設定查詢範圍(&p, {2, "起:", "迄:", 0, {}, {}, false});
        QVERIFY(p.txt查詢內容[2]->isHidden() && p.lbl查詢名稱[2]->isHidden());
        QVERIFY(p.txt查詢內容[3]->isHidden() && p.lbl查詢名稱[3]->isHidden());
        QCOMPARE(p.txt查詢內容[2]->maxLength(), 9);
        QCOMPARE(p.txt查詢內容[2]->text(), QString());
        // Past the panel's boxes: nothing.
        設定查詢範圍(&p, {3, "甲:", "乙:", 4});
        QCOMPARE(p.lbl查詢名稱[3]->text(), QString("甲:"));
        QCOMPARE(p.txt查詢內容[3]->maxLength(), 4);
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
