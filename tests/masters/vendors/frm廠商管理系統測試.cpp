// The vendor screens through their real widgets on a database made for each
// test: opening, new-vendor defaults, keys, the code release, the Enter
// defaults, save with the duplicate warning and the rename, delete with
// rights and in-use checks, the quick search, the query page, the markers,
// the special notes, the vendor products and purchase history windows, the
// print page, and the rosters read back through the report engine's pages.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "masters/vendors/frm廠商歷史交易.h"
#include "masters/vendors/frm廠商特別注意.h"
#include "masters/vendors/frm廠商產品資料.h"
#include "masters/vendors/frm廠商管理系統.h"
#include "masters/vendors/rpt廠商名冊資料表.h"
#include "menu/功能表單登錄.h"
#include "picklists/forms/frm產品輔助視窗.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/grid/試算表格.h"
#include "platform/reporting/報表輸出.h"
#include "platform/system/系統.h"
#include "support/主檔表單測試.h"
#include "廠商測試環境.h"

// (moc reads only ASCII base names.)
using VendorFixture = 主檔表單測試<廠商測試庫, frm廠商管理系統>;

class VendorFormTest : public QObject, public VendorFixture {
    Q_OBJECT
  private:
    QString 面板() const {
        return f->findChild<QStackedWidget*>("面板區")->currentWidget()->objectName();
    }
    bool 啟用(const char* k) const { return f->按鈕(k)->isEnabled(); }
    int 筆數(const QString& 表, const QString& 條件 = {}) { return 庫->筆數(表, 條件); }

  private slots:
    void init() { 準備(); }
    void cleanup() { 收拾(); }

    void opensOnHighestOrHandedCode() {
        庫->加入廠商("A10", "甲");
        庫->加入廠商("A9", "乙");
        庫->執行(
            "INSERT INTO 片語資料 (類別, 代號, 內容) VALUES ('B-收款方式', 'B2', '月結30天'), "
            "('B-收款方式', 'B1', '現金'), ('A-其他', 'A1', '別類')");
        QVERIFY(主選單::已註冊功能表單("frm廠商管理系統"));
        開啟();
        QCOMPARE(f->windowTitle(), QString("廠商管理系統"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt廠商代號->text(), QString("A9"));  // highest as text
        QCOMPARE(QApplication::focusWidget(), f->txt廠商簡稱);
        QCOMPARE(f->cbo付款方式->count(), 2);
        QCOMPARE(f->cbo付款方式->itemText(0), QString("現金"));
        QVERIFY(f->附屬按鈕("牌價")->isEnabled());
        QVERIFY(f->附屬按鈕("詢價記錄")->isEnabled());
        QVERIFY(已鎖定(f->txt廠商代號));
        QVERIFY(!已鎖定(f->txt廠商簡稱));  // browse with editable fields
        f->close();
        delete f;
        g().g顯示代號 = "A10";
        開啟();
        QCOMPARE(f->txt廠商代號->text(), QString("A10"));
        QVERIFY(g().g顯示代號.isEmpty());
    }

    void emptyTableSaysSoAndLocks() {
        開啟();
        QCOMPARE(訊息(), QStringList{"資料庫無任何資料, 請先新增資料!"});
        QVERIFY(!啟用("next"));
        QVERIFY(!f->附屬按鈕("牌價")->isEnabled());
        QVERIFY(已鎖定(f->txt廠商簡稱));
    }

    void newVendorDefaults() {
        庫->加入廠商("A9");
        庫->加入廠商("A10");
        開啟();
        按(f->txt廠商簡稱, Qt::Key_F1);
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt廠商代號->text(), QString("A11"));
        QCOMPARE(f->txt建檔日期->text(), QString("1130507"));
        QCOMPARE(f->txt發票稅率->text(), QString("5"));
        QCOMPARE(f->cbo稅率別->currentText(), QString("外稅"));
        QCOMPARE(f->txt結帳日->text(), QString("31"));
        QCOMPARE(f->cbo付款方式->currentText(), QString());
        QVERIFY(!f->附屬按鈕("牌價")->isEnabled());
        QVERIFY(!f->附屬按鈕("詢價記錄")->isEnabled());
        QVERIFY(f->附屬按鈕("特別注意")->isEnabled());
        QVERIFY(!已鎖定(f->txt廠商代號));
        QVERIFY(啟用("save"));
        QVERIFY(!啟用("del"));
        QCOMPARE(QApplication::focusWidget(), f->txt廠商代號);
    }

