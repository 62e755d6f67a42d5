// The maintenance form, the import form and the service password dialog
// through their real widgets: registration, the timestamps shown, the backup
// and the compaction, the modal forms each button opens, the default chart
// reload, and the password compared exactly; messages answered through the
// recording message service.

#include <QRegularExpression>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "core/安裝設定.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "data/代號改號.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表輸出.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"
#include "support/頁面檢查.h"
#include "transfer/maintenance/frm歷史資料刪除.h"
#include "transfer/maintenance/frm系統維護作業.h"
#include "transfer/maintenance/frm資料匯入.h"
#include "transfer/maintenance/frm通關密碼1.h"
#include "transfer/maintenance/rpt代號改號清單.h"
#include "維護表單夾具.h"

// Drives the maintenance form, the import form and the password dialog by clicking their buttons,
// then checks labels, database rows, files and recorded messages. Hooks on the forms, such as
// 顯示對話框, 顯示表單 and 取得備份資料夾, stand in for modal windows and folder choice, so a click returns
// without a user. Answers to questions are queued in the message recorder before the click that
// asks them. The forms find their database and program folder in the global session, which init
// fills before a test builds a form.
class MaintenanceFormTest : public QObject {
    Q_OBJECT
    維護表單環境 env;
    // References to the members of env, so they must be declared after it. They still hold good
    // after 準備 and 收拾, which replace what the pointers own and not the pointers themselves.
    std::unique_ptr<暫存資料庫>& db = env.db;
    std::unique_ptr<訊息記錄器>& 記錄 = env.記錄;
    QTemporaryDir 備份資料夾;

    QString 值(const QString& sql) { return env.值(sql); }
    void 執行(const QString& sql) { env.執行(sql); }

  private slots:
    // Qt Test calls this before each test slot and cleanup after it. gPickConfirmed is global and
    // would otherwise carry a confirmation from one test into the next.
    void init() {
        env.準備();
        交接區().gPickConfirmed = false;
    }
    void cleanup() { env.收拾(); }

    void registeredAndShowsTimes() {
        QVERIFY(主選單::已註冊功能表單("frm系統維護作業"));
        執行("INSERT INTO 系統資料 (備份時間, 重整時間, 刪除時間) VALUES ('B', ' R ', 'D')");
        frm系統維護作業 f;
        QCOMPARE(f.windowTitle(), QString("系統維護作業"));
        QCOMPARE(f.lbl備份時間->text(), QString("B"));
        QCOMPARE(f.lbl重整時間->text(), QString("R"));
        QCOMPARE(f.lbl刪除時間->text(), QString("D"));
        QVERIFY(f.findChild<QPushButton*>("scmd離開"));
    }

    void buttonsOpenTheirForms() {
        frm系統維護作業 f;
        QStringList 開啟;
        // The forms open by two routes: some are passed as a built dialog, others only by their
        // registered name. Both hooks add to one list, so it shows the order of the clicks
        // whichever route a button takes.
        f.顯示對話框 = [&](QDialog& d) { 開啟 << d.objectName(); };
        f.顯示註冊 = [&](const QString& 名, const QString&) { 開啟 << 名; };
        for (auto* b : {f.scmd系統設定, f.scmd資料轉檔, f.scmd資料匯入, f.scmd資料匯出,
                        f.scmd歷史資料刪除, f.scmd清除資料})
            b->click();
        QCOMPARE(開啟, QStringList({"frm系統設定", "frm資料轉檔", "frm資料匯入", "frm資料匯出",
                                    "frm歷史資料刪除", "frm資料庫資料清除"}));
        QVERIFY(記錄->紀錄().isEmpty());
    }

    void renameListButtonPreviewsTheList() {
        frm系統維護作業 f;
        QList<bool> 預覽;
        // The first argument is true for a preview. The second is the parent window, which must be
        // this form.
        f.輸出改號清單 = [&](bool p, QWidget* 父) {
            預覽 << p;
            QCOMPARE(父, static_cast<QWidget*>(&f));
        };
        f.scmd代號改號清單->click();
        QCOMPARE(預覽, QList<bool>({true}));
    }

