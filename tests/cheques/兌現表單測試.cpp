// The cashing slip forms of both sides through their widgets, opened through
// the form registry: a new slip listed, cashed by clicks and typed dates and
// saved with its stamps and vouchers; the grid's refusals; the save's checks;
// the stored slips' moves, renumbering and delete; a stale screen refused;
// the due-date stamping, number, cheque-number and pick windows; the bank
// look-ups.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "cheques/frm應付票據兌現_單號.h"
#include "cheques/frm應收票據兌現.h"
#include "cheques/frm整批兌現.h"
#include "cheques/frm票號查詢.h"
#include "picklists/forms/挑選視窗.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/附屬工具列.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表輸出.h"
#include "platform/grid/清單表格.h"
#include "platform/forms/功能表單登錄.h"
#include "support/模態時.h"
#include "support/模態看守.h"
#include "support/單據表單夾具.h"

class CashingSlipFormTest : public QObject, public SlipFormFixture {
    Q_OBJECT

    // The form of a side as the main menu opens it.
    票據兌現表單* 開表單(bool 應收) {
        const QString 名 = 應收 ? "frm應收票據兌現" : "frm應付票據兌現";
        auto* f = dynamic_cast<票據兌現表單*>(主選單::取得或建立功能表單(名));
        if (!f) return nullptr;
        開啟的 << f;
        f->show();
        if (!QTest::qWaitFor([f] { return !f->首次啟動(); }, 5000)) qWarning("form not started");
        return f;
    }
    static int 日欄(票據兌現表單* f) { return f->設定().有區域 ? 10 : 9; }
    static int 改欄(票據兌現表單* f) { return f->設定().有區域 ? 15 : 14; }
    static void 選銀行(票據兌現表單* f, const QString& 鍵) {
        f->txt銀行名稱->setFocus();
        f->txt銀行名稱->setText(鍵);
        QTest::keyClick(f->txt銀行名稱, Qt::Key_Return);
    }
    // The bank chosen and every uncashed cheque listed.
    static void 列出(票據兌現表單* f) {
        選銀行(f, "01");
        f->txt到期日_起->setText("");
        f->txt到期日_末->setText("");
        f->scmd顯示資料->click();
    }
    QString 登記(票據兌現表單* f, const QString& 號, const QString& 欄) {
        const auto& s = f->設定();
        return 單值("SELECT " + 欄 + " FROM " + s.登記表 + " WHERE " + s.登記鍵 + " = ?", {號});
    }
    static void 側資料() {
        QTest::addColumn<bool>("應收");
        QTest::newRow("payable") << false;
        QTest::newRow("receivable") << true;
    }

