// Value labels laid out in a row: named, placed and bound where declared;
// the row's spare room after the labels.

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

// Builds a slip whose header carries a panel of caption and value pairs, then checks that each
// label lands in the declared order and is reachable through its bound member or its object name.
// The second test runs the same row helper on a bare widget, with a digit width given and the
// stretch turned off.
class 標示值單據 : public 單據表單 {
  public:
    QLineEdit* txt月份 = nullptr;
    QLabel *lbl合計 = nullptr, *lbl稅額 = nullptr;
    QWidget* 合計面板 = nullptr;

    標示值單據() {
        建立單據({表頭欄("txt月份", 欄位種類::文字, "月份:", 0, 0, 綁定(txt月份))}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
        合計面板 = 加入表頭面板(QStringLiteral("pic合計"), 2, 0, 6);
        // The row writes each new label through the address given. The third entry gives none, so
        // that label can be reached only by its object name.
        加入標示值列(合計面板, {{"合計:", "lbl合計", &lbl合計}, {"稅額:", "lbl稅額", &lbl稅額}, {"總計:", "lbl總計"}},
                     0);
    }
    QWidget* 表頭() const { return pic表頭; }
};

QPoint 位置(QWidget* 表頭, QWidget* w) {
    auto* 版 = qobject_cast<QGridLayout*>(表頭->layout());
    int 列 = -1, 行 = -1, 跨列 = 0, 跨行 = 0;
    if (版) 版->getItemPosition(版->indexOf(w), &列, &行, &跨列, &跨行);
    return {列, 行};
}

}  // namespace

class SlipValueRowTest : public QObject {
    Q_OBJECT

  private slots:
    void valueLabelsInARowAreBound() {
        標示值單據 f;
        QVERIFY(f.lbl合計 && f.lbl稅額);
        QCOMPARE(f.lbl合計->objectName(), QString("lbl合計"));
        QCOMPARE(f.lbl稅額->objectName(), QString("lbl稅額"));
        auto* 總計 = f.合計面板->findChild<QLabel*>("lbl總計");  // declared without a member
        QVERIFY(總計);
        auto* 版 = qobject_cast<QBoxLayout*>(f.合計面板->layout());
        QVERIFY(版);
        // Caption, value, caption, value, ... then the stretch.
        QCOMPARE(版->count(), 7);
        QCOMPARE(qobject_cast<QLabel*>(版->itemAt(0)->widget())->text(), QString("合計:"));
        QCOMPARE(版->itemAt(1)->widget(), f.lbl合計);
        QCOMPARE(qobject_cast<QLabel*>(版->itemAt(2)->widget())->text(), QString("稅額:"));
        QCOMPARE(版->itemAt(3)->widget(), f.lbl稅額);
        // Pair n, counted from 0, has its value at 2n + 1, so the third value is at 5 and the
        // stretch follows at 6.
        QCOMPARE(版->itemAt(5)->widget(), 總計);
        QVERIFY(版->itemAt(6)->spacerItem());
        QCOMPARE(版->stretch(6), 1);
    }

    void aRowWithoutStretchEndsAtItsLastLabel() {
        QWidget 面板;
        // Constructing the layout with the panel as parent installs it there, and the panel owns
        // it.
        new QHBoxLayout(&面板);
        QLabel* 值 = nullptr;
        加入標示值列(&面板, {{"成本:", "lbl成本", &值}}, 8, false);
        QVERIFY(值);
        // One pair gives two items; a stretch would make three.
        QCOMPARE(面板.layout()->count(), 2);
        // 8 digits wide, whatever it shows.
        const int 寬 = 值->width();
        值->setText("1");
        QCOMPARE(值->width(), 寬);
        // Equal limits prove the width is fixed; an unchanged width alone could just mean that no
        // layout pass had run.
        QCOMPARE(值->minimumWidth(), 值->maximumWidth());
    }
};

QTEST_MAIN(SlipValueRowTest)
#include "單據標示值列測試.moc"
