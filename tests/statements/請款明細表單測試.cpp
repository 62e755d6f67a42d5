// The statement dialogs through their widgets: the customer statement's
// option rules, stored options, checks, hand-over to a registered layout and
// its settings dialog; the remark windows; the vendor statement dialog and
// its layout through the report engine's page model.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "core/表單交接.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/forms/面板色彩.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表輸出.h"
#include "platform/reporting/報表文件.h"
#include "platform/system/系統.h"
#include "statements/frm廠商應付明細.h"
#include "statements/frm廠商應付明細備註預設.h"
#include "statements/frm請款備註預設.h"
#include "statements/frm請款單設定.h"
#include "statements/frm請款明細表.h"
#include "statements/rpt廠商應付明細.h"
#include "statements/rpt請款明細表.h"
#include "statements/請款版面登錄.h"
#include "support/暫存資料庫.h"

namespace {

// A stand-in for a statement layout: one detail band per handed row.
class 替身版面 : public 報表版面 {
  public:
    // The single field is bound to the 銷貨單號 column and named "txt單號", the name handOver searches
    // the printed pages for. The copy kept in 交付 lets the layout hold its own hand-over value.
    explicit 替身版面(const 請款明細交付& x) : 交付(x) {
        Detail->高度 = 300;
        Detail->新增欄位("txt單號", 0, 0, 2000, 300, "銷貨單號");
    }
    請款明細交付 交付;
};

// Gathers the contents of the items named 名 page by page, so the result follows page order. It
// calls v.執行() itself, so a preview handler may use it straight away. A handler that reads several
// names runs the layout once per name and relies on each run giving the same pages.
QStringList 頁中(報表版面& v, const QString& 名) {
    QStringList r;
    auto& 文件 = v.執行();
    for (int i = 0; i < 文件.頁數(); ++i)
        for (const auto* x : 文件.頁(i).尋找(名)) r << x->內容;
    return r;
}

}  // namespace

// Each test gets its own database and the same fixed clock from init(), so tests share no rows. 庫_
// is valid only between init() and cleanup(), and the helpers below must not be called outside
// that span.
class StatementFormsTest : public QObject {
    Q_OBJECT
    暫存資料庫* 庫_ = nullptr;

