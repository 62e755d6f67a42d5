// The stock adjustment forms through their widgets: a display shows only the
// slip it shows (a shorter slip after a longer one, an empty one, one gone
// elsewhere), the moves' locking and messages, Enter from the remark, and
// 離開.

#include <QGuiApplication>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"
#include "stock/frm入庫調整管理.h"
#include "stock/frm產品進銷分析轉Excel.h"
#include "support/單據表單夾具.h"

namespace {

// Notes the pointer a message is shown under.
class 游標訊息服務 : public 訊息服務 {
  public:
    游標訊息服務() : 先前_(&目前訊息服務()) { 設定訊息服務(this); }
    ~游標訊息服務() override { 設定訊息服務(先前_ == this ? nullptr : 先前_); }
    訊息回答 顯示(const 訊息& m, QWidget*) override {
        const QCursor* c = QGuiApplication::overrideCursor();
        紀錄 << m.內容 + (c && c->shape() == Qt::WaitCursor ? "|忙碌" : "|一般");
        return 訊息回答::確定;
    }
    QStringList 紀錄;

  private:
    訊息服務* 先前_;
};

// The texts a status bar showed when it was painted.
class 畫出紀錄 : public QObject {
  public:
    explicit 畫出紀錄(QStatusBar* 列) : 列_(列) { 列->installEventFilter(this); }
    QStringList 紀錄;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) 紀錄 << 列_->currentMessage();
        return false;
    }

  private:
    QStatusBar* 列_;
};

}  // namespace

class StockAdjustFormTest : public QObject, public SlipFormFixture {
    Q_OBJECT

    QString 明細(const QString& 單號) {
        資料庫連線 cn(db->連線字串());
        QStringList r;
        for (auto rs = cn.查詢("SELECT 產品代號, 數量 FROM 出庫明細 WHERE 單號 = ? ORDER BY 序",
                               {單號});
             !rs.eof(); rs.MoveNext())
            r << rs.文字(0) + "×" + rs.文字(1);
        return r.join(",");
    }
    frm出庫調整管理* 開啟() {
        auto* f = SlipFormFixture::開啟<frm出庫調整管理>();
        if (!QTest::qWaitFor([f] { return f->目前模式() == QString("新增"); })) return nullptr;
        // Browsing the stored slips, on the newest.
        if (!f->執行按鈕("edit") || f->目前單號() != QString("O3")) return nullptr;
        return f;
    }

  private slots:
    void init() {
        開始(QDateTime(QDate(2024, 1, 20), QTime(9, 0)));
        執行("INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量) VALUES ('P1', '螺絲', '13')");
        執行("INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量) VALUES ('P2', '螺帽', '100')");
        執行("INSERT INTO 出庫作業 (單號, 日期, 備註) VALUES ('O1', '1130105', '報廢')");
        執行("INSERT INTO 出庫明細 (產品代號, 產品名稱, 數量, 單號, 序) "
             "VALUES ('P2', '螺帽', '4', 'O1', 1), ('P1', '螺絲', '1', 'O1', 2)");
        執行("INSERT INTO 出庫作業 (單號, 日期, 備註) VALUES ('O2', '1130106', '樣品')");
        執行("INSERT INTO 出庫明細 (產品代號, 產品名稱, 數量, 單號, 序) "
             "VALUES ('P2', '螺帽', '2', 'O2', 1)");
        執行("INSERT INTO 出庫作業 (單號, 日期, 備註) VALUES ('O3', '1130107', '')");
    }
    void cleanup() { QVERIFY(結束()); }

    // Each slip shown after a longer one, changed and saved: its own lines
    // are stored and the stock moves by them alone.
    void shorterSlipAfterLongerOneSavesOnlyItsLines() {
        訊息記錄器 記錄;
        auto* f = 開啟();
        QVERIFY(f);
        QVERIFY(f->執行按鈕("first"));
        QCOMPARE(f->目前單號(), QString("O1"));
        QCOMPARE(f->fml明細->文字(2, 1), QString("P1"));
        struct 案例 {
            const char* 單號;
            const char* 備註;
            const char* 明細;
        };
        for (const 案例 c : {案例{"O2", "樣品2", "P2×2"}, 案例{"O3", "空單", ""}}) {
            QVERIFY(f->執行按鈕("next"));
            QCOMPARE(f->目前單號(), QString(c.單號));
            QCOMPARE(f->fml明細->最後使用列(), QString(c.明細).isEmpty() ? 0 : 1);
            QVERIFY(f->fml明細->文字(2, 1).isEmpty());
            QVERIFY(f->fml明細->文字(2, 3).isEmpty());
            f->txt備註->setText(c.備註);
            QVERIFY(f->執行按鈕("save"));
            QCOMPARE(記錄.最後內容(), QString("資料更新完畢!"));
            QCOMPARE(明細(c.單號), QString(c.明細));
            QCOMPARE(單值(QString("SELECT 備註 FROM 出庫作業 WHERE 單號 = '%1'").arg(c.單號)),
                     QString(c.備註));
            QCOMPARE(單值("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = 'P1'"), QString("13"));
            QCOMPARE(單值("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = 'P2'"), QString("100"));
        }
        QCOMPARE(明細("O1"), QString("P2×4,P1×1"));
        記錄.預定回答(訊息回答::是);
        f->close();
    }

