// A master's print range boxes put on captioned rows of a grid in the print
// panel's extra area: a pair with "～" between, a single box over the pair's
// columns with a button at the end or in its own column alone, a drop-down
// in place of a box, the boxes taken out of the panel's own column, a row of
// a box the panel lacks left out.

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "platform/forms/主檔表單.h"
#include "platform/forms/列印面板.h"

namespace {

class 範圍格主檔 : public 主檔表單 {
  public:
    QPushButton* 鈕 = nullptr;
    QGridLayout* 格 = nullptr;
    QComboBox* cbo = nullptr;
    explicit 範圍格主檔(bool 單格 = false) {
        資料表.表 = "主檔";
        資料表.鍵欄 = "代號";
        宣告卡片({{.名稱 = "txt代號", .種類 = 欄位種類::代號, .欄 = "代號", .標籤 = "代號:"}});
        列印宣告 p;
        p.面板.範圍方塊數 = 5;
        宣告列印(p);
        鈕 = new QPushButton("客戶視窗", pic列印);
        cbo = new QComboBox(pic列印);
        if (單格) {
            格 = 列印範圍格({{.標題 = "科目:", .起 = 0, .單格 = true},
                             {.標題 = "借貸:", .起 = -1, .控制項 = cbo, .單格 = true},
                             {.標題 = "無控制項:", .起 = -1}});
            return;
        }
        格 = 列印範圍格({{"lbl號碼", "號碼:", 2, 3, "lbl至"},
                         {"lbl對象", "客戶:", 4, -1, {}, 鈕},
                         {"lbl無", "無此框:", 7}});
    }
    列印面板* 面板() const { return pic列印; }
};

// The layout (at any depth under 根) that holds 元件, or nullptr.
QLayout* 所在(QLayout* 根, QWidget* 元件) {
    for (int i = 0; 根 && i < 根->count(); ++i) {
        QLayoutItem* it = 根->itemAt(i);
        if (it->widget() == 元件) return 根;
        if (QLayout* 子 = 所在(it->layout(), 元件)) return 子;
    }
    return nullptr;
}

}  // namespace

class MasterPrintRangeGridTest : public QObject {
    Q_OBJECT

  private slots:
    void theBoxesStandOnCaptionedRows() {
        範圍格主檔 f;
        列印面板* p = f.面板();
        QGridLayout* 格 = f.格;
        QVERIFY(格);
        QVERIFY(p->額外區()->indexOf(格) >= 0);
        QCOMPARE(格->rowCount(), 2);  // the row of a box the panel lacks left out
        const auto 於 = [格](int 列, int 行) {
            QLayoutItem* it = 格->itemAtPosition(列, 行);
            return it ? it->widget() : nullptr;
        };
        auto* 號碼 = qobject_cast<QLabel*>(於(0, 0));
        QVERIFY(號碼);
        QCOMPARE(號碼->objectName(), QString("lbl號碼"));
        QCOMPARE(號碼->text(), QString("號碼:"));
        QCOMPARE(於(0, 1), static_cast<QWidget*>(p->txt列印範圍[2]));
        auto* 至 = qobject_cast<QLabel*>(於(0, 2));
        QVERIFY(至);
        QCOMPARE(至->objectName(), QString("lbl至"));
        QCOMPARE(至->text(), QString("～"));
        QCOMPARE(於(0, 3), static_cast<QWidget*>(p->txt列印範圍[3]));
        QCOMPARE(qobject_cast<QLabel*>(於(1, 0))->text(), QString("客戶:"));
        QCOMPARE(於(1, 0)->objectName(), QString("lbl對象"));
        // The single box over the pair's columns, the button at the end.
        const int i = 格->indexOf(p->txt列印範圍[4]);
        int 列, 行, 列跨, 行跨;
        格->getItemPosition(i, &列, &行, &列跨, &行跨);
        QCOMPARE(列, 1);
        QCOMPARE(行, 1);
        QCOMPARE(行跨, 3);
        QCOMPARE(於(1, 4), static_cast<QWidget*>(f.鈕));
        // Each box stands only in the grid now; the range pair where it was.
        for (int k : {2, 3, 4})
            QCOMPARE(所在(p->layout(), p->txt列印範圍[k]), static_cast<QLayout*>(格));
        QVERIFY(所在(p->layout(), p->txt列印範圍[0]) != 格);
        QCOMPARE(p->findChild<QLabel*>("lbl無"), static_cast<QLabel*>(nullptr));
    }

    void aBoxAloneAndADropDownStandInTheirOwnColumn() {
        範圍格主檔 f(true);
        列印面板* p = f.面板();
        QGridLayout* 格 = f.格;
        QCOMPARE(格->rowCount(), 2);  // a row with neither box nor control left out
        int 列, 行, 列跨, 行跨;
        格->getItemPosition(格->indexOf(p->txt列印範圍[0]), &列, &行, &列跨, &行跨);
        QCOMPARE(QList<int>({列, 行, 行跨}), QList<int>({0, 1, 1}));
        格->getItemPosition(格->indexOf(f.cbo), &列, &行, &列跨, &行跨);
        QCOMPARE(QList<int>({列, 行, 行跨}), QList<int>({1, 1, 1}));
        QCOMPARE(qobject_cast<QLabel*>(格->itemAtPosition(1, 0)->widget())->text(),
                 QString("借貸:"));
        QCOMPARE(所在(p->layout(), p->txt列印範圍[0]), static_cast<QLayout*>(格));
        QVERIFY(所在(p->layout(), p->txt列印範圍[1]) != 格);  // the pair's end where it was
    }
};

QTEST_MAIN(MasterPrintRangeGridTest)
#include "主檔列印範圍格測試.moc"
