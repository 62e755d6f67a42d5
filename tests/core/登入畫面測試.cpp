// The login form, the system settings dialog, the session list and the
// start-up, driven through their widgets.

#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QAbstractButton>
#include <QTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "core/frm登入人數.h"
#include "core/frm登入畫面.h"
#include "core/frm登入畫面1.h"
#include "core/frm系統設定.h"
#include "core/修復資料庫.h"
#include "core/公司資料.h"
#include "core/啟動程序.h"
#include "core/安裝設定.h"
#include "core/新資料庫.h"
#include "core/登入人數.h"
#include "core/登入畫面.h"
#include "core/資料庫使用鎖.h"
#include "data/資料模型.h"
#include "support/另一站寫鎖.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "登入測試環境.h"
#include "core/表單交接.h"

namespace {

// The login environment with the forms' hand-over emptied before and after.
struct 登入畫面環境 : 登入測試環境 {
    // The base constructor has already pointed the session at the temporary database when this
    // runs. On the way out the order turns round: the hand-over is emptied first, then the base
    // clears the connection pool and the session.
    登入畫面環境() { 交接區().重設(); }
    ~登入畫面環境() { 交接區().重設(); }
};

const QString 標題 = QStringLiteral("登入錯誤");

// A login form of either layout, its program end and main menu recorded.
struct 受測登入 {
    // The cast gives both branches of the conditional one common type, the base class the tests
    // work with.
    explicit 受測登入(bool 寬版) {
        表單 = 寬版 ? static_cast<登入畫面*>(new frm登入畫面1) : new frm登入畫面;
        // Counts instead of ending the program, so the test run goes on after a third refusal or a
        // closed window.
        表單->結束程式 = [this] { ++結束次數; };
        // The opener is set for the class, not for this one form, and it captures this object. It
        // must therefore be taken back before the object goes, which the destructor does first.
        登入畫面::設定主選單開啟器([this]() -> QWidget* {
            主選單 = new QWidget;
            主選單->setObjectName("frm主畫面");
            return 主選單;
        });
        // The start-up leaves the login form in the hand-over in the same way; here it is done by
        // hand because no start-up runs.
        交接區().g目前表單 = 表單;
        表單->show();
    }
    ~受測登入() {
        登入畫面::設定主選單開啟器(nullptr);
        // The pointer is null when the form has already deleted itself after a login or an exit,
        // so it is not deleted twice. The end function is emptied first, so nothing calls back
        // into this object while the form is being destroyed.
        if (表單) {
            表單->結束程式 = nullptr;
            delete 表單;
        }
        delete 主選單;
    }
    // Fills both boxes and presses Return in the password box, which confirms the login. The name
    // is set in one go, so completion while typing is not exercised here; typedNameIsKept sends
    // single keys for that.
    void 按確認(const QString& 名稱, const QString& 密碼) {
        表單->cbo名稱->setEditText(名稱);
        表單->txt密碼->setText(密碼);
        QTest::keyClick(表單->txt密碼, Qt::Key_Return);
    }

    // Both pointers turn null when their widget is destroyed. The tests use this to see that the
    // login form has gone, and that no main menu was opened.
    QPointer<登入畫面> 表單;
    QPointer<QWidget> 主選單;
    int 結束次數 = 0;
};

// Carries out pending deleteLater calls. The tests run outside an event loop, where processEvents
// alone leaves such deletions waiting, so they are sent explicitly. Without this call a closed
// form would still exist when a test checks that its pointer is null.
void 處理延後刪除() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Records each message's title and whether a busy pointer was up under it.
class 游標訊息記錄 : public 訊息服務 {
  public:
    游標訊息記錄() : 先前_(&目前訊息服務()) { 設定訊息服務(this); }
    ~游標訊息記錄() override { 設定訊息服務(先前_); }
    // Answers at once without opening a window, so a message cannot block the test. The pointer's
    // state has to be read here, because it may change again as soon as the caller goes on.
    訊息回答 顯示(const 訊息& m, QWidget*) override {
        標題 << m.標題;
        忙碌 << (QGuiApplication::overrideCursor() != nullptr);
        return 訊息回答::確定;
    }
    QStringList 標題;
    QList<bool> 忙碌;

  private:
    訊息服務* 先前_;
};

// Watches for the upgrade's progress window while a start-up runs: what it
// showed, and whether this thread still ran its events under it.
struct 更新視窗觀察 : QObject {
    // A filter on the application object sees the events of the widgets in this thread, so the
    // window can be watched without having a pointer to it beforehand.
    更新視窗觀察() { qApp->installEventFilter(this); }
    ~更新視窗觀察() override { qApp->removeEventFilter(this); }
    // The window exists only while the start-up is inside Main, so its properties are copied at
    // the moment it is shown. Returning false lets the event go on to the window as usual.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->objectName() == QStringLiteral("進度資料庫更新")) {
            auto* w = static_cast<QWidget*>(o);
            ++顯示次數;
            標題 = w->windowTitle();
            模式 = w->windowModality();
            if (auto* l = w->findChild<QLabel*>()) 文字 = l->text();
            // A progress bar whose minimum and maximum are both 0 is drawn by Qt as a busy
            // indicator without a percentage.
            if (auto* b = w->findChild<QProgressBar*>())
                忙碌列 = b->minimum() == 0 && b->maximum() == 0;
            沒有按鈕 = w->findChildren<QAbstractButton*>().isEmpty();
            // Reads the version while the window is coming up. An old number here proves that the
            // window was shown before the upgrade had changed the file.
            if (檔案版本) 顯示時版本 = 檔案版本();
        }
        return false;
    }
    // Some window of that name still exists.
    static bool 尚存() {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QStringLiteral("進度資料庫更新")) return true;
        return false;
    }
    std::function<int()> 檔案版本;
    int 顯示次數 = 0;
    int 顯示時版本 = -1;
    QString 標題, 文字;
    Qt::WindowModality 模式 = Qt::NonModal;
    bool 忙碌列 = false, 沒有按鈕 = false;
};

// Marks whether this thread ran its queued calls while the window was up.
struct 事件迴圈探針 {
    // The zero timer fires the first time this thread handles its events. If that happens during
    // the upgrade, the window exists and the flag becomes true; if events run only afterwards, it
    // stays false. The flag is shared with the queued call, which may outlive the probe. Create
    // the probe before calling Main.
    事件迴圈探針() : 視窗下執行(std::make_shared<bool>(false)) {
        QTimer::singleShot(0, qApp, [r = 視窗下執行] { *r = 更新視窗觀察::尚存(); });
    }
    std::shared_ptr<bool> 視窗下執行;
};

