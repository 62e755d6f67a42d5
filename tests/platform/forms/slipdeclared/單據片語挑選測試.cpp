// The slip kit's declared phrase pick-list (宣告片語挑選): F9 in a phrase
// column opens the declared window on the column's category with the form as
// its parent, the chosen row's column (trimmed) fills the cell and the cursor
// moves right; nothing chosen changes nothing; without a declaration F9 in a
// phrase column opens nothing.

#include <QtTest>
#include <memory>

#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "單據測試環境.h"

namespace {

class 片語單據 : public 單據表單 {
  public:
    QStringList 類別們;
    QVector<QWidget*> 父們;
    QVector<QVariant> 回答;
    explicit 片語單據(bool 宣告, int 欄 = -1) {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}, {.標題 = "單位", .片語類別 = "A-單位"}, {.標題 = "數量"}});
        if (!宣告) return;
        const auto 開啟 = [this](const QString& 類別, QWidget* 父) {
            類別們 << 類別;
            父們 << 父;
            return 回答;
        };
        if (欄 < 0)
            宣告片語挑選(開啟);
        else
            宣告片語挑選(開啟, 欄);
    }
    試算表格* 表格() const { return 明細表格(); }
};

}  // namespace

class SlipPhrasePickTest : public QObject {
    Q_OBJECT
    std::unique_ptr<單據測試環境> 環境;
    std::unique_ptr<訊息記錄器> 記錄;
    std::unique_ptr<片語單據> f;

    void 開啟(bool 宣告, int 欄 = -1) {
        f = std::make_unique<片語單據>(宣告, 欄);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QVERIFY(QTest::qWaitFor([this] { return !f->首次啟動(); }, 5000));
        f->執行按鈕("add");
        QCOMPARE(f->目前模式(), QString("新增"));
    }
    void 按F9(int 列, int 欄) {
        auto* t = f->表格();
        t->setFocus();
        t->設定作用中儲存格(列, 欄);
        QTest::keyClick(t, Qt::Key_F9);
    }

  private slots:
    void init() {
        環境 = std::make_unique<單據測試環境>(true);
        記錄 = std::make_unique<訊息記錄器>();
    }
    void cleanup() {
        f.reset();
        記錄.reset();
        環境.reset();
    }

    // The phrase is the row's column 1 by default, trimmed.
    void theChosenRowsPhraseFillsTheCellAndTheCursorMovesRight() {
        開啟(true);
        f->回答 = {"A-單位002", " 箱 "};
        按F9(1, 2);
        QCOMPARE(f->類別們, QStringList({"A-單位"}));
        QCOMPARE(f->父們.value(0), static_cast<QWidget*>(f.get()));
        QCOMPARE(f->表格()->文字(1, 2), QString("箱"));
        QCOMPARE(f->m明細筆數, 1);
        QCOMPARE(f->表格()->目前欄(), 3);
        QVERIFY(記錄->紀錄().isEmpty());
    }

    // A window left without a choice (an empty row, a blank phrase, a row
    // without the column) changes nothing, and the cursor stays.
    void nothingChosenChangesNothing_data() {
        QTest::addColumn<QVector<QVariant>>("回答");
        QTest::newRow("empty row") << QVector<QVariant>{};
        QTest::newRow("blank phrase") << QVector<QVariant>{"", "  "};
        QTest::newRow("no phrase column") << QVector<QVariant>{"A-單位002"};
    }
    void nothingChosenChangesNothing() {
        QFETCH(QVector<QVariant>, 回答);
        開啟(true);
        f->回答 = 回答;
        按F9(1, 2);
        QCOMPARE(f->類別們.size(), 1);
        QCOMPARE(f->表格()->文字(1, 2), QString());
        QCOMPARE(f->m明細筆數, 0);
        QCOMPARE(f->表格()->目前欄(), 2);
    }

    // The column of the phrase may be declared.
    void theDeclaredColumnIsThePhrase() {
        開啟(true, 2);
        f->回答 = {"A-單位002", "箱", "打 "};
        按F9(1, 2);
        QCOMPARE(f->表格()->文字(1, 2), QString("打"));
    }

    // F9 outside a phrase column opens no phrase window.
    void onlyPhraseColumnsOpenTheWindow() {
        開啟(true);
        按F9(1, 1);
        按F9(1, 3);
        QVERIFY(f->類別們.isEmpty());
    }

    // Without a declaration a phrase column's F9 opens nothing.
    void undeclaredOpensNothing() {
        開啟(false);
        按F9(1, 2);
        QCOMPARE(f->表格()->文字(1, 2), QString());
        QCOMPARE(f->m明細筆數, 0);
        QCOMPARE(f->表格()->目前欄(), 2);
    }
};

QTEST_MAIN(SlipPhrasePickTest)
#include "單據片語挑選測試.moc"
