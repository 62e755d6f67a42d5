// The slip kit's tax kind: the header drop-down of its three kinds
// (稅率別表頭欄) and the rate typed totals take from it (依稅率別); a
// recompute's totals put into the typed totals' boxes (顯示合計); on a slip
// form declared here.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

class 稅別單據 : public 單據表單 {
  public:
    QComboBox* cbo稅率別 = nullptr;
    QLineEdit *txt合計 = nullptr, *txt稅額 = nullptr, *txt總計 = nullptr;
    double 稅率 = 5;
    稅別單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0), 稅率別表頭欄(0, 1, 綁定(cbo稅率別)),
                  表頭欄("txt合計", 欄位種類::數字, "合計:", 1, 0, 綁定(txt合計)),
                  表頭欄("txt稅額", 欄位種類::數字, "稅額:", 1, 1, 綁定(txt稅額)),
                  表頭欄("txt總計", 欄位種類::數字, "總計:", 1, 2, 綁定(txt總計))},
                 QStringLiteral("fml明細"), {{.標題 = "代號"}});
        宣告合計欄({txt合計, txt稅額, txt總計, 依稅率別(cbo稅率別, [this] { return 稅率; })});
    }
};

}  // namespace

class SlipTaxKindTest : public QObject {
    Q_OBJECT

  private slots:
    void threeFixedKinds() {
        稅別單據 f;
        QCOMPARE(f.cbo稅率別->objectName(), QString("cbo稅率別"));
        QStringList 項目;
        for (int i = 0; i < f.cbo稅率別->count(); ++i) 項目 << f.cbo稅率別->itemText(i);
        QCOMPARE(項目, (QStringList{"外稅", "內稅", "零稅"}));
        QVERIFY(!f.cbo稅率別->isEditable());
        auto* 標 = f.findChild<QLabel*>("lblcbo稅率別");
        QVERIFY(標);
        QCOMPARE(標->text(), QString("稅 率 別:"));
    }

    // A typed 合計 takes the rate of its kind: none under 零稅.
    void typedTotalsFollowTheKind_data() {
        QTest::addColumn<QString>("稅別");
        QTest::addColumn<double>("稅率");
        QTest::addColumn<QString>("稅額");
        QTest::newRow("外稅") << "外稅" << 5.0 << "10";
        QTest::newRow("內稅") << "內稅" << 5.0 << "10";
        QTest::newRow("零稅") << "零稅" << 5.0 << "0";
        QTest::newRow("外稅 without a rate") << "外稅" << 0.0 << "0";
    }
    void typedTotalsFollowTheKind() {
        QFETCH(QString, 稅別);
        QFETCH(double, 稅率);
        QFETCH(QString, 稅額);
        稅別單據 f;
        f.稅率 = 稅率;
        f.cbo稅率別->setCurrentText(稅別);
        f.txt合計->setFocus();
        QTest::keyClicks(f.txt合計, "200");
        QCOMPARE(f.txt稅額->text(), 稅額);
        QCOMPARE(f.txt總計->text(), QString::number(200 + 稅額.toInt()));
    }

    // A recompute that holds its totals fills the three boxes; one that
    // does not (an unknown tax kind) leaves them as they are.
    void recomputedTotalsIntoTheBoxes() {
        struct 合計 {
            bool 有效 = true;
            double 合計 = 0, 稅額 = 0, 總計 = 0;
        };
        稅別單據 f;
        f.顯示合計(合計{true, 1234.5, 61.7, 1296.2});
        QCOMPARE(f.txt合計->text(), QString("1234.5"));
        QCOMPARE(f.txt稅額->text(), QString("61.7"));
        QCOMPARE(f.txt總計->text(), QString("1296.2"));
        f.顯示合計(合計{false, 1, 2, 3});
        QCOMPARE(f.txt合計->text(), QString("1234.5"));
        QCOMPARE(f.txt總計->text(), QString("1296.2"));
    }
};

QTEST_MAIN(SlipTaxKindTest)
#include "單據稅率別測試.moc"
