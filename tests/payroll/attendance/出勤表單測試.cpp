// The attendance forms through their widgets: a new overtime slip's
// defaults and its save past midnight, the employee entry (code, one name,
// two names and the pick-list), the pay date from the date box, the leave's
// annual-leave question and copy, the lateness minutes and the query list.

#include <QAction>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "payroll/attendance/frm出勤作業.h"
#include "payroll/attendance/frm特休明細表.h"
#include "payroll/attendance/frm複製請假.h"
#include "payroll/personnel/frm人事輔助視窗.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/附屬工具列.h"
#include "platform/grid/清單表格.h"
#include "platform/reporting/報表文件.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表輸出.h"
#include "support/列內容.h"
#include "support/單據表單夾具.h"
#include "support/模態時.h"

// Drives the attendance forms and the annual-leave list through typed text, clicks and toolbar
// buttons, then checks what came out in three places: the widgets, the recorded messages and the
// database rows. Qt Test calls init before and cleanup after each test function and each data row,
// so every case seeds its own slips on top of the same four employees and a fixed clock. The small
// helpers find a box by object name and fill it, with or without keyboard events. Answers to
// questions, handlers for modal dialogs and the preview handler have to be in place before the
// action that needs them, because that action runs straight into them.
class AttendanceFormTest : public QObject, public SlipFormFixture {
    Q_OBJECT

    static QLineEdit* 框(QWidget* f, const QString& 名) {
        // Looks the box up by object name among all descendants. A wrong name gives a warning and
        // null, and 填 uses the result unchecked, so the warning is the clue when a renamed box
        // stops a test.
        auto* t = f->findChild<QLineEdit*>(名);
        if (!t) qWarning() << "no box" << 名;
        return t;
    }
    // Focuses the box and selects its old text first, so the new text replaces it instead of being
    // appended. Return is sent only on request: without it the text stands in the box but nothing
    // has confirmed it, a difference several tests rely on.
    static void 打字(QLineEdit* t, const QString& 文字, bool Enter = false) {
        t->setFocus();
        t->selectAll();
        // Typed as the keyboard would (QTest types ASCII keys only).
        if (文字.toLatin1() == 文字.toUtf8())
            QTest::keyClicks(t, 文字);
        else
            t->insert(文字);
        // Return is what sets off the lookup of an employee or the check of a date in the tests
        // below.
        if (Enter) QTest::keyClick(t, Qt::Key_Return);
    }
    // Sets the text directly, with no focus change, key events or Return. Use it for boxes whose
    // value is only read at the save, and 打字 where the form must react to the entry.
    static void 填(QWidget* f, const QString& 名, const QString& 文字) { 框(f, 名)->setText(文字); }

    // The overtime (0), leave (1) or lateness (2) form.
    出勤表單* 開啟種類(int k) {
        // The casts give the branches one common type, since pointers to different form classes do
        // not convert to each other in a conditional expression.
        return k == 0   ? static_cast<出勤表單*>(開啟<frm加班作業系統>())
               : k == 1 ? static_cast<出勤表單*>(開啟<frm請假作業系統>())
                        : static_cast<出勤表單*>(開啟<frm遲到扣款作業>());
    }

  private slots:
    void init() {
        // The clock is fixed because defaults are derived from it: 2024-12-05 is year 113 (2024 -
        // 1911), which gives the slip date 1131205 and the first slip number 1131205001.
        開始(QDateTime(QDate(2024, 12, 5), QTime(9, 0)));
        // With these two settings the pay date falls on day 05 of the month after the slip, so
        // 1130415 gives 1130505 and December rolls over into the next year.
        g().g發薪方式 = "1";
        g().g發薪日期 = "05";
        // A03 and A04 share a name on purpose, so that entering it cannot settle on one employee.
        // A01 and A04 are also the ends of the default range in the annual-leave list.
        執行("INSERT INTO 員工資料 (員工代號, 員工姓名) VALUES ('A01', '王大明'), ('A02', '李小華'), "
             "('A03', '同名'), ('A04', '同名')");
    }
    // The fixture's closing result is verified, so a test whose own checks passed still fails if
    // 結束 returns false.
    void cleanup() { QVERIFY(結束()); }

