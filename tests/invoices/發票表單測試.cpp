// The invoice forms through their real widgets: a new invoice typed and
// saved, the number drawn again when another workstation took it, the slip
// hand-over, printing that marks only once the preview opens, the split
// dialog's hand-back.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "invoices/frm多張發票號碼.h"
#include "invoices/frm發票列印作業.h"
#include "invoices/frm發票列印作業_邊界設定.h"
#include "invoices/frm發票月份資料.h"
#include "invoices/frm發票月份輔助視窗.h"
#include "invoices/frm統一發票明細.h"
#include "invoices/rpt發票列印作業.h"
#include "invoices/rpt統一發票明細.h"
#include "masters/products/frm產品輔助視窗_發票.h"
#include "menu/主畫面基底.h"
#include "menu/主選單.h"
#include "picklists/forms/挑選清單成員.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/reporting/報表輸出.h"
#include "platform/reporting/字型對應.h"
#include "support/另一站寫鎖.h"
#include "support/單據表單夾具.h"
#include "support/模態時.h"
#include "support/版面檢查.h"
#include "support/表單關閉.h"

class InvoiceFormTest : public QObject, public SlipFormFixture {
    Q_OBJECT

    void 填客戶(frm發票列印作業* f) {
        f->txt客戶代號->setText("C1");
        QTest::keyClick(f->txt客戶代號, Qt::Key_Return);
    }
    // A cell typed, and the form's handling of the entry run.
    static void 輸入(試算表格* t, int 列, int 欄, const QString& 文字) {
        輸入格(t, 列, 欄, 文字);
        QCoreApplication::processEvents();
    }
    void 填一行(frm發票列印作業* f, const QString& 單價 = "100") {
        輸入(f->fml明細, 1, 2, "貨品");
        輸入(f->fml明細, 1, 3, "2");
        輸入(f->fml明細, 1, 4, 單價);
    }

