// The buttons beside a slip's grid declared with their names: the names
// and captions given, out of the focus chain when asked, a delete button
// that only follows the cursor when its action is off, and the default
// buttons (cmd刪除 deleting the line) as before.

#include <QHBoxLayout>
#include <QPushButton>
#include <QtTest>

#include "platform/forms/單據表單.h"
#include "platform/grid/試算表格.h"

namespace {

class 按鈕單據 : public 單據表單 {
  public:
    using 單據表單::設定明細按鈕;
    int 變更次數 = 0;
    explicit 按鈕單據(const 明細按鈕宣告* d) {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}, {.標題 = "名稱"}});
        auto* 列 = new QHBoxLayout;
        if (d)
            建立明細按鈕(列, *d);
        else
            建立明細按鈕(列, "刪明細", "刪除明細", "全產品", "查所有產品資料(F9)");
        static_cast<QBoxLayout*>(pic基本資料->layout())->addLayout(列);
    }
    void 兩行() {
        陣列轉表格({{"A", "甲"}, {"B", "乙"}});
        m明細筆數 = 2;
        表格_->設定作用中儲存格(1, 1);
    }

  protected:
    void 明細已變更(int, int) override { ++變更次數; }
};

}  // namespace

class SlipGridButtonsTest : public QObject {
    Q_OBJECT

  private slots:
    void namedButtonsWithoutADeleteOnlyFollowTheCursor() {
        const 明細按鈕宣告 d{.刪除標題 = "明細刪除", .輔助標題 = "輔助(F9)", .刪除名稱 = "scmd刪除",
                             .輔助名稱 = "scmd輔助", .刪除動作 = false, .無焦點 = true};
        按鈕單據 f(&d);
        f.show();
        QCOMPARE(f.cmd刪除, f.findChild<QPushButton*>("scmd刪除"));
        QCOMPARE(f.cmd輔助, f.findChild<QPushButton*>("scmd輔助"));
        QVERIFY(!f.findChild<QPushButton*>("cmd刪除"));
        QCOMPARE(f.cmd刪除->text(), QString("明細刪除"));
        QCOMPARE(f.cmd輔助->text(), QString("輔助(F9)"));
        QCOMPARE(f.cmd刪除->focusPolicy(), Qt::NoFocus);
        QCOMPARE(f.cmd輔助->focusPolicy(), Qt::NoFocus);
        f.設定明細按鈕();  // no line yet
        QVERIFY(!f.cmd刪除->isEnabled());
        f.兩行();
        f.明細表格()->設定作用中儲存格(2, 1);
        f.設定明細按鈕();
        QVERIFY(f.cmd刪除->isEnabled());
        QVERIFY(!f.cmd輔助->isEnabled());  // no column has an F9
        f.cmd刪除->click();
        QCOMPARE(f.m明細筆數, 2);
        QCOMPARE(f.明細表格()->文字(2, 1), QString("B"));
        QCOMPARE(f.變更次數, 0);
        f.明細表格()->設定作用中儲存格(3, 1);
        f.設定明細按鈕();
        QVERIFY(!f.cmd刪除->isEnabled());
    }

    void theDefaultButtonsDeleteTheLine() {
        按鈕單據 f(nullptr);
        f.show();
        QCOMPARE(f.cmd刪除->objectName(), QString("cmd刪除"));
        QCOMPARE(f.cmd輔助->objectName(), QString("cmd輔助"));
        QCOMPARE(f.cmd刪除->toolTip(), QString("刪除明細"));
        QVERIFY(f.cmd刪除->focusPolicy() != Qt::NoFocus);
        f.兩行();
        f.cmd刪除->click();
        QCOMPARE(f.m明細筆數, 1);
        QCOMPARE(f.明細表格()->文字(1, 1), QString("B"));
        QCOMPARE(f.變更次數, 1);
    }
};

QTEST_MAIN(SlipGridButtonsTest)
#include "單據明細按鈕測試.moc"
