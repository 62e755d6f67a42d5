// A print range row's spare width: by default a stretch that takes it all,
// or with the stretch factor given (0: the boxes share it with the spacer);
// the row the same otherwise (caption, box, "～", box, the spare width).

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "platform/forms/列印面板.h"
#include "platform/forms/單據表單.h"

namespace {

class 伸展單據 : public 單據表單 {
  public:
    explicit 伸展單據(int 伸展) {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
        宣告單據列印({.範圍方塊數 = 4});
        if (伸展 < 0)
            列印範圍列(2, QStringLiteral("代號:"), 3);
        else
            列印範圍列(2, QStringLiteral("代號:"), 3, nullptr, 伸展);
    }
    QLineEdit* 框(int i) const { return pic列印->txt列印範圍[i]; }
};

// The row of the print panel's range column that holds 框.
QBoxLayout* 所在列(QLineEdit* 框) {
    auto* 左 = qobject_cast<QBoxLayout*>(框->parentWidget()->layout()->itemAt(0)->layout());
    for (int i = 0; 左 && i < 左->count(); ++i) {
        auto* 列 = qobject_cast<QBoxLayout*>(左->itemAt(i)->layout());
        if (列 && 列->indexOf(框) >= 0) return 列;
    }
    return nullptr;
}

}  // namespace

class SlipPrintRangeRowStretchTest : public QObject {
    Q_OBJECT

  private slots:
    void theSpareWidthStretchesAsDeclared() {
        struct 例 {
            int 伸展, 末伸展;
        };
        for (const 例& e : {例{-1, 1}, 例{0, 0}, 例{2, 2}}) {
            伸展單據 f(e.伸展);
            QBoxLayout* 列 = 所在列(f.框(2));
            QVERIFY(列);
            QCOMPARE(列->count(), 5);
            QCOMPARE(qobject_cast<QLabel*>(列->itemAt(0)->widget())->text(), QString("代號:"));
            QCOMPARE(列->itemAt(1)->widget(), static_cast<QWidget*>(f.框(2)));
            QCOMPARE(qobject_cast<QLabel*>(列->itemAt(2)->widget())->text(), QString("～"));
            QCOMPARE(列->itemAt(3)->widget(), static_cast<QWidget*>(f.框(3)));
            QVERIFY(列->itemAt(4)->spacerItem());
            QCOMPARE(列->stretch(4), e.末伸展);
        }
    }
};

QTEST_MAIN(SlipPrintRangeRowStretchTest)
#include "單據列印範圍列伸展測試.moc"
