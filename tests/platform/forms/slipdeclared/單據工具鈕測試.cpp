// Toolbar1 buttons of a slip's own declared with their actions: placed after
// the button named, captioned, the action run by a click or its key, each
// button its own; a key of no declared button runs nothing.

#include <QAction>
#include <QToolBar>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

class 工具鈕單據 : public 單據表單 {
  public:
    QStringList 執行;
    QAction *設定 = nullptr, *匯入 = nullptr;
    工具鈕單據() {
        設定 = 宣告工具鈕({"設定", "設定", "邊界設定", "last", [this] { 執行 << "設定"; }});
        匯入 = 宣告工具鈕({"匯入", "匯入", "", "", [this] { 執行 << "匯入"; }});
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "品名"}});
    }
};

}  // namespace

class SlipToolButtonTest : public QObject {
    Q_OBJECT

  private slots:
    void aDeclaredButtonRunsItsAction() {
        工具鈕單據 f;
        QVERIFY(f.設定 && f.匯入);
        QCOMPARE(f.設定->text(), QString("設定"));
        QCOMPARE(f.設定->toolTip(), QString("邊界設定"));
        auto* 列 = f.findChild<QToolBar*>("Toolbar1");
        QVERIFY(列);
        const QList<QAction*> 鈕 = 列->actions();
        const int 末 = 鈕.indexOf(f.findChild<QAction*>("last"));
        QVERIFY(末 >= 0);
        QCOMPARE(鈕.indexOf(f.設定), 末 + 1);
        QVERIFY(鈕.indexOf(f.匯入) > 鈕.indexOf(f.設定));
        QVERIFY(f.執行按鈕("設定"));
        f.設定->trigger();
        QVERIFY(f.執行按鈕("匯入"));
        QCOMPARE(f.執行, (QStringList{"設定", "設定", "匯入"}));
        QVERIFY(!f.執行按鈕("沒有"));
        QCOMPARE(f.執行.size(), 3);
    }
};

QTEST_MAIN(SlipToolButtonTest)
#include "單據工具鈕測試.moc"