    // A slip gone elsewhere: said so, and the slip after its number shown
    // (the form neither blank nor locked).
    void aSlipGoneElsewhereShowsTheNextOne() {
        訊息記錄器 記錄;
        auto* f = 開啟();
        QVERIFY(f);
        QVERIFY(f->執行按鈕("first"));
        QCOMPARE(f->lbl庫存數->text(), QString("100"));
        執行("DELETE FROM 出庫作業 WHERE 單號 = 'O1'");
        QVERIFY(f->執行按鈕("reload"));
        QCOMPARE(記錄.紀錄().size(), 2);  // the reload's question, then this
        QCOMPARE(記錄.最後內容(), QString("單號「O1」的資料已被其他使用者刪除或修改!"));
        QCOMPARE(f->目前單號(), QString("O2"));
        QCOMPARE(f->fml明細->文字(1, 1), QString("P2"));
        QCOMPARE(f->txt備註->text(), QString("樣品"));
        QVERIFY(!f->txt日期->isReadOnly());
        記錄.預定回答(訊息回答::是);
        f->close();
    }

    // No slip left at all: the move back to the slip shown says it is gone
    // and opens a new slip, the form unlocked.
    void movesOnAnEmptyTable() {
        訊息記錄器 記錄;
        auto* f = 開啟();
        QVERIFY(f);
        QVERIFY(f->執行按鈕("last"));
        QCOMPARE(f->目前單號(), QString("O3"));
        執行("DELETE FROM 出庫作業");
        記錄.清除();
        f->txt單號->setText("X");
        QVERIFY(f->執行按鈕("last"));
        QCOMPARE(記錄.紀錄().size(), 1);
        QCOMPARE(記錄.最後內容(), QString("單號「O3」的資料已被其他使用者刪除或修改!"));
        QCOMPARE(f->目前模式(), QString("新增"));
        QVERIFY(f->txt單號->text() != QString("X"));  // a new slip's, not what was typed
        QVERIFY(f->目前單號().isEmpty());
        QVERIFY(!f->txt日期->isReadOnly());
        記錄.預定回答(訊息回答::是);
        f->close();
    }

    void enterInRemarkGoesToFirstCell() {
        訊息記錄器 記錄;
        auto* f = 開啟();
        QVERIFY(f);
        QVERIFY(f->執行按鈕("first"));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->fml明細->設定作用中儲存格(2, 3);
        f->txt備註->setFocus();
        QTest::keyClick(f->txt備註, Qt::Key_Return);
        QTRY_VERIFY(f->fml明細->hasFocus());
        QCOMPARE(f->fml明細->目前列(), 1);
        QCOMPARE(f->fml明細->目前欄(), 1);
        記錄.預定回答(訊息回答::是);
        f->close();
    }

    // The busy text is painted before the workbook is written, and the busy
    // pointer stays until the export's last message has been answered.
    void analysisExportPaintsBusyTextAndKeepsBusyPointer() {
        執行("INSERT INTO 產品進銷分析_暫存 (單別, 日期, 單號, 客戶廠商, 進貨數量, 銷貨數量, "
             "單位, 單價, 金額, 代號, 工作階段) VALUES ('入庫', '1130105', 'I1', '', '2', '', "
             "'', '', '', 'P1', 'W1')");
        QTemporaryDir 夾;
        frm產品進銷分析轉Excel w("W1", {"好公司", "1130101", "9999999", "P1", "螺絲"});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        游標訊息服務 服務;
        畫出紀錄 畫(w.StatusBar1);
        const QString 檔 = 夾.filePath("分析.xlsx");
        w.txt存放Excel檔路徑->setText(檔);
        QTest::mouseClick(w.scmd開始, Qt::LeftButton);
        QCOMPARE(服務.紀錄, QStringList{"檔案存放在：" + 檔 + "|忙碌"});
        QVERIFY(QFile::exists(檔));
        QVERIFY2(畫.紀錄.contains("轉檔中請稍候!!"), qPrintable(畫.紀錄.join("/")));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        QCOMPARE(w.StatusBar1->currentMessage(), QString("請輸入Excel檔存放路徑及檔名!!"));
        // Nothing to export: said under the busy pointer too.
        執行("DELETE FROM 產品進銷分析_暫存");
        服務.紀錄.clear();
        QTest::mouseClick(w.scmd開始, Qt::LeftButton);
        QCOMPARE(服務.紀錄, QStringList{"資料庫中沒有符合條件的資料!|忙碌"});
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // 離開 on the stock forms closes a slip untouched at once and asks what
    // Esc asks over typing: No keeps the slip.
    void exitAsksAsEsc() {
        訊息記錄器 記錄;
        {
            auto* f = SlipFormFixture::開啟<frm入庫調整管理>();
            QTRY_COMPARE(f->目前模式(), QString("新增"));
            QPointer<frm入庫調整管理> 窗(f);
            記錄.清除();
            QVERIFY(f->執行按鈕("exit"));
            QTRY_VERIFY(!窗);
            QVERIFY(記錄.紀錄().isEmpty());
        }
        auto* f = SlipFormFixture::開啟<frm入庫調整管理>();
        QTRY_COMPARE(f->目前模式(), QString("新增"));
        QPointer<frm入庫調整管理> 窗(f);
        QTest::keyClicks(f->txt備註, "x");
        記錄.清除();
        記錄.預定回答(訊息回答::否);
        QVERIFY(f->執行按鈕("exit"));
        QCOMPARE(記錄.紀錄().size(), 1);
        QCOMPARE(記錄.最後內容(), f->離開詢問文字());
        QVERIFY(窗 && 窗->isVisible());
        記錄.清除();
        QVERIFY(f->執行按鈕("exit"));
        QCOMPARE(記錄.紀錄().size(), 1);
        QTRY_VERIFY(!窗);
    }
};

QTEST_MAIN(StockAdjustFormTest)
#include "庫存調整表單測試.moc"
