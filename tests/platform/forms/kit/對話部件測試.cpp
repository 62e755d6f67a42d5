// Parts of the kit that dialogs and print pages share: the groups laid out in
// balanced columns within a width, the scroll area that asks for its widget's
// whole size, the exit-and-save toolbar with F8, and the layout choice of a
// print page.

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>
#include <QtTest>

#include "platform/forms/分欄排列.h"
#include "platform/forms/報表選擇框.h"
#include "platform/forms/面板色彩.h"
#include "platform/forms/離開儲存工具列.h"

using 分欄 = QVector<QVector<int>>;
// Builds small widget trees and checks the shared parts by what they produce: column splits, size
// hints, callback counts and label colours. The column split is tested first as plain numbers,
// then through real layouts whose width decides how many columns appear. Those layout tests share
// one helper frame, which has to be laid out before its columns can be counted. The nested vector
// is registered as a metatype so that test tables can carry it and QFETCH can read it back.
Q_DECLARE_METATYPE(分欄)

class DialogPartsTest : public QObject {
    Q_OBJECT
  private:
    // 個數 groups of 列 boxes each in a frame; the columns laid out within 最寬.
    struct 框組 {
        // Declared first because the layout and the check boxes take it as their parent; it frees
        // them when it goes.
        QWidget 框;
        QVBoxLayout* 帶 = new QVBoxLayout(&框);
        QVector<QGridLayout*> 組表;
        QVector<int> 列數;
        explicit 框組(int 個數, int 列 = 3) {
            for (int g = 0; g < 個數; ++g) {
                // The group starts without a parent and belongs to the frame only once 分欄排列 has
                // placed it. The boxes therefore get the frame as their parent directly.
                auto* 組 = new QGridLayout;
                for (int r = 0; r < 列; ++r)
                    組->addWidget(new QCheckBox(QStringLiteral("權限項目%1-%2").arg(g).arg(r), &框), r, 0);
                組表 << 組;
                列數 << 列;
            }
        }
        // Counts only the items that are layouts, since spacers in the row give null here. Needs
        // 分欄排列 to have run, as it reads the first item of 帶.
        int 欄數() const {
            auto* 欄列 = 帶->itemAt(0)->layout();
            int n = 0;
            for (int i = 0; i < 欄列->count(); ++i)
                if (欄列->itemAt(i)->layout()) ++n;
            return n;
        }
    };

  private slots:
    void balancedColumns_data() {
        QTest::addColumn<QVector<int>>("列數");
        QTest::addColumn<int>("欄數");
        QTest::addColumn<分欄>("預期");
        QTest::newRow("one each") << QVector<int>{4, 5, 4} << 3 << 分欄{{0}, {1}, {2}};
        QTest::newRow("even halves") << QVector<int>{1, 1, 1, 1} << 2 << 分欄{{0, 1}, {2, 3}};
        // The rows add up to 10, so two columns aim at 5 each: the group of 5 fills the first and
        // the five single ones the second.
        QTest::newRow("a long group alone") << QVector<int>{5, 1, 1, 1, 1, 1} << 2
                                            << 分欄{{0}, {1, 2, 3, 4, 5}};
        // Groups are never reordered to balance better: 1 + 1 stand before 6, giving columns of 2
        // and 6 rows.
        QTest::newRow("order kept") << QVector<int>{1, 1, 6} << 2 << 分欄{{0, 1}, {2}};
        QTest::newRow("more columns than groups") << QVector<int>{3, 2} << 5 << 分欄{{0}, {1}};
        QTest::newRow("one column") << QVector<int>{3, 2, 1} << 1 << 分欄{{0, 1, 2}};
        // No groups still give one empty column, not an empty list.
        QTest::newRow("no groups") << QVector<int>{} << 3 << 分欄{{}};
    }
    void balancedColumns() {
        QFETCH(QVector<int>, 列數);
        QFETCH(int, 欄數);
        QFETCH(分欄, 預期);
        QCOMPARE(均分欄(列數, 欄數), 預期);
    }

    void columnsFitTheWidth() {
        框組 寬(8);
        分欄排列(寬.帶, &寬.框, 寬.組表, 寬.列數, 100000);
        QCOMPARE(寬.欄數(), 6);  // at most six
        框組 窄(8);
        分欄排列(窄.帶, &窄.框, 窄.組表, 窄.列數, 10);
        QCOMPARE(窄.欄數(), 1);  // none fits: one column
        QCOMPARE(窄.帶->count(), 1);
        // A width between: the most columns that fit.
        框組 參考(8);
        // The last argument caps the columns at three, which yields the exact width three columns
        // need. The next frame gets that width without the cap and has to arrive at three by
        // itself.
        分欄排列(參考.帶, &參考.框, 參考.組表, 參考.列數, 100000, 3);
        const int 三欄寬 = 參考.框.sizeHint().width();
        框組 中(8);
        分欄排列(中.帶, &中.框, 中.組表, 中.列數, 三欄寬);
        QCOMPARE(中.欄數(), 3);
        QVERIFY(中.框.sizeHint().width() <= 三欄寬);
        // Every box still in the frame's layout.
        QCOMPARE(中.框.findChildren<QCheckBox*>().size(), 24);
        // A parent shows that each group was taken into the frame's layout and not left loose.
        for (QGridLayout* 組 : 中.組表) QVERIFY(組->parent() != nullptr);
    }

