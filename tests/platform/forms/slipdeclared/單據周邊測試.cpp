// The slip kit's side buttons with Toolbar2, its declared print panel, the
// typed totals and the marker of a slip made from the one shown, on a slip
// form declared here.

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "platform/forms/列印面板.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/面板色彩.h"

namespace {

class 周邊單據 : public 單據表單 {
  public:
    QLineEdit *txt單號 = nullptr, *txt合計 = nullptr, *txt稅額 = nullptr, *txt總計 = nullptr,
              *txt轉單 = nullptr;
    QPushButton *scmd甲 = nullptr, *scmd乙 = nullptr;
    附屬工具列組* Toolbar2 = nullptr;
    QFrame* lne轉單 = nullptr;
    QStringList 按過;
    std::optional<double> 稅率 = 5;
    int 之後次數 = 0;

    周邊單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0, 綁定(txt單號)),
                  表頭欄("txt合計", 欄位種類::數字, "合計:", 1, 0, 綁定(txt合計)),
                  表頭欄("txt稅額", 欄位種類::數字, "稅額:", 1, 1, 綁定(txt稅額)),
                  表頭欄("txt總計", 欄位種類::數字, "總計:", 1, 2, 綁定(txt總計)),
                  表頭欄("txt轉單", 欄位種類::文字, "轉單:", 2, 0, 綁定(txt轉單))},
                 QStringLiteral("fml明細"), {{.標題 = "代號"}});
        Toolbar2 = 宣告側邊({
            .按鈕 = {{"甲", "甲鈕", "甲的提示", 0, 6, [this] { 按過 << "甲"; }, &scmd甲},
                     {"乙", "乙鈕", "", 1, 6, [this] { 按過 << "乙"; }, &scmd乙}},
            .工具列 = {{"甲", "  甲  ", "工具列甲"}, {"乙", "乙", "乙"}},
            .需單據 = {"甲"},
        });
        宣告單據列印({.轉Excel = true,
                      .勾選 = {{"chk不印", "不印"}},
                      .報表 = {QStringLiteral("一式"), QStringLiteral("二式")},
                      .單號長度 = 5});
        宣告合計欄({txt合計, txt稅額, txt總計, [this] { return 稅率; }, [this] { ++之後次數; }});
        lne轉單 = 加入單號標記(QStringLiteral("lne轉單"), txt轉單, 2, 6);
    }
    using 單據表單::列印勾選;
    using 單據表單::單據功能可用;
    using 單據表單::準備列印面板;
    using 單據表單::執行側邊;
    using 單據表單::側邊工具鈕;
    using 單據表單::報表選項;
    QWidget* 表頭區() const { return pic表頭; }
    QWidget* 基本資料() const { return pic基本資料; }
};

}  // namespace

class SlipSideTest : public QObject {
    Q_OBJECT
    std::unique_ptr<周邊單據> f;

  private slots:
    void init() { f = std::make_unique<周邊單據>(); }
    void cleanup() { f.reset(); }

    void sideButtonsAreNamedPlacedAndRunTheirAction() {
        auto* 甲 = f->findChild<QPushButton*>("scmd甲");
        QVERIFY(甲);
        QCOMPARE(f->scmd甲, 甲);
        QCOMPARE(甲->text(), QString("甲鈕"));
        QCOMPARE(甲->toolTip(), QString("甲的提示"));
        QCOMPARE(f->scmd乙->toolTip(), QString());
        auto* 版 = qobject_cast<QGridLayout*>(f->表頭區()->layout());
        QVERIFY(版);
        int 列 = -1, 行 = -1, 跨列 = 0, 跨行 = 0;
        版->getItemPosition(版->indexOf(f->scmd乙), &列, &行, &跨列, &跨行);
        QCOMPARE(列, 1);
        QCOMPARE(行, 6);
        甲->click();
        f->scmd乙->click();
        QCOMPARE(f->按過, QStringList({"甲", "乙"}));
    }

    void toolbarKeysRunTheSideButtonsActions() {
        QVERIFY(f->Toolbar2);
        QCOMPARE(f->Toolbar2->parentWidget(), f->基本資料());
        QCOMPARE(f->基本資料()->layout()->indexOf(f->Toolbar2), 0);
        QAction* a = f->側邊工具鈕("乙");
        QVERIFY(a);
        QCOMPARE(a->toolTip(), QString("乙"));
        a->trigger();
        f->執行側邊("甲");
        f->執行側邊("沒有");  // an unknown key does nothing
        QCOMPARE(f->按過, QStringList({"乙", "甲"}));
        QVERIFY(!f->側邊工具鈕("沒有"));
    }

