// The slip kit's own Toolbar1 buttons declared with their actions, the costs
// a user's rights hide, lines written into the grid (after a recompute
// without marking the slip edited), and the stored slip's image read again.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QtTest>

#include "platform/database/資料庫.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "單據測試環境.h"

namespace {

struct 列 {
    QString 代號, 數量, 金額, 成本;
};
const QVector<QString 列::*> 欄{&列::代號, &列::數量, &列::金額, &列::成本};

class 工具鈕單據 : public 單據表單 {
  public:
    QLineEdit* txt單號 = nullptr;
    QLabel* lbl成本 = nullptr;
    QStringList 已執行;

    工具鈕單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0, 綁定(txt單號))}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}, {.標題 = "數量"}, {.標題 = "金額"}, {.標題 = "成本"}});
        lbl成本 = 加入表頭標籤(QStringLiteral("lbl成本"), 0, 4);
        宣告工具鈕(QStringLiteral("preview"), QStringLiteral("預覽"), QStringLiteral("預覽提示"), QStringLiteral("print"),
                   true, [this] { 已執行 << QStringLiteral("preview"); });
        宣告工具鈕(QStringLiteral("另一"), QStringLiteral("另一"), {}, {}, false,
                   [this] { 已執行 << QStringLiteral("另一"); });
    }
    using 單據表單::寫回明細欄;
    using 單據表單::寫入明細列;
    using 單據表單::隱藏成本;
    using 單據表單::重讀顯示影像;
    試算表格* 表格() const { return 表格_; }
};

}  // namespace

class SlipToolButtonTest : public QObject {
    Q_OBJECT

  private slots:
    void aDeclaredButtonRunsItsAction() {
        工具鈕單據 f;
        QAction* a = f.按鈕("preview");
        QVERIFY(a);
        QCOMPARE(a->text(), QString("預覽"));
        QCOMPARE(a->toolTip(), QString("預覽提示"));
        // After the button it was declared after.
        const auto 全部 = f.Toolbar1->actions();
        QCOMPARE(全部.indexOf(a), 全部.indexOf(f.按鈕("print")) + 1);
        a->setEnabled(true);
        QVERIFY(f.執行按鈕("preview"));
        QVERIFY(f.執行按鈕("另一"));
        QVERIFY(f.執行按鈕("preview"));
        QCOMPARE(f.已執行, QStringList({"preview", "另一", "preview"}));
    }

    void theCostsAreHidden() {
        工具鈕單據 f;
        f.隱藏成本({4}, {f.lbl成本});
        QVERIFY(f.表格()->欄隱藏(4));
        QVERIFY(!f.表格()->欄隱藏(3));
        QVERIFY(f.lbl成本->isHidden());
    }

    void recomputedLinesAreWrittenBack() {
        工具鈕單據 f;
        f.執行按鈕("add");
        f.表格()->設定文字(1, 1, "A");
        f.表格()->設定文字(2, 1, "B");
        f.表格()->設定文字(1, 2, "舊");
        f.m已編輯 = false;
        const QVector<列> 明細{{"甲", "1", "10", "7"}, {"乙", "2", "20", "14"}};
        f.寫回明細欄(明細, 欄, {3, 4});
        // Only the columns named; the slip not marked edited.
        QCOMPARE(f.表格()->文字(1, 3), QString("10"));
        QCOMPARE(f.表格()->文字(2, 4), QString("14"));
        QCOMPARE(f.表格()->文字(1, 1), QString("A"));
        QCOMPARE(f.表格()->文字(1, 2), QString("舊"));
        QCOMPARE(f.表格()->文字(3, 3), QString());
        QVERIFY(!f.m已編輯);
        // One line written as typed: the slip is edited.
        f.寫入明細列(3, 列{"丙", "3", "30", "21"}, 欄, {1, 3});
        QCOMPARE(f.表格()->文字(3, 1), QString("丙"));
        QCOMPARE(f.表格()->文字(3, 3), QString("30"));
        QCOMPARE(f.表格()->文字(3, 2), QString());
        QVERIFY(f.m已編輯);
    }

    void theShownImageIsReadAgain() {
        單據測試環境 環境;
        訊息記錄器 記錄;
        工具鈕單據 f;
        f.m目前單號 = "Q1";
        f.m顯示影像 = "舊";
        QString 問的;
        f.重讀顯示影像([&](資料庫連線& cn, const QString& 單號) {
            問的 = 單號;
            return cn.單值(QStringLiteral("SELECT 'A' || '1'"), {}).toString();
        });
        QCOMPARE(問的, QString("Q1"));
        QCOMPARE(f.m顯示影像, QString("A1"));
        // A failed read keeps the image and says nothing.
        f.重讀顯示影像([](資料庫連線& cn, const QString&) {
            return cn.單值(QStringLiteral("SELECT * FROM 沒有這個資料表"), {}).toString();
        });
        QCOMPARE(f.m顯示影像, QString("A1"));
        QVERIFY(記錄.紀錄().isEmpty());
    }
};

QTEST_MAIN(SlipToolButtonTest)
#include "單據工具鈕測試.moc"