    void scrollAreaAsksForTheWholeWidget() {
        全尺寸捲動區 s;
        框組 f(4);
        分欄排列(f.帶, &f.框, f.組表, f.列數, 100000);
        const QSize 內 = f.框.sizeHint();
        s.setWidget(&f.框);
        // Room for the vertical bar is part of the wish, so that its appearing does not take width
        // from the widget.
        QVERIFY(s.sizeHint().width() >= 內.width() + s.verticalScrollBar()->sizeHint().width());
        QVERIFY(s.sizeHint().height() >= 內.height());
        // setWidget made the scroll area the owner, but the frame is a member of a local object.
        // It has to be taken back before the area could delete it.
        s.takeWidget();
    }

    void exitSaveToolbarAndF8() {
        QDialog d;
        int 離開 = 0, 儲存 = 0;
        QToolBar* t = 建立離開儲存工具列(&d, [&] { ++離開; }, [&] { ++儲存; });
        auto* 方塊 = new QLineEdit(&d);
        QCOMPARE(t->objectName(), QString("Toolbar1"));
        QCOMPARE(t->actions().size(), 2);
        QAction* 離開鈕 = t->actions().at(0);
        QAction* 儲存鈕 = t->actions().at(1);
        QCOMPARE(離開鈕->objectName(), QString("exit"));
        QCOMPARE(離開鈕->toolTip(), QString("離開(ESC)"));
        QCOMPARE(儲存鈕->objectName(), QString("save"));
        QCOMPARE(儲存鈕->toolTip(), QString("儲存(F8)"));
        離開鈕->trigger();
        儲存鈕->trigger();
        QCOMPARE(離開, 1);
        QCOMPARE(儲存, 1);
        // F8 that no control takes saves; other keys do not.
        d.show();
        方塊->setFocus();
        // One save is already counted from the trigger above, so F8 makes it 2; A and F7 leave it
        // there.
        QTest::keyClick(方塊, Qt::Key_F8);
        QCOMPARE(儲存, 2);
        QTest::keyClick(方塊, Qt::Key_A);
        QTest::keyClick(方塊, Qt::Key_F7);
        QCOMPARE(儲存, 2);
        QCOMPARE(方塊->text(), QString("a"));
    }

    void layoutChoiceColoursAndCalls() {
        QWidget w;
        報表選擇框 框({"甲表", "乙表", "丙表", "丁表"}, 3, &w);
        QStringList 呼叫;
        框.選擇時 = [&](int i) { 呼叫 << QString::number(i); };
        QCOMPARE(框.title(), QString("選擇報表"));
        QCOMPARE(框.選項.size(), 4);
        QCOMPARE(框.選項[3]->objectName(), QString("sopt選擇報表(3)"));
        // -1 means that no layout is chosen yet.
        QCOMPARE(框.選擇(), -1);
        auto* 版 = static_cast<QGridLayout*>(框.layout());
        int 列 = -1, 行 = -1, 跨列 = 0, 跨行 = 0;
        版->getItemPosition(版->indexOf(框.選項[3]), &列, &行, &跨列, &跨行);
        // Option 3 is the fourth: 3 / 3 = 1 gives its row and 3 % 3 = 0 its column, both from 0.
        QCOMPARE(列, 1);  // three to a row
        QCOMPARE(行, 0);
        框.選擇報表(1);  // set by the program: no call
        QVERIFY(框.選項[1]->isChecked());
        QCOMPARE(框.選擇(), 1);
        QVERIFY(呼叫.isEmpty());
        QCOMPARE(面板色彩::文字色(框.選項[1]), 面板色彩::藍);
        QCOMPARE(面板色彩::文字色(框.選項[0]), 面板色彩::灰);
        // A click by the user does call back, once and with the index. The blue moves to the new
        // choice and the former one turns grey.
        框.選項[2]->click();
        QCOMPARE(呼叫, QStringList{"2"});
        QCOMPARE(框.選擇(), 2);
        QCOMPARE(面板色彩::文字色(框.選項[2]), 面板色彩::藍);
        QCOMPARE(面板色彩::文字色(框.選項[1]), 面板色彩::灰);
    }
};

QTEST_MAIN(DialogPartsTest)
#include "對話部件測試.moc"