// Takes the message texts in the order shown, so that one comparison covers their number, order
// and wording.
QStringList 內容(const 訊息記錄器& r) {
    QStringList l;
    for (const 訊息& m : r.紀錄()) l << m.內容;
    return l;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the test of that name. Most tests build a login form directly on a
// prepared database; the start-up tests call Main on a folder instead. A new test has to be
// declared here as well, since only declared slots are run.
class LoginFormTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before the tests. The environment sets the same strength, but some start-up tests
    // build no environment, and run alone they would hash at whatever strength is the default.
    void initTestCase() {
        // The real hash, only cheaper.
        密碼雜湊::設定強度(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
    }
    void threePresses_data();
    void threePresses();
    void fourthPressOnlyRefuses();
    void acceptedLoginRegistersAndOpensMenu();
    void userListAndLastUser();
    void enterMovesOnAndConfirms();
    void typedNameIsKept_data();
    void typedNameIsKept();
    void choosingFromTheListSetsTheName();
    void passwordSelectedWhenEnteredAgain();
    void hotAreasShowPictures();
    void exitPictureAndCloseEndTheProgram();
    void damagedDatabaseIsRepairedAndChecked();
    void wrongDatabaseKeyKeepsTheFile();
    void secondGeneralErrorAfterRepairDoesNothing();
    void layoutsHaveTheirSizes();

    void settingsWithoutRowShowWhatTheSystemDoes();
    void settingsShowAndSaveStoredRow();
    void settingsLeaveWithoutSaving();
    void settingsSaveErrorKeepsDialogAndSession();
    void settingsAfterAFailedReadAreNotStored();
    void settingsIgnoreEscAndTabFollowsThePanel();

    void sessionListInTextOrder();
    void sessionListReadError();

    void errorsShowUnderTheNormalPointer();

    void startUpCreatesDatabaseAndLogsAdminIn();
    void startUpCompletesAFirmsPreparedSettings();
    void startUpOpensAFileKeyedWithTheBlanksAroundItsKey();
    void startUpPicksLayoutByWidth();
    void sharedFolderKeepsFilesToTheGroup();
    void secondCopyEndsSilently();
    void existingDatabaseWithoutSettingsIsRefused();
    void newerDatabaseIsRefusedAndLeftAlone();
    void olderDatabaseIsUpgradedUnderAProgressWindow();
    void currentDatabaseShowsNoProgressWindow();
    void failedUpgradeIsReportedAsBefore();
};

void LoginFormTest::threePresses_data() {
    QTest::addColumn<bool>("wide");
    QTest::addColumn<QStringList>("users");
    QTest::addColumn<QStringList>("expected");
    const QString 無此 = "無此使用者, 請重新輸入!", 密碼錯 = "密碼錯誤, 請再試一次!";
    // The rows are repeated for both layouts, which have to refuse in the same words.
    for (bool wide : {true, false}) {
        const char* l = wide ? "wide" : "narrow";
        QTest::addRow("%s wrong passwords", l)
            << wide << QStringList{"amy", "amy", "amy"}
            << QStringList{密碼錯, 密碼錯, "密碼己錯誤三次, 跳離!"};
        // The final message depends on why the third press was refused, not on the two before it:
        // an unknown user and a wrong password each have their own wording.
        QTest::addRow("%s third is unknown user", l)
            << wide << QStringList{"amy", "nobody", "nobody"}
            << QStringList{密碼錯, 無此, "已錯誤三次, 跳離!"};
        QTest::addRow("%s third is wrong password", l)
            << wide << QStringList{"nobody", "nobody", "amy"}
            << QStringList{無此, 無此, "密碼己錯誤三次, 跳離!"};
    }
}

void LoginFormTest::threePresses() {
    QFETCH(bool, wide);
    QFETCH(QStringList, users);
    QFETCH(QStringList, expected);
    登入畫面環境 env;
    env.新增使用者("amy", 密碼雜湊::雜湊("right"));
    訊息記錄器 記錄;
    受測登入 t(wide);
    for (int i = 0; i < 3; ++i) {
        t.按確認(users[i], "wrong");
        QCOMPARE(t.表單->嘗試次數(), i + 1);
        QCOMPARE(記錄.最後內容(), expected[i]);
        QCOMPARE(記錄.最後標題(), 標題);
        QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::資訊);
        QCOMPARE(記錄.紀錄().last().按鈕, 訊息按鈕::確定);
        // The program end must be called exactly once, at the third refusal: 0, 0, then 1.
        QCOMPARE(t.結束次數, i == 2 ? 1 : 0);
        if (i < 2) {
            // After the first two refusals the focus returns to the name box. On the third the
            // form is closing, so its focus is not checked.
            QCOMPARE(t.表單->focusWidget(), static_cast<QWidget*>(t.表單->cbo名稱));
            QCOMPARE(t.表單->txt密碼->text(), QString("wrong"));  // kept after a refusal
        }
    }
    QCOMPARE(內容(記錄), expected);
    // The form is only marked for deletion when it closes; the null check below needs the deletion
    // carried out.
    處理延後刪除();
    QVERIFY(t.表單.isNull());
    QVERIFY(t.主選單.isNull());
}

void LoginFormTest::fourthPressOnlyRefuses() {
    登入畫面環境 env;
    env.新增使用者("amy", 密碼雜湊::雜湊("right"));
    env.執行("DROP TABLE SYSUSER");  // the registration fails
    訊息記錄器 記錄;
    受測登入 t(true);
    // The password is right, but the missing table makes the registration fail, so the login form
    // stays open with one press counted.
    t.按確認("amy", "right");
    QCOMPARE(記錄.最後標題(), QString("處理登入人數錯誤"));
    QVERIFY(t.表單->isVisible());
    QVERIFY(t.主選單.isNull());
    // The last user is recorded whatever the registration answered.
    QCOMPARE(env.單值("SELECT \"USER\" FROM SYSLOAD").toString(), QString("amy"));
    t.按確認("amy", "wrong");
    t.按確認("amy", "right");
    t.按確認("amy", "wrong");
    // The presses were right, wrong, right, wrong. The third was no refusal, so nothing ended the
    // program there, and the refusal at press 4 gives the ordinary message. Only a refusal on
    // exactly the third press ends the program.
    QCOMPARE(t.表單->嘗試次數(), 4);
    QCOMPARE(記錄.最後內容(), QString("密碼錯誤, 請再試一次!"));
    QCOMPARE(t.結束次數, 0);
    QVERIFY(t.表單->isVisible());
}

void LoginFormTest::acceptedLoginRegistersAndOpensMenu() {
    登入畫面環境 env;
    env.新增使用者("amy", 密碼雜湊::雜湊("right"));
    訊息記錄器 記錄;
    受測登入 t(true);
    t.按確認("amy", "wrong");
    // The leading blank makes this an unknown user, the second refusal. The third press is then
    // accepted, so reaching three presses does not by itself end the program.
    t.按確認(" amy", "right");  // not found as typed
    t.按確認("amy", "right");
    QCOMPARE(記錄.紀錄().size(), 2);
    QVERIFY(!t.主選單.isNull());
    // The main menu has taken the login form's place in the hand-over. This is checked before the
    // old form is really deleted.
    QCOMPARE(交接區().g目前表單.data(), t.主選單.data());
    QCOMPARE(g().g使用者, QString("amy"));
    QCOMPARE(t.結束次數, 0);
    處理延後刪除();
    QVERIFY(t.表單.isNull());
    QCOMPARE(env.單值("SELECT \"USER\" FROM SYSUSER WHERE ID = 'PC1\\clerk'").toString(),
             QString("amy"));
    // The stamp comes from the fixed clock, 7 May 2024 14:05:09, with the year written as 2024 -
    // 1911 = 113.
    QCOMPARE(env.單值("SELECT \"DATE\" FROM SYSLOAD WHERE ID = 'PC1\\clerk' AND COMPUTER = 'PC1'")
                 .toString(),
             QString("1130507-14:05:09"));
}

void LoginFormTest::userListAndLastUser() {
    登入畫面環境 env;
    env.新增使用者("A", "x");
    env.新增使用者("B", "x", "Y");
    {
        // The block destroys this form before the SYSLOAD row is added, so the second form starts
        // with the new row in place. Here there is no last user yet, and the first entry, the
        // administrator B, is preselected.
        受測登入 t(true);
        QCOMPARE(t.表單->cbo名稱->count(), 2);
        QCOMPARE(t.表單->cbo名稱->itemText(0), QString("B"));
        QCOMPARE(t.表單->cbo名稱->itemText(1), QString("A"));
        QCOMPARE(t.表單->cbo名稱->currentText(), QString("B"));
        // A name is already filled in, so the focus starts in the password box.
        QCOMPARE(t.表單->focusWidget(), static_cast<QWidget*>(t.表單->txt密碼));
        QCOMPARE(t.表單->txt密碼->echoMode(), QLineEdit::Password);
        QCOMPARE(t.表單->txt密碼->maxLength(), 20);
        QVERIFY(t.表單->lblVER->text().startsWith("Tallyforge3_W  v"));
    }
    env.執行("INSERT INTO SYSLOAD (ID, COMPUTER, \"USER\") VALUES ('PC1\\clerk', 'PC1', 'A')");
    受測登入 t(false);
    // The recorded last user wins over the list order: A is second in the list but is preselected.
    QCOMPARE(t.表單->cbo名稱->currentText(), QString("A"));
}

void LoginFormTest::enterMovesOnAndConfirms() {
    登入畫面環境 env;
    env.新增使用者("amy", 密碼雜湊::雜湊("right"));
    訊息記錄器 記錄;
    受測登入 t(true);
    t.表單->cbo名稱->setFocus();
    t.表單->cbo名稱->setEditText("amy");
    // In the name box Return only moves on to the password; no check is made, so the count of
    // presses stays 0.
    QTest::keyClick(t.表單->cbo名稱, Qt::Key_Return);
    QCOMPARE(t.表單->focusWidget(), static_cast<QWidget*>(t.表單->txt密碼));
    QCOMPARE(t.表單->嘗試次數(), 0);
    QTest::keyClicks(t.表單->txt密碼, "right");
    // Key_Enter is the key on the number pad and Key_Return the main one. The other tests confirm
    // with Key_Return, so this is the case that covers the pad.
    QTest::keyClick(t.表單->txt密碼, Qt::Key_Enter);
    QVERIFY(!t.主選單.isNull());
    QVERIFY(記錄.紀錄().isEmpty());
}