    void slipFunctionsFollowTheStoredSlip() {
        f->單據功能可用(false);
        QVERIFY(!f->scmd甲->isEnabled());
        QVERIFY(!f->側邊工具鈕("甲")->isEnabled());
        // Not a stored slip's function: left alone.
        QVERIFY(f->scmd乙->isEnabled());
        QVERIFY(f->側邊工具鈕("乙")->isEnabled());
        f->單據功能可用(true);
        QVERIFY(f->scmd甲->isEnabled());
        QVERIFY(f->側邊工具鈕("甲")->isEnabled());
    }

    void printPanelHasItsChecksAndLayouts() {
        QVERIFY(f->pic列印);
        QVERIFY(f->pic列印->ssc轉Excel檔);
        QCheckBox* c = f->列印勾選("chk不印");
        QVERIFY(c);
        QCOMPARE(c->text(), QString("不印"));
        QVERIFY(!f->列印勾選("chk沒有"));
        QCOMPARE(f->報表選項.size(), 2);
        QCOMPARE(f->報表選項[1]->objectName(), QString("sopt選擇報表(1)"));
        QVERIFY(f->報表選項[0]->isChecked());
        QVERIFY(f->findChild<QWidget*>("fra選擇報表"));
        f->報表選項[1]->click();
        QCOMPARE(f->報表選項[1]->palette().color(QPalette::WindowText), 面板色彩::藍);
        QCOMPARE(f->報表選項[0]->palette().color(QPalette::WindowText), 面板色彩::灰);
    }

    void printPanelOpensOnTheSlipShownAndLocksTheRangeOutsideIt() {
        f->m目前單號 = "Q0012";
        f->準備列印面板();
        auto* p = f->pic列印;
        QCOMPARE(p->lbl列印單筆->text(), QString("Q0012"));
        QCOMPARE(p->txt列印範圍[0]->text(), QString("Q0012"));
        // The open end keeps its lower case.
        QCOMPARE(p->txt列印範圍[1]->text(), QString("zzzzz"));
        p->選擇條件(0);
        QVERIFY(p->txt列印範圍[0]->isReadOnly());
        QVERIFY(p->txt列印範圍[1]->isReadOnly());
        p->選擇條件(p->sopt條件設定.size() - 1);
        QVERIFY(!p->txt列印範圍[0]->isReadOnly());
        QVERIFY(!p->txt列印範圍[1]->isReadOnly());
    }

    void typedTotals_data() {
        QTest::addColumn<bool>("有稅率");
        QTest::addColumn<QString>("合計");
        QTest::addColumn<QString>("稅額");
        QTest::addColumn<QString>("總計");
        QTest::newRow("rate") << true << "1000" << "50" << "1050";
        QTest::newRow("half away from zero") << true << "1010" << "51" << "1061";
        QTest::newRow("no rate") << false << "1010" << "0" << "1010";
    }
    void typedTotals() {
        QFETCH(bool, 有稅率);
        QFETCH(QString, 合計);
        if (!有稅率) f->稅率.reset();
        QTest::keyClicks(f->txt合計, 合計);
        QTEST(f->txt稅額->text(), "稅額");
        QTEST(f->txt總計->text(), "總計");
        QCOMPARE(f->之後次數, 合計.size());
    }

    void typedTaxGivesTheRoundedTotal() {
        f->txt合計->setText("1000");  // set, not typed: nothing follows
        QCOMPARE(f->txt稅額->text(), QString());
        QTest::keyClicks(f->txt稅額, "60.5");
        QCOMPARE(f->txt總計->text(), QString("1061"));
        QCOMPARE(f->之後次數, 0);
    }

    void markerFollowsTheNumberOfTheSlipMadeFromIt() {
        QVERIFY(f->lne轉單->isHidden());
        f->txt轉單->setText("S001");
        QVERIFY(!f->lne轉單->isHidden());
        f->txt轉單->setText("  ");
        QVERIFY(f->lne轉單->isHidden());
    }
};

QTEST_MAIN(SlipSideTest)
#include "單據周邊測試.moc"
