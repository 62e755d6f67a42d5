// The book dialogs through their widgets: the account pair's Enter look-up
// and list button, the trial balance, the general ledger, the general
// journal and the subsidiary ledger (both layouts, over pages) printed from
// the session's fill, and a failed fill that prints nothing.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "accounting/ledgers/frm明細分類帳.h"
#include "accounting/ledgers/frm普通日記帳.h"
#include "accounting/ledgers/frm總分類帳.h"
#include "accounting/ledgers/frm試算表.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表輸出.h"
#include "platform/reporting/報表頁.h"
#include "platform/system/系統.h"
#include "masters/accounts/frm會計科目輔助視窗.h"
#include "support/暫存資料庫.h"
#include "support/另一站寫鎖.h"
#include "support/模態時.h"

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
    // The printed texts of a field, page by page.
    static QVector<QStringList> 各頁欄(報表版面& r, const char* 欄) {
        QVector<QStringList> 頁們;
        auto& 文件 = r.執行();
        for (int i = 0; i < 文件.頁數(); ++i) {
            QStringList 印出;
            for (const auto* 項 : 文件.頁(i).尋找(欄)) 印出 << 項->內容;
            頁們 << 印出;
        }
        return 頁們;
    }
    // One side of a transfer line: the other side carries neither code nor
    // amount, so it posts nothing.
    void 單邊(const QString& ID, const QString& 日期, int NO, const QString& 科目, bool 借方,
              double 金額, const QString& 說明) {
        資料庫連線 cn(db->連線字串());
        if (cn.單值("SELECT count(*) FROM 轉帳傳票作業 WHERE ID = ?", {ID}).toInt() == 0)
            cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES (?, ?)", {ID, 日期});
        cn.執行(借方 ? QString("INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 說明, ID, NO) "
                               "VALUES (?, ?, ?, ?, ?)")
                     : QString("INSERT INTO 轉帳傳票作業明細 (貸方代號, 貸方金額, 貸方說明, ID, NO) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {科目, QString::number(金額), 說明, ID, NO});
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

    // The list button lists every account whatever the box holds; a choice
    // puts code and name in, closing without one changes nothing.
    void listButtonListsAllAccounts() {
        frm總分類帳 w;
        就緒(w);
        QCOMPARE(w.scmd科目代號[1]->objectName(), QString("scmd科目代號(1)"));
        w.txt科目代號[1]->setText("41");
        int 列數 = 0;
        模態時<frm會計科目輔助視窗>([&](frm會計科目輔助視窗& p) {
            QVERIFY(QTest::qWaitFor([&] { return p.MSHFlexGrid1->列數() > 0; }, 5000));
            列數 = p.MSHFlexGrid1->列數();
            p.MSHFlexGrid1->設定目前列(2);
            QTest::keyClick(p.MSHFlexGrid1, Qt::Key_Return);
        });
        w.scmd科目代號[1]->click();
        QCOMPARE(列數, 3);
        QCOMPARE(w.txt科目代號[1]->text(), QString("3101"));
        QCOMPARE(w.lbl科目[1]->text(), QString("股本"));
        QTRY_COMPARE(w.focusWidget(), w.txt科目代號[1]);
        模態時<frm會計科目輔助視窗>([](frm會計科目輔助視窗& p) { p.reject(); });
        w.scmd科目代號[1]->click();
        QCOMPARE(w.txt科目代號[1]->text(), QString("3101"));
        QCOMPARE(w.lbl科目[1]->text(), QString("股本"));
        // Enter in the last account box goes on to the preview button.
        w.txt科目代號[1]->setFocus();
        QTest::keyClick(w.txt科目代號[1], Qt::Key_Return);
        QTRY_COMPARE(w.focusWidget(), w.ssc預覽列印);
        w.close();
    }

    // A failed read of the typed code is shown and the pick-list opens
    // instead; no choice empties the box.
    void failedCodeReadOpensPickList() {
        frm明細分類帳 w;
        就緒(w);
        執行("ALTER TABLE 會計科目資料 RENAME TO 會計科目資料_舊");
        bool 開過 = false;
        模態時<frm會計科目輔助視窗>([&](frm會計科目輔助視窗& p) {
            開過 = true;
            p.reject();
        });
        w.txt科目代號[0]->setText("1101");
        QTest::keyClick(w.txt科目代號[0], Qt::Key_Return);
        QTRY_VERIFY(開過);
        QVERIFY(!記錄->紀錄().isEmpty());
        QCOMPARE(記錄->紀錄().first().標題, QString("依會計科目取得科目名稱錯誤"));
        QVERIFY(w.txt科目代號[0]->text().isEmpty());
        執行("ALTER TABLE 會計科目資料_舊 RENAME TO 會計科目資料");
        w.close();
    }

    // The journal: dates alone; a voucher's date, number and kind on its
    // first line, a cash and a transfer voucher of one number two vouchers,
    // zero amounts blank, the totals of every line.
    void generalJournal() {
        QVERIFY(主選單::已註冊功能表單("frm普通日記帳"));
        執行("INSERT INTO 現金支出資料 (傳票單號, 異動日期) VALUES ('T1', '1130301')");
        執行(
            "INSERT INTO 現金支出明細 (傳票單號, 序, 會計科目, 科目名稱, 說明, 金額) VALUES "
            "('T1', 1, '4101', '銷貨', '退款', '40')");
        frm普通日記帳 w;
        就緒(w);
        QVERIFY(!w.findChild<QLineEdit*>("txt科目代號(0)"));
        w.txt傳票日期[0]->clear();
        w.txt傳票日期[1]->clear();
        QMap<QString, QStringList> 印;
        報表輸出::設定預覽處理([&](報表版面& r) {
            for (const char* 欄 : {"txt傳票號碼", "txt類別", "txt傳票日期", "txt會計科目",
                                   "txt借方金額", "txt借方金額合計", "txt貸方金額合計",
                                   "txt日期_起", "txt日期_末", "Line2"})
                印[欄] = 印出欄(r, 欄);
        });
        w.ssc預覽列印->click();
        QCOMPARE(印["txt傳票號碼"], (QStringList{"T2", "T1", "T1"}));
        QCOMPARE(印["txt類別"], (QStringList{"轉帳", "現支", "轉帳"}));
        QCOMPARE(印["txt傳票日期"], (QStringList{"113/02/01", "113/03/01", "113/03/01"}));
        QCOMPARE(印["txt會計科目"], (QStringList{"1101", "3101", "4101", "1101", "1101", "4101"}));
        QCOMPARE(印["txt借方金額"], (QStringList{"500", "", "40", "", "80", ""}));
        QCOMPARE(印["txt借方金額合計"], QStringList{"620"});
        QCOMPARE(印["txt貸方金額合計"], QStringList{"620"});
        QCOMPARE(印["Line2"].size(), 3);
        QCOMPARE(印["txt日期_起"], QStringList{""});
        QCOMPARE(印["txt日期_末"], QStringList{"999/99/99"});
        // A range without postings.
        印.clear();
        w.txt傳票日期[0]->setText("1130401");
        w.ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QVERIFY(印.isEmpty());
        w.close();
    }

    // A debit-normal account opening at 1,000 with 38 pairs of a 500 debit
    // and a 200 credit runs over three pages; a credit-normal account
    // follows on its own page. Each layout as a table of what it prints.
    void subsidiaryLedgerPages_data() {
        QTest::addColumn<int>("表");
        QTest::addColumn<QStringList>("前兩筆餘額");
        QTest::addColumn<QStringList>("期末");
        QTest::addColumn<QStringList>("期初");
        QTest::newRow("表1") << 0 << QStringList{"1,500", "1,300"}
                            << QStringList{"12,400", "450"} << QStringList{"1,000", "0"};
        QTest::newRow("表2") << 1 << QStringList{"500", "300"} << QStringList{"11,400", "450"}
                            << QStringList{};
    }
    void subsidiaryLedgerPages() {
        QFETCH(int, 表);
        QFETCH(QStringList, 前兩筆餘額);
        QFETCH(QStringList, 期末);
        QFETCH(QStringList, 期初);
        QVERIFY(主選單::已註冊功能表單("frm明細分類帳"));
        執行("DELETE FROM 轉帳傳票作業明細");
        執行("DELETE FROM 轉帳傳票作業");
        單邊("V000", "1130215", 1, "1101", true, 1000, "期初");
        for (int i = 1; i <= 38; ++i) {
            const QString ID = QString("V%1").arg(i, 3, 10, QChar('0'));
            單邊(ID, "1130310", 1, "1101", true, 500, "收入");
            單邊(ID, "1130310", 2, "1101", false, 200, "支出");
        }
        單邊("W001", "1130320", 1, "3101", false, 500, "股本");
        // A credit not positive prints the text of its own side.
        單邊("W002", "1130321", 1, "3101", false, -50, "沖銷");
        frm明細分類帳 w;
        就緒(w);
        QVERIFY(w.sopt選擇報表[0]->isChecked());
        w.sopt選擇報表[表]->click();
        QVector<QStringList> 頁次, 餘額, 說明, 期初欄, 期末欄, 借合計, 貸合計, 單號;
        報表輸出::設定預覽處理([&](報表版面& r) {
            頁次 = 各頁欄(r, "txt頁次");
            餘額 = 各頁欄(r, "txt餘額");
            說明 = 各頁欄(r, "txt說明");
            期初欄 = 各頁欄(r, "txt期初餘額");
            期末欄 = 各頁欄(r, "txt期末餘額");
            借合計 = 各頁欄(r, "txt借方合計");
            貸合計 = 各頁欄(r, "txt貸方合計");
            單號 = 各頁欄(r, "txt傳票單號");
            // The heading is higher on an account's first page ("表1").
            const auto& 文件 = r.執行();
            const int 首 = 文件.頁(0).尋找("txt傳票單號").first()->區域.top();
            const int 次 = 文件.頁(1).尋找("txt傳票單號").first()->區域.top();
            QCOMPARE(首 - 次, 表 == 0 ? 420 : 0);
        });
        w.ssc預覽列印->click();
        QCOMPARE(頁次.size(), 4);
        QCOMPARE(頁次, (QVector<QStringList>{{"1"}, {"2"}, {"3"}, {"1"}}));
        QCOMPARE(餘額[0].mid(0, 2), 前兩筆餘額);
        QCOMPARE(說明[0].mid(0, 2), (QStringList{"收入", "支出"}));
        QCOMPARE(說明[3], (QStringList{"股本", "沖銷"}));
        QCOMPARE(餘額[3], (QStringList{"500", "450"}));
        QStringList 期初印, 期末印;
        for (int i = 0; i < 4; ++i) 期初印 += 期初欄[i], 期末印 += 期末欄[i];
        QCOMPARE(期初印, 期初);
        QCOMPARE(期初欄[1], QStringList{});  // not on later pages
        QCOMPARE(期末印, 期末);
        QCOMPARE(期末欄[2], QStringList{期末[0]});
        QCOMPARE(借合計[2], QStringList{"19,000"});
        QCOMPARE(貸合計[2], QStringList{"7,600"});
        QCOMPARE(貸合計[3], QStringList{"450"});
        int 行數 = 0;
        for (int i = 0; i < 3; ++i) 行數 += 單號[i].size();
        QCOMPARE(行數, 76);
        w.close();
    }

    // A fill that fails is said under "處理資料錯誤" and the print goes on
    // with the work table as the fill left it: emptied, so the last fill's
    // rows never print under the new dates, and the existence check says so.
    void failedFillSaidAndPrintGoesOn() {
        int 印次 = 0;
        {
            frm試算表 w;
            就緒(w);
            報表輸出::設定預覽處理([&](報表版面&) { ++印次; });
            w.ssc預覽列印->click();
            QCOMPARE(印次, 1);
            for (const char* 表 : {"試算表_tmp", "總分類帳_tmp"})
                執行(QString("CREATE TRIGGER 擋%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, "
                             "'injected'); END")
                         .arg(表));
            const auto 已顯示前 = 記錄->紀錄().size();
            w.ssc預覽列印->click();
            QCOMPARE(記錄->紀錄().size(), 已顯示前 + 2);
            QCOMPARE(記錄->紀錄()[已顯示前].標題, QString("處理資料錯誤"));
            QVERIFY(記錄->紀錄()[已顯示前].內容.contains("injected"));
            QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
            QCOMPARE(印次, 1);
            QCOMPARE(資料庫連線(db->連線字串()).單值("SELECT count(*) FROM 試算表_tmp").toInt(), 0);
            w.close();
        }
        frm總分類帳 g;
        就緒(g);
        g.ssc預覽列印->click();
        QCOMPARE(記錄->紀錄()[記錄->紀錄().size() - 2].標題, QString("處理資料錯誤"));
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QCOMPARE(印次, 1);
        g.close();
    }

    // Another station's write under way: the emptying of this session's
    // rows fails, and the print goes on as over an empty table, never with
    // the March rows still there under the February dates; the ledger, on
    // the same rows, likewise.
    void failedEmptyingPrintsNoEarlierFill() {
        int 印次 = 0;
        QStringList 借;
        報表輸出::設定預覽處理([&](報表版面& r) {
            ++印次;
            借 = 印出欄(r, "txt期末借方合計");
        });
        {
            frm試算表 w;
            就緒(w);
            w.ssc預覽列印->click();
            QCOMPARE(印次, 1);
            QCOMPARE(借, QStringList{"580"});
            w.txt傳票日期[0]->setText("1130201");
            w.txt傳票日期[1]->setText("1130229");
            {
                另一站寫鎖 鎖(db->連線字串(), 50, 另一站寫鎖::鎖種::保留);
                const auto 已顯示前 = 記錄->紀錄().size();
                w.ssc預覽列印->click();
                QCOMPARE(記錄->紀錄().size(), 已顯示前 + 2);
                QCOMPARE(記錄->紀錄()[已顯示前].標題, QString("處理資料錯誤"));
                QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
                QCOMPARE(印次, 1);
            }
            // The station done, the February fill prints February's figure.
            w.ssc預覽列印->click();
            QCOMPARE(印次, 2);
            QCOMPARE(借, QStringList{"500"});
            w.close();
        }
        frm總分類帳 g;
        就緒(g);
        g.ssc預覽列印->click();
        QCOMPARE(印次, 3);
        {
            另一站寫鎖 鎖(db->連線字串(), 50, 另一站寫鎖::鎖種::保留);
            g.ssc預覽列印->click();
            QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
            QCOMPARE(印次, 3);
        }
        g.close();
    }

    // The book's statement failing when its rows are read: its text under
    // "印表錯誤", no preview.
    void failedReadPrintsNothing() {
        執行("DROP VIEW 日記帳");
        frm普通日記帳 w;
        就緒(w);
        bool 印了 = false;
        報表輸出::設定預覽處理([&](報表版面&) { 印了 = true; });
        w.ssc預覽列印->click();
        QCOMPARE(記錄->最後標題(), QString("印表錯誤"));
        QVERIFY(記錄->最後內容().contains("日記帳"));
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