    // The kept renames, one line each with its message, the code as it was
    // shown with its blanks between brackets; every text fits and none lies
    // over another.
    void renameListLayout() {
        // The two customer codes differ only by a trailing blank, and the two accounts below only
        // by a leading one. Taking the blank away would make each pair collide.
        執行(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C0000009', '新'), ('C0000009 ', "
            "'舊')");
        執行(
            "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號) VALUES ('1103', '新', '11'), "
            "(' 1103', '舊', '11')");
        {
            資料庫連線 cn(db->連線字串());
            QCOMPARE(資料模型::代號去空白改號(cn).改號.size(), 2);
        }
        // Set before the report is loaded, because its page header prints this name.
        g().g公司名稱 = "好公司";
        rpt代號改號清單 r;
        r.載入();
        auto& 文件 = r.執行();
        QVERIFY(文件.錯誤().isEmpty());
        QCOMPARE(文件.頁數(), 1);
        const 報表頁 p = 文件.頁(0);
        QCOMPARE(p.文字("txt公司名稱"), QString("好公司"));
        QCOMPARE(p.文字("lbl標題"), QString("代號改號清單"));
        QStringList 原, 新, 訊息;
        for (const auto* 項 : p.尋找("txt原代號")) 原 << 項->內容;
        for (const auto* 項 : p.尋找("txt新代號")) 新 << 項->內容;
        for (const auto* 項 : p.尋找("txt訊息")) 訊息 << 項->內容;
        QCOMPARE(原, (QStringList{"「C0000009 」", "「 1103」"}));
        // Without its blank "C0000009 " would be C0000009, which is taken, so it becomes
        // C0000009A. In the same way " 1103" cannot become 1103 and turns into 11031.
        QCOMPARE(新, (QStringList{"「C0000009A」", "「11031」"}));
        QCOMPARE(訊息.last(), QString("會計科目「 1103」與「1103」只差空白, 已改為「11031」"));
        // The time in the ROC year, as the page's other dates.
        for (const auto* 項 : p.尋找("txt時間"))
            QVERIFY2(QRegularExpression("^1\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d$")
                         .match(項->內容)
                         .hasMatch(),
                     qPrintable(項->內容));
        QCOMPARE(版面檢查::文件版面缺失(文件), QStringList());
    }

    void conversionNotYetRegisteredSaysSo() {
        // Whether the conversion form is registered depends on what is linked into the test
        // program. Where it is, the message checked here does not apply, so the test is skipped.
        if (主選單::已註冊功能表單("frm資料轉檔")) QSKIP("the conversion form is linked in");
        frm系統維護作業 f;
        f.scmd資料轉檔->click();
        QCOMPARE(記錄->最後內容(), QString("「資料轉檔」功能尚未提供!"));
    }