void LoginFormTest::typedNameIsKept_data() {
    QTest::addColumn<bool>("wide");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");  // else the focus leaves by a click in the password box
    // Users: "tester" (listed first, an administrator), "test", "Admin" and "admin".
    for (bool wide : {true, false}) {
        const char* l = wide ? "wide" : "narrow";
        // "test" is the beginning of the listed "tester", and "Admin" and "admin" differ only in
        // case. These are the names a completing combo box would be most likely to change.
        for (const char* typed : {"test", "Admin", "admin"}) {
            QTest::addRow("%s %s by Enter", l, typed) << wide << QString(typed) << true;
            QTest::addRow("%s %s by leaving", l, typed) << wide << QString(typed) << false;
        }
    }
}

void LoginFormTest::typedNameIsKept() {
    // The name typed is the name checked: no completion from the list, not
    // even one that only differs in case, and no switch to another item when
    // the user box is left.
    QFETCH(bool, wide);
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    登入畫面環境 env;
    env.新增使用者("tester", 密碼雜湊::雜湊("pw-tester"), "Y");
    for (const char* n : {"test", "Admin", "admin"})
        env.新增使用者(n, 密碼雜湊::雜湊(QString("pw-") + n));
    訊息記錄器 記錄;
    受測登入 t(wide);
    // The focus moves between the boxes as for a user only in an active window, so the test waits
    // until the form is active.
    QApplication::setActiveWindow(t.表單);
    QVERIFY(QTest::qWaitForWindowActive(t.表單));
    QComboBox* cbo = t.表單->cbo名稱;
    QCOMPARE(cbo->count(), 4);
    cbo->setFocus();
    // "tester" is preselected; without clearing it the typed keys would be added to that name.
    cbo->clearEditText();
    QTest::keyClicks(cbo, typed);
    // Checked before the box is left as well as after: completion while typing would already show
    // here, a switch on leaving only below.
    QCOMPARE(cbo->currentText(), typed);
    if (byEnter)
        QTest::keyClick(cbo, Qt::Key_Return);
    else
        t.表單->txt密碼->setFocus(Qt::MouseFocusReason);
    QCOMPARE(t.表單->focusWidget(), static_cast<QWidget*>(t.表單->txt密碼));
    QCOMPARE(cbo->currentText(), typed);
    // Each user's password is built from the name, so a changed name could not log in unnoticed:
    // "pw-test" does not fit the user "tester".
    QTest::keyClicks(t.表單->txt密碼, "pw-" + typed);
    QTest::keyClick(t.表單->txt密碼, Qt::Key_Return);
    QCOMPARE(內容(記錄), QStringList());
    QVERIFY(!t.主選單.isNull());
    QCOMPARE(g().g使用者, typed);
    // A single press shows that Enter in the name box was not counted as a login.
    QCOMPARE(t.表單->嘗試次數(), 1);
}

void LoginFormTest::choosingFromTheListSetsTheName() {
    登入畫面環境 env;
    env.新增使用者("tester", 密碼雜湊::雜湊("right"), "Y");
    env.新增使用者("test", 密碼雜湊::雜湊("other"));
    訊息記錄器 記錄;
    受測登入 t(false);
    QApplication::setActiveWindow(t.表單);
    QVERIFY(QTest::qWaitForWindowActive(t.表單));
    QComboBox* cbo = t.表單->cbo名稱;
    QCOMPARE(cbo->currentText(), QString("tester"));
    cbo->setFocus();
    // The administrator "tester" stands first and "test" second, so Down moves from index 0 to 1
    // and Up moves back.
    QTest::keyClick(cbo, Qt::Key_Down);
    QCOMPARE(cbo->currentText(), QString("test"));
    QTest::keyClick(cbo, Qt::Key_Up);
    QCOMPARE(cbo->currentText(), QString("tester"));
    // A name typed over the chosen one replaces it as typed.
    cbo->clearEditText();
    QTest::keyClicks(cbo, "tes");
    // Return leaves the box with a name that is in no row; it must stay "tes" and not jump to
    // "tester" or "test".
    QTest::keyClick(cbo, Qt::Key_Return);
    QCOMPARE(cbo->currentText(), QString("tes"));
    // Chosen with the mouse: the item's text.
    cbo->setCurrentIndex(1);
    QCOMPARE(cbo->currentText(), QString("test"));
    t.按確認(cbo->currentText(), "other");
    QVERIFY(!t.主選單.isNull());
    QCOMPARE(g().g使用者, QString("test"));
}

void LoginFormTest::passwordSelectedWhenEnteredAgain() {
    登入畫面環境 env;
    env.新增使用者("amy", 密碼雜湊::雜湊("right"));
    訊息記錄器 記錄;
    受測登入 t(false);
    QApplication::setActiveWindow(t.表單);
    // The refusal keeps the wrong password in its box and sends the focus to the name, which is
    // the starting point this test needs.
    t.按確認("amy", "wrong");
    QCOMPARE(t.表單->focusWidget(), static_cast<QWidget*>(t.表單->cbo名稱));
    // Back in the password box its whole text is selected, so typing replaces it.
    QTest::keyClick(t.表單->cbo名稱, Qt::Key_Return);
    QCOMPARE(t.表單->focusWidget(), static_cast<QWidget*>(t.表單->txt密碼));
    // With the old text selected, the first key typed replaces it. Otherwise the box would hold
    // "wrongright" and the second press would be refused.
    QCOMPARE(t.表單->txt密碼->selectedText(), QString("wrong"));
    QTest::keyClicks(t.表單->txt密碼, "right");
    QCOMPARE(t.表單->txt密碼->text(), QString("right"));
    QTest::keyClick(t.表單->txt密碼, Qt::Key_Return);
    QCOMPARE(t.表單->嘗試次數(), 2);
    QVERIFY(!t.主選單.isNull());
}

