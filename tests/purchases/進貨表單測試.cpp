// The purchase slip form through its real widgets on a database made for
// each test: a new slip's defaults, the vendor fill with its memo, a line
// typed into the grid with the price proposal, the price warning and the
// totals, the save and its messages, the checks, the staff code left by Tab,
// a paid slip's display and locks, delete, the moves and their edges; the
// grid's columns, unit drop-down, pick-lists and line buttons.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "picklists/forms/frm產品輔助視窗.h"
#include "picklists/forms/挑選清單成員.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/視窗範圍.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/system/系統.h"
#include "purchases/frm進貨作業系統1.h"
#include "support/列內容.h"
#include "support/單據表單夾具.h"
#include "support/暫存資料庫.h"
#include "support/模態時.h"
#include "support/模態看守.h"
#include "support/欄位位置檢查.h"

namespace {

// The shown controls inside 範圍 that lie over one another: buttons, boxes,
// drop-downs, grids and labels with a text, neither holding the other, whose
// rectangles meet. Each pair found is one line of the answer.
QStringList 重疊控制項(QWidget* 範圍) {
    QVector<QWidget*> 控制;
    const auto 是控制 = [](QWidget* w) {
        if (auto* l = qobject_cast<QLabel*>(w)) return !l->text().trimmed().isEmpty();
        return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
               qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractScrollArea*>(w);
    };
    for (QWidget* w : 範圍->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0 || !是控制(w)) continue;
        bool 內含 = false;  // a part of another control (a drop-down's box)
        for (QWidget* p = w->parentWidget(); p && p != 範圍; p = p->parentWidget())
            內含 = 內含 || 是控制(p);
        if (!內含) 控制 << w;
    }
    QStringList 問題;
    const auto 區 = [範圍](QWidget* w) { return QRect(w->mapTo(範圍, QPoint(0, 0)), w->size()); };
    for (int i = 0; i < 控制.size(); ++i)
        for (int k = i + 1; k < 控制.size(); ++k)
            if (區(控制[i]).intersects(區(控制[k])))
                問題 << QStringLiteral("%1 and %2 overlap").arg(控制[i]->objectName(), 控制[k]->objectName());
    return 問題;
}

}  // namespace

class PurchaseFormTest : public QObject, public SlipFormFixture {
    Q_OBJECT

    frm進貨作業系統1* 開啟() { return SlipFormFixture::開啟<frm進貨作業系統1>(); }
    // A click on a cell as the user makes it.
    static void 點格(試算表格* t, int 列, int 欄) {
        const QRect r = t->visualRect(t->model()->index(列 - 1, 欄 - 1));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
    }
    static void 輸入廠商(frm進貨作業系統1* f, const QString& 代號) {
        f->txt廠商代號->setFocus();
        f->txt廠商代號->clear();
        f->txt廠商代號->insert(代號);  // typed (a Chinese short name cannot go through keyClicks)
        f->txt廠商代號->setModified(true);
        f->txt發票號碼->setFocus();
        QCoreApplication::processEvents();
    }
    void 一行(frm進貨作業系統1* f, int 列, const QString& 產品, const QString& 數量) {
        輸入格(f->fml明細, 列, 2, 產品);
        QTRY_VERIFY(!f->fml明細->文字(列, 3).isEmpty());
        輸入格(f->fml明細, 列, 4, 數量);
        QTRY_VERIFY(f->fml明細->數值(列, 7) ==
                    std::round(f->fml明細->數值(列, 4) * f->fml明細->數值(列, 6)));
    }