    // The query frame's buttons as the panel captions them, and the
    // category caption right beside its box.
    void queryPanelCaptionsAndCategoryBeside() {
        auto* f = 開啟<frm加班作業系統>();
        f->執行按鈕("search");
        auto* p = f->pic查詢明細表;
        QVERIFY(p);
        QCOMPARE(p->scmd確定->text(), QString(" 確 定 "));
        QCOMPARE(p->scmd取消->text(), QString(" 取 消 "));
        auto* 類 = f->findChild<QComboBox*>("cbo類別查詢");
        QVERIFY(類);
        QLabel* 標 = nullptr;
        // The caption is searched by its text, so changing the wording breaks this test as well as
        // moving the label.
        for (QLabel* l : p->findChildren<QLabel*>())
            if (l->text() == QStringLiteral("類別:")) 標 = l;
        QVERIFY(標);
        // Positions mean little before the panel has been laid out, so the box must be visible
        // before the gap is measured.
        QTRY_VERIFY(類->isVisible());
        // Measures from the end of the caption's natural width, not from the label's right edge,
        // so a label stretched wider than its text does not count as a gap or an overlap. Between
        // 0 and 12 pixels is accepted.
        const int 間 = 類->mapTo(p, QPoint(0, 0)).x() - 標->mapTo(p, QPoint(標->sizeHint().width(), 0)).x();
        QVERIFY2(間 >= 0 && 間 <= 12, qPrintable(QString::number(間)));
        f->close();
    }

