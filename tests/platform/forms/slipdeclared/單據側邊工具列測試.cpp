// A satellite toolbar declared with its own name and no side buttons: the
// toolbar first in pic基本資料 under that name, each key running its
// action, no button placed in the header; the default is Toolbar2 with the
// side buttons.

#include <QAction>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

class 工具列單據 : public 單據表單 {
  public:
    附屬工具列組* 工具列 = nullptr;
    QStringList 按過;
    explicit 工具列單據(bool 只有工具列) {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
        單據側邊宣告 d{.按鈕 = {{"記錄", "記錄鈕", "", 0, 4, [this] { 按過 << "記錄"; }},
                                {"傳票", "傳票鈕", "", 0, 5, [this] { 按過 << "傳票"; }}},
                       .工具列 = {{"記錄", "  記錄  ", "記錄"}, {"傳票", "傳票", "傳票"}}};
        if (只有工具列) {
            d.工具列名稱 = QStringLiteral("Toolbar3");
            d.無側邊鈕 = true;
        }
        工具列 = 宣告側邊(d);
    }
};

}  // namespace

class SlipSideToolbarTest : public QObject {
    Q_OBJECT

  private slots:
    void aNamedToolbarWithoutSideButtons() {
        工具列單據 f(true);
        QVERIFY(f.工具列);
        QVERIFY(f.工具列->工具列("Toolbar3"));
        QVERIFY(!f.工具列->工具列("Toolbar2"));
        QCOMPARE(f.工具列->parentWidget(), f.pic基本資料);
        QVERIFY(!f.findChild<QPushButton*>("scmd記錄"));
        QVERIFY(!f.findChild<QPushButton*>("scmd傳票"));
        f.工具列->按鈕("傳票")->trigger();
        f.工具列->按鈕("記錄")->trigger();
        QCOMPARE(f.按過, (QStringList{"傳票", "記錄"}));
    }

    void theDefaultIsToolbar2WithSideButtons() {
        工具列單據 f(false);
        QVERIFY(f.工具列->工具列("Toolbar2"));
        auto* 鈕 = f.findChild<QPushButton*>("scmd記錄");
        QVERIFY(鈕);
        鈕->click();
        f.工具列->按鈕("傳票")->trigger();
        QCOMPARE(f.按過, (QStringList{"記錄", "傳票"}));
    }
};

QTEST_MAIN(SlipSideToolbarTest)
#include "單據側邊工具列測試.moc"