    // A slip of one line, written as another station's sales entry left it.
    void 加單行銷貨(const QString& 客戶, const QString& 數量, const QString& 合計,
                    const QString& 稅額, const QString& 總計) {
        執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 稅率別, 合計, 稅額, 總計) VALUES ('S1', ?, "
             "'外稅', ?, ?, ?)",
             {客戶, 合計, 稅額, 總計});
        執行("INSERT INTO 銷貨明細 (序, 產品代號, 產品名稱, 數量, 單價, 小計, 銷貨單號) VALUES (1, "
             "'P1', '品1', ?, '100', ?, 'S1')",
             {數量, 合計});
    }
    // Slip S1 (C1, 2 x 100) invoiced from the hand-over as AB00000001, and
    // its invoice opened again from a second hand-over, in 修改; null when
    // any step went otherwise.
    frm發票列印作業* S1的發票() {
        加單行銷貨("C1", "2", "200", "10", "210");
        auto* f = 交接S1();
        記錄->預定回答(訊息回答::確定);
        記錄->預定回答(訊息回答::否);
        if (!f->執行按鈕("save") || 單值("SELECT 發票號碼 FROM 銷貨資料") != "AB00000001")
            return nullptr;
        f->close();
        auto* g = 交接S1();
        return g->目前模式() == QStringLiteral("修改") ? g : nullptr;
    }
    // Whether a message of that text and title was shown.
    bool 已顯示(const QString& 內容, const QString& 標題) const {
        for (const auto& m : 記錄->紀錄())
            if (m.內容 == 內容 && m.標題 == 標題) return true;
        return false;
    }
    // The sales slip form's hand-over of S1.
    frm發票列印作業* 交接S1() {
        交接區().g銷貨單號 = "S1";
        交接區().g稅率別 = "外稅";
        return 開啟<frm發票列印作業>();
    }

  private slots:
    void init() {
        開始();
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 統一編號, 發票稅率) VALUES "
             "('C1', '甲', '甲公司', '12345678', 5)");
        執行("INSERT INTO 發票月份資料 (發票月份, 發票號碼) VALUES ('1140304', 'AB00000001')");
    }
    void cleanup() {
        設定可用螢幕範圍({});
        主選單::設定螢幕寬度來源(nullptr);
        報表輸出::設定預覽處理({});
        報表輸出::設定列印處理({});
        QVERIFY(結束());
    }

    void newInvoiceIsTypedSavedAndTheNextProposed() {
        auto* f = 開啟<frm發票列印作業>();
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt發票號碼->text(), QString("AB00000001"));
        QCOMPARE(f->txt建檔日期->text(), QString("114-03-05"));
        QCOMPARE(f->txt發票月份->text(), QString("1140304"));
        QCOMPARE(f->lbl建檔時間->text(), QString("09:00"));
        填客戶(f);
        QCOMPARE(f->lbl客戶簡稱->text(), QString("甲"));
        QCOMPARE(f->txt統一編號->text(), QString("12345678"));
        填一行(f, "100.4");
        QCOMPARE(f->fml明細->文字(1, 5), QString("201"));
        QCOMPARE(f->lbl合計->text(), QString("201"));
        QCOMPARE(f->lbl稅額->text(), QString("10"));
        QCOMPARE(f->lbl總計->text(), QString("211"));
        記錄->預定回答(訊息回答::確定);  // 資料儲存完畢!
        記錄->預定回答(訊息回答::否);    // 確定要列印嗎?
        QVERIFY(f->執行按鈕("save"));
        QCOMPARE(單值("SELECT 客戶代號 || '/' || 總計 || '/' || 列印 FROM 發票列印作業"),
                 QString("C1/211.0/N"));
        QCOMPARE(單值("SELECT 發票品名 FROM 發票明細 WHERE 序 = 1"), QString("貨品"));
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt發票號碼->text(), QString("AB00000002"));
    }

    void escInACellOnlyEndsTheEdit() {
        auto* f = 開啟<frm發票列印作業>();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        auto* t = f->fml明細;
        t->setFocus();
        t->設定作用中儲存格(1, 2);
        QTest::keyClicks(t, "AB");
        QVERIFY(t->編輯中());
        記錄->清除();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!t->編輯中());
        QVERIFY(記錄->紀錄().isEmpty());
        QVERIFY(f->isVisible());
        // Out of the edit, Esc asks as before.
        記錄->預定回答(訊息回答::否);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(記錄->最後內容(), QString("確定離開發票列印作業嗎？"));
        QVERIFY(f->isVisible());
    }

    void untaxedKindsClearTaxIncluded_data() {
        QTest::addColumn<QString>("課稅別");
        QTest::addColumn<QString>("內稅");
        QTest::addColumn<QString>("總計");
        QTest::newRow("taxable keeps it") << "應稅"
                                          << "1"
                                          << "200.0";
        QTest::newRow("zero-rated") << "零稅率"
                                    << "0"
                                    << "200.0";
        QTest::newRow("exempt") << "免稅"
                                << "0"
                                << "200.0";
    }
    void untaxedKindsClearTaxIncluded() {
        QFETCH(QString, 課稅別);
        QFETCH(QString, 內稅);
        QFETCH(QString, 總計);
        auto* f = 開啟<frm發票列印作業>();
        填客戶(f);
        填一行(f);
        f->chk內稅->click();
        QVERIFY(f->chk內稅->isChecked());
        f->cbo課稅別->setCurrentText(課稅別);
        QCOMPARE(f->chk內稅->isChecked(), 內稅 == "1");
        記錄->預定回答(訊息回答::確定);
        記錄->預定回答(訊息回答::否);
        QVERIFY(f->執行按鈕("save"));
        QCOMPARE(單值("SELECT 課稅別 || '/' || 內稅 || '/' || val(總計) FROM 發票列印作業"),
                 課稅別 + "/" + 內稅 + "/" + 總計);
    }

    void creationDateEnterChecksAndSetsThePeriod_data() {
        QTest::addColumn<QString>("日期");
        QTest::addColumn<QString>("訊息");
        QTest::addColumn<QString>("月份");
        const QString 九碼 = "建檔日期不是9碼,請修改! 格式參考( 999-99-99 )";
        QTest::newRow("seven digits") << "1031105" << 九碼 << "1140304";
        QTest::newRow("ten characters") << "103-11-051" << 九碼 << "1140304";
        QTest::newRow("no such month") << "103-13-05"
                                       << "「建檔日期」輸入錯誤!"
                                       << "1140304";
        QTest::newRow("hyphens") << "103-11-05"
                                 << ""
                                 << "1031112";
        QTest::newRow("slashes pass too") << "103/11/05"
                                          << ""
                                          << "1031112";
    }
    void creationDateEnterChecksAndSetsThePeriod() {
        QFETCH(QString, 日期);
        QFETCH(QString, 訊息);
        QFETCH(QString, 月份);
        auto* f = 開啟<frm發票列印作業>();
        f->txt建檔日期->setText(日期);
        記錄->清除();
        QTest::keyClick(f->txt建檔日期, Qt::Key_Return);
        QCOMPARE(記錄->紀錄().isEmpty() ? QString() : 記錄->最後內容(), 訊息);
        if (!訊息.isEmpty()) QCOMPARE(記錄->最後標題(), QString("錯誤"));
        QCOMPARE(f->txt發票月份->text(), 月份);
    }

    void totalsFollowASelectionMoveOnANewInvoice() {
        auto* f = 開啟<frm發票列印作業>();
        QCOMPARE(f->lbl合計->text(), QString());
        auto* t = f->fml明細;
        t->setFocus();
        t->設定作用中儲存格(1, 1);
        QTest::keyClick(t, Qt::Key_Down);
        QCOMPARE(f->lbl合計->text(), QString("0"));
        QCOMPARE(f->lbl稅額->text(), QString("0"));
        QCOMPARE(f->lbl總計->text(), QString("0"));
    }

    void emptyCustomerRefusesTheSave() {
        auto* f = 開啟<frm發票列印作業>();
        f->txt客戶代號->setText("NONE");
        填一行(f);
        QVERIFY(f->執行按鈕("save"));
        QVERIFY(記錄->最後內容().startsWith("(1)「發票號碼」"));
        QCOMPARE(f->txt客戶代號->text(), QString());
        QCOMPARE(單值("SELECT count(*) FROM 發票列印作業"), QString("0"));
    }

    // The name and the tax number belong to the customer looked up: a code
    // typed over a chosen one empties them, and the save then refuses the
    // code that was never looked up.
    void aCodeTypedOverAChosenCustomerIsNotSavedUnderItsName() {
        auto* f = 開啟<frm發票列印作業>();
        填客戶(f);
        QCOMPARE(f->lbl客戶簡稱->text(), QString("甲"));
        QCOMPARE(f->txt統一編號->text(), QString("12345678"));
        f->txt客戶代號->setFocus();
        f->txt客戶代號->selectAll();
        QTest::keyClicks(f->txt客戶代號, "ZZ9");
        QCOMPARE(f->lbl客戶簡稱->text(), QString());
        QCOMPARE(f->txt統一編號->text(), QString());
        填一行(f);
        記錄->清除();
        QVERIFY(f->執行按鈕("save"));
        QVERIFY(記錄->最後內容().startsWith("(1)「發票號碼」"));
        QCOMPARE(單值("SELECT count(*) FROM 發票列印作業"), QString("0"));
        // Put in by the program, the same.
        填客戶(f);
        f->txt客戶代號->setText("C2");
        QCOMPARE(f->lbl客戶簡稱->text(), QString());
        QCOMPARE(f->txt統一編號->text(), QString());
    }

    // Enter on a code no customer has opens the pick-list; closed without a
    // choice, the buyer is emptied: code, name, tax number and rate. The pick
    // button: a choice moves on to the creation date, none changes nothing.
    void theBuyerPickedOrNot() {
        auto* f = 開啟<frm發票列印作業>();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        填客戶(f);
        QCOMPARE(交接區().g發票稅率, 5.0);
        bool 開了 = false;
        模態時<frm客戶輔助視窗>([&](frm客戶輔助視窗& w) {
            開了 = true;
            w.reject();
        });
        f->txt客戶代號->setText("NOPE");
        f->txt統一編號->setText("87654321");
        QTest::keyClick(f->txt客戶代號, Qt::Key_Return);
        QTRY_VERIFY(開了);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(f->txt客戶代號->text(), QString());
        QCOMPARE(f->lbl客戶簡稱->text(), QString());
        QCOMPARE(f->txt統一編號->text(), QString());
        QCOMPARE(交接區().g發票稅率, 0.0);

        for (const bool 選 : {true, false}) {
            if (!選) f->txt統一編號->setText("99999999");
            f->txt備註1->setFocus();
            開了 = false;
            模態時<frm客戶輔助視窗>([&](frm客戶輔助視窗& w) {
                開了 = true;
                if (!選) return w.reject();
                w.MSHFlexGrid1->設定目前列(1);
                QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
            });
            f->scmd客戶代號->click();
            QTRY_VERIFY(開了);
            QTRY_VERIFY(!QApplication::activeModalWidget());
            QCOMPARE(f->txt客戶代號->text(), QString("C1"));
            QCOMPARE(f->lbl客戶簡稱->text(), QString("甲"));
            QCOMPARE(f->txt統一編號->text(), 選 ? QString("12345678") : QString("99999999"));
            QCOMPARE(f->focusWidget(), 選 ? static_cast<QWidget*>(f->txt建檔日期)
                                          : static_cast<QWidget*>(f->txt備註1));
        }
    }

    // F9 in the code cell with the product pick-list closed without a choice
    // changes nothing; an edit of the code or of the name goes on from the
    // cell's text.
    void productPickCancelledAndEditsFromTheCellsText() {
        執行("INSERT INTO 產品資料 (產品代號, 產品名稱, 建議售價) VALUES ('P1', '螺絲', '12')");
        auto* f = 開啟<frm發票列印作業>();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        填客戶(f);
        auto* t = f->fml明細;
        輸入(t, 1, 1, "P1");
        QCOMPARE(t->文字(1, 2), QString("螺絲"));
        bool 開了 = false;
        模態時<frm產品輔助視窗_發票>([&](frm產品輔助視窗_發票& w) {
            開了 = true;
            w.reject();
        });
        t->setFocus();
        t->設定作用中儲存格(1, 1);
        QTest::keyClick(t, Qt::Key_F9);
        QTRY_VERIFY(開了);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(t->文字(1, 1), QString("P1"));
        QCOMPARE(t->文字(1, 2), QString("螺絲"));
        for (int 欄 : {1, 2}) {
            t->setFocus();
            t->設定作用中儲存格(1, 欄);
            QTest::keyClicks(t, "X");
            QVERIFY(t->編輯中());
            QCOMPARE(t->編輯文字(), t->文字(1, 欄) + "X");
            QTest::keyClick(t->編輯框(), Qt::Key_Escape);
        }
    }

    // The captions and the grid's widths as the form shows them.
    void captionsAndColumnWidths() {
        auto* f = 開啟<frm發票列印作業>();
        QStringList 標籤;
        for (auto* l : f->pic基本資料->findChildren<QLabel*>())
            if (l->isVisibleTo(f)) 標籤 << l->text();
        for (const char* c : {"客戶名稱:", "課  稅  別:", "合       計:", "稅       額:",
                              "總       計:", "統一編號:", "建檔日期:", "發票月份:", "發票號碼:"})
            QVERIFY2(標籤.count(QString::fromUtf8(c)) == 1, c);
        QCOMPARE(標籤.count("備　　註:"), 1);
        QVERIFY(!標籤.contains("客戶代號:"));
        QCOMPARE(f->findChild<QPushButton*>("scmd刪除")->text(), QString("明細刪除"));
        auto* t = f->fml明細;
        const int 零 = t->fontMetrics().horizontalAdvance(QLatin1Char('0'));
        const QVector<std::pair<int, double>> 寬{{1, 19}, {2, 40}, {3, 10.5}, {4, 10.5}, {5, 11}};
        for (auto [欄, 字] : 寬) QCOMPARE(t->欄寬(欄), qRound(字 * 零));
    }

    void aProposalTakenElsewhereIsDrawnAgain() {
        auto* f = 開啟<frm發票列印作業>();
        執行("INSERT INTO 發票列印作業 (發票號碼, 發票月份, 作廢, 列印) VALUES ('AB00000001', "
             "'1140304', 'N', 'N')");
        填客戶(f);
        填一行(f);
        記錄->預定回答(訊息回答::確定);
        記錄->預定回答(訊息回答::確定);
        記錄->預定回答(訊息回答::否);
        QVERIFY(f->執行按鈕("save"));
        bool 告知 = false;
        for (const auto& m : 記錄->紀錄())
            告知 = 告知 || m.內容 == "發票號碼已被使用, 本張發票號碼為 AB00000002!";
        QVERIFY(告知);
        QCOMPARE(單值("SELECT 客戶代號 FROM 發票列印作業 WHERE 發票號碼 = 'AB00000002'"), QString("C1"));
    }

    void slipHandOverFillsANewInvoiceOrOpensItsInvoice() {
        執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 稅率別, 合計, 稅額, 總計) VALUES ('S1', 'C1', "
             "'內稅', '1000', '0', '1000')");
        for (int i = 1; i <= 5; ++i)
            執行("INSERT INTO 銷貨明細 (序, 產品代號, 產品名稱, 數量, 單價, 小計, 銷貨單號) VALUES (?, "
                 "?, ?, '1', '250', '250', 'S1')",
                 {i, QString("P%1").arg(i), QString("品%1").arg(i)});
        交接區().g銷貨單號 = "S1";
        交接區().g稅率別 = "內稅";
        auto* f = 開啟<frm發票列印作業>();
        QCOMPARE(交接區().g銷貨單號, QString());
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt銷貨單號->text(), QString("S1"));
        QCOMPARE(f->fml明細->文字(4, 2), QString("品4"));
        QCOMPARE(f->fml明細->文字(5, 2), QString());
        QVERIFY(f->chk內稅->isChecked());
        QCOMPARE(f->lbl總計->text(), QString("1000"));
        QCOMPARE(f->lbl合計->text(), QString("952"));
        記錄->預定回答(訊息回答::確定);
        記錄->預定回答(訊息回答::否);
        QVERIFY(f->執行按鈕("save"));
        QCOMPARE(單值("SELECT 發票號碼 FROM 銷貨資料"), QString("AB00000001"));
        f->close();
        // Handed over again: the slip's invoice opens in 修改.
        交接區().g銷貨單號 = "S1";
        auto* g2 = 開啟<frm發票列印作業>();
        QCOMPARE(g2->目前模式(), QString("修改"));
        QCOMPARE(g2->txt發票號碼->text(), QString("AB00000001"));
    }

    // The slip handed over is deleted at another station and the next sale,
    // another customer's, takes its number: the invoice filled from the old
    // slip is refused on save and nothing is written.
    void aSlipRetakenSinceTheHandOverRefusesTheSave() {
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 統一編號, 發票稅率) VALUES "
             "('C2', '乙', '乙公司', '87654321', 5)");
        加單行銷貨("C2", "7", "700", "35", "735");
        auto* f = 交接S1();
        QCOMPARE(f->txt客戶代號->text(), QString("C2"));
        執行("DELETE FROM 銷貨資料");
        執行("DELETE FROM 銷貨明細");
        加單行銷貨("C1", "2", "200", "10", "210");
        QVERIFY(f->執行按鈕("save"));
        QVERIFY(已顯示(發票資料::銷貨已異動訊息, "儲存錯誤"));
        QCOMPARE(單值("SELECT count(*) FROM 發票列印作業"), QString("0"));
        QCOMPARE(單值("SELECT coalesce(發票號碼, '') FROM 銷貨資料"), QString(""));
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt銷貨單號->text(), QString("S1"));  // the form keeps what was entered
    }

    // The slip's invoice opened from the hand-over, voided and made valid
    // again on the form: the form hands the slip it shows with the invoice.
    void aSlipsInvoiceVoidedAndMadeValidAgain() {
        auto* g2 = S1的發票();
        QVERIFY(g2);
        for (const char* 作廢 : {"Y", "N"}) {
            g2->cbo作廢->setCurrentText(作廢);
            記錄->預定回答(訊息回答::是);    // 確定更新此筆資料?
            記錄->預定回答(訊息回答::確定);  // 資料更新完畢!
            QVERIFY(g2->執行按鈕("save"));
            QCOMPARE(單值("SELECT 作廢 FROM 發票列印作業"), QString(作廢));
        }
        QCOMPARE(單值("SELECT 發票號碼 FROM 銷貨資料"), QString("AB00000001"));
    }

    // A valid invoice shown while its slip is there; the history deletion
    // takes the slip and the next sale takes its number. A change of the
    // invoice's remark is refused and the new sale keeps no invoice number.
    void aChangeOfAnInvoiceWhoseSlipNumberWasRetakenIsRefused() {
        auto* g2 = S1的發票();
        QVERIFY(g2);
        執行("DELETE FROM 銷貨資料");
        執行("DELETE FROM 銷貨明細");
        加單行銷貨("C1", "3", "300", "15", "315");
        g2->txt備註1->setText("改");
        記錄->預定回答(訊息回答::是);  // 確定更新此筆資料?
        QVERIFY(g2->執行按鈕("save"));
        QVERIFY(已顯示(發票資料::銷貨已異動訊息, "更新錯誤"));
        QCOMPARE(單值("SELECT coalesce(備註1, '') FROM 發票列印作業"), QString(""));
        QCOMPARE(單值("SELECT coalesce(發票號碼, '') FROM 銷貨資料"), QString(""));
    }

    // A stored invoice saved in 修改 with a period that does not match its
    // date, a 7-digit tax number and a line without its price: the period
    // question, the tax number question, the line check, and only then
    // "確定更新此筆資料?".
    void saveAsksInThePartsOrder() {
        auto* f = 開啟<frm發票列印作業>();
        填客戶(f);
        填一行(f);
        記錄->預定回答(訊息回答::確定);
        記錄->預定回答(訊息回答::否);
        QVERIFY(f->執行按鈕("save"));
        QVERIFY(已顯示("資料儲存完畢!", "資料儲存"));
        QVERIFY(f->執行按鈕("edit"));
        f->txt發票月份->setText("1140102");
        f->txt統一編號->setText("1234567");
        f->fml明細->設定文字(1, 4, QString());
        const auto 問句 = [&] {
            QStringList r;
            for (const auto& m : 記錄->紀錄()) r << m.內容;
            return r;
        };
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        記錄->預定回答(訊息回答::是);
        記錄->預定回答(訊息回答::確定);
        QVERIFY(f->執行按鈕("save"));
        QCOMPARE(問句(), (QStringList{"建檔日期與發票月份不符,是否繼續?", "統一編號不是8碼,是否繼續?",
                                     "發票明細中不可有空白欄位, 請補輸入空白欄位或刪除有空白欄位的明細資料!"}));
        輸入(f->fml明細, 1, 4, "100");
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        記錄->預定回答(訊息回答::是);
        記錄->預定回答(訊息回答::否);  // 確定更新此筆資料?
        QVERIFY(f->執行按鈕("save"));
        QCOMPARE(問句(), (QStringList{"建檔日期與發票月份不符,是否繼續?", "統一編號不是8碼,是否繼續?",
                                     "確定更新此筆資料?"}));
        QCOMPARE(單值("SELECT 發票月份 FROM 發票列印作業"), QString("1140304"));
        // No to the first question: the focus on the period, nothing else asked.
        記錄->清除();
        記錄->預定回答(訊息回答::否);
        QVERIFY(f->執行按鈕("save"));
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(QApplication::focusWidget(), f->txt發票月份);
    }

    // The frame: "設定" right after "print" with its own tooltip, the newest
    // invoice's failed read titled "取得所有發票號碼錯誤", the focus in the tax
    // kind once the number is unlocked, a billing month padded on leaving.
    void frameCaptionsFocusAndPadding() {
        auto* f = 開啟<frm發票列印作業>();
        QStringList 鍵;
        for (QAction* a : f->Toolbar1->actions()) 鍵 << (a->isSeparator() ? QString("|") : a->objectName());
        QCOMPARE(鍵.mid(鍵.indexOf("print"), 4), (QStringList{"print", "|", "設定", "reload"}));
        QCOMPARE(f->按鈕("設定")->toolTip(), QString("設定"));
        f->txt請款年月->setFocus();
        f->txt請款年月->setText("9803");
        f->txt備註1->setFocus();
        QCOMPARE(f->txt請款年月->text(), QString("09803"));
        填客戶(f);
        f->txt請款年月->clear();
        填一行(f);
        記錄->預定回答(訊息回答::確定);
        記錄->預定回答(訊息回答::否);
        QVERIFY(f->執行按鈕("save"));
        QVERIFY(f->執行按鈕("edit"));
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        QTest::mousePress(f->txt發票號碼, Qt::LeftButton);
        QTest::mouseRelease(f->txt發票號碼, Qt::LeftButton);
        QCOMPARE(記錄->最後內容(), QString("確定修改發票號碼?"));
        QTRY_COMPARE(QApplication::focusWidget(), f->cbo課稅別);
        QVERIFY(!f->txt發票號碼->isReadOnly());
        執行("ALTER TABLE 發票列印作業 RENAME TO 發票列印作業_移開");
        記錄->清除();
        QVERIFY(f->執行按鈕("edit"));
        QCOMPARE(記錄->最後標題(), QString("取得所有發票號碼錯誤"));
        執行("ALTER TABLE 發票列印作業_移開 RENAME TO 發票列印作業");
    }

    // A 10% customer's slip split over one invoice of four lines of 250,
    // shown in 修改: a remark, the void flag and its reversal keep the totals
    // the split made at the customer's rate (the grid's cursor moved too);
    // a line changed is reckoned at that rate, not at 5%.
    void aSplitInvoiceKeepsItsCustomersRate_data() {
        QTest::addColumn<QString>("稅率別");
        QTest::addColumn<QString>("分張");  // 合計/稅額/總計 as split
        QTest::addColumn<QString>("改後");  // line 1 at 300
        QTest::newRow("外稅") << "外稅" << "1000.0/100.0/1100.0" << "1050.0/105.0/1155.0";
        QTest::newRow("內稅") << "內稅" << "909.0/91.0/1000.0" << "955.0/95.0/1050.0";
    }
    void aSplitInvoiceKeepsItsCustomersRate() {
        QFETCH(QString, 稅率別);
        QFETCH(QString, 分張);
        QFETCH(QString, 改後);
        執行("UPDATE 客戶資料 SET 發票稅率 = 10");
        執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 稅率別) VALUES ('S9', 'C1', ?)", {稅率別});
        for (int i = 1; i <= 4; ++i)
            執行("INSERT INTO 銷貨明細 (序, 產品代號, 產品名稱, 數量, 單價, 小計, 銷貨單號) VALUES (?, "
                 "'P', '品', '1', '250', '250', 'S9')",
                 {i});
        QVERIFY(發票資料::分張開立(發票資料::目前環境(), "S9").成功);
        const QString 金額 = "SELECT 合計 || '/' || 稅額 || '/' || 總計 FROM 發票列印作業";
        QCOMPARE(單值(金額), 分張);
        auto* f = 開啟<frm發票列印作業>();
        QVERIFY(f->執行按鈕("edit"));
        QCOMPARE(f->txt發票號碼->text(), QString("AB00000001"));
        const auto 存 = [&] {
            記錄->預定回答(訊息回答::是);    // 確定更新此筆資料?
            記錄->預定回答(訊息回答::確定);  // 資料更新完畢!
            return f->執行按鈕("save");
        };
        f->txt備註1->setText("改備註");
        f->fml明細->設定作用中儲存格(2, 3);
        QCoreApplication::processEvents();
        QCOMPARE(f->lbl稅額->text(), 分張.section('/', 1, 1).chopped(2));
        QVERIFY(存());
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(單值(金額), 分張);
        QCOMPARE(單值("SELECT 備註1 FROM 發票列印作業"), QString("改備註"));
        for (const char* 作廢 : {"Y", "N"}) {
            f->cbo作廢->setCurrentText(作廢);
            QVERIFY(存());
            QCOMPARE(單值("SELECT 作廢 FROM 發票列印作業"), QString(作廢));
            QCOMPARE(單值(金額), 分張);
        }
        輸入(f->fml明細, 1, 4, "300");
        QCOMPARE(f->lbl總計->text(), 改後.section('/', 2, 2).chopped(2));
        QVERIFY(存());
        QCOMPARE(單值(金額), 改後);
    }

    // On a new invoice the number is only proposed: the print panel names no
    // invoice, so another station's invoice stored under that number since
    // is neither printed nor marked by 列印單筆.
    void printPanelOnANewInvoiceNamesNoInvoice() {
        auto* f = 開啟<frm發票列印作業>();
        QCOMPARE(f->txt發票號碼->text(), QString("AB00000001"));
        執行("INSERT INTO 發票列印作業 (發票號碼, 建檔日期, 建檔時間, 發票月份, 客戶代號, 作廢, 課稅別, "
             "列印) VALUES ('AB00000001', '114-03-05', '09:00', '1140304', 'C1', 'N', '應稅', 'N')");
        QVERIFY(f->執行按鈕("print"));
        QCOMPARE(f->pic列印->lbl列印單筆->text(), QString());
        QCOMPARE(f->pic列印->txt列印範圍[0]->text(), QString());
        int 次數 = 0;
        報表輸出::設定預覽處理([&](報表版面&) { ++次數; });
        f->pic列印->選擇條件(0);
        f->發票列印(true);
        QCOMPARE(次數, 0);
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QCOMPARE(單值("SELECT 列印 FROM 發票列印作業"), QString("N"));
        // A stored invoice shown: the panel opens on it.
        QVERIFY(f->執行按鈕("edit"));
        QVERIFY(f->執行按鈕("print"));
        QCOMPARE(f->pic列印->lbl列印單筆->text(), QString("AB00000001"));
        QCOMPARE(f->pic列印->txt列印範圍[0]->text(), QString("AB00000001"));
    }

    // The form as the main menu opens it on a small and a large screen, new
    // and with a stored invoice at its longest: every control and its text
    // whole inside the window, the grid's buttons too, nothing to scroll.
    void fitsTheScreenFromTheMainMenu() {
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 統一編號, 發票稅率) VALUES "
             "('C000000009', '大同電器股份有限', '大同電器股份有限公司', '12345678', 5)");
        g().g電子發票細部 = "1";  // the first function of the invoice module
        // The face the program draws every window with (套用程式外觀): its
        // boxes and rows are taller than the test platform's default.
        const QFont 原字型 = QApplication::font();
        QApplication::setFont(對應字型(QStringLiteral("新細明體"), 9));
        const auto 還原 = qScopeGuard([&] { QApplication::setFont(原字型); });
        for (const QSize 螢幕 : {QSize(800, 600), QSize(1280, 1024)}) {
            const QString 何 = QStringLiteral("%1x%2: ").arg(螢幕.width()).arg(螢幕.height());
            設定可用螢幕範圍([螢幕] { return QRect(QPoint(0, 0), 螢幕); });
            主選單::設定螢幕寬度來源([螢幕] { return 螢幕.width(); });
            std::unique_ptr<QWidget> 主(主選單::建立主選單(螢幕.width()));
            QCOMPARE(static_cast<主選單::主畫面基底*>(主.get())->執行功能("m發票列印作業"),
                     主選單::主畫面基底::執行結果::已開啟);
            主.reset();
            frm發票列印作業* f = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (!f && w->isVisible()) f = dynamic_cast<frm發票列印作業*>(w);
            QVERIFY2(f, qPrintable(何 + "not opened"));
            開啟的 << f;
            QVERIFY(QTest::qWaitForWindowExposed(f));
            QVERIFY(QTest::qWaitFor([f] { return !f->首次啟動(); }, 5000));
            QVERIFY2(f->frameGeometry().width() <= 螢幕.width() &&
                         f->frameGeometry().height() <= 螢幕.height(),
                     qPrintable(何 + "larger than the screen"));
            for (const char* 名 : {"txt發票號碼", "txt建檔日期", "txt發票月份", "lbl建檔時間",
                                   "txt客戶代號", "scmd客戶代號", "lbl客戶簡稱", "txt統一編號",
                                   "cbo課稅別", "cbo作廢", "chk內稅", "txt備註1", "txt備註2",
                                   "txt備註3", "txt銷貨單號", "txt請款年月", "txt篩選銷貨單號",
                                   "scmd確定請款年月", "lbl合計", "lbl稅額", "lbl總計", "fml明細",
                                   "scmd刪除", "scmd輔助", "Toolbar1", "StatusBar1"}) {
                auto* w = f->findChild<QWidget*>(名);
                QVERIFY2(w && w->isVisible(), qPrintable(何 + 名 + " not shown"));
            }
            QStringList 問題 = 版面問題(f) + 版面檢查::上下裁切問題(f);
            QVERIFY2(問題.isEmpty(), qPrintable(何 + "new\n" + 問題.join('\n')));
            f->txt客戶代號->setText("C000000009");
            QTest::keyClick(f->txt客戶代號, Qt::Key_Return);
            f->txt銷貨單號->setText("114030599");
            f->txt請款年月->setText("11403");
            for (QLabel* l : {f->lbl合計, f->lbl稅額, f->lbl總計}) l->setText("123456789");
            for (int 列 = 1; 列 <= 4; ++列)
                for (auto [欄, 文字] : {std::pair{1, "P00000000000000001"}, std::pair{2, "不鏽鋼螺絲"},
                                        std::pair{3, "1200.00"}, std::pair{4, "12.5000"},
                                        std::pair{5, "15000"}})
                    f->fml明細->設定文字(列, 欄, 文字);
            QCoreApplication::processEvents();
            問題 = 版面問題(f) + 版面檢查::上下裁切問題(f);
            QVERIFY2(問題.isEmpty(), qPrintable(何 + "filled\n" + 問題.join('\n')));
            QVERIFY(關閉表單(*記錄));
        }
    }

    void previewMarksPrintedAndLocksTheInvoice() {
        auto* f = 開啟<frm發票列印作業>();
        填客戶(f);
        填一行(f);
        int 頁 = -1;
        報表輸出::設定預覽處理([&](報表版面& v) {
            頁 = v.執行().頁數();
            QCOMPARE(單值("SELECT 列印 FROM 發票列印作業"), QString("Y"));  // marked first
        });
        記錄->預定回答(訊息回答::確定);
        記錄->預定回答(訊息回答::是);
        QVERIFY(f->執行按鈕("save"));
        QCOMPARE(頁, 1);
        // Shown again: read-only but the void flag.
        QVERIFY(f->執行按鈕("edit"));
        QVERIFY(!f->明細可編輯());
        QVERIFY(f->cbo作廢->isEnabled());
        // Deleting a printed invoice is refused.
        QVERIFY(f->執行按鈕("del"));
        QCOMPARE(單值("SELECT count(*) FROM 發票列印作業"), QString("1"));
    }

    void printMarksOnlyWhenThePrinterDialogIsAccepted() {
        執行("INSERT INTO 發票列印作業 (發票號碼, 建檔日期, 建檔時間, 發票月份, 客戶代號, 作廢, 課稅別, "
             "列印) VALUES ('AB00000001', '114-03-01', '08:00', '1140304', 'C1', 'N', '應稅', 'N'), "
             "('AB00000002', '114-03-01', '08:01', '1140304', 'C1', 'Y', '應稅', 'N')");
        auto* f = 開啟<frm發票列印作業>();
        QVERIFY(f->執行按鈕("edit"));
        QVERIFY(f->執行按鈕("print"));
        f->pic列印->選擇條件(1);  // all: the void one never prints
        bool 接受 = false;
        int 次數 = 0;
        報表輸出::設定列印處理([&](報表版面&, bool) {
            ++次數;
            return 接受;
        });
        f->發票列印(false);
        QCOMPARE(次數, 1);
        QCOMPARE(單值("SELECT group_concat(列印) FROM (SELECT 列印 FROM 發票列印作業 ORDER BY 1)"),
                 QString("N,N"));  // cancelled: nothing marked
        接受 = true;
        f->發票列印(false);
        QCOMPARE(單值("SELECT 列印 FROM 發票列印作業 WHERE 發票號碼 = 'AB00000001'"), QString("Y"));
        QCOMPARE(單值("SELECT 列印 FROM 發票列印作業 WHERE 發票號碼 = 'AB00000002'"), QString("N"));
        // Nothing valid in the range: said, nothing printed.
        f->pic列印->選擇條件(2);
        f->pic列印->txt列印範圍[0]->setText("AB00000002");
        f->pic列印->txt列印範圍[1]->setText("AB00000002");
        f->發票列印(false);
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QCOMPARE(次數, 2);
    }

    void splitDialogHandsBackTheLastNumber() {
        執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 稅率別) VALUES ('S2', 'C1', '外稅')");
        for (int i = 1; i <= 9; ++i)
            執行("INSERT INTO 銷貨明細 (序, 產品代號, 產品名稱, 數量, 單價, 小計, 銷貨單號) VALUES (?, "
                 "'P', '品', '1', '10', '10', 'S2')",
                 {i});
        交接區().g傳回單號 = "S2";
        交接區().gPickConfirmed = true;
        frm多張發票號碼 d;
        QVERIFY(!交接區().gPickConfirmed);
        d.scmd確定->click();
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢! 系統已開立 3 張發票!"));
        QVERIFY(交接區().gPickConfirmed);
        QCOMPARE(交接區().g主檔代號, QString("AB00000003"));
        QCOMPARE(d.結果(), 對話結果::確定);
    }

    void splitWithoutRangesWarnsAndStaysOpen() {
        執行("DELETE FROM 發票月份資料");
        執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 稅率別) VALUES ('S3', 'C1', '外稅')");
        執行("INSERT INTO 銷貨明細 (序, 產品名稱, 數量, 單價, 小計, 銷貨單號) VALUES (1, '品', '1', "
             "'1', '1', 'S3')");
        交接區().g傳回單號 = "S3";
        交接區().g主檔代號 = "KEEP";
        frm多張發票號碼 d;
        d.scmd確定->click();
        QCOMPARE(記錄->最後內容(), QString("請先輸入「發票月份資料」!"));
        QCOMPARE(記錄->最後標題(), QString("儲存錯誤"));
        QVERIFY(!交接區().gPickConfirmed);
        QCOMPARE(交接區().g主檔代號, QString("KEEP"));
    }

    void queryListsAndOpensAnInvoice() {
        執行("INSERT INTO 發票列印作業 (發票號碼, 建檔日期, 建檔時間, 發票月份, 客戶代號, 作廢, 課稅別, "
             "列印) VALUES ('AB00000007', '114-03-01', '08:00', '1140304', 'C1', 'N', '應稅', 'N'), "
             "('AB00000008', '114-03-02', '08:00', '1140304', 'C1', 'Y', '應稅', 'N')");
        auto* f = 開啟<frm發票列印作業>();
        QVERIFY(f->執行按鈕("search"));
        auto* p = f->pic查詢明細表;
        QCOMPARE(p->MSHFlexGrid1->列數(), 2);
        f->chk作廢->click();
        QCOMPARE(p->MSHFlexGrid1->列數(), 1);
        p->MSHFlexGrid1->設定目前列(1);
        p->scmd看此資料->click();
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt發票號碼->text(), QString("AB00000008"));
        QCOMPARE(f->cbo作廢->currentText(), QString("Y"));
    }

    void billingFillMakesOneLine() {
        執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 稅率別, 合計, 稅額, 總計) VALUES ('S9', 'C1', "
             "'外稅', '10000', '500', '10500')");
        執行("INSERT INTO 銷貨明細 (序, 產品名稱, 數量, 單價, 小計, 銷貨單號) VALUES (1, '品', '1', "
             "'10000', '10000', 'S9')");
        auto* f = 開啟<frm發票列印作業>();
        f->scmd確定請款年月->click();
        QVERIFY(記錄->最後內容().startsWith("「請款年月」、「銷貨單號」欄位不可都為空白"));
        f->txt請款年月->setText("11313");
        f->scmd確定請款年月->click();
        QCOMPARE(記錄->最後內容(), QString("「請款年月」日期輸入錯誤!"));
        f->txt篩選銷貨單號->setText("S9");
        QCOMPARE(f->txt請款年月->text(), QString());
        f->scmd確定請款年月->click();
        QCOMPARE(f->fml明細->文字(1, 4), QString("10000.0000"));
        QCOMPARE(f->lbl稅額->text(), QString("500"));
        QCOMPARE(f->lbl總計->text(), QString("10500"));
    }

    void usageListPaddsThePeriodAndPreviewsTheWalk() {
        執行("INSERT INTO 發票列印作業 (發票號碼, 發票月份, 作廢, 課稅別, 合計, 稅額, 總計, 客戶代號) "
             "VALUES ('AB00000002', '1140102', 'N', '應稅', 100, 5, 105, 'C1')");
        auto* d = new frm統一發票明細;
        開啟的 << d;
        d->show();
        QTRY_COMPARE(d->txt發票月份->text(), QString("1140304"));
        d->txt發票號碼->setText("AB00000001");
        d->txt發票月份->setText("140304");  // a change empties the start number
        QCOMPARE(d->txt發票號碼->text(), QString());
        int 頁 = -1;
        QString 應稅;
        報表輸出::設定預覽處理([&](報表版面& v) {
            auto& doc = v.執行();
            頁 = doc.頁數();
            應稅 = doc.文字(9, "fld應稅_本月");
        });
        QCOMPARE(d->輸出(true), 1);  // "1400304" has no range
        QCOMPARE(記錄->最後內容(), QString("查無任何符合資料!"));
        d->txt發票月份->setText("1140304");
        QCOMPARE(d->輸出(true), 0);
        QCOMPARE(頁, 10);
        QCOMPARE(應稅, QString("1"));  // another period's invoice inside the range counts
        QCOMPARE(單值("SELECT count(*) FROM 發票列印作業報表 WHERE 工作階段 <> ''"), QString("250"));
        d->close();
    }

    void periodEditorSavesTheWholeTableAndRefusesRepeats() {
        auto* d = new frm發票月份資料;
        d->setAttribute(Qt::WA_DeleteOnClose);  // as the menu opens it
        開啟的 << d;
        d->show();
        QCOMPARE(d->列數(), 1);
        輸入格(d->fml明細, 2, 1, "140506");
        輸入格(d->fml明細, 2, 2, "cd00000001");
        QCOMPARE(d->fml明細->文字(2, 1), QString("0140506"));
        QCOMPARE(d->fml明細->文字(2, 2), QString("CD00000001"));
        輸入格(d->fml明細, 3, 1, "1140304");
        輸入格(d->fml明細, 3, 2, "AB00000001");
        QVERIFY(!d->儲存資料());
        QCOMPARE(記錄->最後內容(), QString("「發票月份」、「發票號碼」重複!"));
        d->刪除明細();
        QVERIFY(d->儲存資料());
        QCOMPARE(單值("SELECT group_concat(發票月份 || 發票號碼) FROM (SELECT * FROM 發票月份資料 "
                     "ORDER BY 1)"),
                 QString("0140506CD00000001,1140304AB00000001"));
        d->close();
    }

    // The period editor's own window: Toolbar1 with 離開 and 儲存, one
    // delete button, the five status panels with the count; F8 and 儲存 save
    // and say so with the window left open; Esc and the close box ask
    // (No the default over unsaved changes), 離開 does not.
    void periodEditorWindowSavesAndAsksBeforeLeaving() {
        auto* d = new frm發票月份資料;
        d->setAttribute(Qt::WA_DeleteOnClose);
        開啟的 << d;
        QPointer<frm發票月份資料> 窗(d);
        d->show();
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        QVERIFY(d->Toolbar1);
        QStringList 鈕;
        for (QAction* a : d->Toolbar1->actions())
            if (!a->isSeparator()) 鈕 << a->objectName() + "|" + a->text() + "|" + a->toolTip();
        QCOMPARE(鈕, QStringList({"exit|   離開   |離開(ESC)", "save|儲存|儲存(F8)"}));
        QVERIFY(!d->findChild<QPushButton*>("scmd確定"));
        QVERIFY(!d->findChild<QPushButton*>("scmd取消"));
        QCOMPARE(d->findChild<QPushButton*>("cmd刪除")->text(), QString("明細刪除"));
        QStringList 面板;
        for (int i = 1; i <= 5; ++i) 面板 << d->狀態面板(i)->text();
        QCOMPARE(面板, QStringList({"總筆數", "1", "", "系統日期", "114/3/5"}));
        auto* t = d->fml明細;
        const int 零 = t->fontMetrics().horizontalAdvance(QLatin1Char('0'));
        QCOMPARE(t->欄寬(1), qRound(15.0 * 零));
        QCOMPARE(t->欄寬(2), qRound(22.0 * 零));
        // After the load the cursor is past the last range, on a new line.
        QCOMPARE(t->目前列(), 2);
        QCOMPARE(t->目前欄(), 1);

        輸入格(t, 2, 1, "1140506");
        輸入格(t, 2, 2, "cd00000001");
        QCOMPARE(d->狀態面板(2)->text(), QString("2"));
        // Esc in the grid asks; over unsaved changes Enter means No.
        記錄->清除();
        記錄->預定回答(訊息回答::否);
        QTest::keyClick(t, Qt::Key_Escape);
        QTRY_COMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), QString("確定離開發票月份資料嗎？"));
        QCOMPARE(記錄->紀錄().last().預設按鈕, 1);
        QVERIFY(窗 && 窗->isVisible());
        // F8 saves and stays.
        記錄->清除();
        t->setFocus();
        QTest::keyClick(t, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(記錄->最後標題(), QString("資料儲存"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::資訊);
        QVERIFY(窗 && 窗->isVisible());
        QCOMPARE(單值("SELECT count(*) FROM 發票月份資料"), QString("2"));
        // The toolbar's 儲存 the same; the close box asks, now with Yes the
        // default (nothing unsaved), and No keeps the window.
        d->刪除明細();
        QCOMPARE(d->狀態面板(2)->text(), QString("1"));
        記錄->清除();
        d->Toolbar1->actions().at(1)->trigger();
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT count(*) FROM 發票月份資料"), QString("1"));
        記錄->清除();
        記錄->預定回答(訊息回答::否);
        QVERIFY(!按關閉鈕(d));
        QCOMPARE(記錄->最後內容(), QString("確定離開發票月份資料嗎？"));
        QCOMPARE(記錄->紀錄().last().預設按鈕, 0);
        QVERIFY(窗 && 窗->isVisible());
        // 離開 asks nothing.
        記錄->清除();
        d->Toolbar1->actions().at(0)->trigger();
        QTRY_VERIFY(!窗 || !窗->isVisible());
        QVERIFY(記錄->紀錄().isEmpty());
    }

    // A repeated pair is refused under "儲存錯誤" as an error; a failed load
    // is said under "錯誤".
    void periodEditorErrorTitles() {
        auto* d = new frm發票月份資料;
        d->setAttribute(Qt::WA_DeleteOnClose);
        開啟的 << d;
        d->show();
        輸入格(d->fml明細, 2, 1, "1140304");
        輸入格(d->fml明細, 2, 2, "AB00000001");
        記錄->清除();
        QVERIFY(!d->儲存資料());
        QCOMPARE(記錄->最後內容(), QString("「發票月份」、「發票號碼」重複!"));
        QCOMPARE(記錄->最後標題(), QString("儲存錯誤"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::錯誤);
        d->close();
        執行("ALTER TABLE 發票月份資料 RENAME TO 發票月份資料暫存");
        // The editor's and the period pick-list's failing reads, each under its title.
        const QVector<std::pair<QWidget*, QString>> 讀取失敗{
            {new frm發票月份資料, "錯誤"}, {new frm發票月份輔助視窗, "取得所有資料錯誤"}};
        for (const auto& [w, 標題] : 讀取失敗) {
            記錄->清除();
            w->setAttribute(Qt::WA_DeleteOnClose);
            開啟的 << w;
            w->show();
            QCOMPARE(記錄->紀錄().size(), 1);
            QCOMPARE(記錄->最後標題(), 標題);
            QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::錯誤);
            w->close();
        }
        執行("ALTER TABLE 發票月份資料暫存 RENAME TO 發票月份資料");
    }

    void periodEditorRefusesWhenChangedElsewhere() {
        auto* d = new frm發票月份資料;
        d->setAttribute(Qt::WA_DeleteOnClose);  // as the menu opens it
        開啟的 << d;
        d->show();
        執行("INSERT INTO 發票月份資料 VALUES ('1140506', 'ZZ00000001')");
        輸入格(d->fml明細, 2, 1, "1140708");
        輸入格(d->fml明細, 2, 2, "XY00000001");
        QVERIFY(!d->儲存資料());
        QCOMPARE(記錄->最後內容(), QString("發票月份資料已被其他使用者異動, 請重新開啟!"));
        QCOMPARE(d->列數(), 2);  // the grid is kept
        QCOMPARE(單值("SELECT count(*) FROM 發票月份資料"), QString("2"));
        d->close();
    }

    void marginSettingsAreKept() {
        frm發票列印作業_邊界設定 d;
        d.show();
        QTRY_COMPARE(d.txt上->text(), QString("400"));
        QCOMPARE(d.txt左->text(), QString("0"));
        QVERIFY(d.opt作業系統[0]->isChecked());
        QCOMPARE(d.scmd確定->text(), QString(" 確 定"));
        QCOMPARE(d.scmd取消->text(), QString(" 取 消     "));
        // Digits only, at most eight; the whole text selected on focus.
        d.txt左->clear();
        QTest::keyClicks(d.txt左, "1a23456789");
        QCOMPARE(d.txt左->text(), QString("12345678"));
        d.txt上->setFocus();
        QTRY_COMPARE(d.txt上->selectedText(), QString("400"));
        // An empty margin is stored empty.
        d.txt上->setText("");
        d.txt左->setText("250");
        d.opt作業系統[1]->setChecked(true);
        d.scmd確定->click();
        QCOMPARE(單值("SELECT 上邊界 || '/' || 左邊界 || '/' || 作業系統 FROM 發票設定"),
                 QString("/250/2"));
        frm發票列印作業_邊界設定 再開;
        再開.show();
        QTRY_COMPARE(再開.txt上->text(), QString("400"));
        QCOMPARE(再開.txt左->text(), QString("250"));
        QVERIFY(再開.opt作業系統[1]->isChecked());
    }

    // Another station's write holds the file while the dialog reads: the
    // read fails under "取得資料錯誤" and 確定 stores nothing over the row;
    // it says so and the dialog closes.
    void marginSettingsAfterAFailedReadAreNotStored() {
        執行("DELETE FROM 發票設定");
        執行("INSERT INTO 發票設定 (上邊界, 左邊界, 作業系統) VALUES ('600', '120', '2')");
        另一站寫鎖 另一站(g().g連線字串);
        frm發票列印作業_邊界設定 d;
        d.show();
        QTRY_COMPARE(記錄->最後標題(), QString("取得資料錯誤"));
        另一站.放開();
        d.scmd確定->click();
        QCOMPARE(記錄->最後標題(), QString("儲存資料錯誤"));
        QTRY_VERIFY(!d.isVisible());
        QCOMPARE(單值("SELECT 上邊界 || '/' || 左邊界 || '/' || 作業系統 FROM 發票設定"),
                 QString("600/120/2"));
        QCOMPARE(單值("SELECT count(*) FROM 發票設定"), QString("1"));
    }

    // Esc leaves the margins dialog as 取消 does, storing nothing.
    void marginSettingsEscCancels() {
        執行("DELETE FROM 發票設定");
        frm發票列印作業_邊界設定 d;
        d.show();
        QTRY_COMPARE(d.txt上->text(), QString("400"));
        d.txt上->setText("900");
        d.txt上->setFocus();
        QTest::keyClick(d.txt上, Qt::Key_Escape);
        QTRY_VERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(單值("SELECT count(*) FROM 發票設定"), QString("0"));
    }
};

QTEST_MAIN(InvoiceFormTest)
#include "發票表單測試.moc"