    void historyDeletionSetsTheLabel() {
        執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期) VALUES ('S1', '1150101')");
        frm系統維護作業 f;
        // Plays the user inside the modal dialog: enters the month and starts the run before the
        // hook returns. The cast to a reference throws if the button opened some other dialog.
        f.顯示對話框 = [](QDialog& d) {
            auto& h = dynamic_cast<frm歷史資料刪除&>(d);
            h.txt年月->setText("11501");
            h.scmd開始->click();
        };
        f.scmd歷史資料刪除->click();
        // The label is set on the main form once the dialog is done, and the deleted month is
        // added in brackets after the time.
        QCOMPARE(f.lbl刪除時間->text(), QString("[PC01] 2026/03/07  09:05:04  (11501)"));
        QCOMPARE(值("SELECT count(*) FROM 銷貨資料"), QString("0"));
    }

    void backupMakesDatedCopyAndRecordsTime() {
        執行("INSERT INTO 客戶資料 (客戶代號) VALUES ('C1')");
        frm系統維護作業 f;
        // An empty path is what a cancelled folder choice returns. The form must then stop without
        // a message and without a time.
        f.取得備份資料夾 = [&] { return QString(); };
        f.scmd資料備份->click();  // cancelled: nothing
        QVERIFY(記錄->紀錄().isEmpty());
        QVERIFY(f.lbl備份時間->text().isEmpty());

        f.取得備份資料夾 = [&] { return 備份資料夾.path(); };
        f.scmd資料備份->click();
        const QString 檔 = 備份資料夾.filePath("Tallyforge-1150307-090504.mdb");
        QVERIFY(QFile::exists(檔));
        QCOMPARE(f.lbl備份時間->text(), QString("[PC01] 2026/03/07  09:05:04"));
        // The label and the stored time must be the same text, since the label is filled from the
        // database when the form is next opened.
        QCOMPARE(值("SELECT 備份時間 FROM 系統資料"), f.lbl備份時間->text());
        QVERIFY(記錄->最後內容().startsWith("資料備份完畢！"));
        {
            // The copy opens with the session's own password and holds the customer inserted
            // above, so it is a usable database and not just a file of the right name.
            資料庫連線 copy(連線設定::組成(檔, db->密碼()));
            QCOMPARE(copy.單值("SELECT 客戶代號 FROM 客戶資料").toString(), QString("C1"));
        }
        // A pooled connection could keep the copy open and get in the way when the temporary
        // folder is removed.
        資料庫::清空連線池(連線設定::組成(檔, db->密碼()));

        // A folder that is a file: the reason shown, no time recorded.
        QFile 是檔案(備份資料夾.filePath("檔案"));
        QVERIFY(是檔案.open(QIODevice::WriteOnly));
        是檔案.close();
        // The row exists because the successful backup above recorded its time. "old" makes it
        // visible if the failed backup were to write a time as well.
        執行("UPDATE 系統資料 SET 備份時間 = 'old'");
        f.取得備份資料夾 = [&] { return 備份資料夾.filePath("檔案"); };
        f.scmd資料備份->click();
        QCOMPARE(記錄->最後標題(), QString("資料備份錯誤"));
        QCOMPARE(值("SELECT 備份時間 FROM 系統資料"), QString("old"));
    }

    void compactionAsksAboutOthersThenRecordsTime() {
        {
            資料庫連線 cn(db->連線字串());
            // A session entry of another computer, which makes the compaction ask before it goes
            // on.
            cn.執行("INSERT INTO SYSUSER (ID) VALUES ('PC9\\zed')");
        }
        frm系統維護作業 f;
        // Queued before the click, because the question is asked and answered inside click().
        // Answering no must leave one message, the question naming the other session, and no time.
        記錄->預定回答(訊息回答::否);
        f.scmd資料重整->click();
        QCOMPARE(記錄->紀錄().size(), 1);
        QVERIFY(記錄->最後內容().contains("PC9\\zed"));
        QCOMPARE(記錄->紀錄().last().預設按鈕, 1);
        QVERIFY(f.lbl重整時間->text().isEmpty());

        // Removes the first round's question, so the messages of the second attempt stand alone.
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        f.scmd資料重整->click();
        QCOMPARE(記錄->最後內容(), QString("資料重整完畢！"));
        QCOMPARE(f.lbl重整時間->text(), QString("[PC01] 2026/03/07  09:05:04"));
        QCOMPARE(值("SELECT 重整時間 FROM 系統資料"), f.lbl重整時間->text());
    }

    // ---- the import form ----

    void importButtonsOpenConversionWindows() {
        frm資料匯入 f;
        QCOMPARE(f.windowTitle(), QString("資料匯入"));
        QCOMPARE(f.lbl轉檔->text(), QString("."));
        // The service's label is there to click, not to be seen.
        QCOMPARE(f.lbl轉檔->palette().color(QPalette::WindowText), f.palette().color(QPalette::Window));
        QStringList 開啟;
        f.顯示表單 = [&](const QString& 名, const QString&, QWidget*) { 開啟 << 名; };
        f.scmd客戶資料->click();
        f.scmd產品資料->click();
        QCOMPARE(開啟, QStringList({"frm客戶基本資料_轉檔", "frm產品基本資料_轉檔"}));
    }

    void importReloadsDefaultChartAfterQuestion() {
        // X999 marks the present chart: it is still there after a refusal and gone once the
        // defaults have replaced the chart.
        執行("INSERT INTO 會計科目資料 (會計科目) VALUES ('X999')");
        frm資料匯入 f;
        記錄->預定回答(訊息回答::否);
        f.scmd會計科目->click();
        QCOMPARE(記錄->最後內容(), QString("確定要以預設科目取代目前的會計科目資料嗎？"));
        QCOMPARE(記錄->紀錄().last().預設按鈕, 1);
        QCOMPARE(值("SELECT count(*) FROM 會計科目資料 WHERE 會計科目 = 'X999'"), QString("1"));

        記錄->預定回答(訊息回答::是);
        f.scmd會計科目->click();
        QCOMPARE(值("SELECT count(*) FROM 會計科目資料 WHERE 會計科目 = 'X999'"), QString("0"));
        QCOMPARE(值("SELECT count(*) FROM 會計科目資料"), 值("SELECT count(*) FROM 會計科目預設值"));
        // Replacing the chart first makes a backup in the program folder, which is the database's
        // own folder here. Its name carries 科目前 between the usual prefix and the time.
        QVERIFY(QFile::exists(QDir(db->資料夾()).filePath("Tallyforge-科目前-1150307-090504.mdb")));
    }

    void hiddenLabelOpensConversionOnlyWhenConfirmed() {
        struct 例 {
            bool 確認;
            QStringList 開啟;
        };
        for (const 例& e : {例{false, {}}, 例{true, {"frm資料轉檔"}}}) {
            frm資料匯入 f;
            f.show();
            QStringList 開啟;
            f.顯示表單 = [&](const QString& 名, const QString&, QWidget*) { 開啟 << 名; };
            // Shows that the password was really asked for. Without it the unconfirmed case would
            // also pass if the click did nothing at all.
            bool 問過 = false;
            f.詢問通關密碼 = [&] {
                問過 = true;
                QVERIFY(!交接區().gPickConfirmed);  // set false before the dialog
                交接區().gPickConfirmed = e.確認;
            };
            // Starts from a confirmation left over from earlier. The form must clear it before
            // asking, or a cancelled dialog would still open the conversion.
            交接區().gPickConfirmed = true;
            // A QLabel has no click() of its own, so a real mouse event is sent to it.
            QTest::mouseClick(f.lbl轉檔, Qt::LeftButton);
            QVERIFY(問過);
            QCOMPARE(開啟, e.開啟);
            // A confirmed password takes the import form off the screen as the conversion opens;
            // otherwise the form stays where it is.
            QCOMPARE(f.isVisible(), !e.確認);
        }
    }

    void servicePasswordComparedExactly() {
        auto 設定 = 安裝設定::產生();
        設定.服務密碼 = "Svc-9";
        // The dialog looks for the settings file in the session's program folder, which 準備 set to
        // the database's folder.
        設定.建立檔案(安裝設定::檔案路徑(db->資料夾()));
        frm通關密碼1 d;
        QCOMPARE(d.cmd確定->text(), QString("OK"));
        QCOMPARE(d.cmd取消->text(), QString("EXIT"));
        QVERIFY(d.txt密碼->echoMode() == QLineEdit::Password);
        d.show();
        // One attempt differs in case and one by a trailing blank. After each the dialog stays
        // open with the text as typed, and nothing is confirmed.
        for (const char* 錯 : {"svc-9", "Svc-9 "}) {
            // Cleared for each attempt, so the count of 1 below belongs to this Enter alone.
            記錄->清除();
            d.txt密碼->setText(錯);
            QTest::keyClick(d.txt密碼, Qt::Key_Return);
            QCOMPARE(記錄->紀錄().size(), 1);  // once for one Enter
            QCOMPARE(記錄->最後內容(), QString("PS Error！"));
            QVERIFY(記錄->紀錄().last().圖示 == 訊息圖示::驚嘆);
            QCOMPARE(d.txt密碼->text(), QString(錯));
            QVERIFY(d.isVisible());
            QVERIFY(!交接區().gPickConfirmed);
        }
        d.txt密碼->setText("Svc-9");
        d.cmd確定->click();
        QVERIFY(交接區().gPickConfirmed);
        QCOMPARE(d.result(), int(QDialog::Accepted));

        // The accepted dialog left this true. It is reset so that the check after the cancel shows
        // what the cancel did.
        交接區().gPickConfirmed = false;
        frm通關密碼1 d2;
        d2.show();
        QVERIFY(d2.txt密碼->text().isEmpty());
        d2.cmd取消->click();
        QVERIFY(!交接區().gPickConfirmed);
        QVERIFY(!d2.isVisible());
    }
};

// Creates the QApplication that the widgets need and runs the test slots. The class uses Q_OBJECT
// in a .cpp file, so the generated .moc has to be included after its definition.
QTEST_MAIN(MaintenanceFormTest)
#include "維護表單測試.moc"
