// The slip kit's costs-hidden restriction (隱藏成本欄位): the controls named
// hidden, the grid's columns named out of sight, everything else as it was.

#include <QLabel>
#include <QtTest>

#include "platform/forms/單據表單.h"
#include "platform/grid/試算表格.h"

namespace {

class 成本單據 : public 單據表單 {
  public:
    QLabel *lbl成本價 = nullptr, *lbl庫存數 = nullptr;
    成本單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}, {.標題 = "單價"}, {.標題 = "小計"}, {.標題 = "備註"}});
        lbl成本價 = 加入表頭標籤(QStringLiteral("lbl成本價"), 1, 0);
        lbl庫存數 = 加入表頭標籤(QStringLiteral("lbl庫存數"), 1, 1);
    }
    試算表格* 表格() const { return 明細表格(); }
    using 單據表單::隱藏成本欄位;
};

}  // namespace

class SlipHiddenCostsTest : public QObject {
    Q_OBJECT

  private slots:
    void theNamedControlsAndColumnsAreHidden() {
        成本單據 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.lbl成本價->isVisible());
        f.隱藏成本欄位({f.lbl成本價}, {2, 3});
        QVERIFY(!f.lbl成本價->isVisible());
        QVERIFY(f.lbl庫存數->isVisible());
        QVERIFY(!f.表格()->欄隱藏(1));
        QVERIFY(f.表格()->欄隱藏(2));
        QVERIFY(f.表格()->欄隱藏(3));
        QVERIFY(!f.表格()->欄隱藏(4));
    }

    // Without columns only the controls go.
    void controlsAlone() {
        成本單據 f;
        f.隱藏成本欄位({f.lbl成本價, f.lbl庫存數});
        QVERIFY(f.lbl成本價->isHidden());
        QVERIFY(f.lbl庫存數->isHidden());
        for (int k = 1; k <= 4; ++k) QVERIFY(!f.表格()->欄隱藏(k));
    }
};

QTEST_MAIN(SlipHiddenCostsTest)
#include "單據隱藏成本測試.moc"