    // Opens a connection for this one statement and drops it on return, so the test holds no
    // connection of its own while a dialog works on the same database.
    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(庫_->連線字串());
        cn.執行(sql, p);
    }
    // The table name is joined into the SQL because a placeholder can't stand for one, so pass
    // plain table names only.
    int 筆數(const QString& 表) {
        資料庫連線 cn(庫_->連線字串());
        return cn.單值("SELECT count(*) FROM " + 表).toInt();
    }
    // Shows the form and handles pending events once. That may not be enough for the form to
    // finish loading, so callers wait with QTRY_VERIFY(f->條件已就緒()) before they touch its boxes.
    template <class T>
    T* 開啟() {
        auto* f = new T;
        f->show();
        QCoreApplication::processEvents();
        return f;
    }
    // Stores one slip head and its single line. The date is the month plus "05", so "11304"
    // becomes "1130405". The tax is 0, which lets 小計 serve as both 應收合計 and 應收總計.
    void 銷貨(const QString& 單號, const QString& 客戶, const QString& 年月, const QString& 小計) {
        執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 應收合計, 應收稅額, "
             "應收總計, 請款年月, 請款) VALUES (?, ?, '銷貨', ?, ?, '0', ?, ?, 'N')",
             {單號, 年月 + "05", 客戶, 小計, 小計, 年月});
        執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 小計) VALUES (?, 1, 'P1', ?)",
             {單號, 小計});
    }

  private slots:
    // The clock and g().g連線字串 must be set before a form opens. 2024-04 is month 4 of year 113
    // (2024 - 1911), which is where the default "11304" in the tests comes from. The two option
    // tables are emptied so that row counts start at zero.
    void init() {
        系統時鐘::固定(QDateTime(QDate(2024, 4, 20), QTime(9, 0)));
        庫_ = new 暫存資料庫;
        g().g連線字串 = 庫_->連線字串();
        執行("DELETE FROM 請款單設定");
        執行("DELETE FROM 系統設定");
        // The blanks around the company name are deliberate: handOver expects the name to arrive
        // trimmed.
        執行("INSERT INTO 公司基本資料 (公司名稱, 公司地址, 系統設定) VALUES (' 好公司 ', '台北', "
             "'附註文字')");
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 稅率別, 發票稅率) VALUES ('C1', '甲', "
             "'外稅', 5)");
        // C2 is the highest customer code, and storedOptions expects it as the default end of the
        // customer range.
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C2', '乙')");
    }
    void cleanup() {
        // The preview handlers capture locals of the test by reference. Qt Test runs cleanup()
        // even after a failed check, so clearing the handler here keeps a later preview from
        // calling into a finished function.
        報表輸出::設定預覽處理({});
        delete 庫_;
        庫_ = nullptr;
    }

    // 表1選項 says whether the options belonging to 表1 are on show, which holds for 種類 0 alone. Excel
    // is narrower: it also needs 欄位 0 or 1, so 種類 0 with 欄位 2 gives true and false.
    void optionRules_data() {
        QTest::addColumn<int>("種類");
        QTest::addColumn<int>("欄位");
        QTest::addColumn<bool>("表1選項");
        QTest::addColumn<bool>("Excel");
        QTest::newRow("表1 備註") << 0 << 0 << true << true;
        QTest::newRow("表1 發票號碼") << 0 << 1 << true << true;
        QTest::newRow("表1 皆不印") << 0 << 2 << true << false;
        QTest::newRow("表1 皆印") << 0 << 3 << true << false;
        QTest::newRow("表2") << 1 << 0 << false << false;
        QTest::newRow("月結總表") << 2 << 1 << false << false;
        QTest::newRow("表3") << 3 << 0 << false << false;
    }
    void optionRules() {
        QFETCH(int, 種類);
        QFETCH(int, 欄位);
        QFETCH(bool, 表1選項);
        QFETCH(bool, Excel);
        auto* f = 開啟<frm請款明細表>();
        QTRY_VERIFY(f->條件已就緒());
        f->schk選項->click();
        QVERIFY(!f->pic選項->isHidden());
        // Ticked before a report is chosen, so that the checks below can tell a choice that clears
        // the tick from one that leaves it alone.
        f->chk間距縮小->setChecked(true);
        f->sopt列印[欄位]->click();
        f->sopt選擇報表[種類]->click();
        // isHidden() reads the widget's own hide flag and not whether its parents are on screen,
        // so these checks test the rule for each control by itself.
        QCOMPARE(!f->pic列印->isHidden(), 表1選項);
        QCOMPARE(!f->chk產品代號->isHidden(), 表1選項);
        QCOMPARE(!f->chk間距縮小->isHidden(), 表1選項);
        QCOMPARE(f->chk間距縮小->isChecked(), 表1選項);
        QCOMPARE(f->ssc轉Excel檔->isEnabled(), Excel);
        QCOMPARE(f->ssc轉Excel檔->isHidden(), !Excel);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f->sopt選擇報表[i]->palette().color(QPalette::WindowText),
                     i == 種類 ? 面板色彩::藍 : 面板色彩::灰);
        // back to 表1: shown again, 間距縮小 not ticked back
        f->sopt選擇報表[0]->click();
        QVERIFY(!f->chk間距縮小->isHidden());
        QCOMPARE(f->chk間距縮小->isChecked(), 表1選項);
        f->close();
    }

    // The stored options come back at the next opening; while a balance
    // switch is on, 統編下移 is hidden and its stored tick not applied.
    void storedOptions() {
        // The stored choices count from 1 while the button arrays count from 0: '4', '2', '4' come
        // back as 選擇報表[3], 紙張[1] and 列印[3].
        執行("INSERT INTO 請款單設定 VALUES ('4', '2', '4', '1', '1', '1', '1', '1')");
        // The second switch is 列印前期未收. Either balance switch is enough to hide 統編下移, and
        // settingsDialog covers the other one.
        執行("INSERT INTO 系統設定 VALUES ('0', '1', '0', '0')");
        訊息記錄器 記錄;
        auto* f = 開啟<frm請款明細表>();
        QTRY_VERIFY(f->條件已就緒());
        QVERIFY(f->sopt選擇報表[3]->isChecked());
        QVERIFY(f->sopt紙張[1]->isChecked());
        QVERIFY(f->sopt列印[3]->isChecked());
        QVERIFY(f->chk產品代號->isChecked() && f->chk金額->isChecked() && f->chk請款->isChecked());
        QVERIFY(!f->chk間距縮小->isChecked());  // 表3 unticks it
        QVERIFY(f->chk統編->isHidden());
        QVERIFY(!f->chk統編->isChecked());
        QCOMPARE(f->txt請款年月_起->text(), QString("11304"));
        QCOMPARE(f->txt客戶代號.末->text(), QString("C2"));
        QVERIFY(記錄.紀錄().isEmpty());
        f->close();
    }

    // A refused month or customer stores nothing; an empty result stores the
    // options and says so.
    void runChecks() {
        訊息記錄器 記錄;
        auto* f = 開啟<frm請款明細表>();
        QTRY_VERIFY(f->條件已就緒());
        // Month 13 does not exist. The row count of 0 below shows that the check comes before the
        // options are stored.
        f->txt請款年月_起->setText("11313");
        f->ssc預覽列印->click();
        QCOMPARE(記錄.最後內容(), QString("「請款年月」日期輸入錯誤!"));
        QCOMPARE(筆數("請款單設定"), 0);
        f->txt請款年月_起->setText("11304");
        f->txt客戶代號.末->setText("C3");
        f->ssc預覽列印->click();
        QCOMPARE(記錄.最後內容(), QString("「客戶」輸入錯誤!"));
        QCOMPARE(記錄.最後標題(), QString("錯誤"));
        QCOMPARE(f->focusWidget(), f->txt客戶代號.末);
        QCOMPARE(筆數("請款單設定"), 0);
        // A short name is accepted in place of a code: 乙 is resolved to C2, both in the box and in
        // g().g列印參數2.
        f->txt客戶代號.末->setText("乙");
        f->ssc預覽列印->click();
        QCOMPARE(記錄.最後內容(), QString("查無任何資料!"));
        // The options are stored before the run finds out that there is nothing to print, so this
        // refusal leaves one row where the two input errors left none.
        QCOMPARE(筆數("請款單設定"), 1);
        QCOMPARE(f->txt客戶代號.末->text(), QString("C2"));
        QCOMPARE(g().g列印參數2, QString("C2"));
        QCOMPARE(交接區().g視窗模式, QString("A4"));
        f->close();
    }

    // The run hands one value to the registered layout: the rows read once,
    // the options, switches, heading and paper; an unregistered layout is
    // said plainly.
    void handOver() {
        銷貨("S1", "C1", "11304", "1000");
        銷貨("S2", "C2", "11304", "300");
        // S3 lies one month after the default range, so the run must hand over two rows and not
        // three.
        銷貨("S3", "C1", "11305", "50");
        執行("INSERT INTO 系統設定 VALUES ('1', '0', '1', '0')");
        執行("INSERT INTO 請款備註預設 VALUES ('  謝謝惠顧 ')");
        訊息記錄器 記錄;
        auto* f = 開啟<frm請款明細表>();
        QTRY_VERIFY(f->條件已就緒());
        f->sopt紙張[1]->click();
        // Removes the real layout so that the first run meets an empty place in the registry. The
        // last line of the test registers the family again. A failed check returns before that
        // line, which is why the other tests that print customer statements call 註冊請款明細表版面()
        // themselves.
        取消註冊請款版面("rpt請款明細表1_xp");
        f->ssc列印->click();
        QCOMPARE(記錄.最後內容(), QString("「rpt請款明細表1_xp」報表尚未提供!"));

        // Stays empty unless the factory is called, so a run that never reaches the layout fails
        // at has_value() and not on default values.
        std::optional<請款明細交付> 收到;
        QStringList 印出;
        註冊請款版面("rpt請款明細表1_xp", [&](const 請款明細交付& x) {
            收到 = x;
            return std::make_unique<替身版面>(x);
        });
        報表輸出::設定預覽處理([&](報表版面& v) { 印出 = 頁中(v, "txt單號"); });
        f->ssc預覽列印->click();
        // The factory writes to 收到 by reference, so it is taken out of the registry as soon as the
        // run is over.
        取消註冊請款版面("rpt請款明細表1_xp");
        QVERIFY(收到.has_value());
        QCOMPARE(印出, (QStringList{"S1", "S2"}));
        QCOMPARE(收到->列印陣列資料.列數(), 2);
        QCOMPARE(收到->列印陣列資料.欄名().value(4), QString("客戶代號"));
        QCOMPARE(收到->紙張, QString("中一刀"));
        QCOMPARE(收到->開關.稅額分開計算, QString("1"));
        QCOMPARE(收到->備註預設值, QString("謝謝惠顧"));
        QCOMPARE(收到->公司名稱, QString("好公司"));
        QCOMPARE(收到->系統設定文字, QString("附註文字"));
        QCOMPARE(g().g不印系統設定, QString("1"));
        QCOMPARE(收到->選項, f->目前選項());
        QVERIFY(f->isVisible());
        f->close();
        註冊請款明細表版面();
    }

    // Every choice of the dialog reaches its registered statement layout, which
    // prints the rows the dialog read.
    void chooseLayout_data() {
        QTest::addColumn<int>("種類");
        QTest::addColumn<int>("欄位");
        QTest::addColumn<bool>("不印代號");
        QTest::addColumn<bool>("縮小");
        QTest::addColumn<QString>("版面");
        // 備註 and 發票號碼 share the layouts of family 1 and differ only in the option handed over. The
        // loops therefore give 16 cases but 12 names, and with the three single reports below 15
        // layouts.
        const char* 欄族[] = {"1", "1", "2", "3"};  // 備註, 發票號碼, 皆不印, 皆印
        for (int 欄 = 0; 欄 < 4; ++欄)
            for (bool 不印 : {true, false})
                for (bool 縮小 : {true, false}) {
                    // Example: 欄 1 with 不印 and 縮小 both true gives "rpt請款明細表小1_1_xp".
                    const QString 名 = QString("rpt請款明細表") + (縮小 ? "小" : "") + 欄族[欄] +
                                       (不印 ? "_1" : "") + "_xp";
                    // The column number is added to the row's tag because 欄 0 and 欄 1 build the
                    // same layout name.
                    QTest::newRow(qPrintable(名 + QString::number(欄))) << 0 << 欄 << 不印 << 縮小 << 名;
                }
        QTest::newRow("表2") << 1 << 0 << false << false << QString("rpt請款明細表4_xp");
        QTest::newRow("月結總表") << 2 << 0 << false << false << QString("rpt請款單_xp");
        QTest::newRow("表3") << 3 << 0 << false << false << QString("rpt請款明細表5_xp");
    }
    void chooseLayout() {
        QFETCH(int, 種類);
        QFETCH(int, 欄位);
        QFETCH(bool, 不印代號);
        QFETCH(bool, 縮小);
        QFETCH(QString, 版面);
        銷貨("S1", "C1", "11304", "1000");
        銷貨("S2", "C2", "11304", "300");
        註冊請款明細表版面();
        訊息記錄器 記錄;
        auto* f = 開啟<frm請款明細表>();
        QTRY_VERIFY(f->條件已就緒());
        f->sopt選擇報表[種類]->click();
        // The other reports hide these options, so they are set for 表1 alone.
        if (種類 == 0) {
            f->sopt列印[欄位]->click();
            f->chk產品代號->setChecked(不印代號);
            f->chk間距縮小->setChecked(縮小);
        }
        QString 名稱;
        QStringList 客戶, 合計;
        報表輸出::設定預覽處理([&](報表版面& v) {
            名稱 = v.objectName();
            客戶 = 頁中(v, "txt客戶");
            合計 = 頁中(v, "txt合計");
        });
        f->ssc預覽列印->click();
        QCOMPARE(名稱, 版面);
        // The test customers have no full name, so the code is followed by just the full-width
        // space that separates the two.
        QCOMPARE(客戶, (QStringList{"C1　", "C2　"}));
        QCOMPARE(合計, (QStringList{"1,000", "300"}));
        QVERIFY(記錄.紀錄().isEmpty());
        f->close();
    }

    // A failed invoice-list read ends the run under "印表錯誤" before any page.
    void failedLookUp() {
        // The slip is needed: without a row to print the run would end at "查無任何資料!" and never
        // reach the invoice list.
        銷貨("S1", "C1", "11304", "1000");
        執行("DROP TABLE 客戶發票明細");
        註冊請款明細表版面();
        訊息記錄器 記錄;
        auto* f = 開啟<frm請款明細表>();
        QTRY_VERIFY(f->條件已就緒());
        bool 預覽 = false;
        報表輸出::設定預覽處理([&](報表版面&) { 預覽 = true; });
        f->ssc預覽列印->click();
        QVERIFY(!預覽);
        QCOMPARE(記錄.最後標題(), QString("印表錯誤"));
        f->close();
    }

    // OK stores the four switches in one row and applies the 統編下移 rule
    // through the handle; 離開 stores nothing; a failed store keeps the row
    // and the dialog.
    void settingsDialog() {
        執行("INSERT INTO 系統設定 VALUES ('Y', '0', '1', '0')");
        訊息記錄器 記錄;
        QList<QPair<bool, bool>> 規則;
        {
            frm請款單設定 d([&](bool a, bool b) { 規則 << qMakePair(a, b); });
            QCOMPARE(d.windowTitle(), QString("設定"));
            QVERIFY(!d.schk稅額分開計算->isChecked());  // "Y" is off
            QVERIFY(d.schk不印系統設定->isChecked());
            // A change followed by 離開 must neither reach the table nor call the handle, so 設定4 is
            // read back as "0".
            d.schk列印本期已收->setChecked(true);
            d.cmd離開->click();
        }
        QVERIFY(規則.isEmpty());
        {
            資料庫連線 cn(庫_->連線字串());
            QCOMPARE(cn.單值("SELECT 設定4 FROM 系統設定").toString(), QString("0"));
        }
        {
            frm請款單設定 d([&](bool a, bool b) { 規則 << qMakePair(a, b); });
            d.schk列印本期已收->setChecked(true);
            d.scmd確定->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        // The pair is (列印前期未收, 列印本期已收), and just the second was ticked.
        QCOMPARE(規則, (QList<QPair<bool, bool>>{{false, true}}));
        QCOMPARE(筆數("系統設定"), 1);
        {
            資料庫連線 cn(庫_->連線字串());
            // The stored "Y" was read as off and is written back as "0". 不印系統設定 and 列印本期已收 give
            // the two ones, hence "0011".
            QCOMPARE(cn.單值("SELECT 設定1 || 設定2 || 設定3 || 設定4 FROM 系統設定").toString(),
                     QString("0011"));
        }
        // The trigger refuses new rows, so the store fails partway. The old row must still be
        // there afterwards, which the count of 1 below checks.
        執行("CREATE TRIGGER 擋 BEFORE INSERT ON 系統設定 BEGIN SELECT RAISE(ABORT, '壞了'); END");
        {
            frm請款單設定 d([&](bool a, bool b) { 規則 << qMakePair(a, b); });
            // Shown this time because the check after the failure asks isVisible(), which is false
            // for a dialog that was never shown.
            d.show();
            d.schk列印前期未收->setChecked(true);
            d.scmd確定->click();
            QCOMPARE(記錄.最後標題(), QString("儲存錯誤"));
            QVERIFY(d.isVisible());
        }
        // Still the one entry from the successful OK: the handle is not called when the store
        // fails.
        QCOMPARE(規則.size(), 1);
        QCOMPARE(筆數("系統設定"), 1);
        // the statement dialog's box follows the rule
        auto* f = 開啟<frm請款明細表>();
        QTRY_VERIFY(f->條件已就緒());
        QVERIFY(f->chk統編->isHidden());
        // With both balance switches off the box is shown again, but it comes back without a tick.
        f->套用統編規則(false, false);
        QVERIFY(!f->chk統編->isHidden());
        QVERIFY(!f->chk統編->isChecked());
        f->close();
    }

    void remarkWindows_data() {
        QTest::addColumn<QString>("表");
        QTest::newRow("customers") << "請款備註預設";
        QTest::newRow("vendors") << "廠商應付明細備註預設";
    }
    void remarkWindows() {
        QFETCH(QString, 表);
        訊息記錄器 記錄;
        // Both windows share the base 備註預設表單, so one test body serves the two tables. The return
        // type is spelled out because the two branches return different pointer types.
        auto 新視窗 = [&]() -> 備註預設表單* {
            if (表 == "請款備註預設") return new frm請款備註預設;
            return new frm廠商應付明細備註預設;
        };
        // QPointer turns null if the window is destroyed, so the later "w && w->isVisible()" and
        // "delete w" hold in either case.
        QPointer<備註預設表單> w = 新視窗();
        w->show();
        QTRY_VERIFY(w->isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(w->txt備註->toPlainText(), QString());
        // F8 is the box's, not a save; Esc closes without saving.
        w->txt備註->setFocus();
        w->txt備註->setPlainText("草稿");
        QTest::keyClick(w->txt備註, Qt::Key_F8);
        QCoreApplication::processEvents();
        QVERIFY(w->isVisible());
        QVERIFY(記錄.紀錄().isEmpty());
        QTest::keyClick(w->txt備註, Qt::Key_Escape);
        QTRY_VERIFY(!w->isVisible());
        {
            資料庫連線 cn(庫_->連線字串());
            QCOMPARE(cn.單值("SELECT count(*) FROM " + 表).toInt(), 0);
        }
        delete w;
        w = 新視窗();
        w->show();
        QTRY_VERIFY(w->isVisible());
        QCoreApplication::processEvents();
        // a stray second row (an older file) does not outlive the save
        執行("INSERT INTO " + 表 + " (備註) VALUES ('舊一'), ('舊二')");
        // The outer blanks are to be trimmed while the line break inside the remark is kept.
        w->txt備註->setPlainText("  第一行\n第二行  ");
        w->scmd確定->click();
        QTRY_VERIFY(!w->isVisible());
        delete w;
        {
            資料庫連線 cn(庫_->連線字串());
            // Count and text are read as one value: the "1:" shows that both stray rows are gone,
            // the rest that the typed remark replaced them.
            QCOMPARE(cn.單值("SELECT count(*) || ':' || 備註 FROM " + 表).toString(),
                     QString("1:第一行\n第二行"));
        }
        // coming back to the window keeps unsaved typing
        w = 新視窗();
        w->show();
        QCoreApplication::processEvents();
        QTRY_COMPARE(w->txt備註->toPlainText(), QString("第一行\n第二行"));
        w->txt備註->setPlainText("新的");
        // Setting the text from code leaves the document marked as unmodified, so the flag is set
        // by hand to make it count as typing.
        w->txt備註->document()->setModified(true);
        QEvent 啟動(QEvent::WindowActivate);
        // Sends the activation directly, without depending on the window system. A reload at this
        // point would bring back the stored two lines.
        QCoreApplication::sendEvent(w, &啟動);
        QCOMPARE(w->txt備註->toPlainText(), QString("新的"));
        // a failed save says so, keeps the stored row and the window with the
        // typed remark; once the database takes it, 確定 saves and closes
        執行("CREATE TRIGGER 擋 BEFORE INSERT ON " + 表 + " BEGIN SELECT RAISE(ABORT, '壞了'); END");
        w->scmd確定->click();
        QCOMPARE(記錄.最後標題(), QString("錯誤"));
        QCoreApplication::processEvents();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->txt備註->toPlainText(), QString("新的"));
        {
            資料庫連線 cn(庫_->連線字串());
            QCOMPARE(cn.單值("SELECT count(*) || ':' || 備註 FROM " + 表).toString(),
                     QString("1:第一行\n第二行"));
        }
        執行("DROP TRIGGER 擋");
        w->scmd確定->click();
        QTRY_VERIFY(!w->isVisible());
        {
            資料庫連線 cn(庫_->連線字串());
            QCOMPARE(cn.單值("SELECT count(*) || ':' || 備註 FROM " + 表).toString(),
                     QString("1:新的"));
        }
        delete w;
        // 取消 closes without saving
        w = 新視窗();
        w->show();
        QCoreApplication::processEvents();
        w->txt備註->setPlainText("不存");
        w->scmd取消->click();
        QTRY_VERIFY(!w->isVisible());
        delete w;
        {
            資料庫連線 cn(庫_->連線字串());
            QCOMPARE(cn.單值("SELECT 備註 FROM " + 表).toString(), QString("新的"));
        }
    }

    // The vendor statement: the rows read once and printed; a slip's number,
    // date and invoice on its first line; the month heading; pages per
    // statement; the footer's sums and remark heights.
    void vendorStatement() {
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜) VALUES ('V1', '丙', '丙行')");
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜) VALUES ('V2', '丁', '丁行')");
        // Stores a slip with the given number of lines. The billing month is fixed at 10305
        // although the slips are dated in month 11, so selection by date would miss them. The
        // total is 合計 plus 5 tax.
        auto 進貨 = [&](const QString& 單號, const QString& 廠商, const QString& 日期, int 行數,
                        const QString& 合計) {
            執行("INSERT INTO 進貨資料 (進貨單號, 廠商代號, 異動日期, 請款年月, 帳款確認, 發票號碼, "
                 "合計, 稅額, 總計) VALUES (?, ?, ?, '10305', ?, 'AB00000001', ?, '5', ?)",
                 {單號, 廠商, 日期, 日期, 合計, QString::number(合計.toInt() + 5)});
            for (int i = 1; i <= 行數; ++i)
                執行("INSERT INTO 進貨明細 (進貨單號, 序, 產品代號, 數量, 單價, 小計) VALUES (?, ?, "
                     "'P', '1234.5', '2', '2469')",
                     {單號, i});
        };
        進貨("B1", "V1", "1031105", 3, "100");
        // Fifty lines after the three of B1 push the V1 statement onto a second page.
        進貨("B2", "V1", "1031106", 50, "200");
        進貨("B3", "V2", "1031107", 1, "300");
        執行("INSERT INTO 廠商應付明細備註預設 VALUES ('備註一')");
        訊息記錄器 記錄;
        auto* f = 開啟<frm廠商應付明細>();
        QTRY_VERIFY(f->條件已就緒());
        f->txt付款年月_起->setText("10305");
        f->txt付款年月_末->setText("10305");
        QStringList 頁次, 單號, 日期, 合計, 月;
        int 頁數 = 0, 尾高 = 0;
        報表輸出::設定預覽處理([&](報表版面& v) {
            auto& 文件 = v.執行();
            頁數 = 文件.頁數();
            頁次 = 頁中(v, "txt頁次");
            單號 = 頁中(v, "txt進貨單號");
            日期 = 頁中(v, "txt異動日期");
            合計 = 頁中(v, "txt總計");
            月 = 頁中(v, "txt請款月");
            // Read after the run, because the footer's height depends on whether there is a remark
            // to print.
            尾高 = v.群組尾(2)->高度;
        });
        f->ssc預覽列印->click();
        QVERIFY(記錄.紀錄().isEmpty());
        QCOMPARE(g().g列印參數2, QString("V2"));
        QCOMPARE(頁數, 3);
        // V1 takes pages 1 and 2, and V2 starts again at 1.
        QCOMPARE(頁次, (QStringList{"1", "2", "1"}));
        QCOMPARE(單號, (QStringList{"B1", "B2", "B3"}));  // a slip's first line only
        QCOMPARE(日期.first(), QString("11/05"));
        QCOMPARE(月.first(), QString("103年5月"));
        // V1 is 105 + 205 = 310 and V2 is 300 + 5 = 305. Adding the slip total on every line would
        // give 3 x 105 + 50 x 205 = 10565 for V1.
        QCOMPARE(合計, (QStringList{"310", "305"}));  // each slip once
        QCOMPARE(尾高, 810);
        執行("DELETE FROM 廠商應付明細備註預設");
        f->ssc預覽列印->click();
        // The same open dialog prints again without the stored remark, and the footer shrinks by
        // 270 from 810. The remark is therefore read for each run and not kept from the first.
        QCOMPARE(尾高, 540);
        f->close();
    }
};

// Supplies main() with the application object that the widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(StatementFormsTest)
#include "請款明細表單測試.moc"
