// The buttons beside a slip's grid declared off at first: both disabled as
// made, whatever the cursor, until the kit sets them for the cursor; without
// the option they are made enabled as before.

#include <QHBoxLayout>
#include <QPushButton>
#include <QtTest>

#include "platform/forms/單據表單.h"
#include "platform/grid/試算表格.h"

namespace {

class 停用按鈕單據 : public 單據表單 {
  public:
    using 單據表單::設定明細按鈕;
    explicit 停用按鈕單據(bool 起初停用) {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號", .F9 = [](int) {}}, {.標題 = "名稱"}});
        auto* 列 = new QHBoxLayout;
        建立明細按鈕(列, {.刪除標題 = "刪明細", .輔助標題 = "全產品", .起初停用 = 起初停用});
        static_cast<QBoxLayout*>(pic基本資料->layout())->addLayout(列);
    }
    void 一行() {
        陣列轉表格({{"A", "甲"}});
        m明細筆數 = 1;
    }
};

}  // namespace

class SlipGridButtonsOffTest : public QObject {
    Q_OBJECT

  private slots:
    void offAtFirstUntilTheCursorSetsThem() {
        停用按鈕單據 f(true);
        QVERIFY(!f.cmd刪除->isEnabled());
        QVERIFY(!f.cmd輔助->isEnabled());
        // The kit's own step follows the cursor as ever.
        f.一行();
        f.明細表格()->設定作用中儲存格(1, 1);
        f.設定明細按鈕();
        QVERIFY(f.cmd刪除->isEnabled());
        QVERIFY(f.cmd輔助->isEnabled());
    }

    void withoutTheOptionMadeEnabled() {
        停用按鈕單據 f(false);
        QVERIFY(f.cmd刪除->isEnabled());
        QVERIFY(f.cmd輔助->isEnabled());
    }
};

QTEST_MAIN(SlipGridButtonsOffTest)
#include "單據明細按鈕起初停用測試.moc"