    // Covers the defaults, the lookup by code and by name, and the save. An end before the start
    // counts as the next day: 22:00 to 02:00 is 240 minutes, or 4 hours.
    void newOvertimeSavedPastMidnight() {
        auto* f = 開啟<frm加班作業系統>();
        QCOMPARE(f->txt日期->text(), QString("1131205"));
        QCOMPARE(f->txt發薪月份->text(), QString("1140105"));  // December: January's pay day
        QVERIFY(f->txt單號->text().isEmpty());
        QCOMPARE(f->findChild<QLabel*>("lbl類別")->text(), QString("加班費1"));
        QCOMPARE(f->findChild<QLabel*>("lbl類別2")->text(), QString("加班費2"));
        // Typed in lower case to show that the lookup finds A01 and writes the code back in the
        // stored form.
        打字(f->txt員工代號, "a01", true);
        QCOMPARE(f->txt員工代號->text(), QString("A01"));
        QCOMPARE(f->lbl員工姓名->text(), QString("王大明"));
        填(f, "txt開始時", "22");
        填(f, "txt開始分", "00");
        // The short entries are deliberate: hour "2" and empty minutes have to be stored as "02"
        // and "00", which the query below reads back as 0200.
        填(f, "txt結束時", "2");
        填(f, "txt結束分", "");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT 加班單號 || '/' || 結束時 || 結束分 || '/' || 加班時間 || '/' || 加班工時 FROM 加班資料"),
                 QString("1131205001/0200/240/4"));
        // The next new slip is ready.
        QVERIFY(f->txt單號->text().isEmpty());
        QVERIFY(f->lbl員工姓名->text().isEmpty());
        // The same employee and date again: refused.
        打字(f->txt員工代號, "王大明", true);
        QCOMPARE(f->txt員工代號->text(), QString("A01"));
        // 08:00 to 09:00 does not overlap the saved 22:00 to 02:00, so the refusal rests on
        // employee and date and not on the hours.
        填(f, "txt開始時", "08");
        填(f, "txt開始分", "00");
        填(f, "txt結束時", "09");
        填(f, "txt結束分", "00");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料重複!! 不可儲存!"));
        QVERIFY(f->txt單號->text().isEmpty());  // nothing drawn stays in the box
    }

    // Two refusals in turn: an employee code that was never confirmed, then an impossible hour.
    // The count at the end proves that neither attempt left a row.
    void overtimeChecksBeforeSaving() {
        auto* f = 開啟<frm加班作業系統>();
        打字(f->txt員工代號, "A01");  // typed, never looked up
        // The save does not look the code up by itself. It treats the unconfirmed entry as missing
        // and empties the box, so the code has to be entered again with Return.
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("「員工」、「加班日期」欄位不可為空白!"));
        QVERIFY(f->txt員工代號->text().isEmpty());
        打字(f->txt員工代號, "A01", true);
        填(f, "txt開始時", "25");
        填(f, "txt開始分", "00");
        填(f, "txt結束時", "02");
        填(f, "txt結束分", "00");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("「加班時間」輸入錯誤!"));
        QCOMPARE(單值("SELECT count(*) FROM 加班資料"), QString("0"));
    }

    void twoEmployeesOfOneNamePick() {
        auto* f = 開啟<frm遲到扣款作業>();
        bool 開過 = false;
        // Registered before the name is typed, because the pick-list is modal and would otherwise
        // wait for a user. Rejecting it stands for a user who picks nobody.
        模態時<frm人事輔助視窗>([&](frm人事輔助視窗& w) {
            開過 = true;
            w.reject();
        });
        打字(f->txt員工代號, "同名", true);
        // Both checks poll, as the dialog may open and close only after the key press has
        // returned. An abandoned pick must leave code and name empty, not the ambiguous text.
        QTRY_VERIFY(開過);
        QTRY_VERIFY(f->txt員工代號->text().isEmpty());
        QVERIFY(f->lbl員工姓名->text().isEmpty());
    }

    void dateEnterDerivesPayDate() {
        auto* f = 開啟<frm遲到扣款作業>();
        // 113 is 2024, a leap year, so 1130229 is a real date and 1130230 is not. The refused date
        // must leave the pay date of the last good one, 1130305, in place.
        打字(f->txt日期, "1130229", true);
        QCOMPARE(f->txt發薪月份->text(), QString("1130305"));
        打字(f->txt日期, "1130230", true);
        QCOMPARE(記錄->最後內容(), QString("「遲到日期」日期輸入錯誤!"));
        QCOMPARE(f->txt發薪月份->text(), QString("1130305"));
        // Left by Tab: the derived pay date follows.
        打字(f->txt日期, "1130415");
        QTest::keyClick(f->txt日期, Qt::Key_Tab);
        QTRY_COMPARE(f->txt發薪月份->text(), QString("1130505"));
        // A typed pay date is kept.
        打字(f->txt發薪月份, "11306");
        打字(f->txt日期, "1130710");
        QTest::keyClick(f->txt日期, Qt::Key_Tab);
        QCOMPARE(f->txt發薪月份->text(), QString("11306"));
        打字(f->txt員工代號, "A02", true);
        填(f, "txt遲到時間", "007");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT 遲到單號 || '/' || 發薪月份 || '/' || 遲到時間 FROM 遲到資料"),
                 QString("1130710001/11306/007"));
    }

    void leaveAnnualQuestionAndCopy() {
        // Only A01 gets an annual-leave row for 113. A02 has none, which is what brings up the
        // question at the first save.
        執行("INSERT INTO 員工特休 (員工代號, 年度, 特休天數, 已休天數, 剩餘天數) VALUES ('A01', '113', '10', '2', '8')");
        auto* f = 開啟<frm請假作業系統>();
        QCOMPARE(f->cbo請假類別->count(), 9);
        QVERIFY(f->cbo請假類別->currentText().isEmpty());
        QVERIFY(!f->Toolbar2->按鈕("複製")->isEnabled());
        打字(f->txt員工代號, "A02", true);
        // The short form is typed on purpose: the saved row must carry the list's full name, 特休假.
        f->cbo請假類別->setEditText("特休");
        填(f, "txt請假工時1", "1");
        填(f, "txt請假工時2", "0");
        // The answer is set before the save because the question comes up during it. No must leave
        // the leave table empty.
        記錄->預定回答(訊息回答::否);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("「李小華」在「113」年度尚未建立特休天數,是否儲存?"));
        QCOMPARE(單值("SELECT count(*) FROM 請假資料"), QString("0"));
        // Only the employee is changed. Leave type and hours are still on the form after the
        // declined save, so this one goes through and books one day: taken 2 becomes 3, remaining
        // 8 becomes 7.
        打字(f->txt員工代號, "A01", true);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT 請假類別 || '/' || (SELECT 已休天數 || '/' || 剩餘天數 FROM 員工特休) FROM 請假資料"),
                 QString("特休假/3/7"));
        // Edit the newest and copy it to another date.
        f->執行按鈕("edit");
        QCOMPARE(f->txt單號->text(), QString("1131205001"));
        QVERIFY(f->Toolbar2->按鈕("複製")->isEnabled());
        bool 停用 = false;
        QStringList 標題;
        // The handler has to be registered before the copy is triggered, since the dialog is
        // modal. Captions and the form's enabled state are gathered inside it and checked once the
        // copy is done.
        模態時<frm複製請假>([&](frm複製請假& d) {
            QCOMPARE(d.lbl日期->text(), QString("新請假日期:"));
            標題 << d.scmd複製->text() << d.scmd取消->text();
            停用 = !f->isEnabled();
            d.txt日期->setText("1131206");
            d.scmd複製->click();
        });
        f->Toolbar2->按鈕("複製")->trigger();
        QTRY_COMPARE(記錄->最後內容(), QString("資料複製完畢!"));
        QCOMPARE(標題, (QStringList{" 複 製     ", " 取 消     "}));
        QVERIFY(停用);  // the form waited while the copy ran
        QVERIFY(f->isEnabled());
        // The inner query sorts first so that the joined text has a fixed order. The copy takes
        // its number from the new date, 1131206001, and has the same pay date as the original.
        QCOMPARE(單值("SELECT group_concat(請假單號 || ':' || 發薪月份, ',') FROM "
                      "(SELECT 請假單號, 發薪月份 FROM 請假資料 ORDER BY 請假單號)"),
                 QString("1131205001:1140105,1131206001:1140105"));
        // A copied annual leave is booked like a new one, so the days taken go from 3 to 4.
        QCOMPARE(單值("SELECT 已休天數 FROM 員工特休"), QString("4"));
        QCOMPARE(f->txt單號->text(), QString("1131206001"));
    }

    void deleteAndDeletedElsewhere() {
        // Two slips are needed: one to disappear while it is shown, and one to move on to, change
        // from outside and finally delete.
        執行("INSERT INTO 遲到資料 (遲到單號, 員工代號, 員工姓名, 遲到日期, 發薪月份, 遲到時間) VALUES "
             "('1131201001', 'A01', '王大明', '1131201', '1140105', '5'), "
             "('1131202001', 'A02', '李小華', '1131202', '1140105', '9')");
        auto* f = 開啟<frm遲到扣款作業>();
        f->執行按鈕("edit");
        QCOMPARE(f->txt單號->text(), QString("1131202001"));
        f->執行按鈕("first");
        QCOMPARE(f->txt單號->text(), QString("1131201001"));
        // Gone at another workstation: said, not reported deleted.
        執行("DELETE FROM 遲到資料 WHERE 遲到單號 = '1131201001'");
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("此筆單據已不存在, 可能已被其他使用者刪除!"));
        QCOMPARE(記錄->最後標題(), QString("刪除錯誤"));
        // Moving on must still work from a slip that no longer exists, and land on the one after
        // it.
        f->執行按鈕("next");
        QCOMPARE(f->txt單號->text(), QString("1131202001"));
        // Changed elsewhere since it was shown: the save is refused.
        執行("UPDATE 遲到資料 SET 遲到時間 = '30' WHERE 遲到單號 = '1131202001'");
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("此筆遲到單已被其他使用者異動, 請先還原再修改!"));
        // Reloading asks first, then fetches the changed row. Only after that does the form agree
        // with the table, and the delete that follows goes through.
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("reload");
        QCOMPARE(f->findChild<QLineEdit*>("txt遲到時間")->text(), QString("30"));
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("del");
        // This was the last slip, so the message about an empty table is the one left at the end
        // of a successful delete.
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QCOMPARE(單值("SELECT count(*) FROM 遲到資料"), QString("0"));
    }

    void annualLeaveListDialog() {
        執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('測試公司')");
        執行("INSERT INTO 員工特休 (員工代號, 年度, 特休天數, 已休天數, 剩餘天數) VALUES "
             "('A01', '113', '10', '2', '8'), ('A02', '113', '5', '0', '5')");
        frm特休明細表 w;
        w.show();
        // The dialog's criteria become ready some time after it is shown, so the defaults below
        // are read only once it reports them ready, within five seconds.
        QVERIFY(QTest::qWaitFor([&w] { return w.條件已就緒(); }, 5000));
        QCOMPARE(w.txt年度->text(), QString("113"));
        auto* 起 = w.findChild<QLineEdit*>("txt員工代號(0)");
        auto* 末 = w.findChild<QLineEdit*>("txt員工代號(1)");
        QCOMPARE(起->text(), QString("A01"));
        QCOMPARE(末->text(), QString("A04"));
        QStringList 印出;
        // Takes the place of the preview: the report is run and the employee code of each printed
        // row is collected. The handler refers to the local list, so it must be removed before
        // this function returns.
        報表輸出::設定預覽處理([&](報表版面& r) {
            auto& d = r.執行();
            for (int i = 0; i < d.頁數(); ++i)
                for (const auto* x : d.頁(i).尋找("txt員工代號")) 印出 << d.解析文字(*x);
        });
        auto* 預覽 = w.findChild<QPushButton*>("ssc預覽列印");
        w.txt年度->setText("9");
        預覽->click();
        QCOMPARE(記錄->最後內容(), QString("「年度」輸入錯誤!"));
        w.txt年度->setText("113");
        起->setText("ZZZ");  // nobody: refused, not an open range
        預覽->click();
        QCOMPARE(記錄->最後內容(), QString("「員工」輸入錯誤!"));
        QVERIFY(印出.isEmpty());
        起->setText("A01");
        // A01 has 2 days taken and A02 has 0, so this choice must leave A01 alone on the list
        // although A02 lies within the range.
        w.sopt特休狀況[0]->click();  // taken
        預覽->click();
        QCOMPARE(印出, QStringList({"A01"}));
        報表輸出::設定預覽處理({});
        w.close();
    }

    // Once renaming is allowed, a 修改 save goes back to the first slip,
    // whether the number was changed or kept.
    void renameShowsTheFirstSlip_data() {
        QTest::addColumn<QString>("種類");
        QTest::addColumn<QString>("新單號");
        // An empty second column means that the number box is unlocked but its text stays as it
        // is.
        QTest::newRow("overtime renamed") << "加班" << "1131202009";
        QTest::newRow("overtime kept") << "加班" << "";
        QTest::newRow("lateness renamed") << "遲到" << "1131202009";
        QTest::newRow("lateness kept") << "遲到" << "";
    }
    void renameShowsTheFirstSlip() {
        QFETCH(QString, 種類);
        QFETCH(QString, 新單號);
        出勤表單* f = nullptr;
        if (種類 == "加班") {
            執行("INSERT INTO 加班資料 (加班單號, 員工代號, 員工姓名, 加班日期, 發薪月份, 類別, 開始時, 開始分, 結束時, 結束分, "
                 "加班時間, 加班工時, 類別2) VALUES "
                 "('1131201001', 'A01', '王大明', '1131201', '1140105', '加班費1', '18', '00', '19', '00', '60', '1', '加班費2'), "
                 "('1131202001', 'A02', '李小華', '1131202', '1140105', '加班費1', '18', '00', '20', '00', '120', '2', '加班費2')");
            f = 開啟<frm加班作業系統>();
        } else {
            執行("INSERT INTO 遲到資料 (遲到單號, 員工代號, 員工姓名, 遲到日期, 發薪月份, 遲到時間, 備註) VALUES "
                 "('1131201001', 'A01', '王大明', '1131201', '1140105', '10', ''), "
                 "('1131202001', 'A02', '李小華', '1131202', '1140105', '20', '')");
            f = 開啟<frm遲到扣款作業>();
        }
        f->執行按鈕("edit");
        QCOMPARE(f->txt單號->text(), QString("1131202001"));
        // The number is locked even while editing. A click asks for confirmation, and only Yes
        // makes the box writable.
        QVERIFY(f->txt單號->isReadOnly());
        記錄->預定回答(訊息回答::是);
        QTest::mouseClick(f->txt單號, Qt::LeftButton);
        QCOMPARE(記錄->最後內容(), QString("確定修改%1單號?").arg(種類));
        QVERIFY(!f->txt單號->isReadOnly());
        if (!新單號.isEmpty()) f->txt單號->setText(新單號);
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        // The single arg call fills every %1, so 加班 yields 加班單號 and 加班資料. The first slip must be
        // untouched, and the second carries the new number or its old one.
        QCOMPARE(單值(QString("SELECT group_concat(%1單號, ',') FROM (SELECT %1單號 FROM %1資料 ORDER BY %1單號)").arg(種類)),
                 QString("1131201001,") + (新單號.isEmpty() ? QString("1131202001") : 新單號));
        QCOMPARE(f->txt單號->text(), QString("1131201001"));
    }

    // The minutes box carries its unit right beside it.
    void latenessMinutesUnit() {
        auto* f = 開啟<frm遲到扣款作業>();
        auto* 分 = 框(f, "txt遲到時間");
        auto* 單位 = f->findChild<QLabel*>("lbl遲到時間單位");
        QVERIFY(分 && 單位);
        QCOMPARE(單位->text(), QString("分"));
        QVERIFY(單位->isVisible());
        // Both rectangles are mapped to the form so that they can be compared whatever their
        // parents are. The unit must start no further left than the box's last pixel column and
        // overlap it in height.
        const QRect 框區(分->mapTo(f, QPoint(0, 0)), 分->size());
        const QRect 標區(單位->mapTo(f, QPoint(0, 0)), 單位->size());
        QVERIFY(標區.left() >= 框區.right());
        QVERIFY(標區.top() < 框區.bottom() && 標區.bottom() > 框區.top());
    }

    void leavePrintPanel() {
        執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('測試公司')");
        執行("INSERT INTO 請假資料 (請假單號, 請假日期, 發薪月份, 員工代號, 員工姓名, 請假類別, 請假工時1, 請假工時2) VALUES "
             "('1131203001', '1131203', '1140105', 'A01', '王大明', '事假', '1', '0'), "
             "('1131204001', '1131204', '1140105', 'A02', '李小華', '病假', '0', '4')");
        auto* f = 開啟<frm請假作業系統>();
        f->執行按鈕("print");
        auto* p = f->pic列印;
        // The default range is the whole month of the fixed clock, 1 to 31 December.
        QCOMPARE(p->txt列印範圍[0]->text(), QString("1131201"));
        QCOMPARE(p->txt列印範圍[1]->text(), QString("1131231"));
        // The nine leave types in the record's order, none chosen, no entry
        // for every type; the printer kind only beside the leave slip.
        auto* 類 = p->findChild<QComboBox*>("cbo請假類別列印");
        QStringList 類別;
        for (int i = 0; i < 類->count(); ++i) 類別 << 類->itemText(i);
        QCOMPARE(類別, (QStringList{"事假", "病假", "婚假", "產假", "喪假", "公假", "特休假",
                                    "曠職", "無薪假"}));
        QCOMPARE(類->currentIndex(), -1);
        QCOMPARE(類->currentText(), QString());
        QCOMPARE(p->findChild<QLabel*>("lbl類別列印")->text(), QString("請假類別:"));
        auto* 印表機 = p->findChild<QWidget*>("pic印表機");
        auto* 點陣 = p->findChild<QRadioButton*>("sopt印表機(0)");
        QVERIFY(點陣 && 點陣->isChecked());
        QCOMPARE(p->findChild<QRadioButton*>("sopt印表機(1)")->text(), QString("噴墨、雷射"));
        QVERIFY(印表機->isVisible());                             // 請假單 is the first layout
        p->findChild<QRadioButton*>("sopt選擇報表(1)")->click();  // 請假明細表
        QVERIFY(!印表機->isVisible());
        QStringList 印出;
        報表輸出::設定預覽處理([&](報表版面& r) {
            auto& d = r.執行();
            for (int i = 0; i < d.頁數(); ++i)
                for (const auto* x : d.頁(i).尋找("txt請假日期")) 印出 << d.解析文字(*x);
        });
        p->txt列印範圍[1]->clear();  // the leave range ends at the empty end: nothing
        p->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QVERIFY(印出.isEmpty());
        // The global parameter follows the end box: empty here, and 1131231 once the box is filled
        // again.
        QCOMPARE(g().g列印參數6, QString());
        p->txt列印範圍[1]->setText("1131231");
        p->ssc預覽列印->click();
        QCOMPARE(印出, QStringList({"113/12/03", "113/12/04"}));
        QCOMPARE(g().g列印參數6, QString("1131231"));
        // The handler appends, so the list is emptied before each run, or rows of the last one
        // would be counted again.
        印出.clear();
        類->setCurrentIndex(1);  // 病假
        p->ssc預覽列印->click();
        QCOMPARE(印出, QStringList{"113/12/04"});
        QCOMPARE(g().g列印參數2, QString("病假"));
        印出.clear();
        // No slip has this type, so the result is empty. The count afterwards shows that setting
        // the text added no entry to the list.
        類->setCurrentText("婚假");
        p->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QVERIFY(印出.isEmpty());
        QCOMPARE(類->count(), 9);
        報表輸出::設定預覽處理({});
    }

    // The shell's toolbar as designed, its captions with their blanks, on
    // each of the three forms.
    void toolbarCaptions() {
        // Each entry is object name, caption and tooltip. The lists are compared whole, so order,
        // number of buttons and the blanks inside a caption all matter.
        const QStringList 預期{"add=新增  /新增(F1)",
                               "edit=修改/修改",
                               "search=查詢/查詢(F2)",
                               "print=列印/列印(F4)",
                               "reload=還原/還原",
                               "del=刪除/刪除(F3)",
                               "first=  第一筆  /第一筆(Ctrl-Home)",
                               "previous=上一筆/上一筆(Page Up)",
                               "next=下一筆/下一筆(Page Down)",
                               "last=最末筆/最末筆(Ctrl-End)",
                               "save=儲存/儲存(F8)",
                               "exit=離開/離開(ESC)"};
        const QVector<std::function<出勤表單*()>> 表單們{
            [this] { return 開啟<frm加班作業系統>(); }, [this] { return 開啟<frm請假作業系統>(); },
            [this] { return 開啟<frm遲到扣款作業>(); }};
        for (const auto& 開 : 表單們) {
            出勤表單* f = 開();
            QStringList 鈕;
            // As the buttons show them (a tool button shows its action's icon text).
            for (QAction* a : f->Toolbar1->actions())
                if (!a->isSeparator())
                    鈕 << a->objectName() + "=" +
                              qobject_cast<QToolButton*>(f->Toolbar1->widgetForAction(a))->text() +
                              "/" + a->toolTip();
            QCOMPARE(鈕, 預期);
            f->close();
        }
    }

    // A number list that cannot be read leaves the form locked: no new slip,
    // the category boxes empty.
    void failedNumberListStartsNothing() {
        // Moving the table away makes the form's first read fail. It has to happen before the form
        // is opened, as that is when the numbers are fetched.
        執行("ALTER TABLE 加班資料 RENAME TO 加班資料_移開");
        auto* f = 開啟<frm加班作業系統>();
        QVERIFY(!記錄->紀錄().isEmpty());
        QCOMPARE(記錄->紀錄().first().標題, QString("取得所有加班單號錯誤"));
        QVERIFY(f->目前模式().isEmpty());
        QCOMPARE(f->findChild<QComboBox*>("cbo類別查詢")->count(), 0);
        QCOMPARE(f->pic列印->findChild<QComboBox*>("cbo類別列印")->count(), 0);
        // Either way of locking is accepted, disabled or read-only.
        QVERIFY(!框(f, "txt員工代號")->isEnabled() || 框(f, "txt員工代號")->isReadOnly());
        QCOMPARE(框(f, "txt加班日期")->text(), QString());
        執行("ALTER TABLE 加班資料_移開 RENAME TO 加班資料");
        // "add" starts a slip as usual.
        f->執行按鈕("add");
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(框(f, "txt加班日期")->text(), QString("1131205"));
    }

    // A display that failed locked the screen; previous and next unlock it
    // as first and last do.
    void everyMoveUnlocksAFailedDisplay() {
        執行(
            "INSERT INTO 遲到資料 (遲到單號, 員工代號, 員工姓名, 遲到日期, 發薪月份, 遲到時間) "
            "VALUES "
            "('1131201001', 'A01', '王大明', '1131201', '1140105', '5'), "
            "('1131202001', 'A01', '王大明', '1131202', '1140105', '6'), "
            "('1131203001', 'A02', '李小華', '1131203', '1140105', '7')");
        auto* f = 開啟<frm遲到扣款作業>();
        // Editing starts at the newest slip, 1131203001. One step back reaches the middle one,
        // which has a neighbour on both sides, so both moves can be tried from it.
        f->執行按鈕("edit");
        f->執行按鈕("previous");
        QCOMPARE(框(f, "txt遲到單號")->text(), QString("1131202001"));
        auto* 備註 = 框(f, "txt備註");
        for (const char* 鍵 : {"previous", "next"}) {
            // The table is away only during the reload, so that the display fails and locks the
            // form. It is back before the move, which can then read its slip.
            執行("ALTER TABLE 遲到資料 RENAME TO 遲到資料_移開");
            記錄->預定回答(訊息回答::是);
            f->執行按鈕("reload");
            QVERIFY(!備註->isEnabled() || 備註->isReadOnly());
            執行("ALTER TABLE 遲到資料_移開 RENAME TO 遲到資料");
            f->執行按鈕(鍵);
            QVERIFY2(備註->isEnabled() && !備註->isReadOnly(), 鍵);
            // Steps the opposite way to return to the middle slip, the starting point the next
            // round needs.
            f->執行按鈕(QByteArray(鍵) == "previous" ? "next" : "previous");
            QCOMPARE(框(f, "txt遲到單號")->text(), QString("1131202001"));
        }
    }

    void escAsksAndQueryLists() {
        執行("INSERT INTO 遲到資料 (遲到單號, 員工代號, 員工姓名, 遲到日期, 發薪月份, 遲到時間) VALUES "
             "('1131201001', 'A01', '王大明', '1131201', '1140105', '5')");
        for (const char* 名稱 : {"frm加班作業系統", "frm請假作業系統", "frm遲到扣款作業", "frm特休明細表"})
            QVERIFY2(主選單::已註冊功能表單(QString::fromUtf8(名稱)), 名稱);
        auto* f = 開啟<frm遲到扣款作業>();
        QCOMPARE(f->離開詢問文字(), QString("確定離開遲到扣款作業嗎？"));
        QCOMPARE(f->findChild<QLabel*>("sta系統日期")->text(), QString("系統日期"));
        QCOMPARE(f->findChild<QLabel*>("sta今日")->text(), QString("113/12/5"));
        f->執行按鈕("search");
        // The list may fill after the button returns, so the row count is polled. The first slip
        // is at row 1 in 文字, while the model index used further down starts at 0.
        QTRY_COMPARE(f->pic查詢明細表->MSHFlexGrid1->列數(), 1);
        QCOMPARE(f->pic查詢明細表->MSHFlexGrid1->文字(1, 6), QString("1131201001"));
    }

    // The query panel's date range is captioned with the slip's own date.
    void queryRangeCaptionsNameTheDate() {
        for (int k = 0; k < 3; ++k) {
            出勤表單* f = 開啟種類(k);
            // The order of these names must match the numbers 開啟種類 takes: overtime, leave,
            // lateness.
            const QString 日 = QStringList{"加班", "請假", "遲到"}.at(k) + "日期:";
            f->執行按鈕("search");
            auto* p = f->pic查詢明細表;
            p->選擇條件(1);
            QCOMPARE(p->lbl查詢名稱[1]->text(), "起始" + 日);
            QCOMPARE(p->lbl查詢名稱[2]->text(), "結束" + 日);
            f->close();
        }
    }

    // The search captions spaced as the frame lays them out, the overtime
    // code box 8 long, and the hours and minutes right in their columns.
    void queryCaptionsLengthsAndAlignment() {
        執行("INSERT INTO 加班資料 (加班單號, 員工代號, 員工姓名, 加班日期, 發薪月份, 類別, 加班工時) "
             "VALUES ('1131201001', 'A01', '王大明', '1131201', '1140105', '加班費1', '2')");
        執行("INSERT INTO 遲到資料 (遲到單號, 員工代號, 員工姓名, 遲到日期, 發薪月份, 遲到時間) VALUES "
             "('1131201001', 'A01', '王大明', '1131201', '1140105', '5')");
        for (int k = 0; k < 3; ++k) {
            出勤表單* f = 開啟種類(k);
            const QString 單 = QStringList{"加  班", "請  假", "遲  到"}.at(k) + "  單  號:";
            f->執行按鈕("search");
            auto* p = f->pic查詢明細表;
            const QString 期[] = {單, "員  工  代  號:", "員  工  姓  名:", "發  薪  日  期:"};
            for (int i = 0; i < 4; ++i) {
                p->選擇條件(i);
                QCOMPARE(p->lbl查詢名稱[0]->text(), 期[i]);
                // Condition 1 is the employee code. Its box takes 8 characters on the overtime
                // form and 10 on the other two.
                if (i == 1) QCOMPARE(p->txt查詢內容[0]->maxLength(), k == 0 ? 8 : 10);
            }
            p->選擇條件(0);
            p->scmd確定->click();
            // No leave slip was inserted, so the leave form has no row whose alignment could be
            // read.
            if (k != 1) {
                QTRY_VERIFY(p->MSHFlexGrid1->列數() >= 1);
                // Column 7 holds the overtime hours and column 4 the lateness minutes. Column 1 is
                // checked as the contrast: it must not be right-aligned.
                const int 欄 = k == 0 ? 7 : 4;
                QVERIFY(p->MSHFlexGrid1->model()->index(0, 欄).data(Qt::TextAlignmentRole).toInt() &
                        Qt::AlignRight);
                QVERIFY(!(p->MSHFlexGrid1->model()->index(0, 1).data(Qt::TextAlignmentRole).toInt() &
                          Qt::AlignRight));
            }
            f->close();
        }
    }

    // The leave list keeps its criteria across a new slip; overtime does not.
    void leaveQueryKeepsCriteria() {
        for (bool 請假 : {true, false}) {
            出勤表單* f = 請假 ? static_cast<出勤表單*>(開啟<frm請假作業系統>()) : 開啟<frm加班作業系統>();
            f->執行按鈕("search");
            auto* p = f->pic查詢明細表;
            p->選擇條件(1);
            p->txt查詢內容[0]->setText("A0");
            p->scmd確定->click();
            // Starting a new slip is what separates the two forms: when the search is opened
            // again, the leave form still has A0 in the box and the overtime form has an empty
            // one.
            f->執行按鈕("add");
            f->執行按鈕("search");
            QCOMPARE(p->txt查詢內容[0]->text(), 請假 ? QString("A0") : QString());
            f->close();
        }
    }

    // A leave slip of E01A (an older file's "E01 " given a code of its own
    // beside E01) is shown as E01A's and saved again unchanged: the slip and
    // both employees' annual leave as they were, none booked on E01.
    void aRenamedEmployeesSlipIsShownAndSavedAgainAsItsOwn() {
        // E01 is the beginning of E01A, so a lookup that matched loosely could show or book the
        // wrong employee. Both get annual leave with different figures to make such a mix-up
        // visible.
        執行(
            "INSERT INTO 員工資料 (員工代號, 員工姓名) VALUES ('E01', '新進'), ('E01A', '老員工')");
        執行(
            "INSERT INTO 員工特休 (員工代號, 年度, 特休天數, 已休天數, 剩餘天數) VALUES "
            "('E01', '113', '10', '0', '10'), ('E01A', '113', '10', '2', '8')");
        auto* f = 開啟<frm請假作業系統>();
        打字(f->txt員工代號, "E01A", true);
        QCOMPARE(f->lbl員工姓名->text(), QString("老員工"));
        f->cbo請假類別->setEditText("特休");
        填(f, "txt請假工時1", "1");
        填(f, "txt請假工時2", "0");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        // Reads both tables through a fresh connection at each call, so the comparison rests on
        // what is stored and not on what the form shows.
        const auto 列們 = [&] {
            資料庫連線 cn(db->連線字串());
            return 列內容(cn, "請假資料") + 列內容(cn, "員工特休");
        };
        // Taken after the first save, so the booked day is already in it: E01A has gone from 2 to
        // 3 and E01 is still at 0.
        const QString 前 = 列們();
        QCOMPARE(單值("SELECT group_concat(員工代號 || ':' || 已休天數) FROM 員工特休"),
                 QString("E01:0,E01A:3"));
        f->執行按鈕("edit");
        QCOMPARE(f->txt員工代號->text(), QString("E01A"));
        QCOMPARE(f->lbl員工姓名->text(), QString("老員工"));
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        // Saving again must not change the balance. Booking the same day a second time would leave
        // E01A at 4, and booking it on the other employee would move E01 off 0.
        QCOMPARE(列們(), 前);
    }
};

// Supplies main with the application object that widgets need. The .moc include that follows is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(AttendanceFormTest)
#include "出勤表單測試.moc"
