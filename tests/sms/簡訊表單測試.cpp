// The SMS account dialog, the SMS form and the slip notice through their real
// widgets, sending to the loopback gateway with short time-outs; messages
// through the recording message service.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>
#include <memory>

#include "TestGateway.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "platform/forms/視窗範圍.h"
#include "sms/frm手機簡訊作業.h"
#include "sms/frm手機簡訊作業1.h"
#include "sms/frm大宗郵件明細_信封抬頭.h"
#include "sms/frm大宗郵件明細_邊界設定.h"
#include "sms/frm手機簡訊設定.h"
#include "sms/簡訊傳送環境.h"
#include "smsclient/DrusilSMS.h"
#include "support/暫存資料庫.h"
#include "support/版面檢查.h"

using gateway::Answer;
using std::chrono::milliseconds;

// Each private slot but init and cleanup is one test. Qt Test calls init before it and cleanup
// after it, so every test starts with its own database, message recorder and gateway, and with
// freshly set globals. A test puts rows in the database, shows a form, drives its widgets, then
// reads the outcome from three places: the recorder for what the user was told, the gateway for
// what was sent, and the database for what was saved.
class SmsFormsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    // Messages land here instead of in a modal box, so a click that reports something returns
    // without anyone answering it.
    std::unique_ptr<訊息記錄器> 記錄;
    std::unique_ptr<gateway::TestGateway> 閘道;

    // Opens its own connection for each statement, apart from those of the form under test, so a
    // test can change or drop a table while a form is showing.
    void 執行(const QString& sql, const QVariantList& 參數 = {}) {
        資料庫連線 cn(db->連線字串());
        cn.執行(sql, 參數);
    }
    // One value as text. Tests join several columns with || into one string; a NULL among them
    // would make the whole result NULL, so an expected "||" also proves that an empty string was
    // stored.
    QString 單值(const QString& sql) {
        資料庫連線 cn(db->連線字串());
        return cn.單值(sql).toString();
    }
    // QVERIFY returns from the function it stands in. When the window does not appear, the failure
    // is recorded but only this helper is left, and the calling test runs on.
    template <class F>
    void 顯示(F* f) {
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCoreApplication::processEvents();
    }
    // Requests of the gateway's first connection once the client closed it.
    std::vector<corvane::RequestRecord> 請求() {
        // Without this check front() would be called on an empty list, which is undefined. Waiting
        // for the close matters because the records may still be growing while the client is
        // connected.
        if (閘道->connections().empty()) return {};
        閘道->WaitClosed(0);
        return 閘道->connections().front().requests;
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        // The globals are filled after 重設, and before any form is built, because the forms find
        // the temporary database through this connection string.
        g().g連線字串 = db->連線字串();
        // Seven ones let the tests use everything they touch. smsFormSettingsRightsAndClosing
        // turns the last one into 0 and is then refused the 設定 action.
        g().g系統維護細部 = QStringLiteral("1111111");
        交接區().重設();
        記錄 = std::make_unique<訊息記錄器>();
        閘道 = std::make_unique<gateway::TestGateway>();
        const QString 埠 = QString::fromStdString(閘道->portText());
        // Redirects both forms to the loopback gateway. The port text is captured by value, since
        // the function is called long after init has returned.
        手機簡訊::目前傳送環境() = {
            .閘道主機 = [埠] { return QStringLiteral("127.0.0.1:") + 埠; },
            .工廠 =
                [](QString*) {
                    corvane::DrusilSMS::Timeouts t;
                    t.connect = milliseconds(2000);
                    t.send = milliseconds(500);
                    // Two tests are timed against these 300 ms: the silent host must outlast the
                    // 100 ms probe and give a 20 ms timer at least 10 ticks, and the split answer
                    // with its pause of 250 ms must still arrive in time.
                    t.receive = milliseconds(300);
                    t.rest = milliseconds(50);
                    auto* c = new corvane::DrusilSMS(t);
                    c->AddRef();
                    return 元件::指標<corvane::IDrusilSMS>(c);
                },
        };
        // Expected texts rest on this moment: year 2026 shows as 115 (2026 - 1911), the hour box
        // opens at 14, the slip notice says 3月5日 14:07, and a schedule for 14:06 is already past.
        系統時鐘::固定(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 30)));
        // The short name is a single blank, neither empty nor NULL, so the forms must treat blank
        // as missing to arrive at 大同貿易.
        執行("INSERT INTO 公司基本資料 (公司名稱, 公司簡稱, 電話) VALUES ('大同貿易有限公司', ' ', '02-2345')");
        執行("INSERT INTO 手機簡訊設定 (帳號, 密碼) VALUES ('acct', 'pw')");
        // G2 goes in before G1 so that the phrase list shows its order: it has to follow the code,
        // not the order of insertion.
        執行("INSERT INTO 片語資料 (代號, 類別, 內容) VALUES ('G2', 'G-罐頭簡訊', '今日公休')");
        執行("INSERT INTO 片語資料 (代號, 類別, 內容) VALUES ('G1', 'G-罐頭簡訊', '貨已到')");
    }
    void formsShowTheirTextsWhole() {
        // All the forms are built before the first is shown, so their constructors must work side
        // by side on the same database.
        QWidget* 表單們[] = {new frm手機簡訊設定, new frm手機簡訊作業, new frm手機簡訊作業1,
                              new frm大宗郵件明細_信封抬頭, new frm大宗郵件明細_邊界設定};
        for (QWidget* f : 表單們) {
            顯示(f);
            const QStringList 問題 = 版面問題(f);
            QVERIFY2(問題.isEmpty(), qPrintable(f->objectName() + ": " + 問題.join('\n')));
            delete f;
        }
    }
    // On a screen of 800 x 600 the SMS forms open inside it, their texts
    // whole; on a larger one too.
    void smsFormsOpenInsideTheScreen() {
        for (const QRect 螢幕 : {QRect(0, 0, 800, 600), QRect(0, 0, 1280, 1024)}) {
            // Set before the forms are built, so that it holds whether they place themselves on
            // construction or on showing.
            設定可用螢幕範圍([螢幕] { return 螢幕; });
            QWidget* 表單們[] = {new frm手機簡訊作業, new frm手機簡訊作業1};
            for (QWidget* f : 表單們) {
                顯示(f);
                // frameGeometry includes the title bar and borders, so the whole window has to
                // fit, not just its contents.
                const QRect 框 = f->frameGeometry();
                QVERIFY2(螢幕.contains(框),
                         qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 on %6x%7")
                                        .arg(f->objectName())
                                        .arg(框.x()).arg(框.y()).arg(框.width()).arg(框.height())
                                        .arg(螢幕.width()).arg(螢幕.height())));
                const QStringList 問題 = 版面問題(f);
                QVERIFY2(問題.isEmpty(), qPrintable(f->objectName() + ": " + 問題.join('\n')));
                delete f;
            }
        }
        // cleanup does not touch this override, so the test drops its own function here; otherwise
        // later tests would open their forms on the last screen size.
        設定可用螢幕範圍({});
    }
    void cleanup() {
        // The sending environment goes before the gateway, because its host function still names
        // that gateway's port.
        手機簡訊::重設傳送環境();
        系統時鐘::解除固定();
        // An opener set by a test can hold references to that test's locals, so it must not stay
        // in place once the test has ended, even after an early failure.
        設定郵件開啟器({});
        閘道.reset();
        記錄.reset();
        db.reset();
    }

    void accountDialogKeepsOneTrimmedRow() {
        QVERIFY(主選單::已註冊功能表單("frm手機簡訊設定"));
        執行("DELETE FROM 手機簡訊設定");
        執行("INSERT INTO 手機簡訊設定 (帳號, 密碼) VALUES (' first ', ' secret ')");
        // A second row shows which one the dialog uses: it displays the first, and saving leaves
        // one row in place of both.
        執行("INSERT INTO 手機簡訊設定 (帳號, 密碼) VALUES ('second', 'x')");
        // QPointer turns null when the form is destroyed. The form deletes itself after closing,
        // and that may need the event loop, hence QTRY_VERIFY rather than a plain check.
        QPointer<frm手機簡訊設定> f = new frm手機簡訊設定;
        顯示(f.data());
        QCOMPARE(f->txt帳號->text(), QString("first"));
        QCOMPARE(f->txt密碼->text(), QString("secret"));
        QCOMPARE(f->txt密碼->echoMode(), QLineEdit::Password);
        QCOMPARE(f->txt帳號->maxLength(), 8);
        QCOMPARE(f->txt密碼->maxLength(), 8);
        QCOMPARE(f->scmd確定->text(), QString(" 確 定"));
        // The blanks count towards the limit of 8 while the text is in the box: this one has 7
        // characters, the password 6, so neither is cut before the save trims it.
        f->txt帳號->setText("  ab12 ");
        f->txt密碼->setText(" p@ss ");
        f->scmd確定->click();
        QTRY_VERIFY(f.isNull());
        // Plain columns beside COUNT(*) are definite only because the count is 1.
        QCOMPARE(單值("SELECT COUNT(*) || '|' || 帳號 || '|' || 密碼 FROM 手機簡訊設定"),
                 QString("1|ab12|p@ss"));
        QVERIFY(記錄->紀錄().isEmpty());
    }

    void accountDialogStaysOpenAfterAFailedSave() {
        QPointer<frm手機簡訊設定> f = new frm手機簡訊設定;
        顯示(f.data());
        // The table is gone once the dialog has read it: the save fails.
        執行("DROP TABLE 手機簡訊設定");
        f->txt帳號->setText("new");
        f->txt密碼->setText("typed");
        f->scmd確定->click();
        QCOMPARE(記錄->最後標題(), QString("儲存資料錯誤"));
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QCOMPARE(f->txt帳號->text(), QString("new"));
        QCOMPARE(f->txt密碼->text(), QString("typed"));
        // The text typed as the password must not leak into the error message.
        QVERIFY(!記錄->最後內容().contains("typed"));
        // Cancelling does not save, so the dialog can still be closed although its table no longer
        // exists.
        f->scmd取消->click();
        QTRY_VERIFY(f.isNull());
    }

    void smsFormOpensWithSignatureAccountAndPhrases() {
        QVERIFY(主選單::已註冊功能表單("frm手機簡訊作業"));
        auto* f = new frm手機簡訊作業;
        顯示(f);
        // No short name: the first four characters of the full name.
        QCOMPARE(f->txt簡訊內容->toPlainText(), QString("<大同貿易>\n"));
        // The line break counts as two characters, CR and LF: 6 for <大同貿易> plus 2 makes 8. The
        // part box below shows the same text with \r\n, while the edit box holds \n.
        QCOMPARE(f->lbl字元->text(), QString("輸入 8 個字元，需要 1 則簡訊發送。"));
        QCOMPARE(f->txt簡訊內容1[0]->text(), QString("<大同貿易>\r\n"));
        QCOMPARE(f->txt帳號->text(), QString("acct"));
        QVERIFY(f->txt密碼->isHidden());
        QCOMPARE(f->cbo罐頭簡訊->count(), 2);
        QCOMPARE(f->cbo罐頭簡訊->itemText(0), QString("貨已到"));
        QCOMPARE(f->cbo年->currentText(), QString("115"));
        // The boxes offer this year and the next. Days run to 31 whatever the month, so an
        // impossible date can be picked and is caught only on sending.
        QCOMPARE(f->cbo年->count(), 2);
        QCOMPARE(f->cbo日->count(), 31);
        QCOMPARE(f->cbo時->currentText(), QString("14"));
        QVERIFY(f->opt傳送形式[0]->isChecked());
        // Index 1 is phrase G2. Pasting keeps the signature and puts the phrase on the line after
        // it.
        f->cbo罐頭簡訊->setCurrentIndex(1);
        f->scmd貼上->click();
        QCOMPARE(f->txt簡訊內容->toPlainText(), QString("<大同貿易>\n今日公休"));
        f->findChild<QAction*>("exit")->trigger();
    }

    void smsFormSendsAndReportsEveryFailedNumber() {
        // The first answer goes to the log-in, the others to the numbers in turn: 0911 gets 6,
        // 0922 gets 0, 0933 gets 6. A refused number does not end the run, so four requests arrive
        // and the message names the first and third number.
        閘道->Script({Answer::Record(0), Answer::Record(6), Answer::Record(0), Answer::Record(6)});
        auto* f = new frm手機簡訊作業;
        顯示(f);
        f->txt簡訊內容->setPlainText("Hello");
        f->txt手機號碼->setPlainText("0911,0922,0933");
        f->scmd傳送訊息->click();
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        QCOMPARE(記錄->最後內容(),
                 QString("0911 [手機號碼格式錯誤!]\n0933 [手機號碼格式錯誤!]"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::驚嘆);
        QVERIFY(f->isEnabled());
        const auto q = 請求();
        QCOMPARE(int(q.size()), 4);
        f->findChild<QAction*>("exit")->trigger();
    }

    // A host that says nothing back: the run waits off the GUI thread under
    // a busy window, the program keeps answering meanwhile, and the outcome
    // is said once the time-out ends.
    void smsFormKeepsAnsweringWhileTheHostIsSilent() {
        // The log-in succeeds and the answer to the number never comes, so the wait lasts the full
        // receive time-out.
        閘道->Script({Answer::Record(0), Answer::Silent()});
        auto* f = new frm手機簡訊作業;
        顯示(f);
        f->txt簡訊內容->setPlainText("Hello");
        f->txt手機號碼->setPlainText("0911");
        int 跳動 = 0;
        QTimer 計時;
        // Ticks are counted only while the GUI thread handles events. A wait of 300 ms leaves room
        // for about 15 of them; asking for 10 allows for a slow machine.
        connect(&計時, &QTimer::timeout, this, [&] { ++跳動; });
        計時.start(20);
        bool 有視窗 = false;
        QString 視窗文字;
        // click() returns only when the run is over, so the busy window must be looked at from a
        // timer armed beforehand. The findings go into locals and are checked after the click.
        QTimer::singleShot(100, this, [&] {
            QWidget* w = QApplication::activeModalWidget();
            有視窗 = w && w->objectName() == QStringLiteral("frm背景工作") && w->isVisible();
            if (auto* l = w ? w->findChild<QLabel*>("lbl訊息") : nullptr) 視窗文字 = l->text();
        });
        f->scmd傳送訊息->click();
        計時.stop();
        QVERIFY(有視窗);
        // With a single number the text carries no counter; with three it shows 第 1 / 3 個號碼, as
        // the next test expects.
        QCOMPARE(視窗文字, QString("簡訊傳送中，請稍候…"));
        QVERIFY2(跳動 >= 10, qPrintable(QString::number(跳動)));
        QCOMPARE(記錄->最後內容(), QString("0911 [Socket 傳送/接收資料錯誤!]"));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(f->isEnabled());
        f->findChild<QAction*>("exit")->trigger();
    }

    // Esc (or 停止) in the busy window ends the run before its next number:
    // the number being sent is sent whole, the later ones are listed unsent.
    void smsFormStopsBeforeTheNextNumber() {
        // The answer to 0911 comes in two pieces 250 ms apart. Esc at 120 ms thus falls into the
        // middle of that number, while the pause stays below the receive time-out of 300 ms.
        閘道->Script({Answer::Record(0), Answer::Split(Answer::Record(0), 1, milliseconds(250))});
        auto* f = new frm手機簡訊作業;
        顯示(f);
        f->txt簡訊內容->setPlainText("Hello");
        f->txt手機號碼->setPlainText("0911,0922,0933");
        QString 進度, 停止中;
        QTimer::singleShot(120, this, [&] {
            QWidget* w = QApplication::activeModalWidget();
            // A failure here leaves only the lambda. The strings then stay empty, and the
            // comparisons after the click fail as well.
            QVERIFY(w);
            auto* l = w->findChild<QLabel*>("lbl訊息");
            QVERIFY(l);
            進度 = l->text();
            QTest::keyClick(w, Qt::Key_Escape);
            停止中 = l->text();
            QVERIFY(!w->findChild<QPushButton*>("cmd停止")->isEnabled());
        });
        f->scmd傳送訊息->click();
        QCOMPARE(進度, QString("簡訊傳送中，請稍候…（第 1 / 3 個號碼）"));
        QCOMPARE(停止中, QString("正在停止，請稍候…"));
        // 0911 is missing from the list because its sending was completed. The two requests are
        // the log-in and that number.
        QCOMPARE(記錄->最後內容(), QString("0922 [已停止傳送!]\n0933 [已停止傳送!]"));
        QCOMPARE(int(請求().size()), 2);
        f->findChild<QAction*>("exit")->trigger();
    }

    void smsFormSendsScheduledAndRefusesBadTimes() {
        auto* f = new frm手機簡訊作業;
        顯示(f);
        f->txt簡訊內容->setPlainText("Hi");
        f->txt手機號碼->setPlainText("0911");
        f->opt傳送形式[1]->setChecked(true);
        // 31 February can be chosen in the boxes but is no date, so it is refused before the check
        // against the clock.
        f->cbo月->setCurrentText("2");
        f->cbo日->setCurrentText("31");
        f->scmd傳送訊息->click();
        QCOMPARE(記錄->最後內容(), QString("預約傳送日期錯誤!"));
        f->cbo月->setCurrentText("3");
        f->cbo日->setCurrentText("5");
        // Year 115 and hour 14 still stand from the opening, giving 14:06 on 5 March, a minute and
        // a half before the fixed clock.
        f->cbo分->setCurrentText("6");
        f->scmd傳送訊息->click();
        QCOMPARE(記錄->最後內容(), QString("預約傳送不可為過去時間！"));
        QVERIFY(閘道->connections().empty());
        // 9:06 is earlier in the day than the clock, but in year 116 (2027) it lies ahead: the
        // whole moment is compared, not the time alone.
        f->cbo時->setCurrentText("9");
        f->cbo年->setCurrentText("116");
        f->scmd傳送訊息->click();
        QCOMPARE(記錄->最後內容(), QString("訊息傳送成功！"));
        QCOMPARE(記錄->最後標題(), QString("訊息"));
        const auto q = 請求();
        // The log-in and one number. The 20 bytes compared next, from offset 6, are 4 + 1 for the
        // number, 2 + 1 for "03" and 12 for the time 2027-03-05 09:06:00. The literal is split
        // after each \0 because digits following it would be read as part of an octal escape.
        QCOMPARE(int(q.size()), 2);
        // Number NUL "03" NUL time NUL.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(q[1].data()) + 6, 20),
                 QByteArray("0911\0" "03\0" "270305090600", 20));
        f->findChild<QAction*>("exit")->trigger();
    }

    void smsFormRefusesMoreThanSixParts() {
        auto* f = new frm手機簡訊作業;
        顯示(f);
        // At 70 characters a part, six parts hold 420, so 421 is the shortest text that needs a
        // seventh.
        f->txt簡訊內容->setPlainText(QString(421, QChar(0x4E2D)));
        QCOMPARE(f->lbl字元->text(), QString("輸入 421 個字元，需要 7 則簡訊發送。"));
        QCOMPARE(f->簡訊則().size(), 7);
        f->txt手機號碼->setPlainText("0911");
        f->scmd傳送訊息->click();
        QCOMPARE(記錄->最後內容(), QString("簡訊內容超過6則，請減少內容!"));
        QCOMPARE(記錄->最後標題(), QString("警告"));
        QVERIFY(閘道->connections().empty());
        f->findChild<QAction*>("exit")->trigger();
    }

    void smsFormSettingsRightsAndClosing() {
        g().g系統維護細部 = QStringLiteral("1111110");
        QPointer<frm手機簡訊作業> f = new frm手機簡訊作業;
        顯示(f.data());
        f->findChild<QAction*>("設定")->trigger();
        QCOMPARE(記錄->最後內容(), QString("你的權限無法使用該項功能!"));
        // The refusal must leave the toolbar usable.
        QVERIFY(f->Toolbar1->isEnabled());
        // The answer has to be lined up before close(), since the question is asked and answered
        // inside that call.
        記錄->預定回答(訊息回答::否);
        f->close();
        QCOMPARE(記錄->最後內容(), QString("確定離開系統嗎？"));
        QVERIFY(f);
        QTest::keyClick(f.data(), Qt::Key_Escape);
        QTRY_VERIFY(f.isNull());
    }

    void slipNoticeProposesTextNumberAndMail() {
        QVERIFY(主選單::已註冊功能表單("frm手機簡訊作業1"));
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 行動電話, EMAIL) VALUES "
             "('C001', '好客', ' +886-912 345 678 ', ' a@b.tw ')");
        // Handed over before the form is built, which takes from it the kind of slip, the customer
        // code and the goods. The code leads to the customer row with the number and mail address.
        交接區().g簡訊資料 = {QStringLiteral("送貨"), QStringLiteral("C001"),
                             QStringLiteral("蘋果，香蕉")};
        QPointer<frm手機簡訊作業1> f = new frm手機簡訊作業1;
        顯示(f.data());
        QCOMPARE(f->windowTitle(), QString("發簡訊"));
        // Blanks and hyphens are dropped from the stored number, but the leading plus stays; it
        // decides the message kind checked further down.
        QCOMPARE(f->txt手機號碼->text(), QString("+886912345678"));
        QCOMPARE(f->txt手機號碼->maxLength(), 20);
        QCOMPARE(f->txtEMAIL->text(), QString("a@b.tw"));
        const QString 文 = "您好，我是大同貿易，您的訂購商品【蘋果，香蕉】於3月5日下午14:07 "
                           "已經送出！若有問題可來電查詢02-2345。";
        QCOMPARE(f->txt簡訊內容->toPlainText(), 文);
        // Opening the form also leaves the company's telephone number in the globals.
        QCOMPARE(g().g公司電話, QString("02-2345"));
        QCOMPARE(f->簡訊則().size(), 1);

        QUrl 連結;
        // Stands in for the mail program: it keeps the link and reports success, so nothing is
        // started on the desktop.
        設定郵件開啟器([&](const QUrl& u) {
            連結 = u;
            return true;
        });
        f->scmdEMAIL->click();
        QCOMPARE(連結.scheme(), QString("mailto"));
        QCOMPARE(連結.path(), QString("a@b.tw"));
        const QUrlQuery 查詢(連結);
        // Lookups in QUrlQuery are case-sensitive and give an empty string for a missing key.
        // Adding both spellings accepts either one, but not both at once.
        QCOMPARE(查詢.queryItemValue("subject", QUrl::FullyDecoded) +
                     查詢.queryItemValue("Subject", QUrl::FullyDecoded),
                 QString("出貨通知"));
        QVERIFY(查詢.queryItemValue("body", QUrl::FullyDecoded).contains("已經送出") ||
                查詢.queryItemValue("Body", QUrl::FullyDecoded).contains("已經送出"));
        設定郵件開啟器([](const QUrl&) { return false; });
        f->scmdEMAIL->click();
        QCOMPARE(記錄->最後內容(), QString("無法開啟郵件程式!"));

        f->scmd傳送訊息->click();
        QCOMPARE(記錄->最後內容(), QString("訊息傳送成功！"));
        const auto q = 請求();
        QCOMPARE(int(q.size()), 2);
        // The leading plus makes this an international message.
        QCOMPARE(q[1][0], corvane::kInternationalTextMessage);
        // Unlike the account dialog after saving, this form stays open after sending.
        QVERIFY(f);
        f->scmd離開->click();
        QTRY_VERIFY(f.isNull());
    }

    void slipNoticeWithoutMobileNumberRefusesToSend() {
        // The columns for mobile number and mail are left NULL; the form shows the number as an
        // empty box.
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C002', '無手機')");
        交接區().g簡訊資料 = {QStringLiteral("送貨"), QStringLiteral("C002"), QStringLiteral("紙箱")};
        auto* f = new frm手機簡訊作業1;
        顯示(f);
        QCOMPARE(f->txt手機號碼->text(), QString());
        f->scmd傳送訊息->click();
        QCOMPARE(記錄->最後內容(), QString("請輸入「手機號碼」！"));
        QVERIFY(閘道->connections().empty());
        f->close();
    }

    // Separators alone are no number: both forms refuse them before a
    // connection is made, never "訊息傳送成功！" for nothing sent.
    void bothFormsRefuseANumberBoxOfSeparatorsAlone() {
        for (const QString& 框 :
             {QStringLiteral(","), QStringLiteral(" , , "), QStringLiteral("，\n，"), QStringLiteral("--"),
              QStringLiteral("()"), QStringLiteral("－－")}) {
            auto* f = new frm手機簡訊作業;
            顯示(f);
            // The message text is filled in so that the number box is the only ground for refusal.
            f->txt簡訊內容->setPlainText("Hello");
            f->txt手機號碼->setPlainText(框);
            f->scmd傳送訊息->click();
            QCOMPARE(記錄->最後內容(), QString("請輸入「手機號碼」！"));
            QCOMPARE(記錄->最後標題(), QString("警告"));
            f->findChild<QAction*>("exit")->trigger();

            // C404 has no customer row: the form still opens, and the number is put in by hand.
            交接區().g簡訊資料 = {QStringLiteral("送貨"), QStringLiteral("C404"),
                                  QStringLiteral("紙箱")};
            auto* n = new frm手機簡訊作業1;
            顯示(n);
            n->txt手機號碼->setText(框);
            n->scmd傳送訊息->click();
            QCOMPARE(記錄->最後內容(), QString("請輸入「手機號碼」！"));
            n->close();
        }
        QVERIFY(閘道->connections().empty());
        // Only the half-width comma parts numbers: the rest is one number, named.
        {
            // The mark 、 does not part numbers, so both halves count as one malformed number and
            // the message quotes it whole.
            auto* f = new frm手機簡訊作業;
            顯示(f);
            f->txt簡訊內容->setPlainText("Hello");
            f->txt手機號碼->setPlainText(QStringLiteral("0912345678、0922333444"));
            f->scmd傳送訊息->click();
            QVERIFY2(記錄->最後內容().startsWith("手機號碼「0912345678、0922333444」格式錯誤"),
                     qPrintable(記錄->最後內容()));
            QCOMPARE(記錄->最後標題(), QString("警告"));
            f->findChild<QAction*>("exit")->trigger();
        }
        QVERIFY(閘道->connections().empty());
        // Full-width digits and separators, as an input method types them.
        auto* f = new frm手機簡訊作業;
        顯示(f);
        f->txt簡訊內容->setPlainText("Hello");
        f->txt手機號碼->setPlainText(QStringLiteral("０９１１，０９２２"));
        f->scmd傳送訊息->click();
        QCOMPARE(記錄->最後內容(), QString("訊息傳送成功！"));
        const auto q = 請求();
        // Full-width characters are turned into half-width ones, comma included, giving 0911 and
        // 0922: one log-in and two numbers. The second number starts at offset 6 of the third
        // request.
        QCOMPARE(int(q.size()), 3);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(q[2].data()) + 6, 4), QByteArray("0922"));
        f->findChild<QAction*>("exit")->trigger();
    }

    void envelopeHeadingImportsCompanyAndSavesTrimmed() {
        QVERIFY(主選單::已註冊功能表單("frm大宗郵件明細_信封抬頭"));
        QPointer<frm大宗郵件明細_信封抬頭> f = new frm大宗郵件明細_信封抬頭;
        顯示(f.data());
        for (QLineEdit* e : f->txt備註) {
            QCOMPARE(e->text(), QString());
            QCOMPARE(e->maxLength(), 100);
        }
        f->scmd匯入公司資料->click();
        QCOMPARE(記錄->最後內容(), QString("資料匯入完畢!"));
        QCOMPARE(f->txt備註[0]->text(), QString("大同貿易有限公司"));
        QCOMPARE(f->txt備註[2]->text(), QString("TEL：02-2345"));
        // The company row has no fax number, so only the label is filled in.
        QCOMPARE(f->txt備註[3]->text(), QString("FAX："));
        f->scmd取消->click();
        QTRY_VERIFY(f.isNull());
        // The import fills the boxes only; without 確定 nothing reaches the table.
        QCOMPARE(單值("SELECT COUNT(*) FROM 信封抬頭資料"), QString("0"));

        f = new frm大宗郵件明細_信封抬頭;
        顯示(f.data());
        f->txt備註[1]->setText("  台北市  ");
        f->scmd確定->click();
        QTRY_VERIFY(f.isNull());
        // Box index 1 is column 備註2. Boxes left empty are stored as empty strings, not as NULL.
        QCOMPARE(單值("SELECT COUNT(*) || '|' || 備註1 || '|' || 備註2 || '|' || 備註4 FROM 信封抬頭資料"),
                 QString("1||台北市|"));

        f = new frm大宗郵件明細_信封抬頭;
        顯示(f.data());
        QCOMPARE(f->txt備註[1]->text(), QString("台北市"));
        // The form has already read its row, so only the save meets the missing table. It has to
        // stay open and keep what was typed.
        執行("DROP TABLE 信封抬頭資料");
        f->txt備註[0]->setText("寄件人");
        f->scmd確定->click();
        QCOMPARE(記錄->最後標題(), QString("儲存資料錯誤"));
        QVERIFY(f);
        QCOMPARE(f->txt備註[0]->text(), QString("寄件人"));
        f->scmd取消->click();
        QTRY_VERIFY(f.isNull());
    }

    void marginsShowDefaultsAndStoreTheKind() {
        QVERIFY(主選單::已註冊功能表單("frm大宗郵件明細_邊界設定"));
        QPointer<frm大宗郵件明細_邊界設定> f = new frm大宗郵件明細_邊界設定;
        顯示(f.data());
        // Captures f by reference and reads the boxes at each call, label margins first, then
        // upright and crosswise envelopes, top before left.
        auto 框們 = [&] {
            return QStringList{f->txt標籤上邊界->text(),     f->txt標籤左邊界->text(),
                               f->txt直式信封上邊界->text(), f->txt直式信封左邊界->text(),
                               f->txt橫式信封上邊界->text(), f->txt橫式信封左邊界->text()};
        };
        QCOMPARE(框們(), (QStringList{"0", "0", "400", "300", "400", "300"}));
        QVERIFY(f->opt印表機[0]->isChecked());
        f->txt標籤上邊界->clear();
        // Sent as key strokes because Qt lets setText pass a validator. Only the digits of a1-2b
        // remain.
        QTest::keyClicks(f->txt標籤上邊界, "a1-2b");
        QCOMPARE(f->txt標籤上邊界->text(), QString("12"));
        f->txt橫式信封左邊界->clear();
        f->opt印表機[1]->setChecked(true);
        f->scmd確定->click();
        QTRY_VERIFY(f.isNull());
        // The printer kind is stored as option index plus one, so the second option gives 2. The
        // cleared margin is stored as an empty string, not as the default 300.
        QCOMPARE(單值("SELECT COUNT(*) || '|' || 標籤上邊界 || '|' || 印表機種類 || '|' || "
                      "橫式信封左邊界 || '|' || 直式信封上邊界 FROM 邊界設定"),
                 QString("1|12|2||400"));

        // An emptied box shows its default again; an unknown kind shows the
        // first option and is saved back as "1".
        執行("UPDATE 邊界設定 SET 印表機種類 = '7'");
        f = new frm大宗郵件明細_邊界設定;
        顯示(f.data());
        QCOMPARE(f->txt橫式信封左邊界->text(), QString("300"));
        QVERIFY(f->opt印表機[0]->isChecked());
        f->scmd確定->click();
        QTRY_VERIFY(f.isNull());
        QCOMPARE(單值("SELECT 印表機種類 FROM 邊界設定"), QString("1"));
    }
};

// Supplies main with a QApplication, which widgets need. The .moc is included below because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(SmsFormsTest)
#include "簡訊表單測試.moc"
