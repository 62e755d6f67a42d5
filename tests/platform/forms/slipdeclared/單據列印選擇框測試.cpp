// A slip print panel declared with a layout choice box and ranges of its
// own: the 報表選擇框 with its first layout chosen and its click handed on,
// the range boxes each by its rule, the panel opened by the form's own
// filling (the slip's number on lbl列印單筆, every box editable) and the
// range options leaving the boxes editable; the default panel still locks
// them outside the range option.

#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "platform/forms/列印面板.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/報表選擇框.h"

namespace {

class 選擇框單據 : public 單據表單 {
  public:
    QList<int> 選過;
    explicit 選擇框單據(bool 自有範圍) {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
        if (!自有範圍) {
            宣告單據列印({.報表 = {"甲表", "乙表"}});
            return;
        }
        宣告單據列印({.報表 = {"甲表", "乙表", "丙表"},
                      .選擇框每列 = 2,
                      .選擇時 = [this](int i) { 選過 << i; },
                      .範圍 = {{7, true}, {7, true}, {10, false, true}, {20}},
                      .開啟時 = [this] {
                          pic列印->txt列印範圍[0]->setText("1140101");
                          pic列印->txt列印範圍[2]->setText(m目前單號);
                      }});
    }
    using 單據表單::列印選擇框;
    using 單據表單::報表選項;
    using 單據表單::準備列印面板;
    using 單據表單::設定列印條件;
};

}  // namespace

class SlipPrintChoiceBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void aChoiceBoxWithRangesOfItsOwn() {
        選擇框單據 f(true);
        QVERIFY(f.列印選擇框);
        QVERIFY(f.報表選項.isEmpty());
        QCOMPARE(f.列印選擇框->選項.size(), 3);
        QCOMPARE(f.列印選擇框->選擇(), 0);
        QCOMPARE(f.列印選擇框->parentWidget(), static_cast<QWidget*>(f.pic列印));
        f.列印選擇框->選項[2]->click();
        QCOMPARE(f.選過, QList<int>{2});
        QCOMPARE(f.列印選擇框->選擇(), 2);

        auto& 框 = f.pic列印->txt列印範圍;
        QCOMPARE(框.size(), 4);
        const int 長度[] = {7, 7, 10, 20};
        for (int i = 0; i < 4; ++i) QCOMPARE(框[i]->maxLength(), 長度[i]);
        QTest::keyClicks(框[0], "11a4");  // a date takes digits only
        QCOMPARE(框[0]->text(), QString("114"));
        QTest::keyClicks(框[2], "ab");
        QCOMPARE(框[2]->text(), QString("AB"));
        QTest::keyClicks(框[3], "ab");  // neither date nor upper case
        QCOMPARE(框[3]->text(), QString("ab"));

        f.m目前單號 = "R001";
        f.準備列印面板();
        QCOMPARE(f.pic列印->lbl列印單筆->text(), QString("R001"));
        QCOMPARE(框[0]->text(), QString("1140101"));
        QCOMPARE(框[1]->text(), QString());  // not the number range of the default
        QCOMPARE(框[2]->text(), QString("R001"));
        f.設定列印條件(0);
        for (QLineEdit* t : 框) QVERIFY(!t->isReadOnly());
    }

    // The choice box alone (the voucher forms'): none chosen when asked.
    void aChoiceBoxMayStartWithNoneChosen() {
        列印面板 p;
        int 選 = -1;
        報表選擇框* 框 = 加入報表選擇框(&p, {"單號", "日期", "傳票"}, 3, [&](int i) { 選 = i; }, -1);
        QCOMPARE(框->parentWidget(), static_cast<QWidget*>(&p));
        QCOMPARE(框->選擇(), -1);
        框->選項[1]->click();
        QCOMPARE(選, 1);
        QCOMPARE(框->選擇(), 1);
    }

    void theDefaultPanelLocksItsRangeOutsideTheRangeOption() {
        選擇框單據 f(false);
        QVERIFY(!f.列印選擇框);
        QCOMPARE(f.報表選項.size(), 2);
        QCOMPARE(f.pic列印->txt列印範圍.size(), 2);
        f.m目前單號 = "R001";
        f.準備列印面板();
        QCOMPARE(f.pic列印->txt列印範圍[0]->text(), QString("R001"));
        QCOMPARE(f.pic列印->txt列印範圍[1]->text(), QString(9, QLatin1Char('z')));
        f.設定列印條件(0);
        QVERIFY(f.pic列印->txt列印範圍[0]->isReadOnly());
    }
};

QTEST_MAIN(SlipPrintChoiceBoxTest)
#include "單據列印選擇框測試.moc"
