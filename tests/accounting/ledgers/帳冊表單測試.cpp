// The book dialogs through their widgets: the account pair's Enter look-up,
// the trial balance and the general ledger printed from the session's
// fill, and a failed fill that prints nothing.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "accounting/ledgers/frm總分類帳.h"
#include "accounting/ledgers/frm試算表.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表輸出.h"
#include "platform/reporting/報表頁.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"

class LedgerDialogsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;

    void 執行(const QString& sql) {
        資料庫連線 cn(db->連線字串());
        cn.執行(sql);
    }
    static QStringList 印出欄(報表版面& r, const char* 欄) {
        QStringList 印出;
        auto& 文件 = r.執行();
        for (int i = 0; i < 文件.頁數(); ++i)
            for (const auto* 項 : 文件.頁(i).尋找(欄)) 印出 << 項->內容;
        return 印出;
    }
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
        系統時鐘::固定(QDateTime(QDate(2024, 3, 20), QTime(9, 0)));
        記錄 = std::make_unique<訊息記錄器>();
        執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('測試公司')");
        執行("DELETE FROM 會計科目資料");
        執行(
            "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 借貸) VALUES "
            "('1101', '現金', '11', '借方'), ('3101', '股本', '31', '貸方'), ('4101', '銷貨', "
            "'41', '貸方')");
        執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('T1', '1130301'), ('T2', '1130201')");
        執行(
            "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方代號, 貸方金額, ID, NO) VALUES "
            "('1101', '500', '3101', '500', 'T2', 1), ('1101', '80', '4101', '80', 'T1', 1)");
    }
    void cleanup() {
        報表輸出::設定預覽處理(nullptr);
        記錄.reset();
        系統時鐘::解除固定();
        db.reset();
    }

    void trialBalance() {
        QVERIFY(主選單::已註冊功能表單("frm試算表"));
        frm試算表 w;
        就緒(w);
        QCOMPARE(w.txt傳票日期[0]->text(), QString("1130301"));
        QCOMPARE(w.txt傳票日期[1]->text(), QString("1130331"));
        // Enter takes the exact code with its name; a partial code stays.
        w.txt科目代號[0]->setText("1101");
        QTest::keyClick(w.txt科目代號[0], Qt::Key_Return);
        QCOMPARE(w.lbl科目[0]->text(), QString("現金"));
        w.txt科目代號[0]->setText("");
        w.lbl科目[0]->clear();
        QStringList 科目, 借, 貸;
        報表輸出::設定預覽處理([&](報表版面& r) {
            科目 = 印出欄(r, "txt會計科目");
            借 = 印出欄(r, "txt期末借方合計");
            貸 = 印出欄(r, "txt期末貸方合計");
        });
        w.ssc預覽列印->click();
        QCOMPARE(科目, (QStringList{"1101", "3101", "4101"}));
        QCOMPARE(借, QStringList{"580"});
        QCOMPARE(貸, QStringList{"580"});
        // A range whose accounts have no amounts.
        科目.clear();
        w.txt科目代號[0]->setText("5");
        w.ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QVERIFY(科目.isEmpty());
        w.close();
    }

    void failedFillPrintsNothing() {
        執行(
            "CREATE TRIGGER 擋 BEFORE INSERT ON 總分類帳_tmp BEGIN SELECT RAISE(ABORT, "
            "'injected'); END");
        frm總分類帳 w;
        就緒(w);
        bool 印了 = false;
        報表輸出::設定預覽處理([&](報表版面&) { 印了 = true; });
        w.ssc預覽列印->click();
        QCOMPARE(記錄->最後標題(), QString("處理資料錯誤"));
        QVERIFY(!印了);
        w.close();
    }

    void generalLedger() {
        QVERIFY(主選單::已註冊功能表單("frm總分類帳"));
        frm總分類帳 w;
        就緒(w);
        QStringList 餘額, 筆數, 合計;
        報表輸出::設定預覽處理([&](報表版面& r) {
            餘額 = 印出欄(r, "txt餘額");
            筆數 = 印出欄(r, "txt筆數");
            合計 = 印出欄(r, "txt餘額合計");
        });
        w.ssc預覽列印->click();
        QCOMPARE(餘額, (QStringList{"580", "500", "80"}));
        QCOMPARE(筆數, QStringList{"3"});
        QCOMPARE(合計, QStringList{"0"});
        w.close();
    }
};

QTEST_MAIN(LedgerDialogsTest)
#include "帳冊表單測試.moc"