    void toolbarsKeysAndTips() {
        庫->加入廠商("A");
        庫->加入廠商("B");
        庫->加入廠商("C", "丙", "", "", "1130101");  // deactivated, still reached
        開啟();
        const QStringList 鍵 = {"add",   "edit",     "search", "print", "reload", "del",
                                "first", "previous", "next",   "last",  "save",   "exit"};
        QStringList 實際;
        for (QAction* a : f->Toolbar1->actions())
            if (!a->objectName().isEmpty()) 實際 << a->objectName();
        QCOMPARE(實際, 鍵);
        QCOMPARE(f->按鈕("del")->toolTip(), QString("刪除(F3)"));
        QCOMPARE(f->附屬按鈕("近期交易")->toolTip(), QString("查同產品採購尾筆資料"));
        QCOMPARE(f->附屬按鈕("excel")->text(), QString("匯入excel"));
        QWidget* w = f->txt廠商簡稱;
        按(w, Qt::Key_Home);  // without Ctrl: nothing
        QCOMPARE(f->txt廠商代號->text(), QString("C"));
        按(w, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f->txt廠商代號->text(), QString("C"));
        按(f->txt廠商簡稱, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(f->txt廠商代號->text(), QString("A"));
        按(f->txt廠商簡稱, Qt::Key_PageUp);
        QCOMPARE(訊息().last(), QString("目前的資料錄位置在第一筆!"));
        按(f->txt廠商簡稱, Qt::Key_PageDown);
        QCOMPARE(f->txt廠商代號->text(), QString("B"));
        按(f->txt廠商簡稱, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(f->txt廠商代號->text(), QString("C"));
        QVERIFY(f->lbl停用->isVisibleTo(f));
        QVERIFY(f->lne停用->isVisibleTo(f));
        按(f->txt廠商簡稱, Qt::Key_PageDown);
        QCOMPARE(訊息().last(), QString("目前的資料錄位置在最後一筆!"));
        // Deleted elsewhere: next moves to the neighbour in text order.
        按(f->txt廠商簡稱, Qt::Key_PageUp);
        QCOMPARE(f->txt廠商代號->text(), QString("B"));
        庫->執行("DELETE FROM 廠商資料 WHERE 廠商代號 = 'B'");
        記錄->清除();
        按(f->txt廠商簡稱, Qt::Key_PageDown);
        QCOMPARE(f->txt廠商代號->text(), QString("C"));
        QVERIFY(訊息().isEmpty());
        // Esc asks; No stays.
        記錄->預定回答(訊息回答::否);
        按(f->txt廠商簡稱, Qt::Key_Escape);
        QCOMPARE(訊息().last(), QString("確定離開廠商管理系統嗎？"));
        QVERIFY(f->isVisible());
    }

    void codeReleaseAsksInEditOnly() {
        庫->加入廠商("A");
        開啟();
        記錄->預定回答(訊息回答::否);
        QTest::mouseClick(f->txt廠商代號, Qt::LeftButton);
        QCOMPARE(訊息(), QStringList{"確定修改廠商代號?"});
        QVERIFY(已鎖定(f->txt廠商代號));
        QTest::mouseClick(f->txt廠商代號, Qt::LeftButton);  // asked again, Yes
        QCOMPARE(訊息().size(), 2);
        QVERIFY(!已鎖定(f->txt廠商代號));
        f->執行按鈕("add");
        記錄->清除();
        QTest::mouseClick(f->txt廠商代號, Qt::LeftButton);
        QVERIFY(訊息().isEmpty());
    }

    void enterFillsDefaultsAndMovesOn() {
        庫->加入廠商("A");
        開啟();
        f->執行按鈕("add");
        f->txt廠商簡稱->setFocus();
        f->txt廠商簡稱->setText("大同");
        按(f->txt廠商簡稱, Qt::Key_Return);
        QCOMPARE(f->txt廠商全銜->text(), QString("大同有限公司"));
        QVERIFY(QApplication::focusWidget() != f->txt廠商簡稱);
        f->txt廠商全銜->setText("大同股份");
        f->txt廠商簡稱->setFocus();
        按(f->txt廠商簡稱, Qt::Key_Return);
        QCOMPARE(f->txt廠商全銜->text(), QString("大同股份"));
        f->txt通訊地址->setFocus();
        f->txt通訊地址->setText("台北市 ");
        按(f->txt通訊地址, Qt::Key_Return);
        QCOMPARE(f->txt送貨地址1->text(), QString("台北市"));
        f->txt送貨地址1->clear();
        f->txt郵遞區號->setText("100");
        f->txt通訊地址->setFocus();
        按(f->txt通訊地址, Qt::Key_Return);
        QCOMPARE(f->txt送貨地址1->text(), QString("100 台北市"));
    }

    void saveChecksWarnsAndStartsNext() {
        庫->加入廠商("A1", "甲", "", "", "1130101");  // deactivated
        開啟();
        f->執行按鈕("add");
        f->txt廠商代號->setText("A2");
        f->txt廠商簡稱->setText("甲");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(訊息(), QStringList{"「廠商代號」、「廠商簡稱」、「廠商全銜」欄位不可為空白!"});
        f->txt廠商全銜->setText("甲公司");
        f->txt建檔日期->setText("1131301");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(訊息(), QStringList{"「建檔日期」日期輸入錯誤!"});
        f->txt建檔日期->setText("130507");  // padded to 7
        f->cbo付款方式->setEditText("月結六十天期票據付款並需附發票正本");
        記錄->清除();
        記錄->預定回答(訊息回答::否);
        f->執行按鈕("save");
        QCOMPARE(訊息(), QStringList{"資料重複!! 確定新增此筆資料?"});
        QCOMPARE(筆數("廠商資料"), 1);
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt廠商代號->text(), QString("A2"));
        記錄->清除();
        f->執行按鈕("save");  // Yes
        QCOMPARE(訊息(), (QStringList{"資料重複!! 確定新增此筆資料?", "資料儲存完畢!"}));
        QCOMPARE(筆數("廠商資料",
                      "廠商代號 = 'A2' AND 建檔日期 = '0130507' AND "
                      "付款方式 = '月結六十天期票據付款' AND 發票稅率 = '5'"),
                 1);
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt廠商代號->text(), QString("A3"));
    }

