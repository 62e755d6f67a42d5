// The slip kit's picked rows with a form's own options (附加挑選列 with
// 挑選列選項): the grid's last row filled or kept free, a row written before
// it counts so that a failing write ends the rows before its own; the
// defaults as before.

#include <QtTest>
#include <memory>
#include <stdexcept>

#include "platform/forms/單據表單.h"
#include "platform/grid/試算表格.h"

namespace {

// A slip of four grid rows: 序 in the format "0.0", then the code.
class 挑選單據 : public 單據表單 {
  public:
    挑選單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "序", .格式 = "0.0"}, {.標題 = "代號"}}, 4);
    }
    試算表格* 表格() const { return 明細表格(); }
    using 單據表單::挑選列選項;
    using 單據表單::附加挑選列;
};

QVector<QVector<QVariant>> 挑選(const QStringList& 代號們) {
    QVector<QVector<QVariant>> r;
    for (const QString& 代號 : 代號們) r.append({QString(), 代號});
    return r;
}

}  // namespace

class SlipPickedRowOptionsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<挑選單據> f;

    // Line 1 numbered 2.5 and coded, the rest empty.
    void 一行() {
        f->表格()->設定文字(1, 1, "2.5");
        f->表格()->設定文字(1, 2, "A");
        f->m明細筆數 = 1;
    }
    std::function<void(int, const QVector<QVariant>&)> 寫入() {
        return [this](int 列, const QVector<QVariant>& p) {
            // The row is not counted yet when written first.
            寫入時筆數 << f->m明細筆數;
            if (p.value(1).toString() == "壞") throw std::runtime_error("讀取失敗");
            f->表格()->設定文字(列, 2, p.value(1).toString());
        };
    }
    QVector<int> 寫入時筆數;

  private slots:
    void init() {
        f = std::make_unique<挑選單據>();
        寫入時筆數.clear();
    }
    void cleanup() { f.reset(); }

    // The grid's last row is kept free by default and filled with 末列可用.
    void theLastRow_data() {
        QTest::addColumn<bool>("末列可用");
        QTest::addColumn<int>("筆數");
        QTest::newRow("default") << false << 3;
        QTest::newRow("last row too") << true << 4;
    }
    void theLastRow() {
        QFETCH(bool, 末列可用);
        QFETCH(int, 筆數);
        一行();
        f->附加挑選列(挑選({"B", "C", "D", "E"}), 1, 1, 寫入(), {.末列可用 = 末列可用});
        QCOMPARE(f->m明細筆數, 筆數);
        QCOMPARE(f->表格()->文字(筆數, 2), QString(QChar(u'A' + 筆數 - 1)));
        if (筆數 < 4) QVERIFY(f->表格()->文字(4, 2).isEmpty());
    }

    // Written first, a row that fails ends the rows before its own: neither
    // counted nor numbered; the rows before it stay.
    void aFailingWriteEndsTheRowsBeforeItsOwn() {
        一行();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 f->附加挑選列(挑選({"B", "壞", "D"}), 1, 1, 寫入(),
                                               {.末列可用 = true, .先寫入 = true}));
        QCOMPARE(寫入時筆數, QVector<int>({1, 2}));
        QCOMPARE(f->m明細筆數, 2);
        QCOMPARE(f->表格()->文字(2, 2), QString("B"));
        QCOMPARE(f->表格()->數值(2, 1), 3.0);
        QVERIFY(f->表格()->文字(3, 1).isEmpty());
        QVERIFY(f->表格()->文字(3, 2).isEmpty());
    }

    // By default the row is counted and numbered before it is written.
    void theDefaultCountsBeforeWriting() {
        一行();
        f->附加挑選列(挑選({"B", "C"}), 1, 1, 寫入(), {});
        QCOMPARE(寫入時筆數, QVector<int>({2, 3}));
    }
};

QTEST_MAIN(SlipPickedRowOptionsTest)
#include "單據挑選列選項測試.moc"
