// A slip's header push button in a panel of its own, and value labels laid
// out in a row: named, placed and bound where declared; the button out of the
// focus chain only when asked; the row's spare room after the labels.

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

// Building the form is the whole setup: the constructor lays out the header and fills the
// pointers, so each test makes a fresh slip and reads them directly.
class 按鈕單據 : public 單據表單 {
  public:
    QLineEdit* txt月份 = nullptr;
    QPushButton *scmd確定 = nullptr, *scmd無焦點 = nullptr;
    QLabel *lbl合計 = nullptr, *lbl稅額 = nullptr;
    QWidget* 合計面板 = nullptr;

    按鈕單據() {
        建立單據({表頭欄("txt月份", 欄位種類::文字, "月份:", 0, 0, 綁定(txt月份))}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
        scmd確定 = 加入表頭按鈕("pic確定", "scmd確定", "確定", 0, 6);
        // The last argument takes this button out of the focus chain; the one above leaves it out
        // and keeps the usual policy.
        scmd無焦點 = 加入表頭按鈕("pic無焦點", "scmd無焦點", "帶入", 1, 6, true);
        合計面板 = 加入表頭面板(QStringLiteral("pic合計"), 2, 0, 6);
        // The third pair gives no pointer, so its label can be reached only through its object
        // name.
        加入標示值列(合計面板, {{"合計:", "lbl合計", &lbl合計}, {"稅額:", "lbl稅額", &lbl稅額}, {"總計:", "lbl總計"}},
                     0);
    }
    QWidget* 表頭() const { return pic表頭; }
};

// Gives the grid cell as a point with x the row and y the column, so row 0, column 6 is QPoint(0,
// 6). Without a grid layout, or for a widget not in it, the result stays (-1, -1).
QPoint 位置(QWidget* 表頭, QWidget* w) {
    auto* 版 = qobject_cast<QGridLayout*>(表頭->layout());
    int 列 = -1, 行 = -1, 跨列 = 0, 跨行 = 0;
    if (版) 版->getItemPosition(版->indexOf(w), &列, &行, &跨列, &跨行);
    return {列, 行};
}

}  // namespace

class SlipHeaderButtonTest : public QObject {
    Q_OBJECT

  private slots:
    void theButtonSitsInItsPanel() {
        按鈕單據 f;
        QCOMPARE(f.scmd確定->objectName(), QString("scmd確定"));
        QCOMPARE(f.scmd確定->text(), QString("確定"));
        QWidget* 面板 = f.scmd確定->parentWidget();
        QCOMPARE(面板->objectName(), QString("pic確定"));
        QCOMPARE(位置(f.表頭(), 面板), QPoint(0, 6));
        QCOMPARE(面板->layout()->indexOf(f.scmd確定), 0);
        // Compared with a fresh button, not a fixed value, because the default policy can differ
        // by platform.
        QCOMPARE(f.scmd確定->focusPolicy(), QPushButton().focusPolicy());
        QCOMPARE(f.scmd無焦點->focusPolicy(), Qt::NoFocus);
        QCOMPARE(位置(f.表頭(), f.scmd無焦點->parentWidget()), QPoint(1, 6));
        int 按下 = 0;
        QObject::connect(f.scmd確定, &QPushButton::clicked, [&] { ++按下; });
        f.scmd確定->click();
        QCOMPARE(按下, 1);
    }

    void valueLabelsInARowAreBound() {
        按鈕單據 f;
        QVERIFY(f.lbl合計 && f.lbl稅額);
        QCOMPARE(f.lbl合計->objectName(), QString("lbl合計"));
        QCOMPARE(f.lbl稅額->objectName(), QString("lbl稅額"));
        auto* 總計 = f.合計面板->findChild<QLabel*>("lbl總計");  // declared without a member
        QVERIFY(總計);
        auto* 版 = qobject_cast<QBoxLayout*>(f.合計面板->layout());
        // Three pairs take items 0 to 5 and the stretch is item 6, which makes 7.
        QVERIFY(版);
        // Caption, value, caption, value, ... then the stretch.
        QCOMPARE(版->count(), 7);
        QCOMPARE(qobject_cast<QLabel*>(版->itemAt(0)->widget())->text(), QString("合計:"));
        QCOMPARE(版->itemAt(1)->widget(), f.lbl合計);
        QCOMPARE(qobject_cast<QLabel*>(版->itemAt(2)->widget())->text(), QString("稅額:"));
        QCOMPARE(版->itemAt(3)->widget(), f.lbl稅額);
        QCOMPARE(版->itemAt(5)->widget(), 總計);
        QVERIFY(版->itemAt(6)->spacerItem());
        QCOMPARE(版->stretch(6), 1);
    }

    void aRowWithoutStretchEndsAtItsLastLabel() {
        QWidget 面板;
        new QHBoxLayout(&面板);
        QLabel* 值 = nullptr;
        // With the stretch turned off, one pair leaves just its caption and value, hence 2 items.
        加入標示值列(&面板, {{"成本:", "lbl成本", &值}}, 8, false);
        QVERIFY(值);
        QCOMPARE(面板.layout()->count(), 2);
        // 8 digits wide, whatever it shows.
        const int 寬 = 值->width();
        值->setText("1");
        QCOMPARE(值->width(), 寬);
        // Equal limits mean a fixed width, which a layout cannot change either.
        QCOMPARE(值->minimumWidth(), 值->maximumWidth());
    }
};

QTEST_MAIN(SlipHeaderButtonTest)
#include "單據表頭按鈕測試.moc"
