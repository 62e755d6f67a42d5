// The invoice lines' product pick-list through its real window: the list for
// a key (active products containing it, every product when none does), the
// trimmed filter, the bill-of-materials columns and Esc leaving no choice.

#include <QLineEdit>
#include <QtTest>

#include "core/表單交接.h"
#include "masters/products/frm產品輔助視窗_發票.h"
#include "platform/grid/清單表格.h"
#include "support/單據表單夾具.h"

// QtTest runs the private slots as tests; the helpers stay outside that section.
class InvoiceProductPickTest : public QObject, public SlipFormFixture {
    Q_OBJECT

    frm產品輔助視窗_發票* 開啟清單(const QString& 鍵) {
        // The key travels through the shared 交接區, so it is set before the window is built.
        交接區().gPickKey = 鍵;
        auto* w = new frm產品輔助視窗_發票;
        w->setAttribute(Qt::WA_DeleteOnClose);
        開啟的 << w;
        w->show();
        QTest::qWait(50);
        return w;
    }
    static QStringList 代號們(frm產品輔助視窗_發票* w) {
        QStringList r;
        for (int i = 1; i <= w->MSHFlexGrid1->列數(); ++i) r << w->MSHFlexGrid1->文字(i, 0).trimmed();
        return r;
    }

  private slots:
    void init() {
        開始();
        // Stored out of code order, so A001 coming first shows the sorting; 12 sits in B120's code
        // but in A001's name.
        執行("INSERT INTO 產品資料 (產品代號, 產品名稱, 建議售價, 庫存數量) VALUES ('B120', '螺絲', "
             "'5', '7'), ('A001', '墊片12號', '3', '9'), ('C300', '螺帽', '2', '1')");
        執行("INSERT INTO 產品資料 (產品代號, 產品名稱, 建議售價, 停用日期) VALUES ('Z999', '舊品', '1', "
             "'1130101')");
    }
    void cleanup() {
        // This runs after a failed test too, so BOM mode does not reach the next one.
        交接區().g視窗模式.clear();
        QVERIFY(結束());
    }

    void keyListsByCodeOrName_data() {
        QTest::addColumn<QString>("鍵");
        QTest::addColumn<QString>("清單");
        QTest::newRow("empty: every active product by code") << "" << "A001,B120,C300";
        QTest::newRow("contains 12 in code or name") << "12" << "A001,B120";
        QTest::newRow("blanks around behave as trimmed") << "  12 " << "A001,B120";
        // The fallback also lists the discontinued Z999, which the empty key leaves out.
        QTest::newRow("nothing matches: every product") << "QQ" << "A001,B120,C300,Z999";
    }
    void keyListsByCodeOrName() {
        QFETCH(QString, 鍵);
        QFETCH(QString, 清單);
        auto* w = 開啟清單(鍵);
        QTRY_COMPARE(代號們(w).join(','), 清單);
        w->close();
    }

    void escLeavesNoChoiceAndBomShowsStock() {
        // An old choice is planted so that the empty value at the end proves it was cleared.
        交接區().gPickRow[0] = "OLD";
        交接區().g視窗模式 = "BOM";
        auto* w = 開啟清單("");
        QTRY_COMPARE(w->MSHFlexGrid1->列數(), 3);
        // Row 1 is A001, first by code, whose stock was stored as 9.
        QCOMPARE(w->MSHFlexGrid1->值(1, 3).toString().trimmed(), QString("9"));  // the stock column
        QTest::keyClick(w->MSHFlexGrid1, Qt::Key_Escape);
        QTRY_VERIFY(!w->isVisible());
        // value(0) gives an empty QVariant when the entry is gone, so a removed and a blanked
        // choice both pass.
        QCOMPARE(交接區().gPickRow.value(0).toString(), QString());
    }
};

QTEST_MAIN(InvoiceProductPickTest)
#include "產品輔助視窗測試.moc"
