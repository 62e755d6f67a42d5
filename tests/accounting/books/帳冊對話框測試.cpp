// The books' dialogs through their widgets: the month boxes' check, the
// options that count while hidden, "查無任何資料!" for a period without
// postings of the statement's sections, the layout each choice prints, and
// the cash book's range.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "accounting/books/frm損益表.h"
#include "accounting/books/frm現金帳.h"
#include "accounting/books/frm資產負債表.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表輸出.h"
#include "platform/reporting/報表頁.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"

// Drives the profit and loss, balance sheet and cash book windows by clicking their preview
// button, then reads back the layout that a preview handler receives. Before each test, init
// builds a fresh temporary database with two vouchers, points the shared session at it and fixes
// the clock, so default periods and printed sums are known. Each test installs its own handler,
// which copies the layout's name and chosen fields into local variables. A refused preview is
// recognised by the recorded message and, in places, by a cleared layout name that stays empty.
class BooksDialogsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;

    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(db->連線字串());
        cn.執行(sql, p);
    }
    // Runs the report and gathers the text of the items named 欄 page by page, so a field printed
    // on several rows gives one entry for each.
    static QStringList 印出欄(報表版面& r, const char* 欄) {
        QStringList 印出;
        auto& 文件 = r.執行();
        for (int i = 0; i < 文件.頁數(); ++i)
            for (const auto* 項 : 文件.頁(i).尋找(欄)) 印出 << 項->內容;
        return 印出;
    }
    // Shows the window and waits up to five seconds for it to report its conditions ready; the
    // default months and dates are read after that.
    template <class W>
    static void 就緒(W& w) {
        w.show();
        QVERIFY(QTest::qWaitFor([&w] { return w.條件已就緒(); }, 5000));
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        g().g連線字串 = db->連線字串();
        // 20 March 2024 is 113/03 in the Republic calendar, which gives the defaults 11303 and
        // 1130301 expected below.
        系統時鐘::固定(QDateTime(QDate(2024, 3, 20), QTime(9, 0)));
        記錄 = std::make_unique<訊息記錄器>();
        執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('測試公司')");
        執行("DELETE FROM 會計科目資料");
        執行("INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 借貸) VALUES "
             "('1101', '現金', '11', '借方'), ('3101', '股本', '31', '貸方'), ('4101', '銷貨', '41', '貸方')");
        // T2 in February moves 500 from capital to cash, T1 in March 80 from sales to cash.
        // February thus has no profit and loss posting, and cash stands at 500 before March and
        // 580 after T1.
        執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('T1', '1130301'), ('T2', '1130201')");
        執行("INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方代號, 貸方金額, ID, NO) VALUES "
             "('1101', '500', '3101', '500', 'T2', 1), ('1101', '80', '4101', '80', 'T1', 1)");
    }
    void cleanup() {
        // The handlers capture a test's local variables by reference, so none may stay installed
        // once the test has returned.
        報表輸出::設定預覽處理(nullptr);
        記錄.reset();
        系統時鐘::解除固定();
        db.reset();
    }

    void profitAndLoss() {
        QVERIFY(主選單::已註冊功能表單("frm損益表"));
        frm損益表 w;
        就緒(w);
        QCOMPARE(w.txt年月->text(), QString("11303"));
        QVERIFY(!w.chk間距->isVisible());
        QString 版面;
        QStringList 結果;
        報表輸出::設定預覽處理([&](報表版面& r) {
            版面 = r.objectName();
            結果 = 印出欄(r, "txt果金額");
        });
        w.ssc預覽列印->click();
        QCOMPARE(版面, QString("rpt損益表"));
        // Only T1 touches a profit and loss account, so the last result is its 80.
        QCOMPARE(結果.last(), QString("80"));
        // ticked, then hidden again: still counts
        w.chk選->setChecked(true);
        QVERIFY(w.chk間距->isVisible());
        w.chk間距->setChecked(true);
        w.chk選->setChecked(false);
        QVERIFY(!w.chk間距->isVisible());
        w.ssc預覽列印->click();
        QCOMPARE(版面, QString("rpt損益表1"));
        // a month without profit and loss postings, a bad month
        版面.clear();
        // February holds only T2, whose accounts 1101 and 3101 are both outside this statement.
        w.txt年月->setText("11302");
        w.txt年月1->setText("11302");
        w.ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QVERIFY(版面.isEmpty());
        // Month 13, too few digits, and an empty box.
        for (const char* 月 : {"11313", "113", ""}) {
            w.txt年月1->setText(月);
            w.ssc預覽列印->click();
            QCOMPARE(記錄->最後內容(), QString("「年月」輸入錯誤!"));
        }
        w.close();
    }

    void balanceSheet() {
        QVERIFY(主選單::已註冊功能表單("frm資產負債表"));
        執行(
            "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 借貸) VALUES "
            "('3211', '累積盈虧', '32', '貸方')");
        frm資產負債表 w;
        就緒(w);
        // the year so far: January to this month
        QCOMPARE(w.txt年月->text(), QString("11301"));
        QCOMPARE(w.txt年月1->text(), QString("11303"));
        QStringList 標籤;
        for (const QLabel* l : w.findChildren<QLabel*>()) 標籤 << l->text();
        QVERIFY2(標籤.contains("報表格式:") && 標籤.contains("選擇報表"),
                 qPrintable(標籤.join('|')));
        // From February on, both vouchers fall in the period.
        w.txt年月->setText("11302");
        QString 版面;
        QStringList 總額, 科目;
        報表輸出::設定預覽處理([&](報表版面& r) {
            版面 = r.objectName();
            總額 = 印出欄(r, "txt資產總額") + 印出欄(r, "txt負債總額") + 印出欄(r, "txt股東權益總額") +
                   印出欄(r, "txt負債股東總額");
            科目 = 印出欄(r, "txt會計科目");
        });
        w.ssc預覽列印->click();
        QCOMPARE(版面, QString("rpt資產負債表_報告式"));
        // no profit before the last month: 累積盈虧 is listed at 0 all the same
        QVERIFY2(科目.contains("3211"), qPrintable(科目.join('|')));
        // assets, equity (capital and the profit), liabilities and equity
        QCOMPARE(總額, (QStringList{"580", "0", "580", "580"}));
        w.sopt報表格式[1]->click();
        w.ssc預覽列印->click();
        QCOMPARE(版面, QString("rpt資產負債表_帳戶式"));
        // assets, equity in the right half, liabilities and equity
        QCOMPARE(總額.count("580"), 3);
        // only profit and loss postings in the month: nothing to print
        執行("INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號) VALUES ('6101', '薪資', '61')");
        執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('T3', '1130401')");
        執行("INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方代號, 貸方金額, ID, NO) "
             "VALUES ('6101', '80', '4101', '80', 'T3', 1)");
        w.txt年月->setText("11304");
        w.txt年月1->setText("11304");
        版面.clear();
        // The filler makes sure the values compared below were written by this click, not left by
        // the previews before it.
        g().g起始年月 = g().g結束年月 = "x";
        w.ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QVERIFY(版面.isEmpty());
        // the session already holds the period asked for
        QCOMPARE(g().g起始年月, QString("11304"));
        QCOMPARE(g().g結束年月, QString("11304"));
        w.close();
    }

    void cashBook() {
        QVERIFY(主選單::已註冊功能表單("frm現金帳"));
        frm現金帳 w;
        就緒(w);
        QCOMPARE(w.txt傳票日期[0]->text(), QString("1130301"));
        QStringList 餘額, 期初;
        報表輸出::設定預覽處理([&](報表版面& r) {
            餘額 = 印出欄(r, "txt餘額");
            期初 = 印出欄(r, "txt期初金額");
        });
        w.ssc預覽列印->click();
        // The opening amount is T2's 500, posted before 1 March; T1's 80 then brings the balance
        // to 580.
        QCOMPARE(期初, QStringList{"500"});
        QCOMPARE(餘額, QStringList{"580"});
        // Seven digits, but 30 February does not exist.
        w.txt傳票日期[0]->setText("1130230");
        w.ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「傳票日期」日期輸入錯誤!"));
        w.close();
    }
};

QTEST_MAIN(BooksDialogsTest)
#include "帳冊對話框測試.moc"