    void updateRenamesAndRefusesTakenCode() {
        庫->加入廠商("A1", "甲");
        庫->加入廠商("A2", "乙");
        庫->執行("INSERT INTO 進貨資料 (進貨單號, 廠商代號) VALUES ('P1', 'A2')");
        庫->執行(
            "INSERT INTO 廠商發票登錄 (發票號碼, 廠商代號, 廠商簡稱) VALUES ('I1', 'A2', '乙')");
        開啟();
        f->txt廠商簡稱->setText("乙新");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(訊息(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
        QCOMPARE(筆數("廠商發票登錄", "廠商簡稱 = '乙新'"), 1);
        QCOMPARE(筆數("進貨資料", "廠商代號 = 'A2'"), 1);
        QTest::mouseClick(f->txt廠商代號, Qt::LeftButton);  // release: Yes
        f->txt廠商代號->setText("A1");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(訊息().last(), QString("廠商代號重複!"));
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QCOMPARE(筆數("進貨資料", "廠商代號 = 'A2'"), 1);
        f->txt廠商代號->setText("B7");
        f->執行按鈕("save");
        QCOMPARE(f->txt廠商代號->text(), QString("B7"));
        QVERIFY(已鎖定(f->txt廠商代號));
        QCOMPARE(筆數("進貨資料", "廠商代號 = 'B7'"), 1);
        QCOMPARE(筆數("廠商發票登錄", "廠商代號 = 'B7'"), 1);
    }

    void deleteRightsAndInUse() {
        庫->加入廠商("A1");
        庫->加入廠商("A2");
        庫->執行("INSERT INTO 付款銷帳資料 (付款單號, 廠商代號) VALUES ('F1', 'A2')");
        g().g基本資料細部 = "0000000001";
        開啟();
        記錄->清除();
        按(f->txt廠商簡稱, Qt::Key_F3);
        QCOMPARE(訊息(), QStringList{"您的權限不可以刪除！"});
        g().g管理者 = "tester";
        記錄->清除();
        f->執行按鈕("del");
        QCOMPARE(訊息(), (QStringList{"確定要刪除此筆資料?",
                                      "『付款銷帳作業』中包含此筆相關資料, 故無法刪除資料!"}));
        QCOMPARE(筆數("廠商資料"), 2);
        f->執行按鈕("first");
        記錄->清除();
        f->執行按鈕("del");
        QCOMPARE(訊息(), (QStringList{"確定要刪除此筆資料?", "資料刪除完畢!"}));
        QCOMPARE(筆數("廠商資料"), 1);
        QCOMPARE(f->txt廠商代號->text(), QString("A2"));
    }

    void quickSearchOpensOrFallsBack() {
        庫->加入廠商("A1", "大同", "02-111");
        庫->加入廠商("A2", "同心", "", "", "1130101");
        開啟();
        f->執行按鈕("add");
        記錄->清除();
        QTest::mouseClick(f->scmd簡稱查詢, Qt::LeftButton);
        QCOMPARE(訊息(), QStringList{"請輸入欲查詢資料!"});
        f->txt簡稱->setText("同心");
        f->txt簡稱->setFocus();
        按(f->txt簡稱, Qt::Key_Return);  // Enter searches too
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt廠商代號->text(), QString("A2"));  // deactivated too
        f->txt簡稱->setText("同");
        QTest::mouseClick(f->scmd簡稱查詢, Qt::LeftButton);
        QCOMPARE(面板(), QString("pic查詢明細表"));
        QCOMPARE(f->pic查詢明細表->選擇(), 1);
        QCOMPARE(f->pic查詢明細表->txt查詢內容[0]->text(), QString("同"));
        // Active only while 停用不列 is ticked.
        QCOMPARE(f->pic查詢明細表->MSHFlexGrid1->列數(), 1);
        f->chk停用不列->click();
        QCOMPARE(f->pic查詢明細表->MSHFlexGrid1->列數(), 2);
        QCOMPARE(f->狀態面板(2)->text(), QString("2"));
        QVERIFY(!啟用("del"));
    }

    void queryPageListsAndOpens() {
        庫->加入廠商("A1", "甲", "02-1");
        庫->加入廠商("B1", "乙", "03-1");
        開啟();
        按(f->txt廠商簡稱, Qt::Key_F2);
        auto* p = f->pic查詢明細表;
        QCOMPARE(p->MSHFlexGrid1->列數(), 2);
        QCOMPARE(p->MSHFlexGrid1->欄名(3), QString("聯絡電話"));
        QCOMPARE(p->MSHFlexGrid1->欄名(7), QString("H廠商代號"));
        QCOMPARE(f->狀態面板(1)->text(), QString("查詢筆數"));
        p->sopt查詢條件[2]->click();
        QVERIFY(!f->lbl電話->isHidden());
        p->txt查詢內容[0]->setText("03");
        QTest::mouseClick(p->scmd確定, Qt::LeftButton);
        QCOMPARE(p->MSHFlexGrid1->列數(), 1);
        p->sopt查詢條件[6]->click();
        QVERIFY(f->lbl電話->isHidden());
        QCOMPARE(p->txt查詢內容[1]->text(), QString("zzzzzzzzzz"));
        p->MSHFlexGrid1->設定目前列(1);
        QTest::mouseClick(p->scmd看此資料, Qt::LeftButton);
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt廠商代號->text(), QString("B1"));
    }

