// The history deletion and clearing forms through their real widgets: the
// checks of the boxes, both questions (Cancel or No pressed by Enter), the
// other computers' question, the backup taken first, the run, its failure
// changing nothing; messages answered through the recording message service.

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/工作階段.h"
#include "core/登入人數.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"
#include "維護表單夾具.h"
#include "transfer/maintenance/frm歷史資料刪除.h"
#include "transfer/maintenance/frm資料庫資料清除.h"
#include "transfer/maintenance/歷史資料刪除.h"

// Drives the deletion and clearing forms by setting their boxes and clicking their buttons, then
// compares the recorded messages, the tables and the backup files. init prepares the environment
// and the same few slips before each test, and cleanup puts it away after. Answers are queued in
// the recorder before the click, because the click returns after the whole run, questions
// included. Where none is queued, the recorder's own answer lets the run go on.
class DeleteClearFormsTest : public QObject {
    Q_OBJECT
    維護表單環境 env;
    // Bound to the environment's pointers, not to the objects behind them, so db and 記錄 stay valid
    // names when the environment puts new objects there. env must be declared first.
    std::unique_ptr<暫存資料庫>& db = env.db;
    std::unique_ptr<訊息記錄器>& 記錄 = env.記錄;

    QString 值(const QString& sql) { return env.值(sql); }
    void 執行(const QString& sql) { env.執行(sql); }
    // The backups in the program folder.
    QStringList 備份() const {
        return QDir(db->資料夾()).entryList({"Tallyforge-*.mdb"}, QDir::Files, QDir::Name);
    }
    // Adds this station's own session beside a foreign one, so the test can tell that the question
    // leaves out the station that asks.
    void 加入其他電腦() {
        資料庫連線 cn(db->連線字串());
        cn.執行("INSERT INTO SYSUSER (ID) VALUES (?), (?)", {登入識別(), "PC9\\zed"});
    }

