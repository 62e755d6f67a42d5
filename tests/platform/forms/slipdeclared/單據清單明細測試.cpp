// The slip kit's steps for lines filled from a list: the button row under
// the grid, the lines replaced without marking the slip edited, the grid
// closed up after a line was taken away with the count in the status bar, a
// satellite toolbar on a row of its own and the moves by a neighbour's
// number, on a slip declared here.

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>
#include <memory>

#include "platform/database/資料庫.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "support/暫存資料庫.h"

namespace {

struct 清單列 {
    QString 代號, 名稱;
};

class 清單單據 : public 單據表單 {
  public:
    QPushButton* scmd明細新增 = nullptr;
    QHBoxLayout* 按鈕列 = nullptr;
    附屬工具列組* Toolbar2 = nullptr;
    QStringList 按過;
    清單單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}, {.標題 = "名稱"}});
        按鈕列 = 建立明細按鈕列(
            {{"scmd明細新增", "明細新增", [this] { 按過 << "新增"; }, &scmd明細新增}},
            QStringLiteral("明細刪除"));
        Toolbar2 = 加入下列工具列(QStringLiteral("Toolbar2"), {{"整批", "整批", "整批的提示"}},
                                  [this](const QString& 鍵) { 按過 << 鍵; });
    }
    using 單據表單::取代明細;
    using 單據表單::鄰近單號移動;
    試算表格* 表格() const { return 明細表格(); }
    QWidget* 基本資料() const { return pic基本資料; }
    void 明細已變更(int 列, int) override { 收攏明細(列); }
};

const QVector<QString 清單列::*> 欄{&清單列::代號, &清單列::名稱};

}  // namespace

class SlipListLinesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<訊息記錄器> 記錄;
    std::unique_ptr<清單單據> f;

  private slots:
    void init() {
        記錄 = std::make_unique<訊息記錄器>();
        f = std::make_unique<清單單據>();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    }
    void cleanup() {
        f.reset();
        記錄.reset();
    }

    void theButtonRowHoldsTheFormsButtonsThenDeleteAndHelp() {
        QVERIFY(f->scmd明細新增);
        QCOMPARE(f->scmd明細新增->text(), QString("明細新增"));
        auto* 刪除 = f->findChild<QPushButton*>("scmd刪除");
        auto* 輔助 = f->findChild<QPushButton*>("scmd輔助");
        QVERIFY(刪除 && 輔助);
        QCOMPARE(刪除, f->cmd刪除);
        QCOMPARE(刪除->text(), QString("明細刪除"));
        QCOMPARE(輔助->text(), QString("輔助(F9)"));
        // In the row under the grid, in this order, the spare width last.
        QCOMPARE(f->按鈕列->indexOf(f->scmd明細新增), 0);
        QCOMPARE(f->按鈕列->indexOf(刪除), 1);
        QCOMPARE(f->按鈕列->indexOf(輔助), 2);
        QVERIFY(f->按鈕列->itemAt(3)->spacerItem());
        QCOMPARE(f->按鈕列->parent(), f->基本資料()->layout());
        f->scmd明細新增->click();
        QCOMPARE(f->按過, QStringList({"新增"}));
    }

    void replacedLinesFillTheGridWithoutMarkingTheSlipEdited() {
        f->執行按鈕("add");
        f->m已編輯 = false;
        f->取代明細(QVector<清單列>{{"A1", "甲"}, {"A2", "乙"}, {"A3", "丙"}}, 欄);
        QCOMPARE(f->m明細筆數, 3);
        QCOMPARE(f->表格()->列數(), 3);
        QCOMPARE(f->表格()->文字(2, 1), QString("A2"));
        QCOMPARE(f->表格()->文字(3, 2), QString("丙"));
        QCOMPARE(f->表格()->目前列(), 1);
        QCOMPARE(f->表格()->目前欄(), 1);
        QVERIFY(!f->m已編輯);
        QCOMPARE(f->狀態面板(2)->text(), QString("3"));
        QVERIFY(f->cmd刪除->isEnabled());

        // No line: one empty row stays, the count says 0, nothing to delete.
        f->取代明細(QVector<清單列>{}, 欄);
        QCOMPARE(f->m明細筆數, 0);
        QCOMPARE(f->表格()->列數(), 1);
        QCOMPARE(f->表格()->文字(1, 1), QString());
        QCOMPARE(f->狀態面板(2)->text(), QString("0"));
        QVERIFY(!f->cmd刪除->isEnabled());
    }

    void aDeletedLastLineClosesTheGridUpAndKeepsTheCursorOnALine() {
        f->執行按鈕("add");
        f->取代明細(QVector<清單列>{{"A1", "甲"}, {"A2", "乙"}, {"A3", "丙"}}, 欄);
        f->表格()->設定作用中儲存格(3, 2);
        f->cmd刪除->click();
        QCOMPARE(f->m明細筆數, 2);
        QCOMPARE(f->表格()->列數(), 2);
        QCOMPARE(f->表格()->目前列(), 2);
        QCOMPARE(f->表格()->目前欄(), 2);
        QCOMPARE(f->狀態面板(2)->text(), QString("2"));
        // The first line taken away: the cursor stays where it was.
        f->表格()->設定作用中儲存格(1, 1);
        f->cmd刪除->click();
        QCOMPARE(f->m明細筆數, 1);
        QCOMPARE(f->表格()->列數(), 1);
        QCOMPARE(f->表格()->文字(1, 1), QString("A2"));
        QCOMPARE(f->表格()->目前列(), 1);
        // The last line too: one empty row is left.
        f->cmd刪除->click();
        QCOMPARE(f->m明細筆數, 0);
        QCOMPARE(f->表格()->列數(), 1);
        QCOMPARE(f->狀態面板(2)->text(), QString("0"));
    }

    void theSatelliteToolbarStandsOnARowOfItsOwnAndRunsItsKeys() {
        QVERIFY(f->Toolbar2);
        QToolBar* t = f->Toolbar2->工具列(QStringLiteral("Toolbar2"));
        QVERIFY(t);
        // In the toolbar area after a break, under Toolbar1.
        auto* 區 = f->findChild<QToolBar*>("附屬工具列區");
        QVERIFY(區);
        QVERIFY(f->toolBarBreak(區));
        QVERIFY(f->Toolbar2->parentWidget() == 區 || 區->isAncestorOf(f->Toolbar2));
        QAction* a = f->Toolbar2->按鈕(QStringLiteral("整批"));
        QVERIFY(a);
        QCOMPARE(a->toolTip(), QString("整批的提示"));
        a->trigger();
        QCOMPARE(f->按過, QStringList({"整批"}));
    }

    void movesByANeighbourTreatAMissingEndAsTheDeclarationSays() {
        struct 例 {
            const char* 方向;
            QString 鄰近, 期望單號;
            bool 兩端照常;
            int 期望;
        };
        const QVector<例> 例們{
            {"第一筆", "B1", "B1", true, 0},
            {"最末筆", "B9", "B9", false, 0},
            {"上一筆", "B4", "B4", true, 0},
            {"下一筆", "B6", "B6", false, 0},
            // None at the ends: the slip shown stays, or the edge.
            {"第一筆", "", "B5", true, 0},
            {"最末筆", "", "B5", true, 0},
            {"第一筆", "", "B5", false, 1},
            {"最末筆", "", "B5", false, 1},
            // None before or after is always the edge.
            {"上一筆", "", "B5", true, 1},
            {"下一筆", "", "B5", true, 1},
        };
        暫存資料庫 db(false);
        資料庫連線 cn(db.連線字串());
        for (const 例& c : 例們) {
            QStringList 問過;
            const 單據移動宣告 d = 清單單據::鄰近單號移動(
                QStringLiteral("取得所有單號錯誤"),
                [](資料庫連線&) { return QStringLiteral("B9"); },
                [&](資料庫連線&, const QString& 方向, const QString& 從) {
                    問過 << 方向 + 從;
                    return c.鄰近;
                },
                c.兩端照常);
            QCOMPARE(d.最新錯誤標題, QString("取得所有單號錯誤"));
            QCOMPARE(d.最新(cn), QString("B9"));
            QString 單號 = QStringLiteral("B5");
            QCOMPARE(d.移動(cn, QString::fromUtf8(c.方向), &單號), c.期望);
            QCOMPARE(單號, c.期望單號);
            QCOMPARE(問過, QStringList({QString::fromUtf8(c.方向) + "B5"}));
        }
    }
};

QTEST_MAIN(SlipListLinesTest)
#include "單據清單明細測試.moc"