    void markersAndSpecialNotes() {
        庫->加入廠商("A1");
        庫->執行("UPDATE 廠商資料 SET 廠商產品 = 'V', 特別注意 = ' 注意 ' WHERE 廠商代號 = 'A1'");
        庫->執行("INSERT INTO 廠商詢價記錄 (廠商代號, 產品代號) VALUES ('A1', 'P')");
        開啟();
        QVERIFY(f->lne產品->isVisibleTo(f));
        QVERIFY(f->lne詢價記錄->isVisibleTo(f));
        QVERIFY(f->lne特別注意->isVisibleTo(f));
        QVERIFY(!f->lbl停用->isVisibleTo(f));
        QCOMPARE(f->txt特別注意->toPlainText(), QString(" 注意 "));
        {
            frm廠商特別注意 d(f->txt特別注意);
            QCOMPARE(d.windowTitle(), QString("特別注意"));
            QCOMPARE(d.txt特別注意->toPlainText(), QString(" 注意 "));
            d.txt特別注意->setPlainText("改");
            QTest::mouseClick(d.scmd取消, Qt::LeftButton);
            QCOMPARE(f->txt特別注意->toPlainText(), QString(" 注意 "));
        }
        {
            frm廠商特別注意 d(f->txt特別注意);
            d.txt特別注意->setPlainText("");
            QTest::mouseClick(d.scmd確定, Qt::LeftButton);
            QCOMPARE(f->txt特別注意->toPlainText(), QString());
            QVERIFY(!f->lne特別注意->isVisibleTo(f));
        }
        f->txt停用日期->setText("1130101");
        QVERIFY(f->lbl停用->isVisibleTo(f));
        QCOMPARE(f->lbl停用->text(), QString(" 停用"));
        // The later windows say plainly that they are not there yet.
        記錄->清除();
        f->附屬按鈕("詢價記錄")->trigger();
        QCOMPARE(訊息(), QStringList{"「廠商詢價記錄」功能尚未提供!"});
        QCOMPARE(g().g主檔代號, QString("A1"));
    }