  private slots:
    void init() {
        開始(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        執行("INSERT OR REPLACE INTO 會計科目資料 (會計科目, 科目名稱) VALUES ('1102', '銀行存款')");
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '大新')");
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '永和')");
        執行("INSERT INTO 銀行資料 (銀行代號, 銀行名稱, 帳號) VALUES ('01', '台銀', '123-4')");
        const char* 支票[][3] = {{"K1", "1000", "1150305"}, {"K2", "2000", "1150310"}, {"K3", "3000", "1150320"}};
        for (const auto& c : 支票) {
            執行("INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 付款銀行, 支票金額, 支票號碼, 到期日) "
                 "VALUES (?, 'V1', '台銀', ?, ?, ?)",
                 {c[0], QString(c[1]).toDouble(), QString("NO") + c[0], c[2]});
            執行("INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 入帳銀行, 外埠, 支票金額, 支票號碼, 到期日) "
                 "VALUES (?, 'C1', '台銀', '0', ?, ?, ?)",
                 {c[0], QString(c[1]).toDouble(), QString("NO") + c[0], c[2]});
        }
    }
    void cleanup() { QVERIFY(結束()); }

    void newSlipCashedByClicksAndSaved_data() { 側資料(); }
    void newSlipCashedByClicksAndSaved() {
        QFETCH(bool, 應收);
        auto* f = 開表單(應收);
        QVERIFY(f);
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt日期->text(), QString("1150310"));
        QVERIFY(f->txt兌現單號->text().isEmpty());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->txt銀行名稱));
        for (const char* 鍵 : {"單號", "票號查詢", "save"}) QVERIFY(f->按鈕(鍵)->isEnabled());
        for (const char* 鍵 : {"del", "reload", "first"}) QVERIFY(!f->按鈕(鍵)->isEnabled());
        列出(f);
        QCOMPARE(f->txt銀行名稱->text(), QString("台銀"));
        QCOMPARE(f->txt銀行代號->text(), QString("01"));
        QCOMPARE(f->txt帳號->text(), QString("123-4"));
        QCOMPARE(f->fml明細->文字(1, 應收 ? 10 : 9).isEmpty(), true);
        const auto 明細 = f->畫面明細();
        QCOMPARE(明細.size(), 3);
        QCOMPARE(明細[0].帳號, QString("123-4"));
        QCOMPARE(明細[0].天數, QString("-5"));
        QCOMPARE(明細[2].支票號碼, QString("NOK3"));
        if (應收) QCOMPARE(明細[0].區域, QString("本埠"));
        QCOMPARE(f->狀態面板(2)->text(), QString("3"));
        // A click puts the default date (today), a second one takes it away;
        // both mark the line.
        點格(f->fml明細, 1, 日欄(f));
        QCOMPARE(f->fml明細->文字(1, 日欄(f)), QString("1150310"));
        QCOMPARE(f->fml明細->文字(1, 改欄(f)), QString("1"));
        QCOMPARE(f->lbl合計->text(), QString("1000"));
        點格(f->fml明細, 1, 日欄(f));
        QVERIFY(f->fml明細->文字(1, 日欄(f)).isEmpty());
        QCOMPARE(f->fml明細->文字(1, 改欄(f)), QString("1"));
        QCOMPARE(f->lbl合計->text(), QString("0"));
        輸入格(f->fml明細, 3, 日欄(f), "1150312");
        QCOMPARE(f->預設兌現日, QString("1150312"));
        點格(f->fml明細, 1, 日欄(f));
        QCOMPARE(f->fml明細->文字(1, 日欄(f)), QString("1150312"));
        QCOMPARE(f->lbl合計->text(), QString("4000"));
        // A click on another column does nothing.
        點格(f->fml明細, 2, 1);
        QVERIFY(f->fml明細->文字(2, 改欄(f)).isEmpty());

        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt兌現單號->text(), QString("1150310001"));
        QCOMPARE(f->畫面明細().size(), 2);
        QVERIFY(f->畫面明細()[0].修改.isEmpty());
        QCOMPARE(登記(f, "K3", "兌現單號"), QString("1150310001"));
        QCOMPARE(登記(f, "K3", "兌現日期"), QString("1150312"));
        QVERIFY(登記(f, "K2", "兌現單號").isEmpty());
        QCOMPARE(單值("SELECT group_concat(單號) FROM (SELECT 單號 FROM 轉帳傳票作業 ORDER BY 單號)"),
                 QString(應收 ? "收票兌1150310001-1,收票兌1150310001-2" : "付票兌1150310001-1,付票兌1150310001-2"));
        QCOMPARE(單值("SELECT 合計 FROM " + f->設定().表頭表), QString("4000"));
        for (const char* 鍵 : {"del", "reload", "first", "單號", "票號查詢"}) QVERIFY(f->按鈕(鍵)->isEnabled());
        QVERIFY(!f->txt銀行名稱->isEnabled() || f->txt銀行名稱->isReadOnly());
        QVERIFY(!f->pic到期日->isVisible());
    }

    void typedCashingDates_data() {
        QTest::addColumn<QString>("輸入");
        QTest::addColumn<QString>("格");
        QTest::addColumn<QString>("預設");
        QTest::addColumn<QString>("訊息");
        QTest::newRow("seven digits") << "1150312" << "1150312" << "1150312" << "";
        QTest::newRow("six digits padded") << "990312" << "0990312" << "0990312" << "";
        QTest::newRow("emptied") << "" << "" << "" << "";
        QTest::newRow("month 13") << "1151312" << "1150305" << "1150310" << "兌現日輸入錯誤!";
        QTest::newRow("five digits") << "15031" << "1150305" << "1150310" << "兌現日輸入錯誤!";
    }
    void typedCashingDates() {
        QFETCH(QString, 輸入);
        QFETCH(QString, 格);
        QFETCH(QString, 預設);
        QFETCH(QString, 訊息);
        auto* f = 開表單(false);
        列出(f);
        f->fml明細->設定文字(1, 9, "1150305");  // held before the entry
        記錄->清除();
        輸入格(f->fml明細, 1, 9, 輸入);
        QCOMPARE(f->fml明細->文字(1, 9), 格);
        QCOMPARE(f->fml明細->文字(1, 14), QString("1"));
        QCOMPARE(f->預設兌現日, 預設);
        QCOMPARE(記錄->最後內容(), 訊息);
        if (!訊息.isEmpty()) QCOMPARE(記錄->最後標題(), QString("日期輸入錯誤"));
    }

    void otherCellsAndEmptyRowsTakeNothing() {
        auto* f = 開表單(false);
        // A new slip has no lines: its rows take no date.
        點格(f->fml明細, 1, 9);
        QVERIFY(f->fml明細->文字(1, 9).isEmpty());
        列出(f);
        // Below the last line, and outside the cashing date: nothing stored.
        f->fml明細->設定列數(5);
        輸入格(f->fml明細, 4, 9, "1150312");
        QVERIFY(f->fml明細->文字(4, 9).isEmpty());
        QCOMPARE(f->畫面明細().size(), 3);
        f->fml明細->setFocus();
        f->fml明細->設定作用中儲存格(1, 6);
        QTest::keyClicks(f->fml明細, "12");
        QTest::keyClick(f->fml明細, Qt::Key_Delete);
        QCOMPARE(f->fml明細->文字(1, 6), QString("NOK1"));
        // A line deleted leaves the slip without a question.
        點格(f->fml明細, 1, 9);
        QCOMPARE(f->lbl合計->text(), QString("1000"));
        f->fml明細->設定作用中儲存格(1, 1);
        f->cmd刪除->click();
        QCOMPARE(f->畫面明細().size(), 2);
        QCOMPARE(f->lbl合計->text(), QString("0"));
        QCOMPARE(f->狀態面板(2)->text(), QString("2"));
    }

    void saveChecksInOrder() {
        auto* f = 開表單(false);
        f->txt到期日_起->setText("1150401");
        選銀行(f, "01");
        f->txt到期日_起->setText("1150401");
        f->scmd顯示資料->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料！"));
        QVERIFY(!f->按鈕("save")->isEnabled());
        f->txt到期日_起->setText("1151301");
        f->scmd顯示資料->click();
        QCOMPARE(記錄->最後內容(), QString("「到期日」日期輸入錯誤!"));
        列出(f);
        QVERIFY(f->按鈕("save")->isEnabled());
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("請在「兌現日」欄位中點選要的資料!"));
        QCOMPARE(記錄->最後標題(), QString("警告"));
        f->txt日期->setText("1150231");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("「日期」日期輸入錯誤!"));
        f->txt日期->clear();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("「日期」欄位不可為空白!"));
        QCOMPARE(單值("SELECT count(*) FROM 應付票據兌現資料"), QString("0"));
    }

    void storedSlipsMovedChangedAndDeleted_data() { 側資料(); }
    void storedSlipsMovedChangedAndDeleted() {
        QFETCH(bool, 應收);
        auto* f = 開表單(應收);
        for (int i = 0; i < 2; ++i) {  // K1, then K2
            f->執行按鈕("add");
            列出(f);
            點格(f->fml明細, 1, 日欄(f));
            f->執行按鈕("save");
            QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        }
        f->執行按鈕("edit");
        QCOMPARE(f->txt兌現單號->text(), QString("1150310002"));
        f->執行按鈕("next");
        QCOMPARE(記錄->最後內容(), QString("目前的資料錄位置在最後一筆!"));
        f->執行按鈕("previous");
        QCOMPARE(f->txt兌現單號->text(), QString("1150310001"));
        // Another line cashed on the stored slip: asked, stamped, one more voucher.
        點格(f->fml明細, 1, 日欄(f));  // clears K1: un-stamped on save
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("請在「兌現日」欄位中點選要的資料!"));
        點格(f->fml明細, 1, 日欄(f));
        記錄->預定回答(訊息回答::否);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("確定更新此筆資料?"));
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        // Deleted: its cheque un-stamped, its voucher gone, the other slip shown.
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("資料刪除完畢!"));
        QCOMPARE(f->txt兌現單號->text(), QString("1150310002"));
        QVERIFY(登記(f, "K1", "兌現單號").isEmpty());
        QCOMPARE(登記(f, "K1", "已兌現"), QString("N"));
        QCOMPARE(登記(f, "K2", "兌現單號"), QString("1150310002"));
        QCOMPARE(單值("SELECT count(*) FROM 轉帳傳票作業"), QString("1"));
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QVERIFY(!f->按鈕("del")->isEnabled());
        QVERIFY(f->按鈕("單號")->isEnabled());
    }

    void staleOrGoneSlipRefused() {
        auto* f = 開表單(false);
        列出(f);
        點格(f->fml明細, 1, 9);
        f->執行按鈕("save");
        // Changed elsewhere since it was shown: the re-save is refused and
        // the screen keeps the line's date and mark for a retry.
        執行("UPDATE 應付票據兌現資料 SET 日期 = '1150309'");
        點格(f->fml明細, 1, 9);
        點格(f->fml明細, 1, 9);
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("此筆兌現資料已被其他使用者異動, 請先還原再修改!"));
        QCOMPARE(f->fml明細->文字(1, 9), QString("1150310"));
        QCOMPARE(f->fml明細->文字(1, 14), QString("1"));
        QCOMPARE(單值("SELECT count(*) FROM 轉帳傳票作業"), QString("1"));
        // Gone elsewhere: the delete touches no other cheque (a batch stamp).
        執行("UPDATE 付款銷帳資料 SET 已兌現 = 'Y', 兌現日期 = '1150310', 兌現單號 = '' "
             "WHERE 付款單號 = 'K3'");
        執行("DELETE FROM 應付票據兌現明細");
        執行("DELETE FROM 應付票據兌現資料");
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("此筆兌現資料已被其他使用者異動, 請先還原再修改!"));
        QCOMPARE(登記(f, "K3", "兌現日期"), QString("1150310"));
    }

    void renumberedThroughTheNumberDialog() {
        auto* f = 開表單(true);
        列出(f);
        點格(f->fml明細, 2, 10);
        f->執行按鈕("save");
        QCOMPARE(f->txt兌現單號->text(), QString("1150310001"));
        // In 修改 the dialog's number box opens only after the question.
        模態時<兌現單號對話框>([this](兌現單號對話框& d) {
            QVERIFY(d.txt兌現單號->isReadOnly() || !d.txt兌現單號->isEnabled() ||
                    d.txt兌現單號->property("Locked").toBool() || d.txt兌現單號->focusPolicy() == Qt::NoFocus);
            記錄->預定回答(訊息回答::是);
            QTest::mouseClick(d.txt兌現單號, Qt::LeftButton);
            d.txt兌現單號->setText("X1");
            d.txt日期->setText("1150231");
            d.scmd確定->click();
            QCOMPARE(記錄->最後內容(), QString("「日期」日期輸入錯誤!"));
            d.txt日期->setText("1150309");
            d.scmd確定->click();
        });
        f->執行按鈕("單號");
        QCOMPARE(f->txt兌現單號->text(), QString("X1"));
        QVERIFY(f->m單號可修改);
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(登記(f, "K2", "兌現單號"), QString("X1"));
        QCOMPARE(單值("SELECT 單號 FROM 轉帳傳票作業"), QString("收票兌X1-1"));
        QCOMPARE(單值("SELECT 日期 FROM 應收票據兌現資料"), QString("1150309"));
    }

    void dueDateStampingAndChequeSearch() {
        auto* f = 開表單(false);
        列出(f);
        f->fml明細->設定文字(3, 9, "1150301");  // a date held is replaced too
        模態時<frm整批兌現>([](frm整批兌現& d) {
            QCOMPARE(d.txt日期[0]->text(), QString("1150208"));
            QCOMPARE(d.txt日期[1]->text(), QString("1150310"));
            d.txt日期[0]->setText("1150306");
            d.txt日期[1]->setText("1150320");
            d.scmd確定->click();
        });
        f->Toolbar2->按鈕("整批")->trigger();
        QCOMPARE(f->fml明細->文字(1, 9), QString());
        QCOMPARE(f->fml明細->文字(2, 9), QString("1150310"));
        QCOMPARE(f->fml明細->文字(3, 9), QString("1150310"));
        QCOMPARE(f->fml明細->文字(3, 14), QString("1"));
        QVERIFY(f->fml明細->文字(1, 14).isEmpty());
        QCOMPARE(f->lbl合計->text(), QString("5000"));
        模態時<frm整批兌現>([](frm整批兌現& d) {
            d.txt日期[0]->setText("1150401");
            d.txt日期[1]->setText("1150301");
            d.scmd確定->click();
        });
        f->Toolbar2->按鈕("整批")->trigger();
        QCOMPARE(記錄->最後內容(), QString("無相關資料!\r\n\r\n到期日： 1150401 ～ 1150301    "));
        // A part of a cheque number finds its line's number cell.
        模態時<frm票號查詢>([](frm票號查詢& d) {
            d.txt支票號碼->setText("k3");
            QTest::keyClick(d.txt支票號碼, Qt::Key_Return);
        });
        f->執行按鈕("票號查詢");
        QCOMPARE(f->fml明細->目前列(), 3);
        QCOMPARE(f->fml明細->目前欄(), 6);
        記錄->清除();
        模態時<frm票號查詢>([](frm票號查詢& d) {
            d.txt支票號碼->setText("Z9");
            d.scmd確定->click();
        });
        f->執行按鈕("票號查詢");
        QCOMPARE(記錄->最後內容(), QString("找不到支票號碼： Z9"));
        QCOMPARE(記錄->最後標題(), QString("明細查詢"));
    }

    void pickWindowAppendsOneCheque() {
        auto* f = 開表單(true);
        選銀行(f, "01");
        f->txt到期日_起->setText("1150301");
        f->txt到期日_末->setText("1150306");
        f->scmd顯示資料->click();
        QCOMPARE(f->畫面明細().size(), 1);
        // The window lists the others (K1 already on the slip); Enter takes the first.
        模態時<挑選視窗>([](挑選視窗& w) {
            QCOMPARE(w.windowTitle(), QString("明細新增輔助視窗"));
            QCOMPARE(w.objectName(), QString("frm應收票據兌現_新增輔助視窗"));
            QCOMPARE(w.MSHFlexGrid1->model()->index(0, 6).data().toString(), QString("K2"));
            QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
        });
        f->scmd明細新增->click();
        QCOMPARE(f->畫面明細().size(), 2);
        QCOMPARE(f->畫面明細()[1].登記單號, QString("K2"));
        QVERIFY(f->畫面明細()[1].修改.isEmpty());
        QCOMPARE(交接區().g已選代號, (QStringList{"", "K1"}));
        QCOMPARE(f->狀態面板(2)->text(), QString("2"));
        // Cashed elsewhere while the window was open: nothing is added.
        模態時<挑選視窗>([this](挑選視窗& w) {
            QCOMPARE(w.MSHFlexGrid1->model()->index(0, 6).data().toString(), QString("K3"));
            執行("UPDATE 收款銷帳資料 SET 兌現日期 = '1150310' WHERE 銷帳單號 = 'K3'");
            QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
        });
        f->scmd明細新增->click();
        QCOMPARE(f->畫面明細().size(), 2);
    }

    // A database that fails under the list or under the cheque picked: the
    // error's own text as a warning under the step's title, the lines kept.
    void listAndAddFailuresWarn_data() { 側資料(); }
    void listAndAddFailuresWarn() {
        QFETCH(bool, 應收);
        auto* f = 開表單(應收);
        列出(f);
        QCOMPARE(f->畫面明細().size(), 3);
        執行("ALTER TABLE " + f->設定().登記表 + " RENAME TO 暫離");
        記錄->清除();
        f->scmd顯示資料->click();
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後標題(), QString("顯示資料錯誤"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::驚嘆);
        QVERIFY(!記錄->最後內容().isEmpty());
        QCOMPARE(f->畫面明細().size(), 3);
        // The list read again, then the cheque picked read under a failing database.
        執行("ALTER TABLE 暫離 RENAME TO " + f->設定().登記表);
        f->txt到期日_末->setText("1150306");
        f->scmd顯示資料->click();
        QCOMPARE(f->畫面明細().size(), 1);
        記錄->清除();
        模態時<挑選視窗>([this, f](挑選視窗& w) {
            執行("ALTER TABLE " + f->設定().登記表 + " RENAME TO 暫離");
            QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
        });
        f->scmd明細新增->click();
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後標題(), QString("明細新增錯誤"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::驚嘆);
        QCOMPARE(f->畫面明細().size(), 1);
        執行("ALTER TABLE 暫離 RENAME TO " + f->設定().登記表);
    }

    void bankLookUps() {
        auto* f = 開表單(false);
        {
            模態看守 看守;
            選銀行(f, "台");  // no exact bank: the pick-list, closed with nothing
            QTRY_COMPARE(看守.開啟的, QString("frm銀行輔助視窗"));
        }
        QVERIFY(f->txt銀行名稱->text().isEmpty());
        QVERIFY(f->txt銀行代號->text().isEmpty());
        選銀行(f, "台銀");
        QCOMPARE(f->txt銀行代號->text(), QString("01"));
        QCOMPARE(f->focusWidget(), static_cast<QWidget*>(f->fml明細));
        QCOMPARE(f->fml明細->目前列(), 1);
        QCOMPARE(f->fml明細->目前欄(), 1);
        {
            模態看守 看守;
            f->scmd銀行代號->click();  // cancelled: the boxes keep theirs
            QTRY_COMPARE(看守.開啟的, QString("frm銀行輔助視窗"));
        }
        QCOMPARE(f->txt帳號->text(), QString("123-4"));
    }

    void queryListsLinesAndOpensTheirSlip() {
        auto* f = 開表單(false);
        列出(f);
        點格(f->fml明細, 3, 9);
        f->執行按鈕("save");
        f->執行按鈕("search");
        auto* p = f->pic查詢明細表;
        QCOMPARE(f->目前模式(), QString("查詢"));
        QCOMPARE(p->txt查詢內容[2]->text(), QString("1150101"));  // 60 days back, its month's first
        QCOMPARE(p->txt查詢內容[3]->text(), QString("1150331"));
        QCOMPARE(p->MSHFlexGrid1->model()->rowCount(), 1);
        for (const char* 鍵 : {"單號", "票號查詢", "del"}) QVERIFY(!f->按鈕(鍵)->isEnabled());
        // A cheque number finds its line whatever its date; the row opens its slip.
        p->sopt查詢條件[3]->click();
        QVERIFY(!p->txt查詢內容[2]->isVisible());
        p->txt查詢內容[0]->setText("K3");
        p->scmd確定->click();
        QCOMPARE(p->MSHFlexGrid1->model()->rowCount(), 1);
        p->scmd看此資料->click();
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt兌現單號->text(), QString("1150310001"));
        // The pick button: the side's party list for the party kind, else the banks.
        f->執行按鈕("search");
        for (int k : {2, 0}) {
            p->sopt查詢條件[k]->click();
            模態看守 看守;
            f->findChild<QPushButton*>("scmd廠商查詢")->click();
            QTRY_COMPARE(看守.開啟的, QString(k == 2 ? "frm廠商輔助視窗" : "frm銀行輔助視窗"));
        }
        p->scmd取消->click();
        // Nothing found: no slip is opened from the empty list.
        f->執行按鈕("search");
        p->txt查詢內容[0]->setText("Z");
        p->scmd確定->click();
        QCOMPARE(p->MSHFlexGrid1->model()->rowCount(), 0);
        QCOMPARE(f->目前模式(), QString("查詢"));
    }

    void printsEverySlipOrTheOneShown() {
        auto* f = 開表單(true);
        for (int i = 0; i < 2; ++i) {
            f->執行按鈕("add");
            列出(f);
            點格(f->fml明細, 1, 10);
            f->執行按鈕("save");
        }
        QStringList 印出;
        報表輸出::設定預覽處理([&](報表版面& v) {
            for (int i = 0; i < v.執行().頁數(); ++i) 印出 << v.執行().頁(i).文字("txt兌現單號");
        });
        f->執行按鈕("print");
        auto* p = f->pic列印;
        QCOMPARE(p->txt列印範圍[0]->text(), QString("1150310002"));
        QCOMPARE(p->txt列印範圍[4]->text(), QString("9999999"));
        p->ssc預覽列印->click();
        QCOMPARE(印出, QStringList{"1150310002"});
        QCOMPARE(g().g列印參數2, QString("1150310002"));
        // Every slip, whatever the number boxes hold.
        印出.clear();
        p->sopt條件設定[1]->click();
        p->ssc預覽列印->click();
        QCOMPARE(印出, (QStringList{"1150310001", "1150310002"}));
        QCOMPARE(g().g列印參數2, QString(10, QChar('z')));
        p->txt列印範圍[3]->setText("1150401");
        p->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("資料庫中沒有符合條件的資料!"));
        報表輸出::設定預覽處理({});
    }

    // Page Up and Page Down unlock the screen before they move; a move the
    // database fails ends as at the edge, the number box read-only again;
    // first and last with no slip stored leave the screen as it was.
    void movesUnlockFirstAndStopAtTheEdges() {
        auto* f = 開表單(false);
        for (int i = 0; i < 2; ++i) {
            f->執行按鈕("add");
            列出(f);
            點格(f->fml明細, 1, 9);
            f->執行按鈕("save");
        }
        f->執行按鈕("edit");
        QCOMPARE(f->txt兌現單號->text(), QString("1150310002"));
        // The previous slip cannot be shown: the screen is locked.
        執行("ALTER TABLE 應付票據兌現明細 RENAME TO 明細_移開");
        QTest::keyClick(f->txt日期, Qt::Key_PageUp);
        QCOMPARE(記錄->最後內容(), QString("依兌現單號顯示資料發生錯誤!"));
        QVERIFY(已鎖定(f->txt日期));
        執行("ALTER TABLE 明細_移開 RENAME TO 應付票據兌現明細");
        // Before the first slip: unlocked, the number box read-only.
        QTest::keyClick(f->txt日期, Qt::Key_PageUp);
        QCOMPARE(記錄->最後內容(), QString("目前的資料錄位置在第一筆!"));
        QVERIFY(!已鎖定(f->txt日期));
        QVERIFY(f->txt兌現單號->isReadOnly());
        f->執行按鈕("last");
        QCOMPARE(f->txt兌現單號->text(), QString("1150310002"));
        // A move the database fails: its error, then the edge.
        f->允許修改單號();
        QVERIFY(!f->txt兌現單號->isReadOnly());
        執行("ALTER TABLE 應付票據兌現資料 RENAME TO 表頭_移開");
        記錄->清除();
        QTest::keyClick(f->txt日期, Qt::Key_PageDown);
        QStringList 標題;
        for (const auto& m : 記錄->紀錄()) 標題 << m.標題;
        QCOMPARE(標題, (QStringList{"移動資料錯誤", "訊息"}));
        QCOMPARE(記錄->最後內容(), QString("目前的資料錄位置在最後一筆!"));
        QVERIFY(f->txt兌現單號->isReadOnly());
        QCOMPARE(f->txt兌現單號->text(), QString("1150310002"));
        執行("ALTER TABLE 表頭_移開 RENAME TO 應付票據兌現資料");
        // Locked again, then every slip deleted elsewhere: first and last
        // change nothing, say nothing.
        執行("ALTER TABLE 應付票據兌現明細 RENAME TO 明細_移開");
        f->執行按鈕("first");
        QVERIFY(已鎖定(f->txt日期));
        執行("ALTER TABLE 明細_移開 RENAME TO 應付票據兌現明細");
        執行("DELETE FROM 應付票據兌現明細");
        執行("DELETE FROM 應付票據兌現資料");
        QCOMPARE(單值("SELECT count(*) FROM 應付票據兌現資料"), QString("0"));
        const QString 日期 = f->txt日期->text();
        for (const auto 鍵 : {Qt::Key_Home, Qt::Key_End}) {
            記錄->清除();
            QTest::keyClick(f->txt日期, 鍵, Qt::ControlModifier);
            QStringList 訊息們;
            for (const auto& m : 記錄->紀錄()) 訊息們 << m.標題 + ":" + m.內容;
            QCOMPARE(訊息們, QStringList());
            QVERIFY(已鎖定(f->txt日期));
            QCOMPARE(f->txt日期->text(), 日期);
            QCOMPARE(f->目前模式(), QString("修改"));
        }
    }

    void escapeAsksTheSidesQuestion() {
        auto* f = 開表單(true);
        記錄->預定回答(訊息回答::否);
        QTest::keyClick(f->txt日期, Qt::Key_Escape);
        QCOMPARE(記錄->最後內容(), QString("確定離開應收票據兌現嗎？"));
        QVERIFY(f->isVisible());
        QVERIFY(主選單::已註冊功能表單("frm應付票據兌現"));
        // Toolbar2 shows only the button that has a command.
        QVERIFY(f->Toolbar2->按鈕("整批"));
        QVERIFY(!f->Toolbar2->按鈕("傳票") && !f->Toolbar2->按鈕("審單"));
    }
};

QTEST_MAIN(CashingSlipFormTest)
#include "兌現表單測試.moc"
