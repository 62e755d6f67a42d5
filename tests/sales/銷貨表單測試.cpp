// The sales slip form through its real widgets on a database made for each
// test: a new slip's defaults, the customer fill, a line typed into the grid
// with its totals, the save and its messages, the checks in order, a failed
// save keeping what was typed, edit mode, the moves and their edges, delete,
// and the leave question.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "picklists/forms/frm產品輔助視窗.h"
#include "picklists/forms/挑選清單成員.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/system/系統.h"
#include "purchases/frm進貨作業系統1.h"
#include "quotations/frm報價作業系統.h"
#include "sales/frm銷貨作業系統.h"
#include "sales/銷貨資料.h"
#include "sales/銷貨輸入.h"
#include "support/列內容.h"
#include "support/單據表單夾具.h"
#include "support/暫存資料庫.h"
#include "support/模態時.h"

class SalesFormTest : public QObject, public SlipFormFixture {
    Q_OBJECT

    frm銷貨作業系統* 開啟() { return SlipFormFixture::開啟<frm銷貨作業系統>(); }
    void 輸入客戶(frm銷貨作業系統* f, const QString& 代號) {
        f->txt客戶代號->setFocus();
        f->txt客戶代號->setText(代號);
        QTest::keyClick(f->txt客戶代號, Qt::Key_Return);
    }
    // The window of a form opened earlier made the active one again.
    static void 回到(QWidget* w) {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    void 一行(frm銷貨作業系統* f, int 列, const QString& 產品, const QString& 數量) {
        輸入格(f->fml明細, 列, 2, 產品);
        QTRY_COMPARE(f->fml明細->文字(列, 3).isEmpty(), false);
        輸入格(f->fml明細, 列, 4, 數量);
        QTRY_VERIFY(f->fml明細->數值(列, 7) == f->fml明細->數值(列, 4) * f->fml明細->數值(列, 6));
    }

  private slots:
    void init() {
        開始();
        執行(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 電話1, 聯絡人, 發票稅率, 稅率別, 結帳日, "
            "送貨地址1, "
            "送貨地址2, 業務員代號, 業務員名稱, 郵遞區號, 通訊地址, 經驗傳承) VALUES ('C1', "
            "'甲公司', '02-1', "
            "'陳', 5, '外稅', '0', '板橋', '', 'S1', '李業務', '100', '台北一路', '')");
        執行(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 稅率別, 經驗傳承, 銷貨備註) VALUES "
            "('C2', '乙商行', '內稅', '只收現金', '樣品')");
        執行(
            "INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量, 建議售價, 成本價格, 單位) VALUES "
            "('P1', '螺絲', '10', '100', '60', '個')");
    }
    void cleanup() {
        QVERIFY(結束());
    }

    void registeredForTheMenu() {
        for (const char* n : {"frm銷貨作業系統", "frm銷貨作業系統1"})
            QVERIFY2(主選單::已註冊功能表單(QString::fromUtf8(n)), n);
    }