    void vendorProductsWindow() {
        庫->加入廠商("V1");
        庫->加入產品("P1", "螺絲", "2.5");
        庫->加入產品("P2", "螺帽", "1");
        庫->加入進貨("S1", "V1", "1130101", "P1", "12");
        庫->加入進貨("S2", "V1", "1130301", "P1", "13.5");
        庫->執行("INSERT INTO 廠商產品資料 VALUES ('V1', 'GONE', '3', '1120101')");
        g().g主檔代號 = "V1";
        QLineEdit 旗標;
        frm廠商產品資料 d(&旗標);
        d.show();
        QTRY_COMPARE(d.列數(), 1);
        QCOMPARE(d.windowTitle(), QString("廠商牌價資料"));
        auto* t = d.fml明細;
        QCOMPARE(t->文字(1, 1), QString("GONE"));  // kept, name empty
        // A product typed by its name in the next row.
        t->setFocus();
        輸入(t, 2, 1, "螺絲");
        QCOMPARE(t->文字(2, 1), QString("P1"));
        QCOMPARE(t->文字(2, 2), QString("螺絲"));
        QCOMPARE(t->數值(2, 3), 13.5);
        QCOMPARE(t->文字(2, 4), QString("1130507"));
        QCOMPARE(d.列數(), 2);
        // The cost is rounded to four decimals; a bad date only warns.
        輸入(t, 2, 3, "3.14159");
        QCOMPARE(t->數值(2, 3), 3.1416);
        記錄->清除();
        輸入(t, 2, 4, "1131301");
        QCOMPARE(訊息(), QStringList{"建檔日期輸入錯誤!"});
        QCOMPARE(t->文字(2, 4), QString("1131301"));
        // A text that is neither code nor name opens the pick-list filtered by
        // it; cancelled, the cell is left empty and the row uncounted.
        QString 篩選;
        模態時<frm產品輔助視窗>([&](frm產品輔助視窗& w) {
            篩選 = g().gPickKey;
            w.scmd取消->click();
        });
        輸入(t, 3, 1, "XYZ");
        QCOMPARE(篩選, QString("XYZ"));
        QCOMPARE(t->文字(3, 1), QString());
        QCOMPARE(d.列數(), 2);
        QVERIFY(d.儲存資料());
        QCOMPARE(旗標.text(), QString("V"));
        QCOMPARE(筆數("廠商產品資料", "廠商代號 = 'V1'"), 2);
        QCOMPARE(筆數("廠商產品資料", "產品代號 = 'P1' AND 成本價 = '3.1416'"), 1);
        // Deleting every row clears the flag.
        t->設定作用中儲存格(1, 1);
        d.刪除明細();
        t->設定作用中儲存格(1, 1);
        d.刪除明細();
        QCOMPARE(d.列數(), 0);
        QVERIFY(!d.scmd刪除->isEnabled());
        QVERIFY(d.儲存資料());
        QCOMPARE(旗標.text(), QString());
        QCOMPARE(筆數("廠商產品資料"), 0);
    }

