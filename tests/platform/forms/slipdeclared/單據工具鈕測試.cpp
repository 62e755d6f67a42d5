// Toolbar1 buttons a slip declares with their actions: placed after the
// button named, a record button follows the record buttons' state, a click
// (and its key run through Toolbar1) runs the button's own action only.

#include <QAction>
#include <QToolBar>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

class 工具鈕單據 : public 單據表單 {
  public:
    using 單據表單::設定記錄按鈕;
    QStringList 執行;
    工具鈕單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
        宣告工具鈕({{"preview", "預覽", "預覽單據", "print", true, [this] { 執行 << "preview"; }},
                    {"設定", "設定", "邊界設定", "", false, [this] { 執行 << "設定"; }}});
    }
};

}  // namespace

class SlipToolbarButtonTest : public QObject {
    Q_OBJECT
  private slots:
    void buttonsArePlacedWithCaptionsAndTips() {
        工具鈕單據 w;
        QAction* 預覽 = w.按鈕("preview");
        QVERIFY(預覽);
        QCOMPARE(預覽->text(), QString("預覽"));
        QCOMPARE(預覽->toolTip(), QString("預覽單據"));
        const auto 全部 = w.Toolbar1->actions();
        QCOMPARE(全部.indexOf(預覽), 全部.indexOf(w.按鈕("print")) + 1);
        QCOMPARE(全部.last(), w.按鈕("設定"));
    }

    void aRecordButtonFollowsTheRecordButtons() {
        工具鈕單據 w;
        w.設定記錄按鈕(false, true);
        QVERIFY(!w.按鈕("preview")->isEnabled());
        QVERIFY(w.按鈕("設定")->isEnabled());
        w.設定記錄按鈕(true, true);
        QVERIFY(w.按鈕("preview")->isEnabled());
    }

    void aClickRunsItsOwnActionOnly() {
        工具鈕單據 w;
        w.設定記錄按鈕(true, true);
        QVERIFY(w.執行按鈕("preview"));
        QCOMPARE(w.執行, QStringList{"preview"});
        w.按鈕("設定")->trigger();
        QCOMPARE(w.執行, (QStringList{"preview", "設定"}));
        // Toolbar1's own commands reach no declared action.
        w.執行按鈕("first");
        QCOMPARE(w.執行.size(), 2);
    }
};

QTEST_MAIN(SlipToolbarButtonTest)
#include "單據工具鈕測試.moc"
