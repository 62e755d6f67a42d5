// The slip kit's print panel with criteria boxes beyond the two numbers:
// their lengths, the range ending on the slip shown, the range option
// unlocking the numbers alone, and the opening applying the chosen option,
// on a slip declared here.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "platform/forms/列印面板.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"

namespace {

class 範圍單據 : public 單據表單 {
  public:
    explicit 範圍單據(單據列印宣告 d) {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
        宣告單據列印(d);
    }
    using 單據表單::準備列印面板;
};

}  // namespace

class SlipPrintRangeTest : public QObject {
    Q_OBJECT
    std::unique_ptr<訊息記錄器> 記錄;

  private slots:
    void init() { 記錄 = std::make_unique<訊息記錄器>(); }
    void cleanup() { 記錄.reset(); }

    void criteriaBoxesTakeTheirLengthsAndOnlyTheNumbersFollowTheRangeOption() {
        範圍單據 f({.範圍方塊數 = 4,
                    .方塊長度 = {6, 6, 20},
                    .末號同起號 = true,
                    .範圍鎖定數 = 2,
                    .開啟時套用條件 = true});
        auto* p = f.pic列印;
        QCOMPARE(p->txt列印範圍.size(), 4);
        QCOMPARE(p->txt列印範圍[0]->maxLength(), 6);
        QCOMPARE(p->txt列印範圍[2]->maxLength(), 20);
        // A box past the lengths keeps the default.
        QCOMPARE(p->txt列印範圍[3]->maxLength(), QLineEdit().maxLength());
        f.m目前單號 = "A0007";
        p->選擇條件(0);
        f.準備列印面板();
        QCOMPARE(p->lbl列印單筆->text(), QString("A0007"));
        QCOMPARE(p->txt列印範圍[0]->text(), QString("A0007"));
        QCOMPARE(p->txt列印範圍[1]->text(), QString("A0007"));
        // The opening applied the single option: the numbers locked, the
        // other criteria open.
        QVERIFY(p->txt列印範圍[0]->isReadOnly());
        QVERIFY(p->txt列印範圍[1]->isReadOnly());
        QVERIFY(!p->txt列印範圍[2]->isReadOnly());
        QVERIFY(!p->txt列印範圍[3]->isReadOnly());
        p->選擇條件(p->sopt條件設定.size() - 1);
        QVERIFY(!p->txt列印範圍[0]->isReadOnly());
        QVERIFY(!p->txt列印範圍[1]->isReadOnly());
        p->選擇條件(1);
        QVERIFY(p->txt列印範圍[1]->isReadOnly());
        QVERIFY(!p->txt列印範圍[2]->isReadOnly());
    }

    void byDefaultTheOpeningLeavesEveryBoxOpenAndTheRangeEndsOnZ() {
        範圍單據 f({.單號長度 = 4});
        auto* p = f.pic列印;
        QCOMPARE(p->txt列印範圍.size(), 2);
        f.m目前單號 = "A0007";
        p->選擇條件(0);
        f.準備列印面板();
        QCOMPARE(p->txt列印範圍[1]->text(), QString("zzzz"));
        QVERIFY(!p->txt列印範圍[0]->isReadOnly());
        QVERIFY(!p->txt列印範圍[1]->isReadOnly());
        p->選擇條件(0);
        QVERIFY(p->txt列印範圍[0]->isReadOnly());
        QVERIFY(p->txt列印範圍[1]->isReadOnly());
    }
};

QTEST_MAIN(SlipPrintRangeTest)
#include "單據列印範圍測試.moc"