    void vendorProductsPickList() {
        庫->加入廠商("V1");
        庫->加入產品("P1", "螺絲", "2.5");
        庫->加入產品("P2", "螺帽", "1");
        庫->加入進貨("S1", "V1", "1130101", "P2", "4");
        // The pick-list: P1 and P2 ticked and confirmed.
        auto 選兩項 = [](frm產品輔助視窗& w) {
            for (int r = 1; r <= w.MSHFlexGrid1->列數(); ++r) {
                w.MSHFlexGrid1->設定目前列(r);
                QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
            }
            w.scmd確定->click();
        };
        g().g主檔代號 = "V1";
        QLineEdit 旗標;
        frm廠商產品資料 d(&旗標);
        d.show();
        auto* t = d.fml明細;
        t->setFocus();
        t->設定作用中儲存格(1, 3);
        d.輔助();  // F9 outside the product column does nothing
        QCOMPARE(d.列數(), 0);
        t->設定作用中儲存格(1, 1);
        模態時<frm產品輔助視窗>(選兩項);
        QTest::keyClick(t, Qt::Key_F9);
        QCOMPARE(d.列數(), 2);
        QCOMPARE(t->文字(1, 1), QString("P1"));
        QCOMPARE(t->數值(1, 3), 2.5);  // no purchase: the product's cost
        QCOMPARE(t->數值(2, 3), 4.0);  // the vendor's purchase price
        QVERIFY(d.儲存資料());
        // Chosen again: listed twice, the save refuses and keeps the window.
        t->設定作用中儲存格(3, 1);
        模態時<frm產品輔助視窗>(選兩項);
        QTest::mouseClick(d.scmd輔助, Qt::LeftButton);
        QCOMPARE(d.列數(), 4);
        記錄->清除();
        QVERIFY(!d.儲存資料());
        QCOMPARE(訊息(), QStringList{"產品代號重複!"});
        QCOMPARE(記錄->最後標題(), QString("儲存錯誤"));
        QCOMPARE(筆數("廠商產品資料"), 2);
    }

    void historyWindow() {
        庫->加入廠商("V1", "甲");
        庫->加入產品("P1", "螺絲");
        庫->加入進貨("S1", "V1", "1130101", "P1", "10", "1", "螺絲");
        庫->加入進貨("S2", "V1", "1130301", "P1", "12", "1", "螺絲");
        g().g客戶廠商代號 = "V1";
        g().g客戶廠商名稱 = "甲";
        for (const char* 模式 : {"全部", "末筆"}) {
            g().g視窗模式 = 模式;
            frm廠商歷史交易 d;
            d.show();
            QTRY_COMPARE(d.lbl廠商->text(), QString("V1  甲"));
            const bool 近期 = QString(模式) == "末筆";
            QCOMPARE(d.windowTitle(),
                     近期 ? QString("廠商歷史交易-近期交易") : QString("廠商歷史交易-歷史交易"));
            QCOMPARE(d.MSHFlexGrid1->列數(), 近期 ? 1 : 2);
            QCOMPARE(d.MSHFlexGrid1->欄名(0), 近期 ? QString("進貨單號") : QString("採購單號"));
            QCOMPARE(d.MSHFlexGrid1->文字(1, 0), QString("S2"));
            QCOMPARE(d.MSHFlexGrid1->欄寬(5), 0);
            QCOMPARE(d.StatusBar1->currentMessage(),
                     近期 ? QString("查同產品採購尾筆資料") : QString("查採購歷史資料!"));
            d.MSHFlexGrid1->setFocus();
            QTest::keyClick(d.MSHFlexGrid1, Qt::Key_Return);
            QVERIFY(!d.isVisible());
        }
    }

