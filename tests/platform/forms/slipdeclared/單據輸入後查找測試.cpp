// A grid column's look-up run once the entry is stored (輸入後查找), on a
// slip declared here: a found entry, a pick-list choice, nothing found nor
// chosen (the old text back, no line step, the cell not edited again), an
// empty entry and a cut one.

#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "support/表格鍵入.h"

namespace {

class 查找單據 : public 單據表單 {
  public:
    QStringList 已知{"P1"}, 查過, 挑選過;
    bool 挑選回答 = false;
    // Each 明細已輸入: the row, the column and the cell's text then.
    QStringList 已輸入;

    查找單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號",
                   .位元組 = 4,
                   .查找 =
                       [this](int 列, const QString& 文字) {
                           查過 << 文字;
                           if (!已知.contains(文字)) return false;
                           表格_->設定文字(列, 2, "有");
                           return true;
                       },
                   .找不到 =
                       [this](const QString& 文字) {
                           挑選過 << 文字;
                           if (挑選回答) 表格_->設定文字(1, 2, "挑");
                           return 挑選回答;
                       },
                   .輸入後查找 = true},
                  {.標題 = "名稱"}});
    }
    試算表格* 表格() const { return 明細表格(); }
    void 明細已輸入(int 列, int 欄, bool, const QString&) override {
        已輸入 << QStringLiteral("%1,%2,%3").arg(列).arg(欄).arg(表格_->文字(列, 欄));
    }
};

}  // namespace

class SlipLookUpAfterEntryTest : public QObject {
    Q_OBJECT
    std::unique_ptr<查找單據> f;
    std::unique_ptr<訊息記錄器> 記錄;

    void 鍵入(int 列, int 欄, const QString& 文字) { 鍵入儲存格(f->表格(), 列, 欄, 文字); }
    // The cell edited, its text replaced by 文字 (an empty one too), ended
    // with Tab.
    void 改寫(int 列, const QString& 文字) {
        auto* t = f->表格();
        t->setFocus();
        t->設定作用中儲存格(列, 1);
        QVERIFY(t->開始編輯());
        t->編輯框()->setText(文字);
        QTest::keyClick(t->編輯框(), Qt::Key_Tab);
    }

  private slots:
    void init() {
        記錄 = std::make_unique<訊息記錄器>();
        f = std::make_unique<查找單據>();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    }
    void cleanup() {
        f.reset();
        記錄.reset();
    }

    // Found: the entry is stored first, then looked up, then the form's step
    // sees the row the look-up filled.
    void aFoundEntryGoesOnToTheFormsStep() {
        鍵入(1, 1, "P1");
        QTRY_COMPARE(f->已輸入, QStringList({"1,1,P1"}));
        QCOMPARE(f->查過, QStringList({"P1"}));
        QCOMPARE(f->表格()->文字(1, 2), QString("有"));
        QVERIFY(f->挑選過.isEmpty());
    }

    // Not found: the pick-list with the stored entry; a choice goes on to the
    // form's step with the entry as typed.
    void aChoiceFromThePickListGoesOn() {
        f->挑選回答 = true;
        鍵入(1, 1, "X9");
        QTRY_COMPARE(f->已輸入, QStringList({"1,1,X9"}));
        QCOMPARE(f->挑選過, QStringList({"X9"}));
        QCOMPARE(f->表格()->文字(1, 2), QString("挑"));
    }

    // Nothing found nor chosen: the cell gets back what it held, the form's
    // step does not run and the cell is not edited again.
    void nothingChosenPutsTheOldTextBack() {
        f->表格()->設定文字(1, 1, "P1");
        改寫(1, "X9");
        QTRY_COMPARE(f->挑選過, QStringList({"X9"}));
        QTest::qWait(20);
        QCOMPARE(f->表格()->文字(1, 1), QString("P1"));
        QVERIFY(f->已輸入.isEmpty());
        QVERIFY(!f->表格()->編輯中());
    }

    // An empty entry is looked up too (and, not found, goes to the
    // pick-list); an entry cut to the byte limit is not, it goes on as cut.
    void anEmptyEntryIsLookedUpACutOneIsNot() {
        f->表格()->設定文字(1, 1, "P1");
        改寫(1, "");
        QTRY_COMPARE(f->挑選過, QStringList({""}));
        QCOMPARE(f->查過, QStringList({""}));
        QTRY_COMPARE(f->表格()->文字(1, 1), QString("P1"));
        QVERIFY(f->已輸入.isEmpty());
        f->查過.clear();
        鍵入(2, 1, "ABCDEF");
        QTRY_COMPARE(f->已輸入, QStringList({"2,1,ABCD"}));
        QVERIFY(f->查過.isEmpty());
    }
};

QTEST_MAIN(SlipLookUpAfterEntryTest)
#include "單據輸入後查找測試.moc"
