// The conversion form through its real widgets: its controls and texts, the
// refusals before anything is asked, the questions, and a whole run that
// shows its messages and the list of what was refused or changed, then
// closes. Messages through the recording message service.

#include <sodium.h>

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/使用者權限.h"
#include "core/安裝設定.h"
#include "core/工作階段.h"
#include "masters/excel/frm資料匯入Excel.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"
#include "support/模態時.h"
#include "support/版面檢查.h"
#include "transfer/maintenance/frm資料轉檔.h"

class ConversionFormTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db, 舊;
    std::unique_ptr<QTemporaryDir> 程式資料夾;
    std::unique_ptr<訊息記錄器> 記錄;

    QStringList 訊息內容() const {
        QStringList r;
        for (const auto& m : 記錄->紀錄()) r << m.內容;
        return r;
    }
    int 客戶筆數() {
        資料庫連線 cn(db->連線字串());
        return cn.單值("SELECT count(*) FROM 客戶資料").toInt();
    }
    QStringList 備份檔() const {
        return QDir(程式資料夾->path()).entryList({"Tallyforge-*"}, QDir::Files);
    }

  private slots:
    void initTestCase() {
        密碼雜湊::設定強度(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
    }
    void cleanupTestCase() { 密碼雜湊::還原預設強度(); }

    void init() {
        系統時鐘::固定(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4)));
        db = std::make_unique<暫存資料庫>();
        舊 = std::make_unique<暫存資料庫>(false);
        程式資料夾 = std::make_unique<QTemporaryDir>();
        記錄 = std::make_unique<訊息記錄器>();
        安裝設定 設定 = 安裝設定::產生();
        設定.資料庫密碼 = db->密碼();
        設定.管理者初始密碼 = "init-pw";
        設定.建立檔案(安裝設定::檔案路徑(程式資料夾->path()));
        g().重設();
        g().g連線字串 = db->連線字串();
        g().g資料庫密碼 = db->密碼();
        g().g程式資料夾 = 程式資料夾->path();
        g().g使用者 = g().g管理者 = "amy";
        資料庫連線 cn(db->連線字串());
        cn.執行("INSERT INTO 客戶資料 (客戶代號) VALUES ('C0')");
        資料庫連線 o(舊->連線字串());
        o.執行("CREATE TABLE 客戶資料 (客戶代號 TEXT, 客戶簡稱 TEXT)");
        o.執行("INSERT INTO 客戶資料 VALUES ('C1', '甲'), ('C1', '重複'), ('C2', '乙')");
    }
    void cleanup() {
        記錄.reset();
        舊.reset();
        db.reset();
        程式資料夾.reset();
        g().重設();
        系統時鐘::解除固定();
    }

    // The status line's three panels (the warning, the table, the rows done)
    // read as three texts: each fits its panel, none runs into the next, at
    // the form's own size and at its smallest.
    void statusPanelsApart() {
        const struct {
            const char* 表;
            const char* 列;
        } 例們[] = {{"客戶資料", "3 %"}, {"送貨明細暫存表", "100 %"}, {"採購資料", "45 %"}};
        for (const auto& e : 例們) {
            frm資料轉檔 f;
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            f.狀態欄[1]->setText(e.表);
            f.狀態欄[2]->setText(e.列);
            for (const bool 最小 : {false, true}) {
                if (最小) f.resize(f.minimumSizeHint());
                QCoreApplication::processEvents();
                const QStringList 問題 = 版面問題(&f) + 版面檢查::文字相接問題(&f);
                QVERIFY2(問題.isEmpty(), qPrintable(QString(e.表) + (最小 ? " smallest\n" : "\n") +
                                                    問題.join('\n')));
            }
        }
    }
    void controlsAndFileChoice() {
        frm資料轉檔 f;
        QCOMPARE(f.windowTitle(), QString("資料轉檔"));
        QCOMPARE(f.Label2->text(), QString("將舊資料庫轉換成目前資料庫格式"));
        QCOMPARE(f.Label1->text(), QString("來源檔路徑:"));
        QCOMPARE(f.cmd開啟舊資料庫檔案->text(), QString("..."));
        QCOMPARE(f.Frame2->title(), QString("完成進度"));
        QCOMPARE(f.scmd開始->text(), QString("開始轉檔"));
        QCOMPARE(f.scmd離開->text(), QString("回前畫面"));
        QVERIFY(f.lbl總進度->text().isEmpty());
        QCOMPARE(f.狀態欄[0]->text(), QString("執行轉檔前請先確認其他電腦已經退出軟體!"));
        QVERIFY(f.findChild<QProgressBar*>("ProgressBar1"));
        QVERIFY(f.findChild<QLineEdit*>("txt舊資料庫路徑"));

        f.取得來源檔 = [&] { return 舊->檔案(); };
        f.cmd開啟舊資料庫檔案->click();
        QCOMPARE(f.txt舊資料庫路徑->text(), 舊->檔案());
        f.取得來源檔 = [] { return QString(); };  // cancelled: the path stays
        f.cmd開啟舊資料庫檔案->click();
        QCOMPARE(f.txt舊資料庫路徑->text(), 舊->檔案());
    }

    // Refusals and a "No": nothing copied, the form stays open.
    void refusalsChangeNothing() {
        struct 例 {
            const char* 名稱;
            QString 路徑;
            QList<訊息回答> 回答;
            QStringList 期望訊息;
            QString 期望標題;
        };
        const QString 問 = "確定要以「" + 舊->檔案() + "」的資料取代目前資料庫的所有資料嗎？";
        {
            資料庫連線 cn(db->連線字串());
            cn.執行("INSERT INTO SYSUSER (ID) VALUES ('PC9\\bob')");
        }
        const QList<例> 例們 = {
            {"blanks", "   ", {}, {"請選擇來源檔路徑!"}, "訊息"},
            {"current database", db->檔案(), {}, {"來源檔不可為目前使用中的資料庫!"}, "訊息"},
            {"not a database",
             程式資料夾->path() + "/Tallyforge.ini",
             {},
             {"舊資料庫檔案已損毀或不是資料庫檔!"},
             "資料庫轉檔錯誤"},
            {"answered no", 舊->檔案(), {訊息回答::否}, {問}, "訊息"},
            {"other computers, no",
             舊->檔案(),
             {訊息回答::是, 訊息回答::否},
             {問, "下列電腦尚未退出軟體：\nPC9\\bob\n\n確定要繼續嗎？"},
             "訊息"},
        };
        for (const 例& e : 例們) {
            記錄->清除();
            for (訊息回答 a : e.回答) 記錄->預定回答(a);
            frm資料轉檔 f;
            f.show();
            f.txt舊資料庫路徑->setText(e.路徑);
            f.scmd開始->click();
            QVERIFY2(訊息內容() == e.期望訊息, e.名稱);
            QCOMPARE(記錄->最後標題(), e.期望標題);
            if (e.期望訊息.size() == 2)
                QCOMPARE(記錄->紀錄().last().預設按鈕, 1);  // No is the default
            QVERIFY2(f.isVisible(), e.名稱);
            QVERIFY(f.scmd開始->isEnabled());
            QCOMPARE(客戶筆數(), 1);
            QVERIFY2(備份檔().isEmpty(), e.名稱);
        }
    }

    void wholeRunShowsMessagesAndList() {
        frm資料轉檔 f;
        f.show();
        f.txt舊資料庫路徑->setText(" " + 舊->檔案() + " ");
        QStringList 清單標題;
        int 清單列數 = 0;
        模態時<frm匯入清單>([&](frm匯入清單& w) {
            for (int c = 0; c < w.tbl清單->columnCount(); ++c)
                清單標題 << w.tbl清單->horizontalHeaderItem(c)->text();
            清單列數 = w.tbl清單->rowCount();
            w.cmd離開->click();
        });
        QElapsedTimer 計時;
        計時.start();
        f.scmd開始->click();
        const qint64 歷時 = 計時.elapsed();

        const QStringList m = 訊息內容();
        QCOMPARE(m.size(), 3);
        QCOMPARE(m[1], QString("資料轉檔完畢！"));
        QCOMPARE(
            m[2],
            QString("為了加強軟體細部權限控管功能，\r\n\r\n所以請您要重新設定使用者權限！\r\n\r\n"
                    "※   造成不便之處敬請見諒   ※"));
        QCOMPARE(清單標題, QStringList({"資料表", "鍵值", "欄位", "內容", "原因"}));
        QVERIFY(清單列數 > 1);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(!f.isVisible());
        QCOMPARE(f.lbl總進度->text(), QString("100 %"));
        // Drawn at the first table and then at most every 100 ms.
        QVERIFY(f.進度更新次數() >= 1);
        QVERIFY(f.進度更新次數() <= 歷時 / 100 + 1);
        // The data replaced, the session following it.
        資料庫連線 cn(db->連線字串());
        QCOMPARE(cn.單值("SELECT group_concat(客戶代號) FROM 客戶資料").toString(),
                 QString("C1,C2"));
        QCOMPARE(g().g使用者, QString("admin"));
        QCOMPARE(備份檔(), QStringList({"Tallyforge-轉檔前-1150307-090504.mdb",
                                        "Tallyforge-轉檔報告-1150307-090504.txt"}));
    }

    void failedRunShowsErrorAndCloses() {
        frm資料轉檔 f;
        f.show();
        f.txt舊資料庫路徑->setText(舊->檔案());
        QFile::remove(安裝設定::檔案路徑(程式資料夾->path()));
        {
            // The installation settings cannot be read: nothing starts.
            f.scmd開始->click();
            QCOMPARE(記錄->最後標題(), QString("資料庫轉檔錯誤"));
            QVERIFY(f.isVisible());
            QVERIFY(備份檔().isEmpty());
        }
        // Another workstation holds the write lock past the time-out: the
        // run stops, says why and that nothing changed, and the form closes.
        // The lock is taken before the backup, so no backup is left either.
        安裝設定 設定 = 安裝設定::產生();
        設定.建立檔案(安裝設定::檔案路徑(程式資料夾->path()));
        const int 逾時 = 資料庫::忙碌逾時();
        資料庫::設定忙碌逾時(100);
        {
            資料庫連線 他站(db->連線字串());
            他站.開始交易();
            他站.執行("DELETE FROM 客戶資料");
            記錄->清除();
            f.scmd開始->click();
            他站.復原();
        }
        資料庫::設定忙碌逾時(逾時);
        QCOMPARE(記錄->最後標題(), QString("資料庫轉檔錯誤"));
        QVERIFY(記錄->最後內容().endsWith("\n資料庫未變更。"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::錯誤);
        QVERIFY(!f.isVisible());
        QCOMPARE(客戶筆數(), 1);
        QCOMPARE(g().g使用者, QString("amy"));
        QVERIFY(備份檔().isEmpty());
    }

    // 取消 is the one button on while the run goes on; a click stops the
    // run, says so under the conversion's title and leaves the data as it was.
    void cancelStopsTheRun() {
        frm資料轉檔 f;
        f.show();
        QVERIFY(!f.cmd取消->isEnabled());
        f.txt舊資料庫路徑->setText(舊->檔案());
        bool 只有取消 = false;
        QTimer::singleShot(0, &f, [&] {
            只有取消 = f.cmd取消->isEnabled() && !f.scmd開始->isEnabled() &&
                       !f.scmd離開->isEnabled() && !f.cmd開啟舊資料庫檔案->isEnabled();
            f.cmd取消->click();
        });
        f.scmd開始->click();
        QVERIFY(只有取消);
        QCOMPARE(記錄->最後標題(), QString("資料庫轉檔錯誤"));
        QVERIFY2(記錄->最後內容().contains("取消"), qPrintable(記錄->最後內容()));
        QCOMPARE(客戶筆數(), 1);
        QVERIFY(!f.cmd取消->isEnabled());
    }
};

QTEST_MAIN(ConversionFormTest)
#include "資料轉檔表單測試.moc"