void LoginFormTest::hotAreasShowPictures() {
    登入畫面環境 env;
    env.新增使用者("amy", 密碼雜湊::雜湊("right"));
    受測登入 t(true);
    QVERIFY(t.表單->Picture1->isHidden());
    QVERIFY(t.表單->Picture2->isHidden());
    // Each picture is shown in place of its hot area. Label1 and Picture1 share one rectangle, so
    // the visible picture receives the click made where the label stands.
    QCOMPARE(t.表單->Picture1->geometry(), t.表單->Label1->geometry());
    QTest::mouseMove(t.表單->Label1, QPoint(5, 5));
    QVERIFY(t.表單->Picture1->isVisible());
    QVERIFY(t.表單->Picture2->isHidden());
    // Moving to the other area has to hide the first picture too, so that only one is up at a
    // time.
    QTest::mouseMove(t.表單->Label2, QPoint(5, 5));
    QVERIFY(t.表單->Picture2->isVisible());
    QVERIFY(t.表單->Picture1->isHidden());
    // Picture2 was the last one shown; going back to Label1 brings up Picture1, which confirms the
    // login when clicked.
    QTest::mouseMove(t.表單->Label1, QPoint(6, 6));
    t.表單->cbo名稱->setEditText("amy");
    t.表單->txt密碼->setText("right");
    QTest::mouseClick(t.表單->Picture1, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(t.表單->嘗試次數(), 1);
    QVERIFY(!t.主選單.isNull());
}

void LoginFormTest::exitPictureAndCloseEndTheProgram() {
    登入畫面環境 env;
    {
        受測登入 t(true);
        QTest::mouseMove(t.表單->Label2, QPoint(5, 5));
        // A click on Picture2 leaves without checking a password, hence one program end and no
        // press counted.
        QTest::mouseClick(t.表單->Picture2, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(t.結束次數, 1);
        QCOMPARE(t.表單->嘗試次數(), 0);
        處理延後刪除();
        QVERIFY(t.表單.isNull());
        // No main menu follows an exit, so the hand-over has no current form once the login form
        // has been deleted.
        QVERIFY(交接區().g目前表單.isNull());
    }
    受測登入 t(false);
    t.表單->close();  // from outside, as by the window's close box
    QCOMPARE(t.結束次數, 1);
}

void LoginFormTest::damagedDatabaseIsRepairedAndChecked() {
    登入畫面環境 env;
    env.新增使用者("amy", 密碼雜湊::雜湊("right"));
    // The damage is put into an index added for this test, on the table where the check looks up
    // the salesperson. The data pages stay sound, so the repair can copy every row.
    env.執行("CREATE INDEX 業務資料_名稱 ON 業務資料 (業務員名稱)");
    env.損壞索引("業務資料_名稱");
    訊息記錄器 記錄;
    受測登入 t(true);
    t.按確認("amy", "right");
    // The press that met the damage also repairs the file and checks the password again, so the
    // user sees no message and the count is 1.
    QVERIFY2(記錄.紀錄().isEmpty(), qPrintable(記錄.最後內容()));
    QCOMPARE(t.表單->嘗試次數(), 1);
    QVERIFY(!t.主選單.isNull());
    QCOMPARE(g().g使用者, QString("amy"));
}

void LoginFormTest::wrongDatabaseKeyKeepsTheFile() {
    登入畫面環境 env;
    env.新增使用者("amy", 密碼雜湊::雜湊("right"));
    // Kept to compare byte for byte at the end: a repair with a key that does not fit must not
    // touch the file.
    const QByteArray 原內容 = env.檔案內容();
    g().g資料庫密碼 = "not the key";
    // The key is held twice in the session, on its own and inside the connection string. Both are
    // changed, so that neither the check nor the repair can open the file.
    g().g連線字串 = 連線設定::組成(env.db.檔案(), g().g資料庫密碼);
    訊息記錄器 記錄;
    受測登入 t(true);
    QCOMPARE(t.表單->cbo名稱->count(), 0);  // the list could not be read
    // The user's own password is right each time; each press fails at the database and ends in the
    // repair's message, not in a refusal.
    for (int i = 0; i < 3; ++i) t.按確認("amy", "right");
    QCOMPARE(內容(記錄).size(), 3);
    for (const 訊息& m : 記錄.紀錄()) QCOMPARE(m.標題, QString("修復資料庫錯誤"));
    QCOMPARE(t.結束次數, 0);  // a failed repair is no refusal
    QVERIFY(t.表單->isVisible());
    QCOMPARE(env.檔案內容(), 原內容);
    // The repair names its backup with the ending .mdb as well, so this list would show a backup
    // or a half-made copy left in the folder.
    QCOMPARE(QDir(env.db.資料夾()).entryList({"*.mdb"}, QDir::Files),
             QStringList{"Tallyforge.mdb"});
}

void LoginFormTest::secondGeneralErrorAfterRepairDoesNothing() {
    登入畫面環境 env;
    env.新增使用者("amy", 密碼雜湊::雜湊("right"));
    // The check reads a file that is no database, while the repair works on the
    // sound database file of the program folder and succeeds: the check after
    // the repair answers the general error again.
    const QString 壞檔 = env.db.資料夾() + "/other.mdb";
    QFile f(壞檔);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    // Only the connection string points to the bad file. The session's folder and key are
    // unchanged, and the repair works from those.
    g().g連線字串 = 連線設定::組成(壞檔, g().g資料庫密碼);
    訊息記錄器 記錄;
    受測登入 t(true);
    // Three presses are counted but none is a refusal, so the third neither shows the last message
    // nor ends the program.
    for (int i = 1; i <= 3; ++i) {
        t.按確認("amy", "right");
        QCOMPARE(t.表單->嘗試次數(), i);
    }
    QVERIFY2(記錄.紀錄().isEmpty(), qPrintable(記錄.最後內容()));
    QCOMPARE(t.結束次數, 0);
    QVERIFY(t.主選單.isNull());
    QVERIFY(t.表單->isVisible());
}

void LoginFormTest::layoutsHaveTheirSizes() {
    登入畫面環境 env;
    // Both objects set the opener and the current form, and the later one replaces the earlier.
    // That does not matter here, because nobody logs in.
    受測登入 寬(true), 窄(false);
    QCOMPARE(寬.表單->objectName(), QString("frm登入畫面1"));
    QCOMPARE(窄.表單->objectName(), QString("frm登入畫面"));
    // There are 1440 twips to the inch, so at 96 dots to the inch one pixel is 15 twips: 15270 /
    // 15 = 1018 and 10365 / 15 = 691.
    QCOMPARE(寬.表單->size(), QSize(1018, 691));  // 15270 x 10365 twips
    QCOMPARE(窄.表單->size(), QSize(794, 550));   // 11910 x 8250 twips
    QCOMPARE(寬.表單->windowTitle(), QString("登入畫面"));
    // The smaller layout is the one where a widget could fall outside the form. A geometry is
    // given in the parent's coordinates, so the comparison works for widgets that sit directly on
    // the form.
    for (const char* n : {"pic登入畫面", "Label4", "cbo名稱", "Label3", "txt密碼", "Label1",
                          "Picture1", "Label2", "Picture2", "lblVER", "lbl系統人數"}) {
        QWidget* w = 窄.表單->findChild<QWidget*>(n);
        QVERIFY2(w, n);
        QVERIFY2(窄.表單->rect().contains(w->geometry()), n);
    }
    QCOMPARE(寬.表單->Label4->text(), QString("請輸入名稱："));
    QCOMPARE(寬.表單->Label3->text(), QString("請輸入密碼："));
}

// ---- system settings --------------------------------------------------------

void LoginFormTest::settingsWithoutRowShowWhatTheSystemDoes() {
    登入畫面環境 env;
    frm系統設定 d;
    QCOMPARE(d.windowTitle(), QString("系統設定"));
    // No row: the system numbers by month and every switch is off.
    QVERIFY(d.sopt設定1[1]->isChecked());
    // The index in the option array is one less than the stored value: sopt設定1[0] stands for '1'
    // and sopt設定1[1] for '2'.
    QCOMPARE(d.sopt設定1[1]->objectName(), QString("sopt設定1(1)"));
    for (int i = 2; i <= 11; ++i) QVERIFY(!d.核取方塊(i)->isChecked());
    d.scmd確定->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(env.單值("SELECT COUNT(*) FROM 設定").toInt(), 1);
    // The four columns are joined as 2, 0, 0, 0. In SQL a NULL would make the whole text NULL, so
    // this also shows that switches left off are stored as '0'.
    QCOMPARE(env.單值("SELECT 設定1 || 設定2 || 設定6 || 設定11 FROM 設定").toString(),
             QString("2000"));
    QCOMPARE(g().g設定1, QString("2"));
}

void LoginFormTest::settingsShowAndSaveStoredRow() {
    登入畫面環境 env;
    // The first row holds three cases: a value with blanks, which is trimmed; a plain '1', which
    // is on; and 'x', which is not '1' and so counts as off. The columns left NULL are off as
    // well.
    env.執行("INSERT INTO 設定 (設定1, 設定3, 設定11) VALUES (' 1 ', '1', 'x')");
    env.執行("INSERT INTO 設定 (設定1) VALUES ('2')");
    frm系統設定 d;
    QVERIFY(d.sopt設定1[0]->isChecked());
    QVERIFY(d.chk設定3->isChecked());
    QVERIFY(!d.chk設定11->isChecked());
    QVERIFY(!d.chk設定2->isChecked());
    d.findChild<QCheckBox*>("chk設定7")->setChecked(true);
    d.chk設定3->setChecked(false);
    d.scmd確定->click();
    資料庫連線 cn(env.db.連線字串());
    auto rs = cn.查詢("SELECT * FROM 設定");
    // There were two rows before. The dialog showed the first, and saving leaves a single row, not
    // a changed copy beside the old ones.
    QCOMPARE(rs.RecordCount(), 1);
    QStringList 值;
    for (int i = 1; i <= 11; ++i) 值 << rs.文字(QString("設定%1").arg(i));
    // In order from 設定1 to 設定11: 設定3 was switched off and 設定7 on, and the 'x' of 設定11 has become
    // '0' because its box was not checked.
    QCOMPARE(值, (QStringList{"1", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0"}));
    QCOMPARE(g().g設定1, QString("1"));
    QCOMPARE(g().g設定7, QString("1"));
    QCOMPARE(g().g設定3, QString("0"));
}

void LoginFormTest::settingsLeaveWithoutSaving() {
    登入畫面環境 env;
    env.執行("INSERT INTO 設定 (設定1, 設定2) VALUES ('2', '1')");
    g().g設定2 = "1";
    frm系統設定 d;
    QVERIFY(d.sopt設定1[1]->isChecked());
    QVERIFY(d.chk設定2->isChecked());
    d.chk設定2->setChecked(false);
    d.sopt設定1[0]->setChecked(true);
    d.cmd離開->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // Both widgets were changed, but leaving stores neither: the old values 2 and 1 still read as
    // "21".
    QCOMPARE(env.單值("SELECT 設定1 || 設定2 FROM 設定").toString(), QString("21"));
    QCOMPARE(g().g設定2, QString("1"));
}

void LoginFormTest::settingsSaveErrorKeepsDialogAndSession() {
    登入畫面環境 env;
    env.執行("INSERT INTO 設定 (設定1) VALUES ('1')");
    g().g設定1 = "1";
    訊息記錄器 記錄;
    frm系統設定 d;
    d.show();
    d.sopt設定1[1]->setChecked(true);
    // The table is swapped after the dialog has read its row, so the reading succeeds and only the
    // saving fails. The new table lacks the other ten columns that the insert names.
    env.執行("DROP TABLE 設定");
    env.執行("CREATE TABLE 設定 (設定1 VARCHAR(10))");  // the insert fails
    d.scmd確定->click();
    QCOMPARE(記錄.最後標題(), QString("儲存錯誤"));
    QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::錯誤);
    QVERIFY(d.isVisible());
    QCOMPARE(g().g設定1, QString("1"));                          // set only after the row is stored
    QCOMPARE(env.單值("SELECT COUNT(*) FROM 設定").toInt(), 0);  // rolled back: still empty

    env.執行("DROP TABLE 設定");
    // Now the table is missing when the dialog is built, which gives the reading error and not the
    // saving error.
    frm系統設定 e;  // reading fails
    QCOMPARE(記錄.最後標題(), QString("顯示錯誤"));
}

// Another station's write holds the file while the settings are read: the
// switches show nothing stored, and 確定 does not store them over the row.
void LoginFormTest::settingsAfterAFailedReadAreNotStored() {
    登入畫面環境 env;
    env.執行("INSERT INTO 設定 (設定1, 設定2, 設定7) VALUES ('1', '1', '1')");
    訊息記錄器 記錄;
    // The lock must be held before the dialog is built, because the dialog reads the settings in
    // its constructor.
    另一站寫鎖 鎖(env.db.連線字串());
    frm系統設定 d;
    QCOMPARE(記錄.最後標題(), QString("顯示錯誤"));
    // The other station is done, so a save could now succeed. The refusal that follows therefore
    // comes from the failed read and not from the lock.
    鎖.放開();
    d.scmd確定->click();
    QCOMPARE(記錄.最後標題(), QString("儲存錯誤"));
    QVERIFY(d.result() != int(QDialog::Accepted));
    // Had the empty switches been stored, these three values would no longer read 1, 1, 1.
    QCOMPARE(env.單值("SELECT 設定1 || 設定2 || 設定7 FROM 設定").toString(), QString("111"));
}

void LoginFormTest::settingsIgnoreEscAndTabFollowsThePanel() {
    登入畫面環境 env;
    env.執行("INSERT INTO 設定 (設定1, 設定2) VALUES ('2', '1')");
    g().g設定2 = "1";
    frm系統設定 d;
    d.show();
    QApplication::setActiveWindow(&d);
    d.chk設定2->setFocus();
    d.chk設定2->setChecked(false);
    // Neither Esc nor Enter leaves or saves: the dialog handles no keys.
    QTest::keyClick(d.chk設定2, Qt::Key_Escape);
    // By default a QDialog is rejected by Esc, and Return can press its default button, so both
    // keys are tried on a changed switch.
    QTest::keyClick(d.chk設定2, Qt::Key_Return);
    QVERIFY(d.isVisible());
    QCOMPARE(d.result(), 0);
    QCOMPARE(env.單值("SELECT 設定2 FROM 設定").toString(), QString("1"));
    QCOMPARE(g().g設定2, QString("1"));

    // Tab walks the boxes in the order they stand, top to bottom.
    QWidget* const 次序[] = {d.chk設定2,  d.chk設定6,  d.chk設定4, d.chk設定8,
                             d.chk設定10, d.chk設定11, d.chk設定3, d.chk設定5,
                             d.chk設定7,  d.chk設定9,  d.scmd確定, d.cmd離開};
    // The focus already stands on the first entry, so the walk starts at index 1 and each Tab must
    // reach the next entry.
    for (size_t i = 1; i < std::size(次序); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), 次序[i]);
    }
}

// ---- session list -------------------------------------------------------------

void LoginFormTest::sessionListInTextOrder() {
    登入畫面環境 env;
    // The rows go in out of order, so the list cannot come out right by insertion order alone. The
    // blanks around bob have to be trimmed too.
    env.執行("INSERT INTO SYSUSER VALUES ('PC2\\b', '1130507', 'PM 12:30:00', ' bob ')");
    env.執行("INSERT INTO SYSUSER VALUES ('PC3\\c', '1130507', 'PM 01:05:00', 'carl')");
    env.執行("INSERT INTO SYSUSER VALUES ('PC1\\a', '1130506', 'PM 5:00:00', 'amy')");
    // Created with new because the form deletes itself when closed; the guarded pointer shows at
    // the end that it did.
    frm登入人數* f = new frm登入人數;
    QPointer<frm登入人數> p = f;
    f->show();
    QTreeWidget* l = f->findChild<QTreeWidget*>("ListView1");
    QVERIFY(l);
    QCOMPARE(f->windowTitle(), QString("登入人數"));
    QCOMPARE(l->headerItem()->text(0), QString("登入日期"));
    QCOMPARE(l->headerItem()->text(3), QString("電腦名稱"));
    QCOMPARE(l->topLevelItemCount(), 3);
    QStringList 使用者;
    for (int i = 0; i < 3; ++i) 使用者 << l->topLevelItem(i)->text(2);
    // Text order: one o'clock comes before half past twelve.
    QCOMPARE(使用者, (QStringList{"amy", "carl", "bob"}));
    QCOMPARE(l->topLevelItem(2)->text(3), QString("PC2\\b"));
    // Filled once per opening.
    env.執行("DELETE FROM SYSUSER");
    // The rows have just been deleted from the table, so a second filling would leave the list
    // empty; three entries show that the form did not read again.
    f->hide();
    f->show();
    QCOMPARE(l->topLevelItemCount(), 3);
    // Esc closes the form also from its list, where the focus stands.
    QTest::keyClick(l, Qt::Key_Escape);
    // Closing only schedules the deletion, so it has to be carried out before the pointer is
    // checked.
    處理延後刪除();
    QVERIFY(p.isNull());
}

void LoginFormTest::sessionListReadError() {
    登入畫面環境 env;
    env.執行("DROP TABLE SYSUSER");
    訊息記錄器 記錄;
    // This form is never closed by the user, so it can live on the stack and end with the test.
    frm登入人數 f;
    f.show();
    QCOMPARE(記錄.紀錄().size(), 1);
    QCOMPARE(記錄.最後標題(), QString("取得所有登入資料錯誤"));
    QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::錯誤);
    // The form stays usable with its headings.
    QVERIFY(f.isEnabled());
    QCOMPARE(f.ListView1->headerItem()->text(1), QString("登入時間"));
    QCOMPARE(f.ListView1->topLevelItemCount(), 0);
}

void LoginFormTest::errorsShowUnderTheNormalPointer() {
    登入畫面環境 env;
    env.執行("DROP TABLE SYSUSER");
    env.執行("DROP TABLE 設定");
    // Replaces the usual recorder because this test needs the state of the pointer at the moment
    // of each message, not only its text.
    游標訊息記錄 記錄;
    QCOMPARE(處理登入人數(true), 9);
    {
        frm登入人數 f;
        f.show();
        QVERIFY(f.isEnabled());
    }
    {
        frm系統設定 d;        // reading fails
        d.scmd確定->click();  // and so does saving
        QVERIFY(d.result() != QDialog::Accepted);
    }
    // The login keeps its busy pointer up through the repair; a failure is
    // read under the normal pointer, and the login's pointer comes back.
    g().g資料庫密碼 = "wrong";
    {
        // Stands for the busy pointer the login keeps up. The repair has to lift it for its
        // message and bring it back before returning, which the next two checks confirm.
        忙碌游標 忙;
        QCOMPARE(修復資料庫(), 9);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    // Once the busy object is gone, no override may be left over; a leftover would keep the wait
    // pointer on the whole program.
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(記錄.標題, (QStringList{"處理登入人數錯誤", "取得所有登入資料錯誤", "顯示錯誤",
                                     "儲存錯誤", "修復資料庫錯誤"}));
    // One entry for each of the five messages above, and none of them came up under a busy
    // pointer.
    QCOMPARE(記錄.忙碌, QList<bool>(5, false));
}

// ---- start-up -------------------------------------------------------------------

void LoginFormTest::startUpCreatesDatabaseAndLogsAdminIn() {
    // No login environment is built here, so the computer and user names are set by hand and taken
    // back at the end.
    系統資訊::設定電腦名稱(QString("PC7"));
    系統資訊::設定使用者名稱(QString("owner"));
    // The second folder is handed to the start-up for its lock, apart from the program folder, so
    // the lock leaves no file among those the program makes.
    QTemporaryDir 程式, 鎖;
    訊息記錄器 記錄;
    QPointer<QWidget> 主選單;
    登入畫面::設定主選單開啟器([&]() -> QWidget* { return 主選單 = new QWidget; });
    {
        // The second member answers the screen width; 1280 is above the limit of 1024 and gives
        // the wide layout.
        啟動程序 s({鎖.path(), [] { return 1280; }});
        QCOMPARE(s.Main(程式.path()), 啟動程序::結果::已顯示登入畫面);
        QCOMPARE(g().g傳票列數, qint16(8));
        QCOMPARE(g().g電腦使用者, QString("PC7\\owner"));
        QCOMPARE(g().g程式資料夾, 程式.path());
        QCOMPARE(g().g表格顏色1, QString::number(0xC0C000));
        // The three parts are packed into one number, lowest first: 253 + 65024 + 15663104 =
        // 15728381, kept in the session as decimal text.
        QCOMPARE(g().g表格顏色2, QString::number(253 + 256 * 254 + 65536 * 239));
        QCOMPARE(g().g表格顏色7, QString::number(255 + 256 * 74 + 65536 * 74));
        QVERIFY(QFile::exists(程式.path() + "/Tallyforge.mdb"));
        struct stat st {};
        ::stat(QFile::encodeName(程式.path() + "/Tallyforge.ini").constData(), &st);
        // A temporary folder belongs to its owner alone, so the settings file with the passwords
        // is readable by the owner only. In a group's folder it gets 0640, as
        // sharedFolderKeepsFilesToTheGroup shows.
        QCOMPARE(st.st_mode & 0777, 0600u);
        // The start-up made up the passwords itself, so the test has to read them from the file to
        // compare the key and to log in.
        const 安裝設定 設定 = 安裝設定::讀取(程式.path() + "/Tallyforge.ini");
        QCOMPARE(g().g資料庫密碼, 設定.資料庫密碼);
        QCOMPARE(g().g連線字串, 連線設定::組成(程式.path() + "/Tallyforge.mdb", 設定.資料庫密碼));

        登入畫面* f = s.登入表單();
        QVERIFY(f);
        QCOMPARE(交接區().g目前表單.data(), static_cast<QWidget*>(f));
        // An empty end function keeps the form from ending the test run when it goes.
        f->結束程式 = [] {};
        QCOMPARE(f->cbo名稱->currentText(), QString("admin"));
        f->txt密碼->setText(設定.管理者初始密碼);
        QTest::keyClick(f->txt密碼, Qt::Key_Return);
        QVERIFY2(記錄.紀錄().isEmpty(), qPrintable(記錄.最後內容()));
        QVERIFY(!主選單.isNull());
        QVERIFY(g().是管理者());
        // The new database's one-row settings reach the session.
        QCOMPARE(g().g設定1, QString("1"));
        QCOMPARE(g().g設定2, QString("0"));
        QCOMPARE(g().g送貨附註說明, 新資料庫::送貨附註預設());
        QCOMPARE(g().g發薪日期, QString("05"));
        處理延後刪除();
        // The start-up does not keep a dangling pointer: once the form has deleted itself after
        // the login, it answers null.
        QVERIFY(s.登入表單() == nullptr);
    }
    delete 主選單;
    登入畫面::設定主選單開啟器(nullptr);
    // Connections are closed and the lock on the database is given back before the temporary
    // folders are removed by their destructors. The resets then keep this session out of the next
    // test.
    資料庫::清空連線池();
    資料庫使用鎖::釋放(程式.path() + "/Tallyforge.mdb");
    系統資訊::設定電腦名稱(std::nullopt);
    系統資訊::設定使用者名稱(std::nullopt);
    g().重設();
    交接區().重設();
}

// A firm's hand-written "Password = k1", which an older reading keyed " k1":
// the trimmed key does not open the file, the key as written does, the clerk
// is told so once, and the program works on with it (the file keeps its key,
// so its backups still open).
void LoginFormTest::startUpOpensAFileKeyedWithTheBlanksAroundItsKey() {
    QTemporaryDir 程式, 鎖;
    const QString 檔案 = 程式.path() + "/Tallyforge.mdb";
    安裝設定 設定 = 安裝設定::產生();
    // The database is made directly with the leading blank in its key, before any settings file
    // exists, to get a file as the older reading left it.
    QVERIFY(新資料庫::建立或取代空檔(檔案, " k1", 設定));
    資料庫::清空連線池();
    {
        // The inner block closes the file and so writes it out before the start-up reads it.
        QFile f(安裝設定::檔案路徑(程式.path()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // After the equals sign stands " k1". Trimmed, this gives "k1", which does not open the
        // database; taken as written it does.
        f.write("[Database]\nPassword = k1\n[Login]\nInitialAdminPassword=" +
                設定.管理者初始密碼.toUtf8() + "\n[Service]\nPassword=s\n[Company]\nName=A\n");
    }
    訊息記錄器 記錄;
    QPointer<QWidget> 主選單;
    登入畫面::設定主選單開啟器([&]() -> QWidget* { return 主選單 = new QWidget; });
    {
        啟動程序 s({鎖.path(), [] { return 1280; }});
        QCOMPARE(s.Main(程式.path()), 啟動程序::結果::已顯示登入畫面);
        QCOMPARE(記錄.紀錄().size(), 1);
        QCOMPARE(記錄.最後內容(), 原樣密碼說明(安裝設定::檔案路徑(程式.path())));
        QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::資訊);
        // The session has to carry the key that really opened the file, blank included, since the
        // connection string is built from it.
        QCOMPARE(g().g資料庫密碼, QString(" k1"));
        QCOMPARE(g().g連線字串, 連線設定::組成(檔案, " k1"));
        登入畫面* f = s.登入表單();
        QVERIFY(f);
        f->結束程式 = [] {};
        f->txt密碼->setText(設定.管理者初始密碼);
        QTest::keyClick(f->txt密碼, Qt::Key_Return);
        QVERIFY(!主選單.isNull());
        處理延後刪除();
    }
    // Still keyed as it was: a backup taken before opens the same way.
    資料庫::清空連線池();
    // Reading the version with the old key proves that the file was not given a new one.
    QCOMPARE(資料模型::檔案版本(檔案, " k1"), 資料模型::目前版本());
    delete 主選單;
    登入畫面::設定主選單開啟器(nullptr);
    資料庫::清空連線池();
    資料庫使用鎖::釋放(檔案);
    g().重設();
    交接區().重設();
}

// A new firm's folder holding only the settings file it prepared: [Company]
// and [SMS]. The first start completes the file instead of refusing it, and
// the new database's company record is the firm's; admin logs in with the
// password the start added.
void LoginFormTest::startUpCompletesAFirmsPreparedSettings() {
    QTemporaryDir 程式, 鎖;
    // There is no [Database] and no [Login] section, so the start-up has to add the keys and the
    // first password itself and keep what the firm wrote.
    const QByteArray 手寫 =
        "[Company]\nName=大成貿易有限公司\nAddress=台北市中山北路一段1號\nPhone=02-2345-6789\n"
        "Fax=02-2345-6780\nTaxId=12345675\nNote=本公司帳號：台灣銀行中山分行 012-345678\n"
        "[SMS]\nGatewayHost=sms.example.com\n";
    {
        QFile f(安裝設定::檔案路徑(程式.path()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(手寫);
    }
    訊息記錄器 記錄;
    QPointer<QWidget> 主選單;
    登入畫面::設定主選單開啟器([&]() -> QWidget* { return 主選單 = new QWidget; });
    {
        啟動程序 s({鎖.path(), [] { return 1280; }});
        QCOMPARE(s.Main(程式.path()), 啟動程序::結果::已顯示登入畫面);
        QVERIFY2(記錄.紀錄().isEmpty(), qPrintable(記錄.最後內容()));
        const 安裝設定 設定 = 安裝設定::讀取(安裝設定::檔案路徑(程式.path()));
        // The firm's own entry is still there after the file was completed.
        QCOMPARE(設定.簡訊主機, QString("sms.example.com"));
        const auto 公司 = 公司資料::讀取(g().g連線字串);
        QVERIFY(公司.has_value());
        QCOMPARE(公司->公司名稱, QString("大成貿易有限公司"));
        QCOMPARE(公司->公司地址, QString("台北市中山北路一段1號"));
        QCOMPARE(公司->電話, QString("02-2345-6789"));
        QCOMPARE(公司->傳真, QString("02-2345-6780"));
        QCOMPARE(公司->統一編號, QString("12345675"));
        // The settings file's Note ends up in the 系統設定 column of the company record, the only one
        // whose name does not follow from the key.
        QCOMPARE(公司->系統設定, QString("本公司帳號：台灣銀行中山分行 012-345678"));
        登入畫面* f = s.登入表單();
        QVERIFY(f);
        f->結束程式 = [] {};
        f->txt密碼->setText(設定.管理者初始密碼);
        QTest::keyClick(f->txt密碼, Qt::Key_Return);
        QVERIFY2(記錄.紀錄().isEmpty(), qPrintable(記錄.最後內容()));
        QVERIFY(!主選單.isNull());
        處理延後刪除();
    }
    delete 主選單;
    登入畫面::設定主選單開啟器(nullptr);
    資料庫::清空連線池();
    資料庫使用鎖::釋放(程式.path() + "/Tallyforge.mdb");
    g().重設();
    交接區().重設();
}

// A program folder the set-up gave to a group (mode 2770): after the first
// start and after a repair, what the program made is the group's to read and
// write as it needs, and nobody else's.
void LoginFormTest::sharedFolderKeepsFilesToTheGroup() {
    QTemporaryDir 程式, 鎖;
    // The 2 in front is the set-group-ID bit: files made in the folder get the folder's group. The
    // 0 at the end shuts out everybody else.
    QVERIFY(::chmod(QFile::encodeName(程式.path()).constData(), 02770) == 0);
    // A mask of 022 takes the write right from the group: 0660 would become 0640. The 0660
    // expected below can therefore only come from the program setting the mode itself. The mask
    // holds for the whole process, so the old one is put back afterwards.
    const mode_t 原遮罩 = ::umask(022);
    訊息記錄器 記錄;
    auto 權限 = [](const QString& 檔) {
        struct stat st {};
        ::stat(QFile::encodeName(檔).constData(), &st);
        return st.st_mode & 0777;
    };
    // Looks at every file in the folder, hidden ones too, and asks only for the last three bits,
    // the rights of other users.
    auto 他人無權 = [&] {
        for (const QFileInfo& fi : QDir(程式.path()).entryInfoList(QDir::Files | QDir::Hidden))
            QVERIFY2((權限(fi.filePath()) & 007) == 0, qPrintable(fi.fileName()));
    };
    {
        啟動程序 s({鎖.path(), [] { return 1280; }});
        QCOMPARE(s.Main(程式.path()), 啟動程序::結果::已顯示登入畫面);
        s.登入表單()->結束程式 = [] {};
        QCOMPARE(權限(程式.path() + "/Tallyforge.ini"), 0640u);
        QCOMPARE(權限(程式.path() + "/Tallyforge.mdb"), 0660u);
        他人無權();
        // The repair replaces the database with a new file, which must get the same rights again;
        // they do not carry over from the old one.
        QCOMPARE(修復資料庫(), 0);
        QVERIFY2(記錄.紀錄().isEmpty(), qPrintable(記錄.最後內容()));
        QCOMPARE(權限(程式.path() + "/Tallyforge.mdb"), 0660u);
        QCOMPARE(QDir(程式.path()).entryList({"Tallyforge-修復前-*.mdb"}).size(), 1);
        他人無權();
        // Nobody logs in here, so the form would not delete itself and is deleted by hand while
        // the start-up still exists.
        delete s.登入表單();
    }
    ::umask(原遮罩);
    資料庫::清空連線池();
    資料庫使用鎖::釋放(程式.path() + "/Tallyforge.mdb");
    g().重設();
    交接區().重設();
}

void LoginFormTest::startUpPicksLayoutByWidth() {
    // 1024 is the smallest width that gets the wide layout.
    QVERIFY(啟動程序::使用寬版面(1024));
    QVERIFY(!啟動程序::使用寬版面(1023));
    for (int 寬 : {1024, 1023}) {
        登入畫面環境 env;
        QTemporaryDir 鎖;
        安裝設定 設定 = 安裝設定::產生();
        // The made-up settings carry a random key. The environment's database already has its own,
        // so that one is put in before the file is written; otherwise the start-up could not open
        // the database.
        設定.資料庫密碼 = env.db.密碼();
        設定.建立檔案(安裝設定::檔案路徑(env.db.資料夾()));
        啟動程序 s({鎖.path(), [寬] { return 寬; }});
        QCOMPARE(s.Main(env.db.資料夾()), 啟動程序::結果::已顯示登入畫面);
        QCOMPARE(s.登入表單()->objectName(), QString(寬 >= 1024 ? "frm登入畫面1" : "frm登入畫面"));
        s.登入表單()->結束程式 = [] {};
        delete s.登入表單();
        // Given back before the environment removes its folder at the end of the round.
        資料庫使用鎖::釋放(env.db.檔案());
    }
}

void LoginFormTest::secondCopyEndsSilently() {
    QTemporaryDir 第一, 第二, 鎖;
    訊息記錄器 記錄;
    {
        啟動程序 a({鎖.path(), [] { return 1280; }});
        QCOMPARE(a.Main(第一.path()), 啟動程序::結果::已顯示登入畫面);
        a.登入表單()->結束程式 = [] {};
        // Same lock folder but another program folder: the second copy is refused because one is
        // running, not because of the database it would open.
        啟動程序 b({鎖.path(), [] { return 1280; }});
        QCOMPARE(b.Main(第二.path()), 啟動程序::結果::已有執行中程式);
        QVERIFY(b.登入表單() == nullptr);
        // The check for a running copy has to come before anything is created, so the second
        // folder stays empty.
        QVERIFY(QDir(第二.path()).isEmpty());  // nothing written
        QVERIFY(記錄.紀錄().isEmpty());        // nothing shown
        delete a.登入表單();
    }
    // Once the first copy has ended, the program starts again.
    啟動程序 c({鎖.path(), [] { return 1280; }});
    // The first start-up object ended with the block and gave up its lock. The same folder that
    // was refused before now gets its database.
    QCOMPARE(c.Main(第二.path()), 啟動程序::結果::已顯示登入畫面);
    c.登入表單()->結束程式 = [] {};
    delete c.登入表單();
    資料庫::清空連線池();
    資料庫使用鎖::釋放(第一.path() + "/Tallyforge.mdb");
    資料庫使用鎖::釋放(第二.path() + "/Tallyforge.mdb");
    g().重設();
    交接區().重設();
}

void LoginFormTest::existingDatabaseWithoutSettingsIsRefused() {
    登入畫面環境 env;  // a database, but no settings file beside it
    QTemporaryDir 鎖;
    const QByteArray 原內容 = env.檔案內容();
    訊息記錄器 記錄;
    啟動程序 s({鎖.path(), [] { return 1280; }});
    QCOMPARE(s.Main(env.db.資料夾()), 啟動程序::結果::無法啟動);
    QCOMPARE(記錄.最後標題(), QString("安裝設定錯誤"));
    QVERIFY(s.登入表單() == nullptr);
    // New settings would hold a new key, which could not open the existing database, so the
    // start-up must stop without writing any.
    QVERIFY(!QFile::exists(安裝設定::檔案路徑(env.db.資料夾())));
    QCOMPARE(env.檔案內容(), 原內容);
}

void LoginFormTest::newerDatabaseIsRefusedAndLeftAlone() {
    登入畫面環境 env;
    // One above the newest version the program knows is the smallest case that has to be refused.
    const int 較新 = 資料模型::目前版本() + 1;
    env.執行(QString("PRAGMA user_version = %1").arg(較新));
    資料庫::清空連線池();
    安裝設定 設定 = 安裝設定::產生();
    設定.資料庫密碼 = env.db.密碼();
    設定.建立檔案(安裝設定::檔案路徑(env.db.資料夾()));
    // Read only after the pool was emptied, so the version just set has reached the file and the
    // comparison at the end covers the start-up alone.
    const QByteArray 原內容 = env.檔案內容();
    QTemporaryDir 鎖;
    訊息記錄器 記錄;
    啟動程序 s({鎖.path(), [] { return 1280; }});
    QCOMPARE(s.Main(env.db.資料夾()), 啟動程序::結果::無法啟動);
    QCOMPARE(記錄.紀錄().size(), 1);
    QCOMPARE(記錄.最後內容(), 資料模型::版本過新訊息(較新));
    QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::錯誤);
    QVERIFY(s.登入表單() == nullptr);
    QCOMPARE(env.檔案內容(), 原內容);
}

// A file of an older version: the start-up upgrades it on another thread
// under a modal window that shows the program is busy, then the login shows.
void LoginFormTest::olderDatabaseIsUpgradedUnderAProgressWindow() {
    登入畫面環境 env;
    QTemporaryDir 程式, 鎖;
    安裝設定 設定 = 安裝設定::產生();
    設定.建立檔案(安裝設定::檔案路徑(程式.path()));
    const QString 檔案 = 程式.path() + "/Tallyforge.mdb";
    const auto 全部 = 資料模型::全部遷移();
    // Leaves off the last three migrations: a list of 20 would be applied up to the 17th. The file
    // is then sound but three steps behind.
    const auto 舊清單 = 全部.mid(0, 全部.size() - 3);
    資料模型::準備資料庫(檔案, 設定.資料庫密碼, 舊清單);
    資料庫::清空連線池();
    訊息記錄器 記錄;
    // The observer and the probe must both exist before Main is called, since the window comes and
    // goes within that call.
    更新視窗觀察 觀察;
    觀察.檔案版本 = [&] { return 資料模型::檔案版本(檔案, 設定.資料庫密碼); };
    {
        事件迴圈探針 探針;
        啟動程序 s({鎖.path(), [] { return 1280; }});
        QCOMPARE(s.Main(程式.path()), 啟動程序::結果::已顯示登入畫面);
        QVERIFY2(記錄.紀錄().isEmpty(), qPrintable(記錄.最後內容()));
        QCOMPARE(觀察.顯示次數, 1);
        // The file still had the version of the shortened list when the window appeared, so the
        // upgrade itself ran under the window.
        QCOMPARE(觀察.顯示時版本, 舊清單.last().版本);
        QCOMPARE(觀察.標題, QString("資料庫更新"));
        QCOMPARE(觀察.文字, QString("資料庫更新中，請稍候!"));
        QCOMPARE(觀察.模式, Qt::ApplicationModal);
        QVERIFY(觀察.忙碌列);
        QVERIFY(觀察.沒有按鈕);
        // True only if this thread handled its events while the window was up, which means the
        // upgrade did not block it.
        QVERIFY(*探針.視窗下執行);
        QVERIFY(!更新視窗觀察::尚存());
        QCOMPARE(資料模型::檔案版本(檔案, 設定.資料庫密碼), 資料模型::目前版本());
        QVERIFY(s.登入表單());
        QVERIFY(s.登入表單()->isVisible());
        s.登入表單()->結束程式 = [] {};
    }
    資料庫::清空連線池();
    資料庫使用鎖::釋放(檔案);
    處理延後刪除();
    交接區().重設();
}

// A current file and a new one start as they did: no window comes up.
void LoginFormTest::currentDatabaseShowsNoProgressWindow() {
    // The two cases differ in what the start-up finds: an empty folder, where it creates
    // everything, or a database at the current version with its settings beside it.
    for (const bool 新檔 : {true, false}) {
        登入畫面環境 env;
        QTemporaryDir 鎖;
        const QString 資料夾 = 新檔 ? 鎖.path() + "/程式" : env.db.資料夾();
        QDir().mkpath(資料夾);
        if (!新檔) {
            安裝設定 設定 = 安裝設定::產生();
            設定.資料庫密碼 = env.db.密碼();
            設定.建立檔案(安裝設定::檔案路徑(資料夾));
            資料庫::清空連線池();
        }
        訊息記錄器 記錄;
        更新視窗觀察 觀察;
        {
            啟動程序 s({鎖.path(), [] { return 1280; }});
            QCOMPARE(s.Main(資料夾), 啟動程序::結果::已顯示登入畫面);
            QVERIFY2(記錄.紀錄().isEmpty(), qPrintable(記錄.最後內容()));
            // Checked through the observer, because a window shown only briefly would be gone by
            // the time Main returns.
            QCOMPARE(觀察.顯示次數, 0);
            QVERIFY(s.登入表單());
            s.登入表單()->結束程式 = [] {};
        }
        資料庫::清空連線池();
        資料庫使用鎖::釋放(資料夾 + "/Tallyforge.mdb");
        處理延後刪除();
        交接區().重設();
    }
}

// An upgrade that fails on its thread ends the start-up with the message and
// the result the same upgrade gives when run directly, and the window is gone.
void LoginFormTest::failedUpgradeIsReportedAsBefore() {
    登入畫面環境 env;
    QTemporaryDir 程式, 鎖, 對照;
    安裝設定 設定 = 安裝設定::產生();
    設定.建立檔案(安裝設定::檔案路徑(程式.path()));
    const QString 檔案 = 程式.path() + "/Tallyforge.mdb";
    const auto 全部 = 資料模型::全部遷移();
    // The file stops before the script that drops the view (later scripts
    // are added after it).
    qsizetype 前 = 全部.size() - 1;
    // Finds the position of the script by its text, so the test keeps working when scripts are
    // added after it. That position is also the number of scripts applied before it: at index 5,
    // mid(0, 5) takes indexes 0 to 4.
    for (qsizetype i = 0; i < 全部.size(); ++i)
        if (全部[i].腳本.contains(QStringLiteral("DROP VIEW IF EXISTS 銷貨排行月計_產品客戶_重算"))) 前 = i;
    資料模型::準備資料庫(檔案, 設定.資料庫密碼, 全部.mid(0, 前));
    {
        // That script drops a view where this file has a table.
        資料庫連線 cn(連線設定::組成(檔案, 設定.資料庫密碼));
        // DROP VIEW IF EXISTS passes over a missing name, but SQLite reports an error when the
        // name belongs to a table. That makes this one script fail and no earlier one.
        cn.執行(QStringLiteral("CREATE TABLE 銷貨排行月計_產品客戶_重算 (x)"));
    }
    資料庫::清空連線池();
    const QString 副本 = 對照.path() + "/Tallyforge.mdb";
    // Copied after the pool was emptied, so the copy is complete. It goes through the same upgrade
    // on this thread, and its error text is what the start-up has to show.
    QVERIFY(QFile::copy(檔案, 副本));
    QString 預期;
    try {
        資料模型::準備資料庫(副本, 設定.資料庫密碼);
    } catch (const 資料庫錯誤& e) {
        預期 = e.訊息();
    }
    // Makes sure the direct upgrade really failed; with an empty text the comparison below would
    // prove nothing.
    QVERIFY(!預期.isEmpty());
    資料庫::清空連線池();
    訊息記錄器 記錄;
    更新視窗觀察 觀察;
    {
        啟動程序 s({鎖.path(), [] { return 1280; }});
        const auto r = s.Main(程式.path());
        QCOMPARE(觀察.顯示次數, 1);
        // The window has to be taken down on the failing path as well, before the message is shown
        // and Main returns.
        QVERIFY(!更新視窗觀察::尚存());
        QCOMPARE(r, 啟動程序::結果::無法啟動);
        QCOMPARE(記錄.紀錄().size(), 1);
        QCOMPARE(記錄.最後內容(), 預期);
        QCOMPARE(記錄.紀錄().last().標題, QString("資料庫錯誤"));
        QVERIFY(s.登入表單() == nullptr);
        // The script at index 前 failed, so the version stays at that of the last one that
        // succeeded, index 前 - 1, and a later start can try again from there.
        QCOMPARE(資料模型::檔案版本(檔案, 設定.資料庫密碼), 全部[前 - 1].版本);
    }
    資料庫::清空連線池();
    處理延後刪除();
    交接區().重設();
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(LoginFormTest)
#include "登入畫面測試.moc"
