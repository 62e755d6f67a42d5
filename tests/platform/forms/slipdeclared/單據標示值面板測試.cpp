// A row of captioned values in the header: the captions and value labels in
// their order, each label in its member, the spare room after them, the
// panel over the cells declared.

#include <QBoxLayout>
#include <QLabel>
#include <QtTest>

#include "platform/forms/單據表單.h"
#include "單據格位置.h"

namespace {

class 合計單據 : public 單據表單 {
  public:
    QLabel *lbl合計 = nullptr, *lbl稅額 = nullptr;
    QWidget* pic合計 = nullptr;
    合計單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"), {{.標題 = "代號"}});
        pic合計 = 加入標示值面板(QStringLiteral("pic合計"), 7, 0, 6,
                                 {{"合計:", "lbl合計", &lbl合計}, {"稅額:", "lbl稅額", &lbl稅額}});
    }
    QWidget* 表頭() const { return pic表頭; }
};

}  // namespace

class SlipValueRowTest : public QObject {
    Q_OBJECT

  private slots:
    void valuesStandInTheirOrderWithTheRoomAfter() {
        合計單據 f;
        QCOMPARE(f.pic合計->objectName(), QString("pic合計"));
        QCOMPARE(f.lbl合計, f.pic合計->findChild<QLabel*>("lbl合計"));
        QCOMPARE(f.lbl稅額, f.pic合計->findChild<QLabel*>("lbl稅額"));
        auto* 版 = qobject_cast<QBoxLayout*>(f.pic合計->layout());
        QVERIFY(版);
        QCOMPARE(版->count(), 5);
        QCOMPARE(qobject_cast<QLabel*>(版->itemAt(0)->widget())->text(), QString("合計:"));
        QCOMPARE(版->itemAt(1)->widget(), f.lbl合計);
        QCOMPARE(qobject_cast<QLabel*>(版->itemAt(2)->widget())->text(), QString("稅額:"));
        QCOMPARE(版->itemAt(3)->widget(), f.lbl稅額);
        QVERIFY(版->itemAt(4)->spacerItem());
        // Each value keeps the width of 12 digits whatever it shows.
        QCOMPARE(f.lbl合計->minimumWidth(), f.lbl合計->maximumWidth());
        QVERIFY(f.lbl合計->minimumWidth() > 0);
    }

    void panelSpansTheDeclaredCells() {
        合計單據 f;
        const 格位置 p = 取得格位置(f.表頭(), f.pic合計);
        QCOMPARE(p.列, 7);
        QCOMPARE(p.行, 0);
        QCOMPARE(p.跨行, 6);
    }
};

QTEST_MAIN(SlipValueRowTest)
#include "單據標示值面板測試.moc"