  private slots:
    void init() {
        env.準備();
        執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('甲')");
        // Two slips fall in February 115 and one on the first day of March, the two sides of the
        // cut at 11502. S2 has no detail line.
        執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期) VALUES ('S1', '1150201'), "
             "('S2', '1150228'), ('S3', '1150301')");
        執行("INSERT INTO 銷貨明細 (銷貨單號, 序) VALUES ('S1', 1), ('S3', 1)");
    }
    void cleanup() { env.收拾(); }

    // ---- history deletion ----

    void historyRefusesBadYearMonth() {
        struct 例 {
            QString 輸入, 訊息;
        };
        // The refused inputs are an empty box, three digits, month 13 and month 00. Each gives
        // exactly one message, so the run ends at the check and asks nothing.
        const 例 例們[] = {{"", "「年月」不可為空白!"},
                           {"123", "「年月」日期輸入錯誤!"},
                           {"11513", "「年月」日期輸入錯誤!"},
                           {"11500", "「年月」日期輸入錯誤!"}};
        for (const auto& e : 例們) {
            frm歷史資料刪除 f;
            記錄->清除();
            f.txt年月->setText(e.輸入);
            f.scmd開始->click();
            QCOMPARE(記錄->紀錄().size(), 1);
            QCOMPARE(記錄->最後內容(), e.訊息);
            QCOMPARE(記錄->最後標題(), QString("錯誤"));
            QVERIFY(記錄->紀錄().last().圖示 == 訊息圖示::驚嘆);
        }
        QCOMPARE(值("SELECT count(*) FROM 銷貨資料"), QString("3"));
        QVERIFY(備份().isEmpty());
    }

    void historyDeletesAfterBothQuestions() {
        frm歷史資料刪除 f;
        QCOMPARE(f.windowTitle(), QString("歷史資料刪除"));
        QString 收到;
        // The form hands its stamp to this callback; further down it must equal the text stored in
        // 系統資料.
        f.刪除完成 = [&](const QString& t) { 收到 = t; };
        // 1150228 is the month's last day; S3 of the next month stays.
        f.txt年月->setText("11502");
        f.scmd開始->click();
        const auto& m = 記錄->紀錄();
        QCOMPARE(m.size(), 3);
        // S1 and S2 make the 2; S3 lies after the month and is not counted.
        QCOMPARE(m[0].內容, QString("確定刪除115年2月之前的所有歷史資料?\n\n共 2 張單據將被刪除。"));
        QCOMPARE(m[1].內容, QString("您是否確定要刪除115年2月之前的所有歷史資料?\n\n共 2 張單據將被刪除。"));
        // Buttons count from 0, so 1 is the second of the pair, Cancel.
        for (int i : {0, 1}) {
            QVERIFY(m[i].按鈕 == 訊息按鈕::確定取消);
            QCOMPARE(m[i].預設按鈕, 1);
        }
        QCOMPARE(m[2].內容, QString("資料刪除完畢！"));
        QCOMPARE(值("SELECT group_concat(銷貨單號) FROM 銷貨資料"), QString("S3"));
        QCOMPARE(值("SELECT group_concat(銷貨單號) FROM 銷貨明細"), QString("S3"));
        // The stamp holds station, time and the month entered. An exact match needs a fixed
        // station name and clock from the environment. The backup's name below writes the same
        // moment with the year 2026 - 1911 = 115.
        QCOMPARE(收到, QString("[PC01] 2026/03/07  09:05:04  (11502)"));
        QCOMPARE(值("SELECT 刪除時間 FROM 系統資料"), 收到);
        QCOMPARE(備份(), QStringList({"Tallyforge-刪除前-1150307-090504.mdb"}));
        QVERIFY(f.scmd開始->isEnabled() && f.scmd離開->isEnabled());
    }

    // While the run goes on, its window shows one figure rising to the
    // total of its steps and the backup's; it is gone when the run is done.
    void historyShowsRisingProgress() {
        frm歷史資料刪除 f;
        f.txt年月->setText("11502");
        QStringList 所見;
        QTimer 取樣;
        // The click blocks until the run is over, so this sampler fires when the run lets events
        // through. It finds the progress window by object name among the top-level widgets and
        // keeps a text only when it differs from the last one.
        QObject::connect(&取樣, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "進度歷史資料刪除" && w->isVisible())
                    if (auto* l = w->findChild<QLabel*>("lbl進度");
                        l && (所見.isEmpty() || 所見.last() != l->text()))
                        所見 << l->text();
        });
        取樣.start(0);
        f.scmd開始->click();
        取樣.stop();
        QCOMPARE(記錄->最後內容(), QString("資料刪除完畢！"));
        QVERIFY(!所見.isEmpty());
        // The total is the deletion steps plus one for the backup.
        const QString 總 = QString(" / %1").arg(維護::刪除步數() + 1);
        // Starts below zero so that a first figure of 0 passes the rising check.
        int 前 = -1;
        for (const QString& t : 所見) {
            QVERIFY2(t.endsWith(總), qPrintable(t));
            const int n = t.section(' ', 0, 0).toInt();
            QVERIFY(n >= 前);
            前 = n;
        }
        // A window that still exists but is hidden also counts as gone.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(w->objectName() != "進度歷史資料刪除" || !w->isVisible());
    }

    // The count in the last question is read when it is asked: slips saved
    // by another station while the first question was open are counted.
    void historyLastQuestionCountsAgain() {
        // Runs a hook before the base class records and answers the message, which stands for work
        // done elsewhere while the question is still on the screen. The messages of this test
        // arrive here, so they are read from 插話 and not from 記錄.
        struct 插話記錄器 : 訊息記錄器 {
            std::function<void(const 訊息&)> 顯示時;
            訊息回答 顯示(const 訊息& m, QWidget* 父) override {
                if (顯示時) 顯示時(m);
                return 訊息記錄器::顯示(m, 父);
            }
        } 插話;
        插話.顯示時 = [&](const 訊息& m) {
            // Matches the first question alone, as the last one begins with other words. The three
            // slips are thus inserted once, and the count goes from 2 to 2 + 3 = 5.
            if (m.內容.startsWith("確定刪除"))
                執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期) VALUES ('S4', '1150110'), "
                     "('S5', '1150111'), ('S6', '1150112')");
        };
        frm歷史資料刪除 f;
        f.txt年月->setText("11502");
        f.scmd開始->click();
        const auto& m = 插話.紀錄();
        QCOMPARE(m.size(), 3);
        QVERIFY(m[0].內容.endsWith("共 2 張單據將被刪除。"));
        QVERIFY(m[1].內容.endsWith("共 5 張單據將被刪除。"));
        // The late slips are deleted along with the first two, so the run covers what the last
        // question counted.
        QCOMPARE(值("SELECT group_concat(銷貨單號) FROM 銷貨資料"), QString("S3"));
    }

    // A year below 100 may be typed without its zero: 9912 is written back to the box as 09912 and
    // read as year 99, month 12.
    void historyPadsFourDigits() {
        frm歷史資料刪除 f;
        f.txt年月->setText("9912");
        記錄->預定回答(訊息回答::取消);
        f.scmd開始->click();
        QCOMPARE(f.txt年月->text(), QString("09912"));
        QVERIFY(記錄->最後內容().startsWith("確定刪除99年12月之前"));
    }

    void historyCancelOrOtherComputersChangeNothing() {
        struct 例 {
            bool 其他電腦;
            QList<訊息回答> 回答;
            int 訊息數;
        };
        // Each row stops one question later than the row before. The row with another computer
        // comes last because its session rows stay in the table and would bring the third question
        // into later rows too.
        const 例 例們[] = {{false, {訊息回答::取消}, 1},
                           {false, {訊息回答::確定, 訊息回答::取消}, 2},
                           {true, {訊息回答::確定, 訊息回答::確定, 訊息回答::否}, 3}};
        for (const auto& e : 例們) {
            if (e.其他電腦) 加入其他電腦();
            frm歷史資料刪除 f;
            記錄->清除();
            // As many answers as questions are queued, so none is left over for the next row.
            for (auto a : e.回答) 記錄->預定回答(a);
            f.txt年月->setText("11502");
            f.scmd開始->click();
            QCOMPARE(記錄->紀錄().size(), e.訊息數);
            QCOMPARE(值("SELECT count(*) FROM 銷貨資料"), QString("3"));
            QVERIFY(f.scmd開始->isEnabled() && f.scmd離開->isEnabled());
        }
        // The computers still in the program, not this one; No pressed by Enter.
        const 訊息& q = 記錄->紀錄().last();
        QCOMPARE(q.內容, QString("下列電腦尚未退出軟體：\nPC9\\zed\n\n確定要繼續嗎？"));
        QCOMPARE(q.預設按鈕, 1);
        // Even the row that passed both deletion questions left no backup, so the backup must come
        // after the question about other computers.
        QVERIFY(備份().isEmpty());
    }

    void historyFailureRollsBack() {
        // The trigger fires per deleted row, so it needs the detail line of S1 from init to stop
        // the run halfway.
        執行("CREATE TRIGGER 擋 BEFORE DELETE ON 銷貨明細 BEGIN SELECT RAISE(ABORT, '明細鎖住'); "
             "END");
        frm歷史資料刪除 f;
        f.txt年月->setText("11502");
        f.scmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("資料刪除錯誤"));
        QVERIFY(記錄->紀錄().last().圖示 == 訊息圖示::錯誤);
        QVERIFY(記錄->最後內容().contains("明細鎖住"));
        QVERIFY(記錄->最後內容().endsWith("資料庫未變更。"));
        QCOMPARE(值("SELECT count(*) FROM 銷貨資料"), QString("3"));
        // The deletion stamp is not kept either: a failed run leaves no trace of having been done.
        QCOMPARE(值("SELECT count(*) FROM 系統資料"), QString("0"));
        QVERIFY(f.scmd開始->isEnabled());
    }

    void historyStopsWhenSessionsCannotBeRead() {
        // Without the table the form cannot know who else is working. That must count as an error,
        // not as nobody being there, and must stop the run before the backup.
        執行("DROP TABLE SYSUSER");
        frm歷史資料刪除 f;
        f.txt年月->setText("11502");
        f.scmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("資料刪除錯誤"));
        QVERIFY(記錄->最後內容().contains("SYSUSER"));
        QCOMPARE(值("SELECT count(*) FROM 銷貨資料"), QString("3"));
        QVERIFY(備份().isEmpty());
    }

    // ---- clearing ----

    void clearingOpensOnOptionOneWithStockTime() {
        執行("INSERT INTO 系統資料 (產品歸零時間) VALUES (' [PC02] 2026/01/02  10:00:00 ')");
        frm資料庫資料清除 f;
        QCOMPARE(f.windowTitle(), QString("資料庫資料清除"));
        QVERIFY(f.opt選擇[1]->isChecked());
        QVERIFY(f.txt會計日期->text().isEmpty());
        QCOMPARE(f.lbl刪除時間1->text(), QString("[PC02] 2026/01/02  10:00:00"));
        // Option 3 is chosen first so that the click on the label has a choice to change back to
        // 1.
        f.opt選擇[3]->setChecked(true);
        QTest::mouseClick(f.lbl, Qt::LeftButton);
        QCOMPARE(f.選擇(), 1);
    }

    void clearingVoucherDateChecks() {
        struct 例 {
            QString 輸入, 訊息;
            訊息圖示 圖示;
        };
        // 1151301 has month 13. 115023 has six digits and with its leading zero reads 0115023,
        // which is month 50. An empty box shows the error icon, a wrong date the exclamation.
        const 例 例們[] = {{"", "「日期」欄位不可為空白!", 訊息圖示::錯誤},
                           {"1151301", "「傳票日期」輸入錯誤!", 訊息圖示::驚嘆},
                           {"115023", "「傳票日期」輸入錯誤!", 訊息圖示::驚嘆}};
        for (const auto& e : 例們) {
            frm資料庫資料清除 f;
            記錄->清除();
            f.opt選擇[2]->setChecked(true);
            f.txt會計日期->setText(e.輸入);
            f.cmd清除資料->click();
            QCOMPARE(記錄->紀錄().size(), 1);
            QCOMPARE(記錄->最後內容(), e.訊息);
            QVERIFY(記錄->紀錄().last().圖示 == e.圖示);
        }
        // Six digits get their leading zero and pass to the question.
        frm資料庫資料清除 f;
        記錄->清除();
        // No ends the run at the first question, so the padding can be checked without clearing
        // anything.
        記錄->預定回答(訊息回答::否);
        f.opt選擇[2]->setChecked(true);
        f.txt會計日期->setText("990101");
        f.cmd清除資料->click();
        QCOMPARE(f.txt會計日期->text(), QString("0990101"));
        QCOMPARE(記錄->最後內容(), QString("確定清除資料嗎？"));
    }

    void clearingAllAsksTwiceThenClearsAndReloadsPayDay() {
        執行("INSERT INTO 客戶資料 (客戶代號) VALUES ('C1')");
        執行("INSERT INTO 片語資料 (代號) VALUES ('1')");
        執行("INSERT INTO 發薪日期設定 (發薪方式, 發薪日期) VALUES ('2', '10')");
        // Set to match the row above; the values 1 and 05 at the end then show that the form
        // refreshed them after the clearing.
        g().g發薪方式 = "2";
        g().g發薪日期 = "10";
        struct 例 {
            int 選項;
            QList<訊息回答> 回答;
            QString 客戶, 片語;
        };
        // The rows share one database, so their order counts. The refused row must find both
        // records untouched, option 1 removes the customer but keeps the phrase, and option 0 then
        // has the phrase left to remove.
        const 例 例們[] = {{0, {訊息回答::是, 訊息回答::否}, "1", "1"},
                           {1, {訊息回答::是, 訊息回答::是}, "0", "1"},
                           {0, {訊息回答::是, 訊息回答::是}, "0", "0"}};
        for (const auto& e : 例們) {
            frm資料庫資料清除 f;
            記錄->清除();
            for (auto a : e.回答) 記錄->預定回答(a);
            f.opt選擇[e.選項]->setChecked(true);
            f.cmd清除資料->click();
            const auto& m = 記錄->紀錄();
            QCOMPARE(m[0].內容, QString("確定清除資料嗎？"));
            QCOMPARE(m[1].內容, QString("您是否確定要清除資料庫中所有資料?"));
            for (int i : {0, 1}) {
                QVERIFY(m[i].按鈕 == 訊息按鈕::是否);
                QCOMPARE(m[i].預設按鈕, 1);
            }
            QCOMPARE(值("SELECT count(*) FROM 客戶資料"), e.客戶);
            QCOMPARE(值("SELECT count(*) FROM 片語資料"), e.片語);
        }
        QCOMPARE(記錄->最後內容(), QString("資料清除完畢！"));
        QCOMPARE(g().g發薪方式, QString("1"));
        QCOMPARE(g().g發薪日期, QString("05"));
        // The refused row takes no backup; the two runs leave one each, and the second does not
        // replace the first.
        QCOMPARE(備份().size(), 2);
    }

    void clearingStockZeroShowsTime() {
        執行("INSERT INTO 產品資料 (產品代號, 庫存數量) VALUES ('P1', '5')");
        frm資料庫資料清除 f;
        f.opt選擇[3]->setChecked(true);
        f.cmd清除資料->click();
        QCOMPARE(記錄->紀錄().size(), 2);  // the one question, then done
        QCOMPARE(f.lbl刪除時間1->text(), QString("[PC01] 2026/03/07  09:05:04"));
        QCOMPARE(值("SELECT 庫存數量 FROM 產品資料"), QString("0"));
        QCOMPARE(備份(), QStringList({"Tallyforge-清除前-1150307-090504.mdb"}));
    }

    // The time that cannot be kept has its own message; the stock stays at zero.
    void clearingStockZeroTimeNotKept() {
        執行("INSERT INTO 產品資料 (產品代號, 庫存數量) VALUES ('P1', '5')");
        // The trigger below acts on an update, so a row must already be there for the time to be
        // written to.
        執行("INSERT INTO 系統資料 (產品歸零時間) VALUES ('舊')");
        執行(
            "CREATE TRIGGER 擋歸零時間 BEFORE UPDATE OF 產品歸零時間 ON 系統資料 "
            "BEGIN SELECT RAISE(ABORT, '鎖定'); END");
        frm資料庫資料清除 f;
        f.opt選擇[3]->setChecked(true);
        f.cmd清除資料->click();
        const auto m = 記錄->紀錄();
        QCOMPARE(m.size(), 3);  // the question, the error, then done
        QCOMPARE(m[1].標題, QString("儲存產品歸零時間錯誤"));
        QCOMPARE(m[1].圖示, 訊息圖示::錯誤);
        QCOMPARE(m[2].內容, QString("資料清除完畢！"));
        // The label shows the time of this run although the table keeps the old text. Unlike the
        // history deletion, a failure here does not undo the work: the stock stays cleared and the
        // run still reports its end.
        QCOMPARE(f.lbl刪除時間1->text(), QString("[PC01] 2026/03/07  09:05:04"));
        QCOMPARE(值("SELECT 庫存數量 FROM 產品資料"), QString("0"));
        QCOMPARE(值("SELECT 產品歸零時間 FROM 系統資料"), QString("舊"));
        執行("DROP TRIGGER 擋歸零時間");
    }
};

// Supplies main with the QApplication the widgets need. The class has Q_OBJECT inside a .cpp, so
// its moc output must be included after it or the program does not link.
QTEST_MAIN(DeleteClearFormsTest)
#include "刪除清除表單測試.moc"
