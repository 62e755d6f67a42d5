// A panel declared hidden by Toolbar1's commands, on a slip declared here: a
// command of the toolbar hides it, showing it again is the form's own step,
// and other changes of the toolbar leave it alone.

#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

class 備忘單據 : public 單據表單 {
  public:
    QWidget* 面板 = nullptr;
    int 新單據次數 = 0;
    備忘單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
        面板 = new QLabel(QStringLiteral("MEMO"), pic基本資料);
        命令時隱藏(面板);
    }
    QToolBar* 工具列() const { return Toolbar1; }

  protected:
    void 新單據() override { ++新單據次數; }
};

}  // namespace

class SlipHiddenByCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void aCommandHidesThePanel() {
        備忘單據 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.面板->show();
        QVERIFY(f.面板->isVisible());
        const int 先前 = f.新單據次數;
        f.按鈕("add")->trigger();
        QCOMPARE(f.新單據次數, 先前 + 1);  // the command ran
        QVERIFY(!f.面板->isVisible());
        // Shown again by the form, it stays until the next command.
        f.面板->show();
        QVERIFY(f.面板->isVisible());
        f.工具列()->setEnabled(true);
        QVERIFY(f.面板->isVisible());
        f.close();
    }

    void aDeletedPanelIsNoFault() {
        備忘單據 f;
        delete f.面板;
        f.面板 = nullptr;
        f.工具列()->setEnabled(false);
        f.工具列()->setEnabled(true);
        QVERIFY(f.工具列()->isEnabled());
    }
};

QTEST_MAIN(SlipHiddenByCommandsTest)
#include "單據命令時隱藏測試.moc"