    void opensOnANewSlip() {
        auto* f = 開啟();
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->cbo單別->currentText(), QString("銷貨"));
        QCOMPARE(f->cbo稅率別->currentText(), QString("外稅"));
        QCOMPARE(f->cbo請款->currentText(), QString("N"));
        QCOMPARE(f->txt異動日期->text(), QString("1140305"));
        QVERIFY(!f->chk回簽->isChecked());
        QVERIFY(f->txt業務代號->text().isEmpty());
        QVERIFY(f->按鈕("save")->isEnabled());
        QVERIFY(f->按鈕("下單號")->isEnabled());
        // The print key prints the slip.
        QCOMPARE(f->按鈕("print")->text(), QString("印貨單"));
        QCOMPARE(f->按鈕("print")->toolTip(), QString("印貨單(F4)"));
        for (const char* k : {"reload", "del", "first", "previous", "next", "last"})
            QVERIFY2(!f->按鈕(QString::fromUtf8(k))->isEnabled(), k);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->cbo單別));
        // The header boxes' limits and key filters.
        QCOMPARE(f->txt備註->maxLength(), 80);
        QCOMPARE(f->txt銷貨單號->maxLength(), 9);
        f->txt請款年月->setFocus();
        f->txt請款年月->clear();
        QTest::keyClicks(f->txt請款年月, "11a40x3");
        QCOMPARE(f->txt請款年月->text(), QString("11403"));
        f->txt發票號碼->setFocus();
        QTest::keyClicks(f->txt發票號碼, "ab12");
        QCOMPARE(f->txt發票號碼->text(), QString("AB12"));
        // The tab order runs number, kind, date, customer, phone, ...
        QCOMPARE(f->txt銷貨單號->nextInFocusChain(), static_cast<QWidget*>(f->cbo單別));
        QWidget* w = f->txt客戶代號;
        for (QWidget* 下 :
             {static_cast<QWidget*>(f->txt聯絡電話), static_cast<QWidget*>(f->txt傳真號碼),
              static_cast<QWidget*>(f->txt司機), static_cast<QWidget*>(f->txt業務代號)}) {
            while ((w = w->nextInFocusChain()) && !(w->focusPolicy() & Qt::TabFocus)) {
            }
            QCOMPARE(w, 下);
        }
    }

    void customerHandedOverIsUsedOnce() {
        交接區().g轉銷貨客戶代號 = "C1";
        auto* f = 開啟();
        QCOMPARE(f->lbl客戶簡稱->text(), QString("甲公司"));
        QCOMPARE(f->txt聯絡人->text(), QString("陳"));
        QCOMPARE(f->txt業務代號->text(), QString("S1"));
        QCOMPARE(f->cbo送貨地址->count(), 4);
        QCOMPARE(f->cbo送貨地址->currentText(), QString("100 台北一路"));
        QCOMPARE(f->cbo送貨地址->itemText(1), QString("板橋"));
        QCOMPARE(f->txt請款年月->text(), QString("11403"));
        QVERIFY(交接區().g轉銷貨客戶代號.isEmpty());
        f->執行按鈕("add");
        QVERIFY(f->txt客戶代號->text().isEmpty());
    }

    void saveANewSlipThroughTheWidgets() {
        auto* f = 開啟();
        輸入客戶(f, "C1");
        QCOMPARE(f->lbl客戶簡稱->text(), QString("甲公司"));
        一行(f, 1, "螺絲", "3");
        QCOMPARE(f->fml明細->文字(1, 1), QString("1.0"));
        QCOMPARE(f->fml明細->文字(1, 2), QString("P1"));
        QCOMPARE(f->txt合計->text(), QString("300"));
        QCOMPARE(f->txt稅額->text(), QString("15"));
        QCOMPARE(f->txt總計->text(), QString("315"));
        QVERIFY(f->m已編輯);
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(記錄->最後標題(), QString("資料更新"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt銷貨單號->text(), QString("114030001"));
        QCOMPARE(f->fml明細->文字(1, 11), QString("1"));
        QVERIFY(!f->m已編輯);
        QCOMPARE(單值("SELECT 庫存數量 FROM 產品資料"), QString("7"));
        QCOMPARE(單值("SELECT 總計 FROM 銷貨資料"), QString("315"));
        // Saved again: the question, then "資料更新完畢!".
        記錄->清除();
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->紀錄().at(0).內容, QString("確定更新此筆資料?"));
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(單值("SELECT 庫存數量 FROM 產品資料"), QString("7"));
        QCOMPARE(單值("SELECT max(序) FROM 記錄_銷貨"), QString("2"));
    }

    // The menu opens slip forms side by side: a purchase slip begun and a
    // quotation on a customer of no rate and no closing day, opened while the
    // sales form shows C3 (5 %, closing day 25), change neither the sales
    // slip's tax nor its billing month, and each form keeps its own partner's.
    // A stored slip whose kind tells neither a sale nor a return (an older
    // file's 退回, a blank) is shown with that kind, and before a change the
    // clerk is asked for it; saved as it stands, the service refuses it, and
    // saved as a sale the figures stay those the slip holds.
    void anUntellableKindIsShownAndAskedForBeforeAChange() {
        auto* f = 開啟();
        輸入客戶(f, "C1");
        一行(f, 1, "螺絲", "3");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        const QString 號 = f->txt銷貨單號->text();
        for (const char* 別 : {"退回", ""}) {
            執行("UPDATE 銷貨資料 SET 單別 = ?", {QString::fromUtf8(別)});
            記錄->清除();
            QVERIFY(f->依銷貨單號顯示資料(號));
            QCOMPARE(f->cbo單別->currentText(), QString::fromUtf8(別));
            QCOMPARE(記錄->最後內容(),
                     銷貨輸入::單別待定訊息.arg(*別 ? QString::fromUtf8(別) : QString("空白")));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->cbo單別));
            QVERIFY(f->cbo單別->isEnabled());
        }
        記錄->清除();
        f->txt備註->setText("再存");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), 銷貨資料::單別訊息);
        QCOMPARE(單值("SELECT 單別 || '/' || 備註 FROM 銷貨資料"), QString("/"));
        f->cbo單別->setCurrentIndex(f->cbo單別->findText("銷貨"));
        記錄->清除();
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(單值("SELECT 單別 || '/' || 應收總計 || '/' || 備註 FROM 銷貨資料"),
                 QString("銷貨/315/再存"));
        QCOMPARE(單值("SELECT 庫存數量 FROM 產品資料"), QString("7"));
        // A slip of a kind that tells itself asks nothing.
        記錄->清除();
        QVERIFY(f->依銷貨單號顯示資料(號));
        QVERIFY2(記錄->紀錄().isEmpty(), qPrintable(記錄->最後內容()));
    }

    void formsOpenedBesideKeepTheirOwnRateAndClosingDay() {
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 發票稅率, 稅率別, 結帳日) VALUES "
             "('C3', '丙公司', 5, '外稅', '25')");
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 發票稅率, 稅率別) VALUES ('V1', '甲廠', 10, '外稅')");
        auto* f = 開啟();
        輸入客戶(f, "C3");
        QCOMPARE(f->lbl客戶簡稱->text(), QString("丙公司"));
        auto* p = SlipFormFixture::開啟<frm進貨作業系統1>();  // a new slip: no vendor yet
        auto* q = SlipFormFixture::開啟<frm報價作業系統>();
        q->txt客戶代號->setFocus();
        q->txt客戶代號->setText("C2");
        QTest::keyClick(q->txt客戶代號, Qt::Key_Return);
        QCOMPARE(q->lbl客戶簡稱->text(), QString("乙商行"));
        回到(f);
        f->txt異動日期->setFocus();
        f->txt異動日期->setText("1140328");
        QTest::keyClick(f->txt異動日期, Qt::Key_Return);
        QCOMPARE(f->txt請款年月->text(), QString("11404"));
        一行(f, 1, "P1", "3");
        QCOMPARE(f->txt合計->text(), QString("300"));
        QCOMPARE(f->txt稅額->text(), QString("15"));
        QCOMPARE(f->txt總計->text(), QString("315"));
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT 合計 || '/' || 稅額 || '/' || 總計 || '/' || 請款年月 FROM 銷貨資料"),
                 QString("300/15/315/11404"));
        QCOMPARE(f->m發票稅率, 5.0);
        QCOMPARE(f->m結帳日, QString("25"));
        QCOMPARE(p->m發票稅率, 0.0);
        QCOMPARE(q->m發票稅率, 0.0);
        // The purchase form's vendor taxes its own lines at its own rate.
        回到(p);
        p->txt廠商代號->setFocus();
        p->txt廠商代號->insert("V1");
        p->txt廠商代號->setModified(true);
        p->txt發票號碼->setFocus();  // the box left: looked up
        QCoreApplication::processEvents();
        QCOMPARE(p->lbl廠商簡稱->text(), QString("甲廠"));
        QCOMPARE(p->m發票稅率, 10.0);
        QCOMPARE(f->m發票稅率, 5.0);
    }

    // A customer code left with Tab (no Enter, no look-up) is looked up by
    // the save as Enter would; one that names no customer is refused as it
    // stands, never called empty.
    void aCustomerCodeLeftWithoutEnterIsLookedUpAtTheSave() {
        auto* f = 開啟();
        一行(f, 1, "P1", "3");
        f->txt客戶代號->setFocus();
        f->txt客戶代號->setText("無此");
        QTest::keyClick(f->txt客戶代號, Qt::Key_Tab);
        QVERIFY(f->lbl客戶簡稱->text().isEmpty());
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("「客戶」輸入錯誤!"));
        QCOMPARE(f->txt客戶代號->text(), QString("無此"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->txt客戶代號));
        QCOMPARE(單值("SELECT count(*) FROM 銷貨資料"), QString("0"));
        f->txt客戶代號->setText("C1");
        QTest::keyClick(f->txt客戶代號, Qt::Key_Tab);
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(f->lbl客戶簡稱->text(), QString("甲公司"));
        QCOMPARE(單值("SELECT 客戶代號 || '/' || 合計 || '/' || 稅額 || '/' || 總計 FROM 銷貨資料"),
                 QString("C1/300/15/315"));
    }

    // Lines typed before the customer: the customer's rate taxes them at
    // once, and the slip is saved with that tax.
    void aCustomerChosenAfterTheLinesTaxesThem() {
        auto* f = 開啟();
        一行(f, 1, "螺絲", "3");
        QCOMPARE(f->txt合計->text(), QString("300"));
        輸入客戶(f, "C1");
        QCOMPARE(f->lbl客戶簡稱->text(), QString("甲公司"));
        QCOMPARE(f->txt合計->text(), QString("300"));
        QCOMPARE(f->txt稅額->text(), QString("15"));
        QCOMPARE(f->txt總計->text(), QString("315"));
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT 稅額 FROM 銷貨資料"), QString("15"));
        QCOMPARE(單值("SELECT 總計 FROM 銷貨資料"), QString("315"));
    }

    void enterInTheCustomerBoxFindsByShortNameAndPopsTheMemo() {
        auto* f = 開啟();
        f->txt客戶代號->setFocus();
        f->txt客戶代號->setText("乙商行");
        QTest::keyClick(f->txt客戶代號, Qt::Key_Return);
        QCOMPARE(f->txt客戶代號->text(), QString("C2"));
        QCOMPARE(f->lbl客戶簡稱->text(), QString("乙商行"));
        QCOMPARE(f->cbo稅率別->currentText(), QString("內稅"));
        QCOMPARE(f->txt備註->text(), QString("樣品"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->txt聯絡電話));
        QCOMPARE(f->txt經驗傳承->toPlainText(), QString("只收現金"));
        QVERIFY(f->picMEMO->isVisible());
        // Editing the code drops the customer and the memo.
        f->txt客戶代號->setText("C");
        QVERIFY(f->lbl客戶簡稱->text().isEmpty());
        QVERIFY(!f->picMEMO->isVisible());
        // The memo save says when no customer matched.
        f->txt經驗傳承->setPlainText("x");
        f->儲存經驗傳承("無此");
        QCOMPARE(記錄->最後內容(), QString("查無此客戶, MEMO資料未儲存!"));
        f->儲存經驗傳承("C2");
        QCOMPARE(記錄->最後內容(), QString("MEMO資料儲存完畢!"));
        QCOMPARE(單值("SELECT 經驗傳承 FROM 客戶資料 WHERE 客戶代號 = 'C2'"), QString("x"));
    }

    void gridWarnsOfStockAndPriceAndRefusesARepeatedLineNumber() {
        auto* f = 開啟();
        輸入客戶(f, "C1");
        一行(f, 1, "P1", "12");
        QCOMPARE(記錄->最後內容(), QString("本次出貨後庫存數已低於 0 !"));
        記錄->清除();
        輸入格(f->fml明細, 1, 6, "50");
        QTRY_COMPARE(記錄->最後內容(), QString("單價 < 成本價：60"));
        QTRY_COMPARE(f->txt合計->text(), QString("600"));
        輸入格(f->fml明細, 2, 1, "1");
        QCOMPARE(記錄->最後內容(), QString("序號重複, 請重新輸入!"));
        QVERIFY(f->fml明細->文字(2, 1).isEmpty());
        // A return warns of no stock. The quantity's price chain ends with
        // the suggested price, which replaces the 50 typed.
        記錄->清除();
        f->cbo單別->setCurrentText("退貨");
        輸入格(f->fml明細, 1, 4, "20");
        QTRY_COMPARE(f->fml明細->文字(1, 7), QString("2000"));
        QVERIFY(記錄->紀錄().isEmpty());
    }

    // A bill-of-materials product short of stock whose components cannot be
    // read: the component check's own error, then the warnings of a shortage.
    void aFailedComponentCheckSaysSoAndWarnsAsShort() {
        執行("UPDATE 產品資料 SET BOM = 'Y', 安全存量 = '3' WHERE 產品代號 = 'P1'");
        執行("ALTER TABLE 產品明細 RENAME TO 產品明細_暫離");
        auto* f = 開啟();
        輸入客戶(f, "C1");
        記錄->清除();
        一行(f, 1, "P1", "12");
        QStringList 標題, 內容;
        for (const auto& m : 記錄->紀錄()) 標題 << m.標題, 內容 << m.內容;
        QCOMPARE(標題, (QStringList{"檢查依產品代號扣BOM庫存錯誤", "警告", "警告"}));
        QCOMPARE(內容.mid(1),
                 (QStringList{"本次出貨後庫存數已低於 0 !", "本次出貨後庫存數已低於安全存量: 3"}));
        執行("ALTER TABLE 產品明細_暫離 RENAME TO 產品明細");
    }

    void copySavesANewSlipAndShowsIt() {
        auto* f = 開啟();
        輸入客戶(f, "C1");
        一行(f, 1, "P1", "1");
        一行(f, 2, "P1", "2");
        QTest::keyClick(f, Qt::Key_F8);
        const QString 原號 = f->txt銷貨單號->text();
        // The line delete button: the second line goes.
        f->fml明細->設定作用中儲存格(2, 2);
        f->cmd刪除->click();
        QCOMPARE(f->m明細筆數, 1);
        QCOMPARE(f->txt合計->text(), QString("100"));
        交接區().g傳回單號 = "114039999";
        交接區().g傳回日期 = "1140310";
        記錄->清除();
        f->儲存銷貨資料("複製");
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), QString("資料複製完畢!"));
        QCOMPARE(f->txt銷貨單號->text(), QString("114039999"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(單值("SELECT count(*) FROM 銷貨明細 WHERE 銷貨單號 = ?", {原號}), QString("2"));
        QCOMPARE(單值("SELECT count(*) FROM 銷貨明細 WHERE 銷貨單號 = '114039999'"), QString("1"));
        QCOMPARE(單值("SELECT 庫存數量 FROM 產品資料"), QString("6"));
    }

    void checksComeInOrder() {
        auto* f = 開啟();
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("「客戶」、「銷貨日期」欄位不可為空白!"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->txt客戶代號));
        輸入客戶(f, "C1");
        f->txt異動日期->setText("1140231");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("「銷貨日期」日期輸入錯誤!"));
        f->txt異動日期->setText("1140305");
        f->txt請款年月->setText("11413");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("「請款年月」日期輸入錯誤!"));
        QCOMPARE(單值("SELECT count(*) FROM 銷貨資料"), QString("0"));
    }

    // Enter in the date checks it before the billing month follows it: a
    // wrong date is said, the month stays as it was.
    void enterInTheDateChecksItThenFillsTheBillingMonth() {
        auto* f = 開啟();
        輸入客戶(f, "C1");
        QCOMPARE(f->txt請款年月->text(), QString("11403"));
        記錄->清除();
        f->txt異動日期->setFocus();
        f->txt異動日期->setText("1140231");
        QTest::keyClick(f->txt異動日期, Qt::Key_Return);
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), QString("「銷貨日期」日期輸入錯誤!"));
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::驚嘆);
        QCOMPARE(f->txt請款年月->text(), QString("11403"));
        // A date of six digits is padded, then the month follows it.
        記錄->清除();
        f->txt異動日期->setFocus();
        f->txt異動日期->setText("990410");
        QTest::keyClick(f->txt異動日期, Qt::Key_Return);
        QVERIFY(記錄->紀錄().isEmpty());
        QCOMPARE(f->txt異動日期->text(), QString("0990410"));
        QCOMPARE(f->txt請款年月->text(), QString("09904"));
    }

    void aFailedSaveKeepsWhatWasTyped() {
        執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期) VALUES ('114030007', '1140301')");
        auto* f = 開啟();
        輸入客戶(f, "C1");
        f->txt銷貨單號->setText("114030007");
        一行(f, 1, "P1", "2");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("銷貨單號或序號重複!"));
        QCOMPARE(記錄->最後標題(), QString("儲存錯誤"));
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->fml明細->文字(1, 2), QString("P1"));
        QCOMPARE(單值("SELECT 庫存數量 FROM 產品資料"), QString("10"));
        // An emptied box draws the next number of the date's month.
        f->txt銷貨單號->clear();
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(f->txt銷貨單號->text(), QString("114030008"));
    }

    void editShowsTheNewestAndMovesStopAtTheEdges() {
        執行(
            "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 客戶代號, 單別, 總計) VALUES "
            "('114030002', '1140301', 'C1', '銷貨', '10'), ('114030001', '1140302', 'C1', '退貨', "
            "'20')");
        auto* f = 開啟();
        f->執行按鈕("edit");
        QCOMPARE(f->txt銷貨單號->text(), QString("114030001"));
        QCOMPARE(f->cbo單別->currentText(), QString("退貨"));
        QCOMPARE(f->txt總計->text(), QString("20"));
        QCOMPARE(f->lbl客戶簡稱->text(), QString("甲公司"));
        QTest::keyClick(f, Qt::Key_PageDown);
        QCOMPARE(記錄->最後內容(), QString("目前的資料錄位置在最後一筆!"));
        QTest::keyClick(f, Qt::Key_PageUp);
        QCOMPARE(f->txt銷貨單號->text(), QString("114030002"));
        記錄->清除();
        QTest::keyClick(f, Qt::Key_PageUp);
        QCOMPARE(記錄->最後內容(), QString("目前的資料錄位置在第一筆!"));
        QCOMPARE(f->txt銷貨單號->text(), QString("114030002"));
        QTest::keyClick(f, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(f->txt銷貨單號->text(), QString("114030001"));
    }

    void emptyDatabaseInEditMode() {
        auto* f = 開啟();
        f->執行按鈕("edit");
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QVERIFY(!f->按鈕("save")->isEnabled());
    }

    void deleteAsksThenShowsTheNewestLeft() {
        auto* f = 開啟();
        輸入客戶(f, "C1");
        一行(f, 1, "P1", "4");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(單值("SELECT 庫存數量 FROM 產品資料"), QString("6"));
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        QTest::keyClick(f, Qt::Key_F3);
        QCOMPARE(記錄->紀錄().at(0).內容, QString("確定要刪除此筆資料?"));
        QCOMPARE(記錄->紀錄().at(1).內容, QString("資料刪除完畢!"));
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QCOMPARE(單值("SELECT 庫存數量 FROM 產品資料"), QString("10"));
    }

    // Position 12 of the sales rights keeps costs out of a user's sight (not
    // the administrator's): the cost panel, the line's cost price and the
    // cost-price column; without 設定3 the column is hidden too, the costs
    // shown.
    void costsHiddenByTheRights_data() {
        QTest::addColumn<QString>("設定3");
        QTest::addColumn<bool>("受限");
        QTest::addColumn<bool>("管理者");
        QTest::addColumn<bool>("藏成本");
        QTest::addColumn<bool>("藏欄");
        QTest::newRow("allowed") << "1" << false << false << false << false;
        QTest::newRow("restricted") << "1" << true << false << true << true;
        QTest::newRow("restricted administrator") << "1" << true << true << false << false;
        QTest::newRow("no cost price typed") << "0" << false << false << false << true;
    }
    void costsHiddenByTheRights() {
        QFETCH(QString, 設定3);
        QFETCH(bool, 受限);
        QFETCH(bool, 管理者);
        QFETCH(bool, 藏成本);
        QFETCH(bool, 藏欄);
        g().g設定3 = 設定3;
        g().g銷貨作業細部 = 受限 ? "000000000001" : "000000000000";
        if (!管理者) g().g管理者.clear();
        auto* f = 開啟();
        QCOMPARE(f->pic成本->isHidden(), 藏成本);
        QCOMPARE(f->lbl成本價->isHidden(), 藏成本);
        QCOMPARE(f->fml明細->欄隱藏(8), 藏欄);
        QVERIFY(f->fml明細->欄隱藏(9));
    }

    void rightsRefuseBeforeAnything() {
        g().g管理者.clear();
        g().g銷貨作業細部 = "00000000001";
        auto* f = 開啟();
        輸入客戶(f, "C1");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("您的權限僅可以查詢！"));
        QCOMPARE(單值("SELECT count(*) FROM 銷貨資料"), QString("0"));
    }

    void unitListComesFromThePhrasesReadAtFirstActivation() {
        for (auto [代號, 內容] : {std::pair{"A-單位001", "箱"}, std::pair{"A-單位002", "個"},
                                  std::pair{"A-單位003", "打"}})
            執行("INSERT INTO 片語資料 (代號, 類別, 內容) VALUES (?, 'A-單位', ?)",
                 {QString::fromUtf8(代號), QString::fromUtf8(內容)});
        auto* f = 開啟();
        QCOMPARE(f->m片語陣列.size(), 3);
        輸入客戶(f, "C1");
        一行(f, 1, "P1", "2");
        auto* t = f->fml明細;
        t->setFocus();
        t->設定作用中儲存格(1, 4);
        QTest::keyClick(t, Qt::Key_Right);
        auto* 選單 = t->下拉選單物件(f->m單位選單);
        QVERIFY(選單 && 選單->isVisible());
        QStringList 項;
        for (int i = 0; i < 選單->count(); ++i) 項 << 選單->itemText(i);
        QCOMPARE(項, QStringList({"個", "箱", "打"}));
        選單->setCurrentIndex(1);
        emit 選單->activated(1);
        QCOMPARE(t->文字(1, 5), QString("箱"));
        // A unit of three Chinese characters is cut to two, and said so.
        輸入格(t, 1, 5, "公斤重");
        QCOMPARE(記錄->最後內容(), QString("最多只可輸入4個字!"));
        QCOMPARE(t->文字(1, 5), QString("公斤"));
        // The line's stock and cost price follow the current line.
        t->設定作用中儲存格(1, 1);
        QTest::keyClick(t, Qt::Key_Right);
        QCOMPARE(f->lbl庫存數->text(), QString("10"));
        QCOMPARE(f->lbl成本價->text(), QString("60"));
        QVERIFY(f->cmd輔助->isEnabled());
        QTest::keyClick(t, Qt::Key_Right);
        QVERIFY(!f->cmd輔助->isEnabled());
    }

    void priceChainOnTheGrid_data() {
        QTest::addColumn<QString>("設定9");
        QTest::addColumn<QString>("產品價");
        QTest::addColumn<QString>("數量12價");
        QTest::addColumn<QString>("數量50價");
        // Bands 1-9 at 90 and 10-20 at 80; the last sale at 95; suggested 100.
        QTest::newRow("customer's lowest band, then the band of the quantity") << ""
                                                                               << "90"
                                                                               << "80"
                                                                               << "95";
        QTest::newRow("設定9: the suggested price, and no last sale for a quantity") << "1"
                                                                                     << "100"
                                                                                     << "80"
                                                                                     << "100";
    }
    void priceChainOnTheGrid() {
        QFETCH(QString, 設定9);
        QFETCH(QString, 產品價);
        QFETCH(QString, 數量12價);
        QFETCH(QString, 數量50價);
        g().g設定9 = 設定9;
        執行(
            "INSERT INTO 客戶產品資料 (客戶代號, 序, 產品代號, 數量1, 數量2, 售價) VALUES "
            "('C1', '1', 'P1', '10', '20', '80'), ('C1', '2', 'P1', '1', '9', '90')");
        執行(
            "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 客戶代號, 單別) VALUES "
            "('114020001', '1140201', 'C1', '銷貨')");
        執行(
            "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 單價) VALUES ('114020001', 1, 'P1', "
            "'95')");
        auto* f = 開啟();
        輸入客戶(f, "C1");
        輸入格(f->fml明細, 1, 2, "P1");
        QTRY_COMPARE(f->fml明細->文字(1, 3), QString("螺絲"));
        QCOMPARE(資料庫::數字文字(f->fml明細->數值(1, 6)), 產品價);
        QVERIFY(f->fml明細->文字(1, 4).isEmpty());
        輸入格(f->fml明細, 1, 4, "12");
        QTRY_COMPARE(資料庫::數字文字(f->fml明細->數值(1, 6)), 數量12價);
        QCOMPARE(f->fml明細->數值(1, 7), 12 * 數量12價.toDouble());
        輸入格(f->fml明細, 1, 4, "50");
        QTRY_COMPARE(資料庫::數字文字(f->fml明細->數值(1, 6)), 數量50價);
    }

    void aStoredNumberChangesOnlyAfterTheQuestion() {
        auto* f = 開啟();
        輸入客戶(f, "C1");
        一行(f, 1, "P1", "1");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(f->txt銷貨單號->text(), QString("114030001"));
        QVERIFY(f->txt銷貨單號->isReadOnly());
        記錄->清除();
        記錄->預定回答(訊息回答::否);
        QTest::mouseClick(f->txt銷貨單號, Qt::LeftButton);
        QCOMPARE(記錄->最後內容(), QString("確定修改銷貨單號?"));
        QVERIFY(f->txt銷貨單號->isReadOnly());
        QTest::mouseClick(f->txt銷貨單號, Qt::LeftButton);
        QVERIFY(!f->txt銷貨單號->isReadOnly());
        QVERIFY(f->m單號可修改);
        f->txt銷貨單號->setText("114030050");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(單值("SELECT group_concat(銷貨單號) FROM 銷貨資料"), QString("114030050"));
        QCOMPARE(f->txt銷貨單號->text(), QString("114030050"));
        QVERIFY(f->txt銷貨單號->isReadOnly());
        QVERIFY(!f->m單號可修改);
        // A slip with receipts keeps its number: no question.
        執行("UPDATE 銷貨資料 SET 已收金額 = '100'");
        f->執行按鈕("edit");
        記錄->清除();
        QTest::mouseClick(f->txt銷貨單號, Qt::LeftButton);
        QVERIFY(記錄->紀錄().isEmpty());
    }

    void ownSalespersonOnlyWhenASlipIsOpenedByNumber() {
        執行(
            "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 客戶代號, 單別, 業務員代號) VALUES "
            "('114030001', '1140301', 'C1', '銷貨', 'S1'), "
            "('114030002', '1140302', 'C1', '銷貨', 'S2')");
        g().g管理者.clear();
        g().g業務員代號 = "S1";
        g().g銷貨作業細部 = "00000001";
        auto* f = 開啟();
        QVERIFY(!f->依銷貨單號顯示資料("114030002"));
        QCOMPARE(記錄->最後內容(), QString("您的權限只可以查看自己業務員的銷貨單!"));
        QCOMPARE(記錄->最後標題(), QString("警告"));
        QCOMPARE(f->目前模式(), QString("新增"));
        QVERIFY(f->txt銷貨單號->text().isEmpty());
        QVERIFY(f->依銷貨單號顯示資料("114030001"));
        QCOMPARE(f->txt銷貨單號->text(), QString("114030001"));
        // Without the restriction any slip opens.
        g().g銷貨作業細部 = "0000000";
        QVERIFY(f->依銷貨單號顯示資料("114030002"));
    }

    // A slip whose customer is no longer on record is not shown: the display
    // fails with the customer box empty, so no save posts to that code again;
    // a slip whose customer is there still shows.
    void aSlipWhoseCustomerIsGoneIsNotShown() {
        執行(
            "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 客戶代號, 單別, 稅率別, 合計, 稅額, 總計) "
            "VALUES ('114030001', '1140301', 'C9', '銷貨', '外稅', '100', '5', '105'), "
            "('114030002', '1140302', 'C1', '銷貨', '外稅', '100', '5', '105')");
        執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 數量, 單價, 小計) VALUES "
             "('114030001', 1, 'P1', '1', '100', '100')");
        auto* f = 開啟();
        QVERIFY(!f->依銷貨單號顯示資料("114030001"));
        QCOMPARE(記錄->最後內容(), QString("依銷貨單號顯示資料發生錯誤!"));
        QVERIFY(f->txt客戶代號->text().isEmpty());
        QVERIFY(f->fml明細->文字(1, 2).isEmpty());
        QCOMPARE(f->m發票稅率, 0.0);
        記錄->清除();
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(單值("SELECT count(*) FROM 記錄_銷貨"), QString("0"));
        QCOMPARE(單值("SELECT 客戶代號 || '/' || 總計 FROM 銷貨資料 WHERE 銷貨單號 = '114030001'"),
                 QString("C9/105"));
        QVERIFY(f->依銷貨單號顯示資料("114030002"));
        QCOMPARE(f->txt客戶代號->text(), QString("C1"));
        QCOMPARE(f->m發票稅率, 5.0);
    }

    void approvalCopyAndCustomerButtonsFollowTheSlip() {
        auto* f = 開啟();
        QVector<QPushButton*> 鈕;
        for (const char* n : {"scmd客戶代號", "scmd審單", "scmd複製"}) {
            auto* b = new QPushButton(f);
            b->setObjectName(QString::fromUtf8(n));
            鈕 << b;
        }
        f->執行按鈕("add");
        QVERIFY(鈕[0]->isEnabled());
        QVERIFY(!鈕[1]->isEnabled());
        QVERIFY(!鈕[2]->isEnabled());
        f->執行按鈕("edit");  // no slip at all
        for (auto* b : 鈕) QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        輸入客戶(f, "C1");
        執行(
            "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 客戶代號, 單別) VALUES "
            "('114030001', '1140301', 'C1', '銷貨')");
        f->執行按鈕("edit");
        for (auto* b : 鈕) QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    }

    void displayShowsStampsVoucherMarginAndReceipts() {
        執行(
            "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 客戶代號, 單別, 審單, 回簽, 回簽日期, 請款, "
            "已收金額, 合計, 稅額, 總計, 成本) VALUES ('114030001', '1140301', 'C1', '退貨', 'V', "
            "'1', "
            "'1140102', 'Y', '1500', '1000', '50', '1050', '600')");
        執行("INSERT INTO 轉帳傳票作業 (ID, 單號) VALUES ('11403010003', '退貨114030001')");
        g().g設定5 = "1";
        auto* f = 開啟();
        f->執行按鈕("edit");
        QCOMPARE(f->txt傳票單號->text(), QString("11403010003"));
        QVERIFY(f->lbl審單->isVisible());
        QVERIFY(f->lbl回簽->isVisible());
        QVERIFY(f->lbl已請款->isVisible());
        QCOMPARE(f->txt回簽日期->text(), QString("1140102"));
        QCOMPARE(f->txt稅額->text(), QString("50"));
        QCOMPARE(f->lbl毛利->text(), QString("400"));
        QCOMPARE(f->lbl毛利率->text(), QString("40"));
        // Receipts: the panel, and kind, customer, billing month and tax kind kept.
        QVERIFY(f->pic收款紀錄->isVisible());
        QCOMPARE(f->lbl已收金額->text(), QString("已收: 1,500"));
        for (QWidget* w :
             {static_cast<QWidget*>(f->cbo單別), static_cast<QWidget*>(f->txt客戶代號),
              static_cast<QWidget*>(f->txt請款年月), static_cast<QWidget*>(f->cbo稅率別),
              static_cast<QWidget*>(f->scmd客戶代號)})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        // 設定5: the salesperson stays.
        QVERIFY(f->txt業務代號->isReadOnly());
        QVERIFY(!f->scmd業務代號->isEnabled());
        // A new slip opens them again.
        f->執行按鈕("add");
        QVERIFY(!f->pic收款紀錄->isVisible());
        QVERIFY(f->txt客戶代號->isEnabled());
        QVERIFY(!f->lbl審單->isVisible());
        QVERIFY(f->txt傳票單號->text().isEmpty());
        // A typed total brings its tax, except under 零稅.
        輸入客戶(f, "C1");
        f->txt合計->setFocus();
        f->txt合計->selectAll();
        QTest::keyClicks(f->txt合計, "200");
        QCOMPARE(f->txt稅額->text(), QString("10"));
        QCOMPARE(f->txt總計->text(), QString("210"));
        f->cbo稅率別->setCurrentText("零稅");
        QCOMPARE(f->cbo稅率別->currentText(), QString("零稅"));
        f->txt合計->selectAll();
        QTest::keyClicks(f->txt合計, "300");
        QCOMPARE(f->txt稅額->text(), QString("0"));
        QCOMPARE(f->txt總計->text(), QString("300"));
    }

    void pickedProductsFollowTheLastLineNumberedOn() {
        執行(
            "INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量, 建議售價, 成本價格, 單位) VALUES "
            "('P2', '螺帽', '5', '30', '12', '包')");
        auto* f = 開啟();
        輸入客戶(f, "C1");
        auto* t = f->fml明細;
        一行(f, 1, "P1", "1");
        輸入格(t, 1, 1, "2.5");
        QTRY_COMPARE(t->文字(1, 1), QString("2.5"));
        // F9 in the product column: both ticked, appended after the last line.
        t->setFocus();
        t->設定作用中儲存格(2, 2);
        模態時<frm產品輔助視窗>([](frm產品輔助視窗& w) {
            for (int r = 1; r <= w.MSHFlexGrid1->列數(); ++r) {
                w.MSHFlexGrid1->設定目前列(r);
                QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
            }
            w.scmd確定->click();
        });
        QTest::keyClick(t, Qt::Key_F9);
        QCOMPARE(f->m明細筆數, 3);
        QCOMPARE(t->文字(2, 1), QString("3.0"));
        QCOMPARE(t->文字(3, 1), QString("4.0"));
        QCOMPARE(t->文字(3, 2), QString("P2"));
        QCOMPARE(t->文字(3, 5), QString("包"));
        QCOMPARE(t->數值(3, 6), 30.0);  // no customer or list price: the pick-list's
        QCOMPARE(t->數值(3, 8), 12.0);
        QVERIFY(t->文字(3, 4).isEmpty());
        // A code that matches nothing, pick-list cancelled: the cell keeps
        // what it held and no line is counted.
        模態時<frm產品輔助視窗>([](frm產品輔助視窗& w) { w.scmd取消->click(); });
        輸入格(t, 4, 2, "XYZ");
        QTRY_VERIFY(t->文字(4, 2).isEmpty());
        QCOMPARE(f->m明細筆數, 3);
        // Enter on an empty product cell opens the pick-list and stays.
        bool 開啟了 = false;
        模態時<frm產品輔助視窗>([&](frm產品輔助視窗& w) {
            開啟了 = true;
            w.scmd取消->click();
        });
        t->setFocus();
        t->設定作用中儲存格(4, 2);
        QTest::keyClick(t, Qt::Key_Return);
        QVERIFY(開啟了);
        QCOMPARE(t->目前欄(), 2);
        // Delete does not empty a line's number or product.
        t->設定作用中儲存格(1, 2);
        QTest::keyClick(t, Qt::Key_Delete);
        QCOMPARE(t->文字(1, 2), QString("P1"));
        t->設定作用中儲存格(1, 10);
        t->設定文字(1, 10, "備");
        QTest::keyClick(t, Qt::Key_Delete);
        QVERIFY(t->文字(1, 10).isEmpty());
    }

    void aTypedAmountStaysUnlessAmountsAreComputed_data() {
        QTest::addColumn<QString>("設定4");
        QTest::addColumn<QString>("小計");
        QTest::addColumn<QString>("合計");
        QTest::newRow("typed amount stands") << ""
                                             << "250"
                                             << "250";
        QTest::newRow("設定4: quantity times price") << "1"
                                                     << "300"
                                                     << "300";
    }
    void aTypedAmountStaysUnlessAmountsAreComputed() {
        QFETCH(QString, 設定4);
        QFETCH(QString, 小計);
        QFETCH(QString, 合計);
        g().g設定4 = 設定4;
        auto* f = 開啟();
        輸入客戶(f, "C1");
        一行(f, 1, "P1", "3");
        輸入格(f->fml明細, 1, 7, "250");
        QTRY_COMPARE(f->fml明細->文字(1, 7), 小計);
        QTRY_COMPARE(f->txt合計->text(), 合計);
        // The save under 設定4 takes the customer's rate again and recomputes;
        // otherwise the totals shown are saved.
        f->m發票稅率 = 0;
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT 稅額 FROM 銷貨資料"), 設定4 == "1" ? QString("15") : QString("13"));
    }

    // A total typed by hand recomputes nothing: the save says so before it
    // asks or writes, points at the total, and a total put right saves.
    void aTypedTotalThatIsNotAmountPlusTaxIsRefused() {
        auto* f = 開啟();
        輸入客戶(f, "C1");
        一行(f, 1, "P1", "3");
        QTRY_VERIFY(!f->txt總計->text().isEmpty());
        const QString 應有 = f->txt總計->text();
        f->txt總計->setFocus();
        f->txt總計->selectAll();
        QTest::keyClicks(f->txt總計, "99999");
        QCOMPARE(f->txt總計->text(), QString("99999"));
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("「總計」必須等於「合計」加「稅額」!"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->txt總計));
        QCOMPARE(單值("SELECT count(*) FROM 銷貨資料"), QString("0"));
        QCOMPARE(單值("SELECT count(*) FROM 轉帳傳票作業"), QString("0"));
        QCOMPARE(f->txt總計->text(), QString("99999"));  // what was typed stays
        f->txt總計->selectAll();
        QTest::keyClicks(f->txt總計, 應有);
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT 總計 FROM 銷貨資料"), 應有);
    }

    void anotherTaxKindKeepsItsTotalsAndIsNotSaved_data() {
        QTest::addColumn<QString>("稅率別");
        QTest::addColumn<QString>("打入稅額");  // of a typed 合計 of 300 at the rate 5
        QTest::newRow("empty") << "" << "15";
        QTest::newRow("免稅") << "免稅" << "0";
    }
    void anotherTaxKindKeepsItsTotalsAndIsNotSaved() {
        // An older slip's tax kind is none of the three: an edit of its lines
        // leaves 合計, 稅額 and 總計 as stored, and the save is refused until
        // one of the three is chosen.
        QFETCH(QString, 稅率別);
        QFETCH(QString, 打入稅額);
        執行(
            "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 客戶代號, 單別, 稅率別, 合計, 稅額, 總計) "
            "VALUES ('114030001', '1140301', 'C1', '銷貨', ?, '7', '2', '9')",
            {稅率別});
        執行(
            "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計) "
            "VALUES "
            "('114030001', 1, 'P1', '螺絲', '1', '個', '100', '100')");
        auto* f = 開啟();
        f->執行按鈕("edit");
        QCOMPARE(f->txt銷貨單號->text(), QString("114030001"));
        QCOMPARE(f->cbo稅率別->currentText(), 稅率別);
        輸入格(f->fml明細, 1, 4, "2");
        QTRY_COMPARE(f->fml明細->數值(1, 7), 200.0);
        QCOMPARE(f->txt合計->text(), QString("7"));
        QCOMPARE(f->txt稅額->text(), QString("2"));
        QCOMPARE(f->txt總計->text(), QString("9"));
        記錄->清除();
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), 稅率別訊息);
        QCOMPARE(單值("SELECT coalesce(稅率別, '') || '/' || 合計 || '/' || 稅額 || '/' || 總計 || "
                      "'/' || "
                      "(SELECT 數量 FROM 銷貨明細) FROM 銷貨資料"),
                 稅率別 + "/7/2/9/1");
        QCOMPARE(f->cbo稅率別->currentText(), 稅率別);
        // A typed amount: the tax on top of it, none under 免稅.
        f->txt合計->setFocus();
        f->txt合計->selectAll();
        QTest::keyClicks(f->txt合計, "300");
        QCOMPARE(f->txt稅額->text(), 打入稅額);
        QCOMPARE(f->txt總計->text(), QString::number(300 + 打入稅額.toInt()));
        // A new slip offers the three kinds again.
        f->執行按鈕("add");
        QCOMPARE(f->cbo稅率別->count(), 3);
        QCOMPARE(f->cbo稅率別->currentText(), QString("外稅"));
    }

    void escAsksBeforeLeaving() {
        auto* f = 開啟();
        記錄->預定回答(訊息回答::否);
        QTest::keyClick(f, Qt::Key_Escape);
        QCOMPARE(記錄->最後內容(), QString("確定離開銷貨作業系統嗎？"));
        QVERIFY(f->isVisible());
    }

    // Quantity and Enter put the cursor in the unit cell with its list open.
    // Esc there closes the list and keeps the slip: no question; the next
    // Esc asks, with No as the answer Enter gives, since the slip is not
    // saved. In both arrangements, on a new slip and on a stored one in 修改.
    void escInTheUnitListKeepsTheSlip_data() { 排列與模式表(); }
    void escInTheUnitListKeepsTheSlip() {
        QFETCH(bool, wide);
        QFETCH(bool, stored);
        執行("INSERT INTO 片語資料 (代號, 類別, 內容) VALUES ('A-單位001', 'A-單位', '箱')");
        auto* f = 開啟排列<frm銷貨作業系統, frm銷貨作業系統1, frm銷貨作業系統>(wide);
        輸入客戶(f, "C1");
        auto* t = f->fml明細;
        一行(f, 1, "P1", "2");
        if (stored) 儲存後修改(f, t);
        單位清單Esc只關清單(f, t, f->m單位選單, "確定離開銷貨作業系統嗎？");
    }

    // Return moves on from the unit cell to the unit price, whatever the
    // clerk did there: typed, chose from its list or left it.
    void returnMovesOnFromTheUnit_data() { 單位操作表(); }
    void returnMovesOnFromTheUnit() {
        加入單位片語();
        auto* f = 開啟();
        輸入客戶(f, "C1");
        單位Enter往前(f, f->fml明細, 2, 4, f->m單位選單);
    }

    void exitButtonAsksAsEscDoes() {
        auto* f = 開啟();
        一行(f, 1, "P1", "2");
        記錄->清除();
        記錄->預定回答(訊息回答::否);
        QVERIFY(f->執行按鈕("exit"));
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), QString("確定離開銷貨作業系統嗎？"));
        QVERIFY(f->isVisible());
        QCOMPARE(f->fml明細->文字(1, 2), QString("P1"));
        QVERIFY(f->按鈕("exit")->isEnabled());
        QPointer<frm銷貨作業系統> 窗(f);
        記錄->預定回答(訊息回答::是);
        QVERIFY(f->執行按鈕("exit"));
        QTRY_VERIFY(!窗 || !窗->isVisible());
    }

    // An entry in the product column that names no product, an empty one
    // too, opens the pick-list; cancelled, the cell keeps what it held and no
    // line is counted. The stock of a code naming no product reads 0.
    // F9 in the unit column opens the phrase pick-list on the column's
    // category; the chosen phrase (trimmed) fills the cell, nothing chosen
    // leaves it.
    void f9InTheUnitColumnPicksAPhrase() {
        for (auto [代號, 內容] : {std::pair{"A-單位001", " 箱 "}, std::pair{"B-顏色001", "紅"}})
            執行("INSERT INTO 片語資料 (代號, 類別, 內容) VALUES (?, ?, ?)",
                 {QString::fromUtf8(代號), QString::fromUtf8(代號).left(4),
                  QString::fromUtf8(內容)});
        auto* f = 開啟();
        輸入客戶(f, "C1");
        一行(f, 1, "P1", "2");
        auto* t = f->fml明細;
        for (const bool 選 : {false, true}) {
            int 列數 = -1;
            模態時<frm片語輔助視窗>([&](frm片語輔助視窗& w) {
                列數 = w.MSHFlexGrid1->列數();
                if (!選) {
                    QTest::keyClick(&w, Qt::Key_Escape);
                    return;
                }
                w.MSHFlexGrid1->設定目前列(1);
                QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
            });
            t->setFocus();
            t->設定作用中儲存格(1, 5);
            QTest::keyClick(t, Qt::Key_F9);
            QTRY_COMPARE(列數, 1);
            QTRY_VERIFY(!QApplication::activeModalWidget());
            QCOMPARE(t->文字(1, 5), 選 ? QString("箱") : QString("個"));
        }
    }

    void unknownOrEmptyProductEntryOpensThePickList() {
        auto* f = 開啟();
        輸入客戶(f, "C1");
        auto* t = f->fml明細;
        for (const QString& 輸入 : {QString("NOPE"), QString("")}) {
            bool 開啟了 = false;
            模態時<frm產品輔助視窗>([&](frm產品輔助視窗& w) {
                開啟了 = true;
                w.scmd取消->click();
            });
            t->setFocus();
            t->設定作用中儲存格(1, 2);
            QVERIFY(t->開始編輯());
            t->編輯框()->setText(輸入);
            QTest::keyClick(t->編輯框(), Qt::Key_Tab);
            QTRY_VERIFY2(開啟了, qPrintable(輸入));
            QVERIFY(t->文字(1, 2).isEmpty());
            QCOMPARE(f->m明細筆數, 0);
        }
        // A code stored on a line whose product is gone: stock 0.
        t->設定文字(1, 2, "GONE");
        t->設定作用中儲存格(1, 3);
        QTest::keyClick(t, Qt::Key_Left);
        QCOMPARE(f->lbl庫存數->text(), QString("0"));
        t->設定文字(1, 2, "P1");
        QTest::keyClick(t, Qt::Key_Right);
        QTest::keyClick(t, Qt::Key_Left);
        QCOMPARE(f->lbl庫存數->text(), QString("10"));
    }

    // Deleting the only slip clears every label its display filled.
    void deletingTheOnlySlipClearsTheLabels() {
        auto* f = 開啟();
        輸入客戶(f, "C1");
        一行(f, 1, "P1", "4");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QVERIFY(!f->lbl成本->text().isEmpty());
        QCOMPARE(f->lbl庫存數->text(), QString("6"));
        QCOMPARE(f->lbl成本價->text(), QString("60"));
        記錄->預定回答(訊息回答::是);
        QTest::keyClick(f, Qt::Key_F3);
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QCoreApplication::processEvents();
        for (const char* 名 : {"lbl客戶簡稱", "lbl成本", "lbl庫存數", "lbl成本價", "lbl毛利",
                               "lbl毛利率"}) {
            auto* l = f->findChild<QLabel*>(名);
            QVERIFY2(l, 名);
            QVERIFY2(l->text().isEmpty() || l->text() == "0", 名);
        }
        QVERIFY(f->lbl成本->text().isEmpty());
        QVERIFY(f->lbl庫存數->text().isEmpty());
        QVERIFY(f->lbl成本價->text().isEmpty());
    }

    // An error box ends the cell edit: the keys after it are the form's (Esc
    // asks to leave), not the old entry's.
    void anErrorBoxEndsTheCellEdit() {
        auto* f = 開啟();
        輸入客戶(f, "C1");
        一行(f, 1, "P1", "4");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        // The slip changed elsewhere after it was shown.
        執行("UPDATE 銷貨資料 SET 備註 = '別人改的'");
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        auto* t = f->fml明細;
        t->setFocus();
        t->設定作用中儲存格(1, 5);
        QTest::keyClicks(t, "kg");
        QVERIFY(t->編輯中());
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QVERIFY(記錄->紀錄().size() >= 2);
        QCOMPARE(記錄->紀錄().at(1).圖示, 訊息圖示::錯誤);
        QVERIFY(!t->編輯中());
        記錄->清除();
        記錄->預定回答(訊息回答::否);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(記錄->最後內容(), QString("確定離開銷貨作業系統嗎？"));
        QVERIFY(!t->編輯中());
    }

    // A product entry whose read fails: the failure said under its title, no
    // pick-list, the entry kept as typed and the line counted.
    void aFailedProductReadKeepsTheEntryAsTyped() {
        auto* f = 開啟();
        輸入客戶(f, "C1");
        執行("ALTER TABLE 產品資料 RENAME TO 產品資料暫存");
        bool 開啟了 = false;
        模態時<frm產品輔助視窗>([&](frm產品輔助視窗& w) {
            開啟了 = true;
            w.scmd取消->click();
        });
        記錄->清除();
        輸入格(f->fml明細, 1, 2, "P1");
        QTRY_COMPARE(f->m明細筆數, 1);
        QCOMPARE(f->fml明細->文字(1, 2), QString("P1"));
        QVERIFY(f->fml明細->文字(1, 3).isEmpty());
        QVERIFY(!記錄->紀錄().isEmpty());
        QCOMPARE(記錄->紀錄().at(0).標題, QString("依產品代號取得產品資料錯誤"));
        QVERIFY(!開啟了);
        執行("ALTER TABLE 產品資料暫存 RENAME TO 產品資料");
    }

    // A slip on C09A (an older file's "C09 " given a code of its own beside
    // C09) is shown as C09A's and saved again unchanged: the slip, its lines,
    // its voucher and the customer's prices as they were, no row moved to C09.
    void aRenamedPartnersSlipIsShownAndSavedAgainAsItsOwn() {
        執行(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 發票稅率, 稅率別, 結帳日) VALUES "
            "('C09', '新C09', 5, '外稅', '0'), ('C09A', '舊檔客戶', 5, '外稅', '0')");
        auto* f = 開啟();
        輸入客戶(f, "C09A");
        QCOMPARE(f->lbl客戶簡稱->text(), QString("舊檔客戶"));
        一行(f, 1, "P1", "2");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        const QString 號 = f->txt銷貨單號->text();
        資料庫連線 cn(db->連線字串());
        const auto 列們 = [&] {
            return 列內容(cn, "銷貨資料") + 列內容(cn, "銷貨明細") + 列內容(cn, "轉帳傳票作業") +
                   列內容(cn, "轉帳傳票作業明細") + 列內容(cn, "客戶產品成本價") +
                   列內容(cn, "客戶明細");
        };
        const QString 前 = 列們();
        QCOMPARE(單值("SELECT 客戶代號 || '/' || 總計 FROM 銷貨資料"), QString("C09A/210"));
        auto* 再 = 開啟();
        QVERIFY(再->依銷貨單號顯示資料(號));
        QCOMPARE(再->txt客戶代號->text(), QString("C09A"));
        QCOMPARE(再->lbl客戶簡稱->text(), QString("舊檔客戶"));
        QCOMPARE(再->txt總計->text(), QString("210"));
        記錄->清除();
        QTest::keyClick(再, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(列們(), 前);
        QCOMPARE(單值("SELECT count(*) FROM 銷貨資料 WHERE 客戶代號 = 'C09'"), QString("0"));
    }
};

QTEST_MAIN(SalesFormTest)
#include "銷貨表單測試.moc"