  private slots:
    void init() {
        開始();
        執行(
            "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 電話1, 發票稅率, 稅率別, 結帳日, 特別注意) "
            "VALUES "
            "('V1', '甲廠', '02-1', '5', '外稅', '25', ' 先付款')");
        執行(
            "INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量, 成本價格, 單位, 產品說明) VALUES "
            "('P1', '螺絲', '10', '20', '個', '不鏽鋼'), ('P2', '螺帽', '', '0', '個', '')");
        執行("INSERT INTO 廠商產品資料 (廠商代號, 產品代號, 成本價) VALUES ('V1', 'P1', '30')");
        執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '李採購')");
    }
    void cleanup() {
        QVERIFY(結束());
    }

    void registeredForTheMenu() {
        for (const char* n : {"frm進貨作業系統", "frm進貨作業系統1"})
            QVERIFY2(主選單::已註冊功能表單(QString::fromUtf8(n)), n);
    }

    // The header's captions of the vendor, the totals and the cost.
    void headerCaptions() {
        auto* f = 開啟();
        for (const auto& [欄, 標題] : {std::pair{"txt廠商代號", "廠商名稱:"}, std::pair{"txt合計", "合計:"},
                                       std::pair{"txt稅額", "稅額:"}, std::pair{"txt總計", "總計:"}}) {
            auto* l = f->findChild<QLabel*>(QString("lbl") + 欄);
            QVERIFY2(l, 欄);
            QCOMPARE(l->text(), QString(標題));
        }
        QStringList 成本;
        for (QLabel* l : f->pic成本->findChildren<QLabel*>()) 成本 << l->text();
        QVERIFY2(成本.contains("成本:"), qPrintable(成本.join('|')));
    }

    void gridKeepsItsLinesOnALowScreen() {
        // At 800 x 600 the window is no taller than the screen; the tall memo
        // box must not squeeze the line grid down to a row or two.
        auto* f = 開啟();
        f->resize(792, 540);
        QCoreApplication::processEvents();
        auto* g = f->fml明細;
        const int 可見列 = (g->viewport()->height()) / g->列高();
        QVERIFY2(可見列 >= 5, qPrintable(QString::number(可見列)));
    }

    // Line numbers from 10 on ("10.0") show whole in the 序 column.
    void lineNumbersShowWhole() {
        auto* f = 開啟();
        auto* g = f->fml明細;
        for (int 列 = 1; 列 <= 12; ++列) g->設定文字(列, 1, QString::number(列) + ".0");
        QCoreApplication::processEvents();
        QCOMPARE(g->文字(12, 1), QString("12.0"));
        const QStringList 問題 = 表格文字問題(g);
        QVERIFY2(問題.isEmpty(), qPrintable(問題.join('\n')));
    }

    void opensOnANewSlip() {
        auto* f = 開啟();
        QCOMPARE(f->windowTitle(), QString("採購作業系統"));
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->cbo稅率別->currentText(), QString("外稅"));
        QCOMPARE(f->txt異動日期->text(), QString("1140305"));
        QVERIFY(f->按鈕("save")->isEnabled());
        for (const char* k : {"reload", "del", "first", "previous", "next", "last"})
            QVERIFY2(!f->按鈕(QString::fromUtf8(k))->isEnabled(), k);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->txt廠商代號));
        QVERIFY(f->fml明細->欄隱藏(8) && f->fml明細->欄隱藏(9) && f->fml明細->欄隱藏(11));
        QCOMPARE(f->fml明細->欄數(), 12);
    }

    // Entering the vendor box reads the memo again; a failed read says so
    // under its own title and leaves the memo empty.
    // A vendor with products of its own limits the product pick-list while
    // the form is open; closed, the form takes the limit with it.
    void vendorProductsLimitGoesWithTheForm() {
        auto* f = 開啟();
        f->txt廠商產品->setText("V");
        QCOMPARE(交接區().g產品視窗範圍, QString("-8"));
        QPointer<QWidget> 表單(f);
        記錄->預定回答(訊息回答::是);
        f->close();
        QTRY_VERIFY(表單.isNull());
        QCOMPARE(交接區().g產品視窗範圍, QString());
    }

    void enteringTheVendorBoxReadsTheMemoAgain() {
        auto* f = 開啟();
        輸入廠商(f, "V1");
        執行("UPDATE 廠商資料 SET 特別注意 = '改過' WHERE 廠商代號 = 'V1'");
        f->txt聯絡電話->setFocus();
        f->txt廠商代號->setFocus();
        QTRY_COMPARE(f->txt特別注意->toPlainText(), QString("改過"));
        f->txt聯絡電話->setFocus();
        執行("ALTER TABLE 廠商資料 RENAME TO 廠商資料_暫離");
        記錄->清除();
        f->txt廠商代號->setFocus();
        QTRY_COMPARE(記錄->最後標題(), QString("取得特別注意錯誤"));
        QVERIFY(f->txt特別注意->toPlainText().isEmpty());
        執行("ALTER TABLE 廠商資料_暫離 RENAME TO 廠商資料");
    }

    void vendorLineProposalWarningAndTotals() {
        auto* f = 開啟();
        輸入廠商(f, "甲廠");  // by short name
        QCOMPARE(f->txt廠商代號->text(), QString("V1"));
        QCOMPARE(f->lbl廠商簡稱->text(), QString("甲廠"));
        QCOMPARE(f->txt聯絡電話->text(), QString("02-1"));
        QVERIFY(f->picMEMO->isVisible());
        QCOMPARE(f->txt特別注意->toPlainText(), QString(" 先付款"));
        一行(f, 1, "P1", "2");
        QCOMPARE(f->fml明細->數值(1, 6), 30.0);  // the vendor's own cost price
        QCOMPARE(f->fml明細->數值(1, 8), 20.0);  // the product's cost
        QCOMPARE(f->fml明細->文字(1, 1), QString("1.0"));
        QCOMPARE(f->txt合計->text(), QString("60"));
        QCOMPARE(f->txt稅額->text(), QString("3"));
        QCOMPARE(f->txt總計->text(), QString("63"));
        QCOMPARE(f->txt成本->text(), QString("40"));
        輸入格(f->fml明細, 1, 6, "25");
        QTRY_COMPARE(記錄->最後內容(), QString("單價 > 成本價：20"));
        QCOMPARE(記錄->最後標題(), QString("警告"));
        QTRY_COMPARE(f->txt合計->text(), QString("50"));
        QCOMPARE(f->fml明細->數值(1, 6), 25.0);  // the price stays
        f->cbo稅率別->setCurrentText("內稅");
        QCOMPARE(f->txt合計->text(), QString("48"));
        QCOMPARE(f->txt稅額->text(), QString("2"));
        QCOMPARE(f->txt總計->text(), QString("50"));
        // A typed 合計 gives tax and total (none under 零稅).
        f->cbo稅率別->setCurrentText("零稅");
        f->txt合計->setFocus();
        f->txt合計->selectAll();
        QTest::keyClicks(f->txt合計, "200");
        QCOMPARE(f->txt稅額->text(), QString("0"));
        QCOMPARE(f->txt總計->text(), QString("200"));
        // A typed fraction: the total a whole number under either rule.
        f->cbo稅率別->setCurrentText("外稅");
        f->txt合計->selectAll();
        QTest::keyClicks(f->txt合計, "100.5");
        QCOMPARE(f->txt稅額->text(), QString("5"));
        QCOMPARE(f->txt總計->text(), QString("106"));
        f->txt稅額->setFocus();
        f->txt稅額->selectAll();
        QTest::keyClicks(f->txt稅額, "4.4");
        QCOMPARE(f->txt總計->text(), QString("105"));
    }

    void saveANewSlipThroughTheWidgets() {
        auto* f = 開啟();
        輸入廠商(f, "V1");
        一行(f, 1, "P1", "2");
        f->txt帳款確認->setText("1140306");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(記錄->最後標題(), QString("資料更新"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt進貨單號->text(), QString("114030001"));
        QCOMPARE(f->txt傳票單號->text(), QString("11403060001"));
        QCOMPARE(單值("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = 'P1'"), QString("12"));
        QCOMPARE(單值("SELECT 總計 || '/' || 請款年月 FROM 進貨資料"), QString("63/11403"));
        QCOMPARE(單值("SELECT 成本價格 FROM 產品資料 WHERE 產品代號 = 'P1'"), QString("30"));
        QCOMPARE(f->lbl庫存數->text(), QString("12"));
        // Saved again: the question, then "資料更新完畢!"; stock stays.
        記錄->清除();
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->紀錄().at(0).內容, QString("確定更新此筆資料?"));
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(單值("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = 'P1'"), QString("12"));
        QCOMPARE(單值("SELECT max(序) FROM 記錄_進貨"), QString("2"));
    }

    // A slip on V09A (an older file's "V09 " given a code of its own beside
    // V09) is shown as V09A's and saved again unchanged: the slip, its lines,
    // its voucher, the stock and the vendor's prices as they were.
    void aRenamedVendorsSlipIsShownAndSavedAgainAsItsOwn() {
        執行(
            "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 發票稅率, 稅率別, 結帳日) VALUES "
            "('V09', '新V09', '5', '外稅', '25'), ('V09A', '舊檔廠商', '5', '外稅', '25')");
        auto* f = 開啟();
        輸入廠商(f, "V09A");
        QCOMPARE(f->lbl廠商簡稱->text(), QString("舊檔廠商"));
        一行(f, 1, "P1", "2");
        f->txt帳款確認->setText("1140306");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        const QString 號 = f->txt進貨單號->text();
        資料庫連線 cn(db->連線字串());
        const auto 列們 = [&] {
            return 列內容(cn, "進貨資料") + 列內容(cn, "進貨明細") + 列內容(cn, "轉帳傳票作業") +
                   列內容(cn, "轉帳傳票作業明細") + 列內容(cn, "廠商產品資料") +
                   列內容(cn, "產品資料");
        };
        const QString 前 = 列們();
        QCOMPARE(單值("SELECT 廠商代號 FROM 進貨資料"), QString("V09A"));
        auto* 再 = 開啟();
        QVERIFY(再->依進貨單號顯示資料(號));
        QCOMPARE(再->txt廠商代號->text(), QString("V09A"));
        QCOMPARE(再->lbl廠商簡稱->text(), QString("舊檔廠商"));
        記錄->清除();
        QTest::keyClick(再, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(列們(), 前);
        QCOMPARE(單值("SELECT count(*) FROM 進貨資料 WHERE 廠商代號 = 'V09'"), QString("0"));
    }

    // With fixed totals (設定4) the totals are not typed: a line's amount
    // always follows its quantity and price, and the slip is saved so.
    void fixedTotalsFollowTheLines() {
        g().g設定4 = "1";
        auto* f = 開啟();
        QVERIFY(f->txt合計->isReadOnly());
        輸入廠商(f, "V1");
        一行(f, 1, "P1", "2");
        輸入格(f->fml明細, 1, 7, "70");
        QTRY_COMPARE(f->fml明細->文字(1, 7), QString("60"));
        QCOMPARE(f->txt合計->text(), QString("60"));
        QCOMPARE(f->txt總計->text(), QString("63"));
        f->txt帳款確認->setText("1140306");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT 小計 || '/' || 總計 FROM 進貨明細, 進貨資料"), QString("60/63"));
    }

    void aFailedVendorLookUpStopsTheSave() {
        // The billing month of a received slip comes from the vendor's
        // closing day; when that look-up fails the save stops with the
        // database's message and writes nothing (no slip, no stock, no voucher).
        auto* f = 開啟();
        輸入廠商(f, "V1");
        一行(f, 1, "P1", "2");
        f->txt帳款確認->setText("1140306");
        // The vendor table keeps only its code and short name.
        執行("ALTER TABLE 廠商資料 RENAME TO 舊廠商資料");
        執行("CREATE TABLE 廠商資料 AS SELECT 廠商代號, 廠商簡稱 FROM 舊廠商資料");
        記錄->清除();
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後標題(), QString("儲存錯誤"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::錯誤);
        QVERIFY(!記錄->最後內容().isEmpty());
        QCOMPARE(單值("SELECT count(*) FROM 進貨資料"), QString("0"));
        QCOMPARE(單值("SELECT count(*) FROM 進貨明細"), QString("0"));
        QCOMPARE(單值("SELECT count(*) FROM 轉帳傳票作業"), QString("0"));
        QCOMPARE(單值("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = 'P1'"), QString("10"));
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->fml明細->數值(1, 4), 2.0);  // what was typed stays
    }

    void checksAndTheStaffCodeLeftByTab() {
        auto* f = 開啟();
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("「廠商」、「採購日期」欄位不可為空白!"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->txt廠商代號));
        輸入廠商(f, "V1");
        f->txt帳款確認->setText("1141301");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("「入帳確認」日期輸入錯誤!"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->txt帳款確認));
        f->txt帳款確認->clear();
        f->txt採購人員代號->setText("S9");  // unknown, never looked up
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("查無此採購人員代號!"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->txt採購人員代號));
        f->txt採購人員代號->setText("S1");  // valid, never looked up
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT 採購人員代號 || 採購人員 FROM 進貨資料"), QString("S1李採購"));
        QCOMPARE(單值("SELECT count(*) FROM 轉帳傳票作業"), QString("0"));
    }

    // The staff pick buttons list every member (whatever the box holds),
    // fill the code and the name of the one chosen and leave the focus in
    // that box; a cancelled list changes nothing.
    void staffPickButtons_data() {
        QTest::addColumn<QString>("按鈕");
        QTest::addColumn<QString>("代號框");
        QTest::addColumn<QString>("名稱");
        QTest::newRow("申購人員") << "scmd申購人員" << "txt申購人員代號" << "lbl申購人員";
        QTest::newRow("採購人員") << "scmd採購人員" << "txt採購人員代號" << "lbl採購人員";
    }
    void staffPickButtons() {
        QFETCH(QString, 按鈕);
        QFETCH(QString, 代號框);
        QFETCH(QString, 名稱);
        執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S2', '王申購')");
        auto* f = 開啟();
        auto* 鈕 = f->findChild<QToolButton*>(按鈕);
        auto* 框 = f->findChild<QLineEdit*>(代號框);
        auto* 標 = f->findChild<QLabel*>(名稱);
        QVERIFY(鈕 && 框 && 標);
        QCOMPARE(鈕->toolTip(), QString("員工視窗"));
        QVERIFY(鈕->isEnabled());
        框->setText("S1");
        int 列數 = 0;
        模態時<frm業務輔助視窗>([&](frm業務輔助視窗& w) {
            列數 = w.MSHFlexGrid1->列數();
            for (int r = 1; r <= 列數; ++r)
                if (w.MSHFlexGrid1->文字(r, 0) == "S2") w.MSHFlexGrid1->設定目前列(r);
            QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
        });
        f->txt發票號碼->setFocus();
        鈕->click();
        QCOMPARE(列數, 2);
        QCOMPARE(框->text(), QString("S2"));
        QCOMPARE(標->text(), QString("王申購"));
        QCOMPARE(f->focusWidget(), static_cast<QWidget*>(框));
        模態時<frm業務輔助視窗>(
            [](frm業務輔助視窗& w) { QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Escape); });
        鈕->click();
        QCOMPARE(框->text(), QString("S2"));
        QCOMPARE(標->text(), QString("王申購"));
        // The name stands beside its own box.
        QVERIFY(標->isVisible());
        const QRect 框區(框->mapTo(f, QPoint()), 框->size());
        const QRect 標區(標->mapTo(f, QPoint()), 標->size());
        QVERIFY(qAbs(框區.center().y() - 標區.center().y()) < 框區.height());
        QVERIFY(標區.left() > 框區.right());
        QVERIFY(標區.left() - 框區.right() < 框區.width() * 3);
    }

    void aPaidSlipIsLockedAndCannotBeDeleted() {
        執行(
            "INSERT INTO 進貨資料 (進貨單號, 異動日期, 廠商代號, 稅率別, 合計, 稅額, 總計, "
            "已付金額) VALUES "
            "('114020001', '1140201', 'V1', '外稅', '1000', '50', '1050', '1234567')");
        auto* f = 開啟();
        f->執行按鈕("edit");
        QCOMPARE(f->txt進貨單號->text(), QString("114020001"));
        QVERIFY(f->pic付款紀錄->isVisible());
        QCOMPARE(f->lbl已付金額->text(), QString("已付金額: 1,234,567"));
        QVERIFY(!f->txt廠商代號->isEnabled());
        QVERIFY(!f->txt帳款確認->isEnabled());
        QVERIFY(!f->cbo稅率別->isEnabled());
        QCOMPARE(f->txt總計->text(), QString("1050"));
        QTest::keyClick(f, Qt::Key_F3);
        QCOMPARE(記錄->最後內容(), QString("此筆資料已有相關付款資料, 故無法「刪除」!"));
        QCOMPARE(單值("SELECT count(*) FROM 進貨資料"), QString("1"));
    }

    // The paid amount of a paid slip stands in a place of its own, in the
    // wide and the narrow arrangement: it covers neither the purchaser's
    // pick button nor any other box, shows its text whole, and neither the
    // window nor the header grows for it.
    void aPaidSlipsPanelCoversNothing_data() {
        QTest::addColumn<bool>("寬版");
        QTest::newRow("wide") << true;
        QTest::newRow("narrow") << false;
    }
    void aPaidSlipsPanelCoversNothing() {
        QFETCH(bool, 寬版);
        // No memo: its panel would widen the header by itself.
        執行("UPDATE 廠商資料 SET 特別注意 = ''");
        執行(
            "INSERT INTO 進貨資料 (進貨單號, 異動日期, 廠商代號, 採購人員代號, 採購人員, 申購人員代號, "
            "申購人員, 稅率別, 已付金額) VALUES ('114020001', '1140201', 'V1', 'S1', '李採購', 'S1', "
            "'李採購', '外稅', '1234567')");
        // The wide arrangement on the large screen it serves.
        if (寬版) 設定可用螢幕範圍([] { return QRect(0, 0, 1280, 1024); });
        frm進貨作業系統1* f = 寬版 ? 開啟() : SlipFormFixture::開啟<frm進貨作業系統>();
        設定可用螢幕範圍({});
        QCoreApplication::processEvents();
        auto* 表頭 = f->findChild<QWidget*>("pic表頭");
        const QSize 原大小 = f->size();
        const int 原表頭寬 = 表頭->minimumSizeHint().width();
        QVERIFY(重疊控制項(表頭).isEmpty());
        f->執行按鈕("edit");
        QCoreApplication::processEvents();
        QVERIFY(f->pic付款紀錄->isVisible());
        QVERIFY(f->findChild<QToolButton*>("scmd採購人員")->isVisible());
        QCOMPARE(f->lbl採購人員->text(), QString("李採購"));
        const QStringList 問題 = 重疊控制項(表頭);
        QVERIFY2(問題.isEmpty(), qPrintable(問題.join('\n')));
        QVERIFY(f->lbl已付金額->width() >=
                f->lbl已付金額->fontMetrics().horizontalAdvance(f->lbl已付金額->text()));
        QCOMPARE(f->size(), 原大小);
        QCOMPARE(表頭->minimumSizeHint().width(), 原表頭寬);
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
        auto* f = 開啟排列<frm進貨作業系統1, frm進貨作業系統1, frm進貨作業系統>(wide);
        輸入廠商(f, "V1");
        auto* t = f->fml明細;
        一行(f, 1, "P1", "2");
        if (stored) 儲存後修改(f, t);
        單位清單Esc只關清單(f, t, f->m單位選單, "確定離開採購作業系統嗎？");
    }

    // The unit cell is the unit list over the cell, as in the sales and
    // quotation grids: Return moves on from it as from the other cells.
    void returnMovesOnFromTheUnit_data() { 單位操作表(); }
    void returnMovesOnFromTheUnit() {
        加入單位片語();
        auto* f = 開啟();
        輸入廠商(f, "V1");
        QCOMPARE(f->m單位選單, 0);  // the list is made once a unit cell is reached
        單位Enter往前(f, f->fml明細, 2, 4, f->m單位選單);
    }

    void deleteMovesToTheNewestAndEdgesAreSaid() {
        執行(
            "INSERT INTO 進貨資料 (進貨單號, 異動日期, 廠商代號, 稅率別, 已付金額) VALUES "
            "('114020001', '1140201', 'V1', '外稅', '0'), ('114010005', '1140115', 'V1', '外稅', "
            "'0')");
        g().g管理者.clear();
        g().g進貨作業細部 = "000000010";
        auto* f = 開啟();
        f->執行按鈕("edit");
        QCOMPARE(f->txt進貨單號->text(), QString("114020001"));
        f->執行按鈕("next");
        QCOMPARE(記錄->最後內容(), QString("目前的資料錄位置在最後一筆!"));
        f->執行按鈕("previous");
        QCOMPARE(f->txt進貨單號->text(), QString("114010005"));
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("您的權限不可以刪除！"));
        g().g進貨作業細部 = "0000000";
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("資料刪除完畢!"));
        QCOMPARE(f->txt進貨單號->text(), QString("114020001"));
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
    }

    void productDescriptionIntoTheRemark() {
        auto* f = 開啟();
        輸入廠商(f, "V1");
        一行(f, 1, "P1", "1");
        點格(f->fml明細, 1, 12);
        QCOMPARE(f->txt備註->toPlainText(), QString("不鏽鋼"));
        一行(f, 2, "P2", "1");
        點格(f->fml明細, 2, 12);
        QCOMPARE(記錄->最後內容(), QString("此產品沒有說明資料!"));
    }

    // The description is put in trimmed; a product no longer stored changes
    // nothing and says nothing; a failed read is said under its title and
    // the form goes on.
    void productDescriptionTrimmedMissingOrUnreadable() {
        auto* f = 開啟();
        輸入廠商(f, "V1");
        一行(f, 1, "P1", "1");
        執行("UPDATE 產品資料 SET 產品說明 = '  不鏽鋼 304  ' WHERE 產品代號 = 'P1'");
        點格(f->fml明細, 1, 12);
        QCOMPARE(f->txt備註->toPlainText(), QString("不鏽鋼 304"));
        f->txt備註->setPlainText("原備註");
        執行("DELETE FROM 產品資料 WHERE 產品代號 = 'P1'");
        記錄->清除();
        點格(f->fml明細, 1, 12);
        QVERIFY(記錄->紀錄().isEmpty());
        QCOMPARE(f->txt備註->toPlainText(), QString("原備註"));
        執行("ALTER TABLE 產品資料 RENAME TO 舊產品資料");
        點格(f->fml明細, 1, 12);
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後標題(), QString("依產品代號取得產品說明錯誤"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::錯誤);
        QCOMPARE(f->txt備註->toPlainText(), QString("原備註"));
        QVERIFY(f->isVisible());
    }

    // A product read that fails while a line is typed is said under its
    // title and the form goes on: a typed code is not kept (no pick-list,
    // no new line); a typed price still gives the amount, without the cost
    // warning.
    void aFailedProductReadInTheGridIsSaid() {
        auto* f = 開啟();
        輸入廠商(f, "V1");
        一行(f, 1, "P1", "2");
        執行("ALTER TABLE 產品資料 RENAME TO 舊產品資料");
        模態看守 看守;
        記錄->清除();
        輸入格(f->fml明細, 2, 2, "P2");
        QTRY_COMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後標題(), QString("依產品代號取得產品資料錯誤"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::錯誤);
        QCoreApplication::processEvents();
        QCOMPARE(看守.開啟的, QString());
        QCOMPARE(f->fml明細->文字(2, 2), QString());
        QCOMPARE(f->m明細筆數, 1);
        記錄->清除();
        輸入格(f->fml明細, 1, 6, "25");
        QTRY_COMPARE(f->fml明細->數值(1, 7), 50.0);
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後標題(), QString("依產品代號取得產品資料錯誤"));
        QTRY_COMPARE(f->txt合計->text(), QString("50"));
        QVERIFY(f->isVisible());
    }

    void gridRulesAndPhrases() {
        執行(
            "INSERT INTO 片語資料 (代號, 類別, 內容, 備註) VALUES ('A-單位002', 'A-單位', ' 箱 ', "
            "''), "
            "('A-單位001', 'A-單位', '個', ''), ('B-付款001', 'B-付款', '月結', '')");
        auto* f = 開啟();
        // The phrases read once at the first activation, in code order.
        QCOMPARE(f->m片語陣列.size(), 3);
        QCOMPARE(f->片語內容("A-單位"), (QStringList{"個", "箱"}));
        輸入廠商(f, "V1");
        模態看守 看守;  // notes and closes the pick-lists
        QString& 開啟的 = 看守.開啟的;
        auto* t = f->fml明細;
        // An unknown code opens the product pick-list.
        輸入格(t, 1, 2, "X1");
        QTRY_COMPARE(開啟的, QString("frm產品輔助視窗"));
        // A code cut to 15 bytes is said so and not looked up.
        開啟的.clear();
        t->setFocus();
        t->設定作用中儲存格(1, 2);
        QVERIFY(t->開始編輯());
        t->編輯框()->setText("ABCDEFGHIJKLMNOP");
        QTest::keyClick(t->編輯框(), Qt::Key_Return);
        QCOMPARE(記錄->最後內容(), QString("最多只可輸入15個字!"));
        QCOMPARE(記錄->最後標題(), QString("訊息"));
        QCOMPARE(t->文字(1, 2), QString("ABCDEFGHIJKLMNO"));
        QCoreApplication::processEvents();  // the form's own edit end runs queued
        QVERIFY2(開啟的.isEmpty(), qPrintable(開啟的));
        QVERIFY(t->文字(1, 3).isEmpty());
        // Typing below an empty row is refused.
        t->設定作用中儲存格(3, 2);
        QTest::keyClicks(t, "P");
        QCOMPARE(記錄->最後內容(), QString("前一列資料尚未輸入!"));
        QCOMPARE(記錄->最後標題(), QString("警告"));
        QVERIFY(t->文字(3, 2).isEmpty());
    }

    void columnLimitsAndRounding_data() {
        QTest::addColumn<int>("欄");
        QTest::addColumn<QString>("輸入");
        QTest::addColumn<QString>("結果");
        QTest::addColumn<QString>("訊息");
        const QString 長(26, QChar(0x7532));  // 52 bytes
        QTest::newRow("序 to one decimal") << 1 << "2.55"
                                           << "2.6"
                                           << "";
        // A cut entry is kept as cut and shown in the column's format.
        QTest::newRow("序 over 10 bytes") << 1 << "12345678901"
                                          << "1234567890.0"
                                          << "最多只可輸入10個字!";
        QTest::newRow("數量 to two decimals") << 4 << "2.345"
                                              << "2.35"
                                              << "";
        QTest::newRow("數量 over 10 bytes") << 4 << "12345678901"
                                            << "1234567890.00"
                                            << "最多只可輸入10個字!";
        // Not a number: refused, never 0.00; the cell keeps what it held.
        QTest::newRow("數量 not a number") << 4 << "abc"
                                           << ""
                                           << "「數量」欄位必須輸入數字!";
        QTest::newRow("數量 full-width") << 4 << "１２．５"
                                         << "12.50"
                                         << "";
        QTest::newRow("單位 over 4 bytes") << 5 << "公斤重"
                                           << "公斤"
                                           << "最多只可輸入4個字!";
        QTest::newRow("單價 to four decimals") << 6 << "12.34567"
                                               << "12.3457"
                                               << "";
        QTest::newRow("單價 over 10 bytes") << 6 << "123456789012"
                                            << "1234567890.0000"
                                            << "最多只可輸入10個字!";
        QTest::newRow("小計 whole") << 7 << "1234.5"
                                    << "1235"
                                    << "";
        QTest::newRow("產品名稱 over 50 bytes") << 3 << 長 << 長.left(25) << "最多只可輸入50個字!";
        QTest::newRow("備註 over 50 bytes") << 10 << 長 << 長.left(25) << "最多只可輸入50個字!";
    }
    void columnLimitsAndRounding() {
        QFETCH(int, 欄);
        QFETCH(QString, 輸入);
        QFETCH(QString, 結果);
        QFETCH(QString, 訊息);
        auto* f = 開啟();
        記錄->清除();
        輸入格(f->fml明細, 1, 欄, 輸入);
        QCoreApplication::processEvents();
        QCOMPARE(f->fml明細->文字(1, 欄), 結果);
        QCOMPARE(記錄->最後內容(), 訊息);
        if (!訊息.isEmpty())
            QCOMPARE(記錄->最後標題(), 訊息.contains("數字") ? QString("警告") : QString("訊息"));
    }

    void aUsedLineNumberIsRefused() {
        auto* f = 開啟();
        auto* t = f->fml明細;
        輸入格(t, 1, 3, "甲");
        QTRY_COMPARE(t->文字(1, 1), QString("1.0"));
        輸入格(t, 2, 3, "乙");
        QTRY_COMPARE(t->文字(2, 1), QString("2.0"));
        for (const char* 號 : {"1", "2"}) {  // another line's, and its own
            記錄->清除();
            輸入格(t, 2, 1, 號);
            QCOMPARE(記錄->最後內容(), QString("序號重複, 請重新輸入!"));
            QCOMPARE(記錄->最後標題(), QString("警告"));
            QCOMPARE(t->文字(2, 1), QString("2.0"));
        }
    }

    void unitDropDownAndPhrasePickList() {
        執行(
            "INSERT INTO 片語資料 (代號, 類別, 內容) VALUES ('A-單位001', 'A-單位', '箱'), "
            "('A-單位002', 'A-單位', '個'), ('A-單位003', 'A-單位', '打'), "
            "('B-付款001', 'B-付款', '月結')");
        auto* f = 開啟();
        輸入廠商(f, "V1");
        一行(f, 1, "P1", "2");
        auto* t = f->fml明細;
        // The cell's own unit first, then the other units in code order.
        t->setFocus();
        t->設定作用中儲存格(1, 4);
        QTest::keyClick(t, Qt::Key_Right);
        QCOMPARE(t->目前欄(), 5);
        QVERIFY(f->m單位選單 > 0);
        auto* 選單 = t->下拉選單物件(f->m單位選單);
        QVERIFY(選單 && 選單->isVisible());
        QStringList 項;
        for (int i = 0; i < 選單->count(); ++i) 項 << 選單->itemText(i);
        QCOMPARE(項, (QStringList{"個", "箱", "打"}));
        選單->setCurrentIndex(2);
        emit 選單->activated(2);
        QCOMPARE(t->文字(1, 5), QString("打"));
        // No drop-down over another column.
        QTest::keyClick(t, Qt::Key_Right);
        QVERIFY(!選單->isVisible());
        // F9 in the unit of the row below the lines: the unit phrases; the
        // phrase chosen fills the cell, makes the row a line and the cursor
        // moves on to the price.
        模態時<挑選視窗>([](挑選視窗& w) {
            QTRY_VERIFY(w.MSHFlexGrid1->列數() >= 1);
            w.MSHFlexGrid1->setFocus();
            w.MSHFlexGrid1->設定目前列(1);
            QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
        });
        t->設定作用中儲存格(2, 5);
        QTest::keyClick(t, Qt::Key_F9);
        QTRY_COMPARE(t->文字(2, 5), QString("箱"));
        QCOMPARE(交接區().gPickKey, QString("A-單位"));
        QCOMPARE(t->目前欄(), 6);
        QCOMPARE(f->m明細筆數, 2);
        QTRY_COMPARE(t->文字(2, 1), QString("2.0"));
        // Neither F9 nor the drop-down below an empty row.
        t->設定作用中儲存格(4, 5);
        QVERIFY(!選單->isVisible());
        模態看守 看守;
        QTest::keyClick(t, Qt::Key_F9);
        QCoreApplication::processEvents();
        QVERIFY2(看守.開啟的.isEmpty(), qPrintable(看守.開啟的));
        QVERIFY(t->文字(4, 5).isEmpty());
    }

    void productPickListsAppendAfterTheLastLine() {
        auto* f = 開啟();
        輸入廠商(f, "V1");
        auto* t = f->fml明細;
        一行(f, 1, "P1", "1");
        輸入格(t, 1, 1, "2.5");
        QCOMPARE(t->文字(1, 1), QString("2.5"));
        // F9 on a line hands its code and the vendor to the pick-list; a
        // cancelled pick changes nothing.
        模態時<frm產品輔助視窗>([](frm產品輔助視窗& w) { w.scmd取消->click(); });
        t->setFocus();
        t->設定作用中儲存格(1, 2);
        QTest::keyClick(t, Qt::Key_F9);
        QCOMPARE(交接區().gPickKey, QString("P1"));
        QCOMPARE(交接區().g客戶廠商代號, QString("V1"));
        QCOMPARE(f->m明細筆數, 1);
        QCOMPARE(t->文字(1, 2), QString("P1"));
        // 全產品 on the empty row: the products ticked follow the last line,
        // numbered on from the whole part of the highest number, priced by
        // the vendor's price or else the cost price, quantity left empty.
        t->設定作用中儲存格(2, 2);
        QTest::keyClick(t, Qt::Key_Left);
        QTest::keyClick(t, Qt::Key_Right);
        QVERIFY(f->cmd輔助->isEnabled());
        QCOMPARE(f->cmd輔助->text(), QString("全產品"));
        QCOMPARE(f->cmd輔助->toolTip(), QString("查所有產品資料(F9)"));
        模態時<frm產品輔助視窗>([](frm產品輔助視窗& w) {
            QTRY_VERIFY(w.MSHFlexGrid1->列數() >= 2);
            for (int r = 1; r <= w.MSHFlexGrid1->列數(); ++r) {
                w.MSHFlexGrid1->設定目前列(r);
                QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
            }
            w.scmd確定->click();
        });
        f->cmd輔助->click();
        QCOMPARE(交接區().gPickKey, QString());
        QCOMPARE(f->m明細筆數, 3);
        QCOMPARE(t->文字(2, 1), QString("3.0"));
        QCOMPARE(t->文字(3, 1), QString("4.0"));
        QCOMPARE(t->文字(2, 2), QString("P1"));
        QCOMPARE(t->數值(2, 6), 30.0);  // the vendor's agreed price
        QCOMPARE(t->數值(2, 8), 20.0);
        QCOMPARE(t->文字(3, 2), QString("P2"));
        QCOMPARE(t->文字(3, 3), QString("螺帽"));
        QCOMPARE(t->文字(3, 5), QString("個"));
        QCOMPARE(t->數值(3, 6), 0.0);  // no vendor price: the cost price
        QVERIFY(t->文字(3, 4).isEmpty());
        QCOMPARE(f->txt合計->text(), QString("30"));
        // The button is off outside the product column.
        t->設定作用中儲存格(1, 3);
        QTest::keyClick(t, Qt::Key_Right);
        QVERIFY(!f->cmd輔助->isEnabled());
        // Enter on an empty product cell opens the pick-list with no search
        // text, and the cursor stays.
        bool 開啟了 = false;
        交接區().gPickKey = "舊";
        模態時<frm產品輔助視窗>([&](frm產品輔助視窗& w) {
            開啟了 = true;
            w.scmd取消->click();
        });
        t->設定作用中儲存格(4, 2);
        QTest::keyClick(t, Qt::Key_Return);
        QVERIFY(開啟了);
        QCOMPARE(交接區().gPickKey, QString());
        QCOMPARE(t->目前欄(), 2);
        // A code that matches nothing, pick-list cancelled: not taken.
        模態時<frm產品輔助視窗>([](frm產品輔助視窗& w) { w.scmd取消->click(); });
        輸入格(t, 4, 2, "XYZ");
        QTRY_VERIFY(t->文字(4, 2).isEmpty());
        QCOMPARE(f->m明細筆數, 3);
        // The same on a line, picked: the line keeps its product and the
        // products picked follow the last line.
        模態時<frm產品輔助視窗>([](frm產品輔助視窗& w) {
            QTRY_VERIFY(w.MSHFlexGrid1->列數() >= 1);
            w.MSHFlexGrid1->設定目前列(1);
            QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
            w.scmd確定->click();
        });
        輸入格(t, 1, 2, "螺");
        QTRY_COMPARE(f->m明細筆數, 4);
        QCOMPARE(交接區().gPickKey, QString("螺"));
        QCOMPARE(t->文字(1, 2), QString("P1"));
        QVERIFY(!t->文字(4, 2).isEmpty());
        QCOMPARE(t->文字(4, 1), QString("5.0"));
        // Delete leaves a line's number, code and a coded line's name.
        for (int 欄 : {1, 2, 3}) {
            t->設定作用中儲存格(1, 欄);
            QTest::keyClick(t, Qt::Key_Delete);
            QVERIFY(!t->文字(1, 欄).isEmpty());
        }
    }

    void lineDeleteButton() {
        auto* f = 開啟();
        輸入廠商(f, "V1");
        auto* t = f->fml明細;
        一行(f, 1, "P1", "1");
        一行(f, 2, "P1", "3");
        一行(f, 3, "P1", "2");
        QCOMPARE(f->txt合計->text(), QString("180"));
        QCOMPARE(f->cmd刪除->text(), QString("刪明細"));
        QCOMPARE(f->cmd刪除->toolTip(), QString("刪除明細"));
        t->setFocus();
        t->設定作用中儲存格(2, 3);
        QTest::keyClick(t, Qt::Key_Right);
        QVERIFY(f->cmd刪除->isEnabled());
        f->cmd刪除->click();
        // The lines below move up and keep their numbers; the totals follow.
        QCOMPARE(f->m明細筆數, 2);
        QCOMPARE(t->文字(2, 4), QString("2.00"));
        QCOMPARE(t->文字(2, 1), QString("3.0"));
        QVERIFY(t->文字(3, 2).isEmpty());
        QTRY_COMPARE(f->txt合計->text(), QString("90"));
        QCOMPARE(f->txt成本->text(), QString("60"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t));
        QVERIFY(f->cmd刪除->isEnabled());
        // The row below the lines is no line.
        t->設定作用中儲存格(3, 3);
        QTest::keyClick(t, Qt::Key_Right);
        QVERIFY(!f->cmd刪除->isEnabled());
        f->cmd刪除->click();
        QCOMPARE(f->m明細筆數, 2);
        // Deleting every line leaves none and the button off.
        for (int i = 0; i < 2; ++i) {
            t->設定作用中儲存格(1, 3);
            QTest::keyClick(t, Qt::Key_Right);
            f->cmd刪除->click();
        }
        QCOMPARE(f->m明細筆數, 0);
        QVERIFY(t->文字(1, 2).isEmpty());
        QTRY_COMPARE(f->txt合計->text(), QString("0"));
        t->設定作用中儲存格(1, 3);
        QTest::keyClick(t, Qt::Key_Right);
        QVERIFY(!f->cmd刪除->isEnabled());
    }

    void priceWarningComesAfterTheTotalsOfTheOldPrice_data() {
        QTest::addColumn<QString>("單價");
        QTest::addColumn<bool>("警告");
        QTest::newRow("equal to the cost") << "20" << false;
        QTest::newRow("a cent above") << "20.01" << true;
        QTest::newRow("below") << "19" << false;
    }
    void priceWarningComesAfterTheTotalsOfTheOldPrice() {
        QFETCH(QString, 單價);
        QFETCH(bool, 警告);
        auto* f = 開啟();
        輸入廠商(f, "V1");
        一行(f, 1, "P1", "2");  // 30 a piece: 60
        f->cbo稅率別->setCurrentText("零稅");
        // What the screen holds while the warning is shown.
        struct 當時記錄器 : 訊息記錄器 {
            std::function<void()> 當時;
            訊息回答 顯示(const 訊息& m, QWidget* 父) override {
                if (當時) 當時();
                return 訊息記錄器::顯示(m, 父);
            }
        } 當時;
        QString 當時合計, 當時小計;
        當時.當時 = [&] {
            當時合計 = f->txt合計->text();
            當時小計 = f->fml明細->文字(1, 7);
        };
        輸入格(f->fml明細, 1, 6, 單價);
        QTRY_COMPARE(f->fml明細->數值(1, 7), std::round(2 * 單價.toDouble()));
        QCOMPARE(f->fml明細->數值(1, 9), 40.0);  // the line cost stays
        if (!警告) {
            QVERIFY(當時.紀錄().isEmpty());
            return;
        }
        QCOMPARE(當時.紀錄().size(), 1);
        QCOMPARE(當時.最後內容(), QString("單價 > 成本價：20"));
        QCOMPARE(當時.最後標題(), QString("警告"));
        QCOMPARE(當時.紀錄().last().圖示, 訊息圖示::驚嘆);
        QCOMPARE(當時合計, QString("60"));
        QCOMPARE(當時小計, QString("60"));
        QTRY_COMPARE(f->txt合計->text(), QString("40"));
    }

    void leaveAsks() {
        auto* f = 開啟();
        記錄->預定回答(訊息回答::否);
        QTest::keyClick(f, Qt::Key_Escape);
        QCOMPARE(記錄->最後內容(), QString("確定離開採購作業系統嗎？"));
        QVERIFY(f->isVisible());
    }
};

QTEST_MAIN(PurchaseFormTest)
#include "進貨表單測試.moc"
