// Toolbar1 keys declared with their actions on a slip declared here: placed
// after the key they follow, run by a click and by 執行按鈕, those of the
// slip screen enabled in 新增 and 修改 only, a record key going on and off
// with the record buttons.

#include <QAction>
#include <QToolBar>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

class 工具鈕單據 : public 單據表單 {
  public:
    QStringList 執行了;
    工具鈕單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
        宣告工具鈕({{"甲", "甲鈕", "甲的提示", "print", [this] { 執行了 << "甲"; }, true},
                    {"乙", "乙鈕", "", "甲", [this] { 執行了 << "乙"; }},
                    {"丙", "丙鈕", "", "", {}, true},
                    {.鍵 = "丁", .標題 = "丁鈕", .提示 = "", .之後 = "", .記錄按鈕 = true}});
    }
    QToolBar* 工具列() const { return Toolbar1; }
    void 切換模式(const QString& 模式) { 設定模式(模式); }
    void 記錄鈕(bool 可) { 設定記錄按鈕(可, 可); }
};

}  // namespace

class SlipToolbarKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void keysPlacedAfterTheirKeyWithCaptions() {
        工具鈕單據 f;
        const QList<QAction*> 全部 = f.工具列()->actions();
        const int 列印 = 全部.indexOf(f.按鈕("print"));
        QVERIFY(列印 >= 0);
        QCOMPARE(全部.value(列印 + 1), f.按鈕("甲"));
        QCOMPARE(全部.value(列印 + 2), f.按鈕("乙"));
        // No key to follow: at the end, in their order.
        QCOMPARE(全部.value(全部.size() - 2), f.按鈕("丙"));
        QCOMPARE(全部.last(), f.按鈕("丁"));
        QCOMPARE(f.按鈕("甲")->text(), QString("甲鈕"));
        QCOMPARE(f.按鈕("甲")->toolTip(), QString("甲的提示"));
    }

    void aKeyRunsItsOwnActionOnly() {
        工具鈕單據 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.切換模式(模式::新增);
        QVERIFY(f.執行按鈕("乙"));
        QCOMPARE(f.執行了, QStringList{"乙"});
        f.按鈕("甲")->trigger();
        QCOMPARE(f.執行了, (QStringList{"乙", "甲"}));
        QVERIFY(f.執行按鈕("丙"));  // no action: nothing runs
        QCOMPARE(f.執行了.size(), 2);
        f.close();
    }

    void slipScreenKeysFollowTheMode() {
        工具鈕單據 f;
        for (const QString& m : {模式::新增, 模式::修改}) {
            f.切換模式(m);
            QVERIFY(f.按鈕("甲")->isEnabled());
            QVERIFY(f.按鈕("丙")->isEnabled());
        }
        for (const QString& m : {模式::查詢, 模式::列印}) {
            f.切換模式(m);
            QVERIFY(!f.按鈕("甲")->isEnabled());
            QVERIFY(!f.按鈕("丙")->isEnabled());
            QVERIFY(f.按鈕("乙")->isEnabled());  // not a slip-screen key
            QVERIFY(!f.執行按鈕("甲"));
        }
        f.切換模式(模式::修改);
        QVERIFY(f.按鈕("甲")->isEnabled());
    }

    void aRecordKeyFollowsTheRecordButtons() {
        工具鈕單據 f;
        f.記錄鈕(false);
        QVERIFY(!f.按鈕("丁")->isEnabled());
        QVERIFY(f.按鈕("乙")->isEnabled());  // not a record key
        f.記錄鈕(true);
        QVERIFY(f.按鈕("丁")->isEnabled());
    }
};

QTEST_MAIN(SlipToolbarKeysTest)
#include "單據工具鈕測試.moc"
