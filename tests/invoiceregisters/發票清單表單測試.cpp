// The turnover summary dialog through its widgets: this month's creation
// dates, "查無任何資料!" without a line, the preview of the merged summary
// and the period layout, and the work rows kept apart per session.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "core/工作階段.h"
#include "core/登入人數.h"
#include "invoiceregisters/frm已開發票明細.h"
#include "invoiceregisters/frm依客戶排發票明細.h"
#include "invoiceregisters/frm發票營業額總表.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表輸出.h"
#include "platform/reporting/報表頁.h"
#include "platform/reporting/報表版面.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"

// Drives the list dialogs as a clerk would: fill the boxes, click 預覽列印, then look at what would be
// printed. A preview handler receives the layout, runs it and copies the texts of named controls
// into local lists, which the test compares right after the click. Qt Test calls init and cleanup
// around each test slot, so each starts with a new database, a reset session, a fixed clock and an
// empty message record. Refused input is recognised by the last recorded message, in several cases
// together with a layout name that stayed empty.
class InvoiceListFormsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    // Records the messages the dialogs raise, so that a test can compare the last one.
    std::unique_ptr<訊息記錄器> 記錄;

    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(db->連線字串());
        cn.執行(sql, p);
    }
    // Calls 執行 on the layout for each field asked for and gathers the texts in page order.
    static QStringList 印出欄(報表版面& r, const char* 欄) {
        QStringList 印出;
        auto& 文件 = r.執行();
        for (int i = 0; i < 文件.頁數(); ++i)
            for (const auto* 項 : 文件.頁(i).尋找(欄)) 印出 << 項->內容;
        return 印出;
    }

  private slots:
    // The database comes first because the session takes its connection string, and the reset
    // precedes that assignment so that it cannot undo it.
    void init() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        g().g連線字串 = db->連線字串();
        // 2025 is year 114 in the dialogs' calendar (2025 - 1911), so the default range expected
        // below is May 114.
        系統時鐘::固定(QDateTime(QDate(2025, 5, 20), QTime(9, 0)));
        記錄 = std::make_unique<訊息記錄器>();
        執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('測試公司')");
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('A01', '主'), ('A01-1', '分'), ('B1', '乙')");
        // In May A01 has 100, its sub-code A01-1 has 50 and B1 has 500. The void 9000 and the 1 in
        // June are there to show up in a total if a filter fails.
        const QVariantList 發票[] = {{"X1", "A01", "114-05-01", "N", 100.0},
                                     {"X2", "A01-1", "114-05-31", "N", 50.0},
                                     {"X3", "B1", "114-05-10", "N", 500.0},
                                     {"X4", "B1", "114-05-10", "Y", 9000.0},
                                     {"X5", "B1", "114-06-01", "N", 1.0}};
        for (const auto& f : 發票)
            執行("INSERT INTO 發票列印作業 (發票號碼, 客戶代號, 建檔日期, 作廢, 合計, 稅額, 總計, 統一編號, "
                 "發票月份) VALUES (?, ?, ?, ?, ?, 0, ?, '111', '1140506')",
                 {f[0], f[1], f[2], f[3], f[4], f[4]});
    }
    // The handler goes first: it refers to lists on the stack of the test that has just ended.
    void cleanup() {
        報表輸出::設定預覽處理(nullptr);
        記錄.reset();
        系統時鐘::解除固定();
        db.reset();
    }

    void turnoverSummary() {
        QVERIFY(主選單::已註冊功能表單("frm發票營業額總表"));
        frm發票營業額總表 w;
        w.show();
        // The conditions become ready some time after show, so the boxes are not read before that;
        // the wait gives up after five seconds.
        QVERIFY(QTest::qWaitFor([&w] { return w.條件已就緒(); }, 5000));
        QCOMPARE(w.txt建檔日期_起->text(), QString("114-05-01"));
        QCOMPARE(w.txt建檔日期_末->text(), QString("114-05-31"));
        QStringList 代號, 總計;
        報表輸出::設定預覽處理([&](報表版面& r) {
            代號 = 印出欄(r, "txt客戶代號");
            總計 = 印出欄(r, "txt總計");
        });
        // The lists are compared directly after the click, so the preview has to reach the handler
        // before click returns.
        w.ssc預覽列印->click();
        QCOMPARE(代號, (QStringList{"A01", "A01-1", "B1"}));
        // Merged and sorted by amount: B1 with 500 leads, and A01 carries 100 + 50 = 150.
        w.chk客戶合併->setChecked(true);
        w.opt排序方式[1]->click();
        w.ssc預覽列印->click();
        QCOMPARE(代號, (QStringList{"B1", "A01"}));
        QCOMPARE(總計, (QStringList{"500", "150"}));
        // Another workstation's run leaves this session's rows alone.
        資料庫連線 cn(db->連線字串());
        // Three work rows stand behind the two printed lines, so the merged amounts are added up
        // when the rows are read, not when they are written.
        QCOMPARE(cn.單值("SELECT count(*) FROM 發票列印作業_tmp WHERE 工作階段 = ?", {登入識別()}).toInt(), 3);
        // An empty end reaches the last invoice; the period layout is chosen.
        w.txt建檔日期_末->clear();
        w.chk依發票月份印表->setChecked(true);
        QString 版面;
        // The new handler also notes the layout's name, which shows which of the two layouts was
        // chosen. B1 now prints 500 + 1 = 501, with the June invoice.
        報表輸出::設定預覽處理([&](報表版面& r) {
            版面 = r.objectName();
            總計 = 印出欄(r, "txt總計");
        });
        w.ssc預覽列印->click();
        QCOMPARE(版面, QString("rpt發票營業額總表1"));
        QCOMPARE(總計, (QStringList{"501", "150"}));
        // No invoice is that late. The name is cleared before the click, so finding it still empty
        // proves that no preview was opened.
        w.txt建檔日期_起->setText("115-01-01");
        記錄->清除();
        版面.clear();
        w.ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QVERIFY(版面.isEmpty());
        w.close();
    }

    // S1 has a NULL remark and S2 is a sample; S3 and S4 carry an invoice number; S5 is a return
    // without one. The amounts are chosen so that a wrongly included slip changes the total.
    void slipLists() {
        QVERIFY(主選單::已註冊功能表單("frm已開發票明細"));
        QVERIFY(主選單::已註冊功能表單("frm未開發票明細"));
        const QVariantList 單[] = {{"S1", "A01", "1140502", "", QVariant(), "100"},
                                   {"S2", "A01", "1140503", "", "樣品", "100"},
                                   {"S3", "B1", "1140504", "AB1", QVariant(), "-40"},
                                   {"S4", "B1", "1140505", "AB2", "一般", "100"},
                                   {"S5", "B1", "1140505", "", "一般", "-30"}};
        for (const auto& r : 單)
            執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 異動日期, 發票號碼, 備註, 應收合計, 應收稅額, "
                 "應收總計) VALUES (?, ?, ?, ?, ?, ?, '0', ?)",
                 {r[0], r[1], r[2], r[3], r[4], r[5], r[5]});
        QStringList 單號, 合計, 筆數;
        QString 版面;
        // One handler serves both dialogs; each preview overwrites the lists.
        報表輸出::設定預覽處理([&](報表版面& r) {
            版面 = r.objectName();
            單號 = 印出欄(r, "txt銷貨單號");
            合計 = 印出欄(r, "txt應收總計1");
            筆數 = 印出欄(r, "txt筆數");
        });
        {
            // The inner block destroys this dialog before the second one is opened.
            frm未開發票明細 w;
            w.show();
            QVERIFY(QTest::qWaitFor([&w] { return w.條件已就緒(); }, 5000));
            // The slip dates are typed without dashes, unlike the creation dates of the turnover
            // dialog. The customer range starts out as the first and last code on file.
            QCOMPARE(w.txt異動日期_起->text(), QString("1140501"));
            QCOMPARE(w.txt客戶代號.起->text(), QString("A01"));
            QCOMPARE(w.txt客戶代號.末->text(), QString("B1"));
            w.ssc預覽列印->click();
            QCOMPARE(版面, QString("rpt未開發票明細表"));
            // S1 and S5 remain: 100 - 30 = 70.
            QCOMPARE(單號, (QStringList{"S1", "S5"}));
            QCOMPARE(合計, QStringList{"70"});
            QCOMPARE(筆數, QStringList{"2"});
            // A code that names no customer is refused, not widened to all.
            w.txt客戶代號.末->setText("ZZ");
            記錄->清除();
            版面.clear();
            w.ssc預覽列印->click();
            QCOMPARE(記錄->最後內容(), QString("「客戶」輸入錯誤!"));
            QVERIFY(版面.isEmpty());
        }
        frm已開發票明細 w;
        w.show();
        QVERIFY(QTest::qWaitFor([&w] { return w.條件已就緒(); }, 5000));
        w.ssc預覽列印->click();
        QCOMPARE(版面, QString("rpt已開發票明細表"));
        // The return S3 is subtracted: -40 + 100 = 60.
        QCOMPARE(單號, (QStringList{"S3", "S4"}));
        QCOMPARE(合計, QStringList{"60"});
        // February has no 31st day, so the date is refused before anything is listed.
        w.txt異動日期_末->setText("1140231");
        記錄->清除();
        w.ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「銷貨日期」日期輸入錯誤!"));
        w.close();
    }

    // Item lines are given to X1 alone, so the item layout later shows which invoices drop out.
    void invoiceDetailLists() {
        QVERIFY(主選單::已註冊功能表單("frm依客戶排發票明細"));
        QVERIFY(主選單::已註冊功能表單("frm依單號排發票明細"));
        執行("INSERT INTO 發票明細 (序, 發票號碼, 發票品名) VALUES (1, 'X1', '甲品'), (2, 'X1', '乙品')");
        QStringList 號碼, 總計, 筆數, 品名, 區間;
        QString 版面;
        報表輸出::設定預覽處理([&](報表版面& r) {
            版面 = r.objectName();
            號碼 = 印出欄(r, "txt發票號碼");
            總計 = 印出欄(r, "txt總計1");
            筆數 = 印出欄(r, "txt筆數");
            品名 = 印出欄(r, "txt發票品名");
            區間 = 印出欄(r, "lbl發票月份");
        });
        frm依客戶排發票明細 w;
        w.show();
        QVERIFY(QTest::qWaitFor([&w] { return w.條件已就緒(); }, 5000));
        QCOMPARE(w.txt日期_起->text(), QString("114-05-01"));
        // The last number is prefilled with "z", which sorts after the numbers used here.
        QCOMPARE(w.txt發票號碼_末->text(), QString("zzzzzzzzzz"));
        w.ssc預覽列印->click();
        QCOMPARE(版面, QString("rpt依單號排發票明細"));
        // The void X4 is left out and X5 was created in June: 100 + 50 + 500 = 650.
        QCOMPARE(號碼, (QStringList{"X1", "X2", "X3"}));
        QCOMPARE(總計, QStringList{"650"});
        QCOMPARE(區間, QStringList{"建檔日期："});
        // Void invoices listed and counted, not summed.
        w.chk作廢要列印->setChecked(true);
        // The remark option selects the layout ending in 1, and the item name option below the one
        // ending in 2.
        w.chk印備註->setChecked(true);
        w.ssc預覽列印->click();
        QCOMPARE(版面, QString("rpt依單號排發票明細1"));
        QCOMPARE(號碼, (QStringList{"X1", "X2", "X3", "X4"}));
        QCOMPARE(筆數, QStringList{"4"});
        QCOMPARE(總計, QStringList{"650"});
        // Item lines: the invoice's fields on its first line only.
        w.chk印品名->setChecked(true);
        w.chk印備註->setChecked(false);
        w.ssc預覽列印->click();
        QCOMPARE(版面, QString("rpt依單號排發票明細2"));
        // X2 and X3 have no item lines and disappear. X1 prints two lines but counts as one
        // invoice of 100.
        QCOMPARE(號碼, (QStringList{"X1", ""}));
        QCOMPARE(品名, (QStringList{"甲品", "乙品"}));
        QCOMPARE(筆數, QStringList{"1"});
        QCOMPARE(總計, QStringList{"100"});
        w.hide();
        // A new dialog, so the options ticked above do not carry over.
        frm依單號排發票明細 m;
        m.show();
        QVERIFY(QTest::qWaitFor([&m] { return m.條件已就緒(); }, 5000));
        // This dialog selects by invoice period; the default equals the period init gives to its
        // invoices.
        QCOMPARE(m.txt日期_起->text(), QString("1140506"));
        m.txt客戶代號.起->setText("B1");
        m.ssc預覽列印->click();
        // X5 was created in June but belongs to the same period, so it is listed here, unlike in
        // the list by creation date. X4 is void and stays out.
        QCOMPARE(號碼, (QStringList{"X3", "X5"}));
        QCOMPARE(區間, QStringList{"發票月份："});
        m.close();
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc file has to be included after it
// for the test to link.
QTEST_MAIN(InvoiceListFormsTest)
#include "發票清單表單測試.moc"