    void printPageHandsCriteriaAndPrints() {
        庫->加入廠商("A1", "甲");
        庫->加入廠商("B1", "乙", "", "", "1130101");
        庫->執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('好公司')");
        QStringList 輸出;
        QString 版面名;
        報表輸出::設定預覽處理([&](報表版面& 版面) {
            輸出 << "預覽";
            版面名 = 版面.objectName();
        });
        報表輸出::設定列印處理([&](報表版面& 版面, bool 對話框) {
            輸出 << (對話框 ? "列印對話框" : "直接列印");
            版面名 = 版面.objectName();
            return true;
        });
        開啟();
        按(f->txt廠商簡稱, Qt::Key_F4);
        QCOMPARE(面板(), QString("pic列印"));
        auto* p = f->pic列印;
        QVERIFY(f->pic廠商->isVisibleTo(p));
        p->txt列印範圍[0]->setText("ZZ");
        記錄->清除();
        QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
        QCOMPARE(訊息(), QStringList{"查無任何資料!"});
        QVERIFY(輸出.isEmpty());
        p->txt列印範圍[0]->clear();
        f->sopt廠商[1]->click();
        QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
        QCOMPARE(輸出, QStringList{"預覽"});
        QCOMPARE(版面名, QString("rpt廠商名冊資料表_簡表4"));
        QCOMPARE(g().g單據種類, QString("廠商簡稱"));
        QCOMPARE(g().g列印選項, qint16(1));
        QCOMPARE(g().g公司名稱, QString("好公司"));
        f->sopt選擇報表[3]->click();
        QVERIFY(!f->pic廠商->isVisibleTo(p));
        p->txt列印範圍[1]->setText("北");
        f->chk停用不印->setChecked(false);
        記錄->清除();
        QTest::mouseClick(p->ssc列印, Qt::LeftButton);
        QCOMPARE(訊息(), QStringList{"查無任何資料!"});  // no address holds it
        QCOMPARE(g().g列印參數6, QString("北"));
        QCOMPARE(g().g列印選項, qint16(0));
        p->txt列印範圍[1]->clear();
        QTest::mouseClick(p->ssc列印, Qt::LeftButton);
        QCOMPARE(輸出.last(), QString("列印對話框"));
        QCOMPARE(版面名, QString("rpt廠商名冊資料表"));
        記錄->清除();
        QTest::mouseClick(p->ssc轉Excel檔, Qt::LeftButton);
        QCOMPARE(訊息(), QStringList{"「廠商轉Excel」功能尚未提供!"});
        QVERIFY(p->ssc轉Excel檔->isVisible() && p->ssc回前畫面_列印->isVisible());
        QTest::mouseClick(p->ssc回前畫面_列印, Qt::LeftButton);
        QCOMPARE(f->目前模式(), QString("修改"));
    }

    void rosterPages() {
        庫->加入廠商("A1", "甲");
        庫->加入廠商("A2", "乙", "", "", "1130101");
        庫->加入廠商("A3", "丙");
        庫->執行(
            "UPDATE 廠商資料 SET 郵遞區號 = '100', 通訊地址 = '台北市', 建檔日期 = '0930105', "
            "EMAIL = 'abcdefghijklmnopqrstuvw' WHERE 廠商代號 = 'A1'");
        庫->執行("UPDATE 廠商資料 SET 郵遞區號 = ' ', 通訊地址 = '新竹市' WHERE 廠商代號 = 'A3'");
        g().g公司名稱 = "好公司";
        g().g列印參數5 = "";
        g().g列印參數6 = "";
        g().g列印選項 = 1;
        for (int 次 = 0; 次 < 2; ++次) {  // a second run counts afresh
            auto v = 廠商名冊::建立("簡易報表1", "廠商全銜");
            v->載入();
            QCOMPARE(v->objectName(), QString("rpt廠商名冊資料表_簡表1"));
            QCOMPARE(版面文字(*v, "txt廠商代號"), (QStringList{"A1", "A3"}));
            QCOMPARE(版面文字(*v, "txt通訊地址"), (QStringList{"100 台北市", "新竹市"}));
            QCOMPARE(版面文字(*v, "txt合計"), QStringList{"2"});
            QCOMPARE(版面文字(*v, "txt頁次"), QStringList{"1"});
            QCOMPARE(版面文字(*v, "txt公司名稱"), QStringList{"好公司 廠商名冊資料表"});
        }
        auto 卡 = 廠商名冊::建立("詳細報表", "");
        卡->載入();
        QCOMPARE(版面文字(*卡, "txt公司名稱").value(0), QString("好公司"));
        const QStringList 日期 = 版面文字(*卡, "txt建檔日期");
        QCOMPARE(日期.value(0), QString("93 年 1 月 5 日"));
        QCOMPARE(日期.value(1), QString());  // an empty date prints empty
        auto 簡3 = 廠商名冊::建立("簡易報表3", "廠商簡稱");
        簡3->載入();
        QCOMPARE(版面文字(*簡3, "txtEMAIL").value(0), QString("abcdefghijk lmnopqrstuv w"));
        g().g列印選項 = 0;
        auto 簡2 = 廠商名冊::建立("簡易報表2", "全部");
        簡2->載入();
        QCOMPARE(版面文字(*簡2, "txt合計"), QStringList{"3"});
        QCOMPARE(廠商名冊::卡片日期("1130507"), QString("113 年 5 月 7 日"));
    }
};

QTEST_MAIN(VendorFormTest)
#include "frm廠商管理系統測試.moc"
