// The windows of the employee master through their real widgets: the list
// windows (entry rules, the marker, OK refusing an invalid year or date, a
// failed save keeping the grid), the insurance window (padding, date checks,
// write forms, a row gone meanwhile), the two pickers (payroll mode, the
// columns by position, hidden columns, no choice), the take-over of a
// salesperson into a new employee, and the payroll right of the windows.

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "payroll/personnel/frm人事勞健保.h"
#include "payroll/personnel/frm人事清單視窗.h"
#include "payroll/personnel/frm人事管理系統.h"
#include "payroll/personnel/frm人事輔助視窗.h"
#include "payroll/personnel/frm人事轉Excel.h"
#include "payroll/personnel/frm壽星明細表.h"
#include "payroll/personnel/員工資料.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/grid/試算表格.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表輸出.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"
#include "support/模態時.h"
#include "support/模態看守.h"
#include "人事測試資料.h"

// Drives the real windows against a fresh database for each test. A window learns its employee
// from 交接區().g單據號碼, the test types into its widgets, and the result is read back through SQL, the
// shared session g(), the recorded messages or a marker widget. Dates are text in the year of the
// Republic, so 1140301 is 1 March 2025.
class PersonnelWindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    // Keeps the messages raised by the windows. Tests clear it just before an action, so that
    // 最後內容() can only come from that action and not from an earlier refusal.
    std::unique_ptr<訊息記錄器> 記錄;
    QString cs() const { return db->連線字串(); }

    // The type is written ::記錄 because the member of the same name hides it inside this class.
    void 員工(const QString& 代號, const QString& 姓名, const ::記錄& 其他 = {}) {
        人事測試::加入員工(cs(), 代號, 姓名, 其他);
    }
    // Goes straight to the database, past any open window, so a test can also use it to play
    // another user changing rows meanwhile.
    void 執行(const QString& sql) { 人事測試::執行(cs(), sql); }
    QString 單值(const QString& sql) { return 人事測試::單值(cs(), sql); }
    // Waits until the window is really on screen, since the tests rely on keyboard focus. A
    // QVERIFY that fails here marks the test as failed but returns only from this helper, not from
    // the calling test.
    template <typename W>
    void 顯示(W& w) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
    // Types into the cell as the user does and ends the entry with Enter.
    // (Key presses carrying the characters: QTest::keyClicks sends no Chinese.)
    static void 鍵入(試算表格* t, int 列, int 欄, const QString& 文字) {
        // Focus and current cell must be set first: the characters are sent to the grid itself,
        // which decides whether and where an entry begins.
        t->setFocus();
        t->設定作用中儲存格(列, 欄);
        for (QChar c : 文字) {
            QKeyEvent 按(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(t, &按);
        }
        // Enter goes to the editor only if one is open. A cell that takes no typing, such as the
        // balance column of the leave list, is then simply left as it was.
        if (t->編輯中()) QTest::keyClick(t->編輯框(), Qt::Key_Return);
    }

    // The employees born in March, one of them resigned; what a preview prints.
    void 生日資料() {
        // For March only A1 (the 15th) and B1 (the 20th) should be listed: C1 is born on the 16th
        // but has resigned, and D1 is born on 1 May.
        員工("A1", "甲", {{"出生日期", "0700315"}, {"到職日期", "1100101"}});
        員工("B1", "乙", {{"出生日期", "0650320"}});
        員工("C1", "丙", {{"出生日期", "0700316"}, {"離職日期", "1130101"}});
        員工("D1", "丁", {{"出生日期", "0700501"}});
        執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('測試公司')");
    }
    // Runs the report and collects the texts of one named field, page by page in print order. Each
    // call runs the report again. 人數 is appended to, not cleared, so the caller must pass an empty
    // list.
    static QStringList 印出欄(報表版面& r, const char* 欄, QStringList* 人數 = nullptr) {
        QStringList 印出;
        auto& 文件 = r.執行();
        for (int i = 0; i < 文件.頁數(); ++i) {
            for (const auto* 項 : 文件.頁(i).尋找(欄)) 印出 << 項->內容;
            if (人數)
                for (const auto* 項 : 文件.頁(i).尋找("txt筆數")) *人數 << 項->內容;
        }
        return 印出;
    }

  private slots:
    void init() {
        // The database comes first because cs() reads its connection string from it. The session
        // is reset before its values are set, or the reset would undo them.
        db = std::make_unique<暫存資料庫>();
        g().重設();
        g().g連線字串 = cs();
        g().g薪資細部 = QStringLiteral("11111111111111");
        // A fixed day makes the defaults taken from today predictable, such as the month range
        // 0301 to 0331 in the birthday dialog.
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
        記錄 = std::make_unique<訊息記錄器>();
    }
    void cleanup() {
        // The handlers set by the tests capture local variables by reference, which are gone once
        // the test has returned, so the handler must not outlive it.
        報表輸出::設定預覽處理(nullptr);
        記錄.reset();
        系統時鐘::解除固定();
        db.reset();
    }

    void leaveListRulesAndSave() {
        員工("A1", "甲");
        // The blanks around the number are deliberate: the window has to find A1 all the same, and
        // the rows are later looked up under the bare 'A1'.
        交接區().g單據號碼 = " A1 ";
        QWidget 標記;
        // Starts hidden so that the check after saving shows that the window itself revealed it.
        標記.hide();
        frm人事特休 w(&標記);
        顯示(w);
        auto* t = w.fml明細;
        QCOMPARE(w.windowTitle(), QString("特休"));
        // With nothing stored yet, entry starts in the first row and there is no row to delete.
        QCOMPARE(t->目前列(), 1);
        QVERIFY(!w.scmd刪除->isEnabled());
        // Years are kept as three digits, so 95 becomes 095 and text order agrees with year order.
        鍵入(t, 1, 1, "95");
        QCOMPARE(t->文字(1, 1), QString("095"));
        鍵入(t, 1, 2, "7.5");
        鍵入(t, 1, 3, "2");
        // The balance is worked out from the two entries: 7.5 days less 2 taken leaves 5.5.
        QCOMPARE(t->文字(1, 4), QString("5.500"));  // shown with three decimals
        鍵入(t, 1, 4, "9");                         // the balance is never typed
        QCOMPARE(t->文字(1, 4), QString("5.500"));
        // The year of a row with leave taken is kept.
        鍵入(t, 1, 1, "96");
        QCOMPARE(t->文字(1, 1), QString("095"));
        記錄->清除();
        // Row 2 is still empty, so typing in row 3 would leave a gap. The entry is refused and the
        // cell stays blank.
        鍵入(t, 3, 1, "97");
        QCOMPARE(記錄->最後內容(), QString("前一列資料尚未輸入!"));
        QVERIFY(t->文字(3, 1).isEmpty());
        // Days are rounded to three decimals in the value itself, not just on display. This also
        // leaves row 2 with days but no year, which the next step needs.
        鍵入(t, 2, 2, "10.1234");
        QCOMPARE(t->值(2, 2).toDouble(), 10.123);
        // A row without a year is refused at OK, the cursor on its year.
        記錄->清除();
        w.scmd確定->click();
        QCOMPARE(記錄->最後內容(), QString("年度輸入錯誤!"));
        QVERIFY(w.isVisible());
        QCOMPARE(t->目前列(), 2);
        QCOMPARE(t->目前欄(), 1);
        // Row 1 was valid, yet it was not written either: one bad row holds back the whole list.
        QCOMPARE(單值("SELECT COUNT(*) FROM 員工特休"), QString("0"));
        記錄->清除();
        鍵入(t, 2, 1, "5");
        QCOMPARE(記錄->最後內容(), QString("年度輸入錯誤!"));
        QCOMPARE(t->文字(2, 1), QString("5"));  // kept as typed
        // 095 is a valid year by itself and passes on entry. It clashes with row 1 only when the
        // list is saved, and that failure must leave the window open with its rows.
        鍵入(t, 2, 1, "095");
        記錄->清除();
        w.scmd確定->click();
        QCOMPARE(記錄->最後內容(), QString("年度重複!"));
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QVERIFY(w.isVisible());
        鍵入(t, 2, 1, "96");
        w.scmd確定->click();
        QVERIFY(!w.isVisible());
        QVERIFY(!標記.isHidden());
        // Row 2 has no leave taken, so its balance equals its days, 10.123. The inner query sorts
        // by year so that the joined text comes out in a known order.
        QCOMPARE(單值("SELECT GROUP_CONCAT(年度 || ':' || 特休天數 || ':' || 剩餘天數, ' ') FROM "
                      "(SELECT * FROM 員工特休 WHERE 員工代號 = 'A1' ORDER BY 年度)"),
                 QString("095:7.5:5.5 096:10.123:10.123"));
    }

    void raiseListAndDeletingTheLastRowHidesTheMarker() {
        員工("A1", "甲");
        // The stored sequence number is 4 on purpose, so that the 1 found after saving can only
        // come from renumbering.
        執行(
            "INSERT INTO 員工調薪 (年度, 薪資, 調整金額, 調整後薪資, 員工代號, 序) "
            "VALUES ('1130101', '30000', '500', '30500', 'A1', 4)");
        交接區().g單據號碼 = "A1";
        QWidget 標記;
        frm人事調薪 w(&標記);
        顯示(w);
        auto* t = w.fml明細;
        QCOMPARE(w.列數(), 1);
        QCOMPARE(t->目前列(), 2);  // entry continues below the list
        鍵入(t, 2, 1, "1140101");
        // The adjusted pay is the pay plus a signed adjustment: 30000 and -500 give 29500.
        鍵入(t, 2, 2, "30000");
        鍵入(t, 2, 3, "-500");
        QCOMPARE(t->文字(2, 4), QString("29500"));
        記錄->清除();
        // 30 February does not exist. The text stays in the cell after the message, which is why
        // OK refuses it again below.
        鍵入(t, 2, 1, "1140230");
        QCOMPARE(記錄->最後內容(), QString("日期輸入錯誤!"));
        w.scmd確定->click();
        QCOMPARE(記錄->最後內容(), QString("日期輸入錯誤!"));
        QVERIFY(w.isVisible());
        鍵入(t, 2, 1, "1140301");
        // Deletes the stored row and keeps the new one, which moves up. One row remains, and it is
        // saved with sequence number 1.
        t->設定作用中儲存格(1, 1);
        w.scmd刪除->click();
        QCOMPARE(w.列數(), 1);
        w.scmd確定->click();
        QVERIFY(!w.isVisible());
        QVERIFY(!標記.isHidden());
        QCOMPARE(單值("SELECT 年度 || ':' || 調整後薪資 || ':' || 序 FROM 員工調薪"),
                 QString("1140301:29500:1"));
        // Deleting the only row leaves the employee without adjustments.
        frm人事調薪 w2(&標記);
        // The second window finds the same employee because g單據號碼 still holds A1.
        顯示(w2);
        w2.fml明細->設定作用中儲存格(1, 1);
        w2.scmd刪除->click();
        w2.scmd確定->click();
        // The marker follows the saved list: shown while there are rows, hidden once the list is
        // saved empty.
        QVERIFY(標記.isHidden());
        QCOMPARE(單值("SELECT COUNT(*) FROM 員工調薪"), QString("0"));
    }

    void historyListCutsLongEntriesAndCancelWritesNothing() {
        員工("A1", "甲");
        交接區().g單據號碼 = "A1";
        QWidget 標記;
        標記.hide();
        {
            // The inner block destroys the cancelled window before a second one opens for the same
            // employee.
            frm人事經歷 w(&標記);
            顯示(w);
            記錄->清除();
            // The limit counts bytes, with a Chinese character as two: 25 of them fill the 50, and
            // the x is one too many. Only the excess is cut, so the 25 characters stay.
            鍵入(w.fml明細, 1, 1, QString(25, QChar(0x53F8)) + "x");  // 51 bytes
            QCOMPARE(記錄->最後內容(), QString("最多只可輸入50個字!"));
            QCOMPARE(w.fml明細->文字(1, 1), QString(25, QChar(0x53F8)));
            鍵入(w.fml明細, 1, 3, "30000");
            w.scmd取消->click();
        }
        QCOMPARE(單值("SELECT COUNT(*) FROM 員工經歷"), QString("0"));
        QVERIFY(標記.isHidden());
        frm人事經歷 w(&標記);
        顯示(w);
        鍵入(w.fml明細, 1, 1, "甲公司");
        w.scmd確定->click();
        QVERIFY(!標記.isHidden());
        // Only the company name was typed this time; the pay left blank is stored as 0.
        QCOMPARE(單值("SELECT 公司名稱 || ':' || 薪資 FROM 員工經歷"), QString("甲公司:0"));
    }

    void insuranceWindow() {
        員工("A1", "甲");
        // The boxes count from 0 and the database fields from 1, so 加保金額2 appears in txt加保金額[1].
        執行("UPDATE 員工資料 SET 加保金額2 = '800' WHERE 員工代號 = 'A1'");
        交接區().g單據號碼 = "A1 ";
        QWidget 標記;
        標記.hide();
        frm人事勞健保 w(&標記);
        顯示(w);
        QCOMPARE(w.txt加保金額[1]->text(), QString("800"));
        QCOMPARE(QApplication::focusWidget(), w.txt加保日期[0]);
        // The x is dropped as it is typed, while the six digits stay unpadded until the box is
        // left.
        QTest::keyClicks(w.txt加保日期[0], "990101x");
        QCOMPARE(w.txt加保日期[0]->text(), QString("990101"));
        QTest::keyClick(w.txt加保日期[0], Qt::Key_Return);  // moves on, padding the date
        QCOMPARE(w.txt加保日期[0]->text(), QString("0990101"));
        QCOMPARE(QApplication::focusWidget(), w.txt加保日期[1]);
        // setText does not pass through the key handling, so impossible dates can be placed in two
        // boxes at once. OK must stop at the first, with a single message and the cursor on that
        // box.
        w.txt加保日期[2]->setText("1140230");
        w.txt勞健保轉出日->setText("12");
        記錄->清除();
        w.scmd確定->click();
        QCOMPARE(記錄->最後內容(), QString("「加保日期」輸入錯誤!"));
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(QApplication::focusWidget(), w.txt加保日期[2]);
        w.txt加保日期[2]->clear();
        w.scmd確定->click();
        QCOMPARE(記錄->最後內容(), QString("「勞健保轉出日」輸入錯誤!"));
        w.txt勞健保轉出日->clear();
        // Leading zeros go when saving, so 001200 becomes 1200. An amount of nothing but zeros is
        // stored as null, replacing the 800 set above.
        w.txt加保金額[0]->setText("001200");
        w.txt加保金額[1]->setText("000");
        // The employee deleted elsewhere: refused, the window kept as typed.
        執行("UPDATE 員工資料 SET 員工代號 = 'Z9' WHERE 員工代號 = 'A1'");
        記錄->清除();
        w.scmd確定->click();
        QCOMPARE(記錄->最後內容(), QString("此筆資料已不存在(可能已被其他使用者刪除), 無法更新!"));
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QVERIFY(w.isVisible());
        QVERIFY(標記.isHidden());
        // With the row back, the same OK succeeds without retyping, which shows that the refusal
        // lost none of the entries.
        執行("UPDATE 員工資料 SET 員工代號 = 'A1' WHERE 員工代號 = 'Z9'");
        w.scmd確定->click();
        QVERIFY(!w.isVisible());
        QVERIFY(!標記.isHidden());
        QCOMPARE(單值("SELECT 加保日期1 || ':' || 加保金額1 || ':' || IFNULL(加保金額2, 'null') "
                      "FROM 員工資料"),
                 QString("0990101:1200:null"));
    }

    // A stored amount longer than its box (from a converted file) is shown
    // whole and saved whole when only a date changed.
    void insuranceWindowKeepsLongerStoredAmounts() {
        員工("A1", "甲");
        執行("UPDATE 員工資料 SET 加保金額1 = '12345678901' WHERE 員工代號 = 'A1'");
        交接區().g單據號碼 = "A1";
        QWidget 標記;
        frm人事勞健保 w(&標記);
        顯示(w);
        QCOMPARE(w.txt加保金額[0]->text(), QString("12345678901"));
        // Only the date is touched; the eleven-digit amount must come back from the box
        // unshortened.
        w.txt加保日期[0]->setText("1140101");
        w.scmd確定->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(單值("SELECT 加保日期1 || ':' || 加保金額1 FROM 員工資料"),
                 QString("1140101:12345678901"));
    }

    void employeePickerInPayrollMode() {
        員工("A1", "甲", {{"月薪", "30000"}, {"其他加項5", "55"}});
        員工("B1", "乙");
        員工("C1", "丙", {{"離職日期", "1130101"}});
        // A1 already has a pay slip for 1140105 and C1 has resigned, so payroll mode should offer
        // only B1.
        執行(
            "INSERT INTO 發薪資料 (薪資單號, 薪資月份, 員工代號) VALUES ('1140105A1', '1140105', "
            "'A1')");
        // A leftover from an earlier choice, placed here to show that opening the picker empties
        // the row handed over.
        交接區().gPickRow[40] = "舊值";
        QStringList 列出;
        bool 隱藏 = false;
        // The action must be registered before the picker is opened, because the opening call
        // returns only after the window has closed. Results are carried out through captured
        // variables.
        模態時<frm人事輔助視窗>([&](frm人事輔助視窗& w) {
            for (int r = 1; r <= w.MSHFlexGrid1->列數(); ++r) 列出 << w.MSHFlexGrid1->文字(r, 0);
            隱藏 = w.MSHFlexGrid1->isColumnHidden(2) && !w.MSHFlexGrid1->isColumnHidden(1);
            // The mode is set only while the picker is open; after the call both it and the
            // parameter must be empty again, or the next window would inherit them.
            QCOMPARE(交接區().g視窗模式, QString("-9"));
            w.MSHFlexGrid1->setFocus();
            QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
        });
        挑選結果 r = 開啟人事輔助視窗(" ", " 1140105 ");
        QCOMPARE(列出, QStringList{"B1"});
        QVERIFY(隱藏);
        QCOMPARE(r.value(0).toString(), QString("B1"));
        QVERIFY(r.value(40).toString().isEmpty());  // erased when the window opened
        QVERIFY(交接區().g視窗模式.isEmpty());
        QVERIFY(交接區().g傳遞參數.isEmpty());
        // Normal mode: A1 again, its pay defaults by position.
        模態時<frm人事輔助視窗>([](frm人事輔助視窗& w) {
            w.MSHFlexGrid1->setFocus();
            QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
        });
        r = 開啟人事輔助視窗("甲");
        QCOMPARE(r.value(0).toString(), QString("A1"));
        // Callers read the chosen row by column number, so the positions are a contract: 3 holds
        // 月薪 and 31 holds 其他加項5. A changed column order would fill the wrong fields.
        QCOMPARE(r.value(3).toString(), QString("30000"));
        QCOMPARE(r.value(31).toString(), QString("55"));
        QVERIFY(r.value(35).toString().isEmpty());
        // Esc: no choice.
        模態時<frm人事輔助視窗>([](frm人事輔助視窗& w) { QTest::keyClick(&w, Qt::Key_Escape); });
        r = 開啟人事輔助視窗("甲");
        QVERIFY(r.value(0).toString().isEmpty());
    }

    void salespersonTakenOverAsANewEmployee() {
        執行(
            "INSERT INTO 業務資料 (業務員代號, 業務員名稱, 到職日期, 身份證字號, 出生日期, 電話1, "
            "行動電話, 通訊地址, 戶籍地址) VALUES ('S1', '張三豐太極拳大師', '1100101', "
            "'A123456789', '0700101', '02-1', '09-1', '台北', '新北')");
        員工("A1", "甲");
        frm人事管理系統 f;
        f.show();
        // The form finishes loading after it is shown, so the test waits for that before pressing
        // any button.
        QVERIFY(QTest::qWaitFor([&f] { return !f.首次啟動(); }, 5000));
        f.執行按鈕("add");
        模態時<frm業務輔助視窗_人事>([](frm業務輔助視窗_人事& w) {
            QCOMPARE(w.windowTitle(), QString("員工輔助視窗"));
            w.MSHFlexGrid1->setFocus();
            QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
        });
        // The click returns only when the picker has closed, so the fields can be checked directly
        // afterwards.
        f.scmd員工代號->click();
        QCOMPARE(f.txt員工代號->text(), QString("S1"));
        QCOMPARE(f.txt員工姓名->text(), QString("張三豐太極拳大師"));  // whole, over 10 bytes
        QCOMPARE(f.txt身份證號->text(), QString("A123456789"));
        QCOMPARE(f.txt聯絡電話->text(), QString("02-1"));
        QCOMPARE(f.txt戶籍地址->text(), QString("新北"));
        QCOMPARE(f.focusWidget(), f.txt員工姓名);
        記錄->清除();
        f.執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT 員工姓名 || ':' || 出生日期 FROM 員工資料 WHERE 員工代號 = 'S1'"),
                 QString("張三豐太極拳大師:0700101"));
        f.close();
    }

    void toolbarOpensTheWindowsOnlyWithThePayrollRight() {
        員工("A1", "甲");
        frm人事管理系統 f;
        f.show();
        QVERIFY(QTest::qWaitFor([&f] { return !f.首次啟動(); }, 5000));
        {
            // Notes the name of the window a button opens. The block ends its life before the
            // second part, which starts with an empty one of its own.
            模態看守 看守;
            QVERIFY(f.附屬按鈕("特休")->isEnabled());
            QCOMPARE(f.目前模式(), QString("修改"));
            f.附屬按鈕("特休")->trigger();
            QCOMPARE(看守.開啟的, QString("frm人事特休"));
            // The form hands over its current employee before opening the window, which is how the
            // window knows whose rows to load.
            QCOMPARE(交接區().g單據號碼, QString("A1"));
            f.附屬按鈕("勞健保")->trigger();
            QCOMPARE(看守.開啟的, QString("frm人事勞健保"));
        }
        // Changed while the form is already open: the right is looked up at the click, so the
        // button answers with a message instead of opening the window.
        g().g薪資細部 = QStringLiteral("11110111");
        模態看守 看守;
        記錄->清除();
        f.附屬按鈕("學歷")->trigger();
        QCOMPARE(記錄->最後內容(), QString("你的權限無法使用該項功能!"));
        QVERIFY(看守.開啟的.isEmpty());
        f.close();
    }

    void birthdayDialog() {
        生日資料();
        QVERIFY(主選單::已註冊功能表單("frm壽星明細表"));
        frm壽星明細表 w;
        w.show();
        QVERIFY(QTest::qWaitFor([&w] { return w.條件已就緒(); }, 5000));
        QCOMPARE(w.txt出生月日_起->text(), QString("0301"));  // this month (March 2025)
        QCOMPARE(w.txt出生月日_末->text(), QString("0331"));
        QStringList 印出, 人數;
        報表輸出::設定預覽處理([&](報表版面& r) { 印出 = 印出欄(r, "txt員工代號", &人數); });
        // Each case gives the two month-days, the expected message and the box that should get the
        // cursor. The last range has valid days but no birthdays in it, so there is no box to
        // name.
        const struct {
            const char* 起;
            const char* 末;
            const char* 訊息;
            const char* 焦點;
        } 錯[] = {{"0230", "0331", "「出生月日」日期輸入錯誤!", "txt出生月日_起"},
                  {"0301", "", "「出生月日」日期輸入錯誤!", "txt出生月日_末"},
                  {"0301", "1301", "「出生月日」日期輸入錯誤!", "txt出生月日_末"},
                  {"1201", "0131", "查無任何資料!", nullptr}};
        for (const auto& e : 錯) {
            w.txt出生月日_起->setText(e.起);
            w.txt出生月日_末->setText(e.末);
            記錄->清除();
            w.ssc預覽列印->click();
            QCOMPARE(記錄->最後內容(), QString(e.訊息));
            if (e.焦點) QCOMPARE(w.focusWidget()->objectName(), QString(e.焦點));
            // The preview handler would have filled this list, so an empty one shows that no
            // report was printed.
            QVERIFY(印出.isEmpty());
        }
        // 29 February is accepted although 2025 has none: the month-day is judged without a year,
        // while 0230 above fits no year at all.
        w.txt出生月日_起->setText("0229");
        w.txt出生月日_末->setText("0331");
        w.ssc預覽列印->click();
        QCOMPARE(印出, (QStringList{"A1", "B1"}));
        QCOMPARE(人數, QStringList{"2"});
        QCOMPARE(g().g公司名稱, QString("測試公司"));
        w.close();
    }

    void birthdayListFromThePrintPanel() {
        生日資料();
        frm人事管理系統 f;
        f.show();
        QVERIFY(QTest::qWaitFor([&f] { return !f.首次啟動(); }, 5000));
        f.執行按鈕("print");
        // Choosing the birthday list reveals the month-day boxes and turns off the Excel button,
        // which this report does not offer.
        f.sopt選擇報表[2]->click();
        QVERIFY(!f.pic列印->ssc轉Excel檔->isEnabled());
        QVERIFY(!f.txt出生月日_起->isHidden());
        QStringList 印出, 日期;
        報表輸出::設定預覽處理([&](報表版面& r) {
            印出 = 印出欄(r, "txt員工代號");
            日期 = 印出欄(r, "txt出生日期");
        });
        // A month-day that names no day is refused; the empty end is the year's end.
        f.txt出生月日_起->setText("0230");
        記錄->清除();
        f.pic列印->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「出生月日」日期輸入錯誤!"));
        QVERIFY(印出.isEmpty());
        // One day after A1's birthday, so A1 drops out. C1 is born on the 16th but has resigned,
        // and D1 in May now falls inside the open end.
        f.txt出生月日_起->setText("0316");
        f.txt出生月日_末->clear();
        f.pic列印->ssc預覽列印->click();
        QCOMPARE(g().g列印參數6, QString("9999"));
        QCOMPARE(印出, (QStringList{"B1", "D1"}));
        QCOMPARE(日期.value(0), QString("65/03/20"));
        f.close();
    }

    void rostersFromThePrintPanel() {
        執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('測試公司')");
        // Only the third custom item gets a caption. A1 has amounts in items 1 and 3, so the card
        // must print 3 and leave out 1.
        執行("INSERT INTO 自訂加項 (加項3) VALUES ('交通費')");
        員工("A1", "甲",
             {{"月薪", "32000"},
              {"時薪", "108.33"},
              {"加班費1", "1500"},
              {"加班費1_1", "時"},
              {"其他加項1", "11"},
              {"其他加項3", "1200"},
              {"扣勞保費", "800"},
              {"日月薪", "月薪"}});
        員工("B1", "乙", {{"日薪", "1000"}, {"日月薪", "日薪"}, {"離職日期", "1130101"}});
        員工("C1", "丙", {{"日月薪", ""}});
        frm人事管理系統 f;
        f.show();
        QVERIFY(QTest::qWaitFor([&f] { return !f.首次啟動(); }, 5000));
        f.執行按鈕("print");
        auto* p = f.pic列印;
        p->選擇條件(1);  // every employee
        // This choice includes resigned employees, so B1 belongs in the first two reports.
        f.sopt在職[2]->click();
        QMap<QString, QStringList> 印出;
        報表輸出::設定預覽處理([&](報表版面& r) {
            // The handler serves three previews, so the fields of the one before must go first.
            印出.clear();
            auto& 文件 = r.執行();
            for (int i = 0; i < 文件.頁數(); ++i)
                for (const char* 欄 : {"txt員工代號", "txt時薪", "txt加班費1", "txt加班費1_1",
                                       "lbl加項1", "lbl加項3", "txt其他加項1", "txt其他加項3",
                                       "txt薪資", "txt扣勞保費", "txt合計", "txt公司名稱"})
                    for (const auto* 項 : 文件.頁(i).尋找(欄)) 印出[欄] << 項->內容;
        });
        // The card: amounts as they are; only the captioned custom item.
        f.sopt選擇報表[1]->click();
        p->ssc預覽列印->click();
        QCOMPARE(印出["txt員工代號"], (QStringList{"A1", "B1", "C1"}));
        // Decimals are printed only where they exist: 108.33 stays whole, while 1500 is shown as
        // 1,500.
        QCOMPARE(印出["txt時薪"].value(0), QString("108.33"));
        QCOMPARE(印出["txt加班費1"].value(0), QString("1,500"));
        QCOMPARE(印出["txt加班費1_1"].value(0), QString("時"));
        QCOMPARE(印出["lbl加項3"].value(0), QString("交通費："));
        QCOMPARE(印出["txt其他加項3"].value(0), QString("1,200"));
        QVERIFY(印出["txt其他加項1"].isEmpty());
        QVERIFY(印出["lbl加項1"].isEmpty());
        // The short roster: the pay on its basis, the count.
        f.sopt選擇報表[3]->click();
        p->ssc預覽列印->click();
        // 日月薪 decides which pay is printed and its suffix: A1 has the monthly 32,000, B1 the daily
        // 1,000, and C1 with no basis prints nothing.
        QCOMPARE(印出["txt薪資"].value(0), QString("32,000/月"));
        QCOMPARE(印出["txt薪資"].value(1), QString("1,000/日"));
        QCOMPARE(印出["txt薪資"].value(2), QString());
        QCOMPARE(印出["txt扣勞保費"].value(0), QString("800"));
        QCOMPARE(印出["txt合計"], QStringList{"3"});
        QVERIFY(印出["txt公司名稱"].value(0).endsWith(" 員工名冊資料表"));
        // In service only: the resigned one is left out.
        f.sopt在職[0]->click();
        p->ssc預覽列印->click();
        QCOMPARE(印出["txt員工代號"], (QStringList{"A1", "C1"}));
        f.close();
    }

    void rosterWorkbookFromThePrintPanel() {
        執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('測試公司')");
        員工("A1", "甲");
        員工("B1", "乙", {{"離職日期", "1130101"}});
        QTemporaryDir 夾;
        const QString 檔 = 夾.path() + "/名冊.xlsx";
        {
            QFile 舊(檔);
            QVERIFY(舊.open(QIODevice::WriteOnly));
            // Three bytes, so the file size tells later whether the old file was kept or replaced.
            舊.write("old");
        }
        QFile 假夾(夾.path() + "/夾");  // a folder that is a file
        QVERIFY(假夾.open(QIODevice::WriteOnly));
        假夾.close();
        frm人事管理系統 f;
        f.show();
        QVERIFY(QTest::qWaitFor([&f] { return !f.首次啟動(); }, 5000));
        f.執行按鈕("print");
        f.pic列印->選擇條件(1);
        f.sopt選擇報表[3]->click();
        QStringList 結果;
        // Performs one export: sets up what to do in the Excel window, then clicks the button that
        // opens it. 之前 runs with the window already open but before the start button, which is how
        // rows can vanish in between.
        auto 匯出 = [&](const QString& 路徑, std::function<void()> 之前 = {}) {
            模態時<frm人事轉Excel>([&, 路徑, 之前](frm人事轉Excel& w) {
                if (之前) 之前();
                w.txt存放Excel檔路徑->setText(路徑);
                記錄->清除();
                w.scmd開始->click();
                結果 = {記錄->最後標題(), 記錄->最後內容()};
                w.scmd離開->click();
            });
            f.pic列印->ssc轉Excel檔->click();
        };
        // The rows gone meanwhile: nothing written, the old file kept.
        匯出(檔, [this] { 執行("UPDATE 員工資料 SET 離職日期 = '1140101'"); });
        QCOMPARE(結果, (QStringList{"訊息", "資料庫中沒有符合條件的資料!"}));
        QCOMPARE(QFile(檔).size(), qint64(3));
        // Only A1 returns to service, so the exports below have a row to write.
        執行("UPDATE 員工資料 SET 離職日期 = '' WHERE 員工代號 = 'A1'");
        // The folder in this path is an ordinary file, so the workbook cannot be created there and
        // the export must report an error.
        匯出(夾.path() + "/夾/名冊.xlsx");
        QCOMPARE(結果.value(0), QString("表二轉Excel錯誤"));
        匯出(檔);
        QCOMPARE(結果, (QStringList{"表二轉Excel成功", "檔案存放在：" + 檔}));
        // The export replaces an existing file of the same name; anything larger than three bytes
        // is no longer the old content.
        QVERIFY(QFile(檔).size() > 3);
        f.close();
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PersonnelWindowsTest)
#include "人事附屬表單測試.moc"
