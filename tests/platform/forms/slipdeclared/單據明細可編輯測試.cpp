// A slip's grid closed while the form's rule says so: no edit starts (typed
// or asked for), no key reaches the grid (the cursor stays, Delete keeps the
// cell); once the rule allows it again the grid takes edits and keys as ever.

#include <QtTest>
#include <memory>

#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "support/表格鍵入.h"

namespace {

class 鎖明細單據 : public 單據表單 {
  public:
    bool 可 = true;
    鎖明細單據() {
        檢查前一列 = false;
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "品名"}, {.標題 = "數量"}});
        明細可編輯條件([this] { return 可; });
        新增記錄();
    }
    試算表格* 表() const { return 明細表格(); }
};

}  // namespace

class SlipGridEditableRuleTest : public QObject {
    Q_OBJECT
    std::unique_ptr<訊息記錄器> 記錄;

  private slots:
    void init() { 記錄 = std::make_unique<訊息記錄器>(); }
    void cleanup() { 記錄.reset(); }

    void aClosedGridTakesNoEditNorKey() {
        鎖明細單據 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* t = f.表();
        鍵入儲存格(t, 1, 1, "AB");
        QCOMPARE(t->文字(1, 1), QString("AB"));
        f.可 = false;
        鍵入儲存格(t, 2, 1, "CD");
        QVERIFY(!t->編輯中());
        QCOMPARE(t->文字(2, 1), QString());
        t->設定作用中儲存格(1, 1);
        QVERIFY(!t->開始編輯());
        QTest::keyClick(t, Qt::Key_Delete);
        QCOMPARE(t->文字(1, 1), QString("AB"));
        QTest::keyClick(t, Qt::Key_Right);
        QCOMPARE(t->目前欄(), 1);
        // Open again: the rule is asked afresh.
        f.可 = true;
        QTest::keyClick(t, Qt::Key_Right);
        QCOMPARE(t->目前欄(), 2);
        鍵入儲存格(t, 1, 2, "3");
        QCOMPARE(t->文字(1, 2), QString("3"));
    }
};

QTEST_MAIN(SlipGridEditableRuleTest)
#include "單據明細可編輯測試.moc"
