// A row of controls in the header of a slip declared here, and the ROC-date
// boxes it takes: the caption right before the controls in their order, all
// in the row's panel on the header's grid; a date box keeps 7 digits, selects
// its text and pads a 6-digit date when it is left.

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

class 表頭列單據 : public 單據表單 {
  public:
    QLineEdit *起 = nullptr, *末 = nullptr, *其他 = nullptr;
    QPushButton* 鈕 = nullptr;
    QWidget* 列 = nullptr;
    表頭列單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0),
                  表頭欄("txt其他", 欄位種類::文字, "其他:", 0, 1, 綁定(其他))},
                 QStringLiteral("fml明細"), {{.標題 = "代號"}});
        起 = 民國日期框(QStringLiteral("txt起"));
        末 = 民國日期框(QStringLiteral("txt末"));
        鈕 = new QPushButton(QStringLiteral("確定"));
        列 = 加入表頭列(QStringLiteral("pic範圍"), 1, 0, 2, QStringLiteral("期間:"),
                        {起, new QLabel(QStringLiteral("～")), 末, 鈕});
    }
    QWidget* 表頭面板() const { return pic表頭; }
};

}  // namespace

class SlipHeaderRowTest : public QObject {
    Q_OBJECT

  private slots:
    void theRowHoldsTheCaptionAndControlsInOrder() {
        表頭列單據 f;
        QCOMPARE(f.列->objectName(), QString("pic範圍"));
        QCOMPARE(f.列->parentWidget(), f.表頭面板());
        auto* 版 = qobject_cast<QHBoxLayout*>(f.列->layout());
        QVERIFY(版);
        QCOMPARE(版->count(), 6);  // caption, four controls, the spare width
        auto* 標 = qobject_cast<QLabel*>(版->itemAt(0)->widget());
        QVERIFY(標);
        QCOMPARE(標->text(), QString("期間:"));
        QCOMPARE(版->itemAt(1)->widget(), f.起);
        QCOMPARE(qobject_cast<QLabel*>(版->itemAt(2)->widget())->text(), QString("～"));
        QCOMPARE(版->itemAt(3)->widget(), f.末);
        QCOMPARE(版->itemAt(4)->widget(), f.鈕);
        QVERIFY(版->itemAt(5)->spacerItem());
        for (QWidget* w : {static_cast<QWidget*>(f.起), static_cast<QWidget*>(f.末), static_cast<QWidget*>(f.鈕)})
            QCOMPARE(w->parentWidget(), f.列);
        // On the header's grid at row 1 from column 0 over two cells.
        auto* 格 = qobject_cast<QGridLayout*>(f.表頭面板()->layout());
        QVERIFY(格);
        int 列 = -1, 行 = -1, 跨列 = 0, 跨行 = 0;
        格->getItemPosition(格->indexOf(f.列), &列, &行, &跨列, &跨行);
        QCOMPARE(列, 1);
        QCOMPARE(行, 0);
        QCOMPARE(跨行, 2);
    }

    void tabGoesThroughTheRowInOrder() {
        表頭列單據 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.起->setFocus();
        QTest::keyClick(f.起, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.末));
        QTest::keyClick(f.末, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.鈕));
    }

    void aDateBoxTakesDigitsAndPadsASixDigitDate() {
        表頭列單據 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.起->maxLength(), 7);
        f.起->setFocus();
        QTest::keyClicks(f.起, QStringLiteral("99a0101"));
        QCOMPARE(f.起->text(), QString("990101"));  // no letter
        f.其他->setFocus();
        QCOMPARE(f.起->text(), QString("0990101"));
        f.末->setText(QStringLiteral("99010"));  // no 6-digit date: kept
        f.末->setFocus();
        f.其他->setFocus();
        QCOMPARE(f.末->text(), QString("99010"));
    }
};

QTEST_MAIN(SlipHeaderRowTest)
#include "單據表頭列測試.moc"
