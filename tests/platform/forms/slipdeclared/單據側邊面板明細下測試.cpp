// The side panel placed under the grid (明細下), on a slip declared here:
// the satellite toolbars first in the card, above the header, the panel last,
// under the grid, out of the header's grid, its buttons taking the focus,
// each toolbar key running the side button of the same key.

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

#include "platform/forms/單據表單.h"
#include "platform/forms/附屬工具列.h"

namespace {

class 明細下單據 : public 單據表單 {
  public:
    QPushButton *scmd甲 = nullptr, *scmd乙 = nullptr;
    附屬工具列組* 工具列 = nullptr;
    QStringList 按過;

    明細下單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
        工具列 = 宣告側邊面板({
            .面板 = "pic側邊",
            .按鈕 = {{"甲", "甲鈕", "甲的提示", 0, 0, [this] { 按過 << "甲"; }, &scmd甲},
                     {"乙", "乙鈕", "", 1, 0, [this] { 按過 << "乙"; }, &scmd乙}},
            .工具列 = {{QStringLiteral("Toolbar2"),
                        {{QStringLiteral("甲"), QStringLiteral("甲"), QStringLiteral("工具甲")}}},
                       {QStringLiteral("Toolbar3"),
                        {{QStringLiteral("乙"), QStringLiteral("乙"), QStringLiteral("工具乙")}}}},
            .明細下 = true,
        });
    }
    QWidget* 表頭區() const { return pic表頭; }
    QWidget* 基本資料() const { return pic基本資料; }
    QGridLayout* 表頭版面() { return 表頭_.版面(); }
};

}  // namespace

class SlipSidePanelUnderGridTest : public QObject {
    Q_OBJECT

  private slots:
    void thePanelIsLastInTheCardTheToolbarsFirst() {
        明細下單據 f;
        auto* 版 = static_cast<QBoxLayout*>(f.基本資料()->layout());
        auto* 面板 = f.findChild<QWidget*>(QStringLiteral("pic側邊"));
        QVERIFY(面板);
        QCOMPARE(面板->parentWidget(), f.基本資料());
        QCOMPARE(版->indexOf(面板), 版->count() - 1);
        QCOMPARE(f.表頭版面()->indexOf(面板), -1);
        QVERIFY(f.工具列);
        QCOMPARE(版->indexOf(f.工具列), 0);
        // Both toolbars in the one row above the header, none under Toolbar1.
        QVERIFY(f.工具列->工具列(QStringLiteral("Toolbar2")));
        QVERIFY(f.工具列->工具列(QStringLiteral("Toolbar3")));
        QVERIFY(!f.findChild<QToolBar*>(QStringLiteral("附屬工具列區")));
        // The buttons in the panel's own grid, taking the focus when clicked.
        QCOMPARE(f.scmd甲->parentWidget(), 面板);
        QCOMPARE(f.scmd甲->toolTip(), QString("甲的提示"));
        QCOMPARE(f.scmd乙->focusPolicy(), Qt::StrongFocus);
        auto* 格 = static_cast<QGridLayout*>(面板->layout());
        int 列, 行, 跨列, 跨行;
        格->getItemPosition(格->indexOf(f.scmd乙), &列, &行, &跨列, &跨行);
        QCOMPARE(列, 1);
        QCOMPARE(行, 0);
    }

    void theKeysRunTheButtonsSteps() {
        明細下單據 f;
        f.scmd甲->click();
        f.工具列->按鈕(QStringLiteral("乙"))->trigger();
        QCOMPARE(f.按過, QStringList({"甲", "乙"}));
    }
};

QTEST_MAIN(SlipSidePanelUnderGridTest)
#include "單據側邊面板明細下測試.moc"
