// The pay slip form through its real widgets on a database made for each
// test: a new slip's pay date and days by the pay-day rule; an employee typed
// in fills the slip from the defaults and the attendance of the pay date,
// and another pay date rereads it; the save and the next slip; a changed
// slip saved under a new number and then deleted; a delete or save over a
// slip changed or deleted elsewhere; moves; the other amounts; the query
// list's exact employee; the preview of the slip on the form; the captions
// of the custom items handed over.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "core/公司資料.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "payroll/payslip/frm其他金額.h"
#include "payroll/payslip/frm薪資發放系統.h"
#include "payroll/personnel/frm人事輔助視窗.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/system/系統.h"
#include "support/列內容.h"
#include "support/暫存資料庫.h"
#include "support/模態時.h"
#include "support/版面檢查.h"

class PaySlipFormTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    QPointer<frm薪資發放系統> f;
    QString cs() const { return db->連線字串(); }

    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(cs());
        cn.執行(sql, p);
    }
    QString 單值(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(cs());
        return cn.單值(sql, p).toString();
    }
    void 開啟() {
        f = new frm薪資發放系統;
        f->show();
        QVERIFY(QTest::qWaitFor([this] { return !f->首次啟動(); }, 5000));
    }
    QString 值(const char* 欄) const { return f->方塊(QString::fromUtf8(欄))->text(); }
    void 選員工(const QString& 代號) {
        f->txt員工代號->setText(代號);
        QTest::keyClick(f->txt員工代號, Qt::Key_Return);
    }
    void 發薪日期(const QString& 日期) {
        f->txt薪資月份->setText(日期);
        QTest::keyClick(f->txt薪資月份, Qt::Key_Return);
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        g().g連線字串 = cs();
        g().g發薪方式 = "1";
        g().g發薪日期 = "05";
        g().g員工薪資表預設 = "0";
        交接區().重設();
        // June's work is paid on 5 July: the slips below start on 1130705.
        系統時鐘::固定(QDateTime(QDate(2024, 6, 20), QTime(9, 0)));
        記錄 = std::make_unique<訊息記錄器>();
        執行("INSERT INTO 員工資料 (員工代號, 員工姓名, 日月薪, 月薪, 日薪, 全勤獎金, 職務加給, "
             "加班費1, 加班費1_1, 事假, 事假單位, 病假, 病假單位, 遲到扣款, 遲到扣款2, 曠職, "
             "曠職單位, 扣勞保費, 扣健保費, 所得稅) VALUES ('A1', '王小明', '月薪', '30000', "
             "'1000', '2000', '500', '200', '時', '1000', '天', '500', '天', '10', '分', "
             "'1000', '天', '700', '400', '300')");
        執行("INSERT INTO 員工資料 (員工代號, 員工姓名, 日月薪, 日薪) VALUES ('A10', '李大同', "
             "'日薪', '1200')");
    }
    void cleanup() {
        if (f) {
            f->close();
            delete f;
        }
        記錄.reset();
        系統時鐘::解除固定();
        db.reset();
    }

    void registeredForTheMenu() {
        QVERIFY(主選單::已註冊功能表單("frm薪資發放系統"));
    }

    void newSlipFollowsThePayDayRule() {
        開啟();
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt薪資月份->text(), QString("1130705"));
        QCOMPARE(值("應到天數"), QString("30"));
        QCOMPARE(值("實到天數"), QString("30"));
        QCOMPARE(f->cbo日月薪->currentText(), QString("月薪"));
        QCOMPARE(f->cbo特休單位->currentText(), QString("時"));
        QCOMPARE(f->lbl加班1->text(), QString());
        QVERIFY(f->scmd其他金額->isVisible());
        QVERIFY(f->按鈕("save")->isEnabled());
        QVERIFY(!f->按鈕("del")->isEnabled());
        const QStringList 問題 = 版面問題(f);
        QVERIFY2(問題.isEmpty(), qPrintable(問題.join('\n')));
        // Month-end rule: this month's end pays this month.
        f->close();
        delete f;
        g().g發薪方式 = "2";
        開啟();
        QCOMPARE(f->txt薪資月份->text(), QString("1130630"));
        QCOMPARE(值("應到天數"), QString("30"));
    }

    void employeeAndAttendanceFillTheSlipAndSave() {
        執行("INSERT INTO 請假資料 (請假單號, 員工代號, 發薪月份, 請假類別, 請假工時1, 請假工時2) "
             "VALUES ('L1', 'A1', '1130705', '事假', '1', '4')");
        執行("INSERT INTO 加班資料 (加班單號, 員工代號, 發薪月份, 加班時間) VALUES ('O1', 'A1', "
             "'1130705', '90')");
        執行("INSERT INTO 自訂加項 (加項1, 加項8) VALUES ('交通津貼', '伙食')");
        開啟();
        選員工("王小明");
        QVERIFY(f->lbl加項[0]->isVisible());
        QCOMPARE(f->lbl加項[0]->text(), QString("交通津貼:"));
        QVERIFY(!f->lbl加項[1]->isVisible());
        QVERIFY(!f->方塊("加項2元")->isVisible());
        const QStringList 問題 = 版面問題(f);
        QVERIFY2(問題.isEmpty(), qPrintable(問題.join('\n')));
        QCOMPARE(f->txt員工代號->text(), QString("A1"));
        QCOMPARE(f->lbl員工姓名->text(), QString("王小明"));
        QCOMPARE(值("薪資單號"), QString("1130705A1"));
        QCOMPARE(值("本薪"), QString("30000"));
        QCOMPARE(值("加班費1時"), QString("1.5"));
        QCOMPARE(值("加班費1元"), QString("300"));
        QCOMPARE(值("事假1"), QString("1.5"));
        QCOMPARE(值("事假2"), QString("1500"));
        QCOMPARE(值("全勤獎金"), QString("0"));
        QCOMPARE(值("實到天數"), QString("28.5"));
        // 30000 + 500 + 300 = 30800; 700 + 400 + 300 + 1500 = 2900
        QCOMPARE(值("加項合計"), QString("30800"));
        QCOMPARE(值("減項合計"), QString("2900"));
        QCOMPARE(值("實發金額"), QString("27900"));
        f->方塊("借支")->setText("100");
        QCOMPARE(值("實發金額"), QString("27800"));
        f->方塊("備註")->setText(" 七月 ");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT 實發金額 || '|' || 事假1 || '|' || 備註 || '|' || 事假單位 FROM "
                      "發薪資料 WHERE 薪資單號 = '1130705A1'"),
                 QString("27800|1.5|七月|天"));
        // The next slip starts on the same pay date, empty.
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt薪資月份->text(), QString("1130705"));
        QCOMPARE(f->txt員工代號->text(), QString());
        // The same employee and pay date again: refused.
        選員工("A1");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("薪資月份、員工重複!"));
        QCOMPARE(記錄->最後標題(), QString("儲存錯誤"));
    }

    // Each attendance read sets its quantities to 0 first and says a
    // failure under its own title; the leave is read after a failed
    // overtime read. The annual-leave unit takes typing.
    void attendanceReadsFailEachUnderItsTitle() {
        執行("INSERT INTO 請假資料 (請假單號, 員工代號, 發薪月份, 請假類別, 請假工時1, 請假工時2) "
             "VALUES ('L1', 'A1', '1130705', '事假', '1', '4')");
        執行("INSERT INTO 加班資料 (加班單號, 員工代號, 發薪月份, 加班時間) VALUES ('O1', 'A1', "
             "'1130705', '90')");
        開啟();
        QVERIFY(f->cbo特休單位->isEditable());
        選員工("A1");
        QCOMPARE(值("加班費1時") + "|" + 值("事假1"), QString("1.5|1.5"));
        執行("ALTER TABLE 加班資料 RENAME TO 加班資料_移開");
        記錄->清除();
        選員工("A1");
        QStringList 標題;
        for (const auto& m : 記錄->紀錄()) 標題 << m.標題;
        QCOMPARE(標題, (QStringList{"依員工代號取得加班遲到時間錯誤", "依員工代號取得請假天數錯誤"}));
        for (const char* 欄 : {"加班費1時", "加班費1元", "遲到扣款1", "事假1", "事假2"})
            QCOMPARE(值(欄), QString("0"));
        執行("ALTER TABLE 加班資料_移開 RENAME TO 加班資料");
    }

    // Enter on a pay date of neither 7 nor 5 characters writes the days due
    // last worked out into both day boxes, whatever the boxes hold: a new
    // slip's, then a shown slip's (the month 30 days before its pay date).
    void payDateOfAnotherLengthGivesTheKeptDaysDue() {
        開啟();
        QCOMPARE(值("應到天數"), QString("30"));
        f->方塊("應到天數")->setText("25");
        f->方塊("實到天數")->setText("24");
        發薪日期("");
        QCOMPARE(值("應到天數") + "|" + 值("實到天數"), QString("30|30"));
        // A saved slip of 5 March of a leap year: 4 February, 29 days.
        發薪日期("1130305");
        選員工("A1");
        f->執行按鈕("save");
        f->執行按鈕("edit");
        QCOMPARE(f->txt薪資月份->text(), QString("1130305"));
        f->方塊("應到天數")->setText("20");
        發薪日期("113");
        QCOMPARE(值("應到天數") + "|" + 值("實到天數"), QString("29|29"));
    }

    void saveRefusesAnEmployeeNotLookedUp() {
        開啟();
        QTest::keyClicks(f->txt員工代號, "a1");
        QCOMPARE(f->txt員工代號->text(), QString("A1"));
        f->txt員工代號->setText("A1");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("「薪資月份」、「員工」欄位不可為空白!"));
        選員工("A1");
        f->txt薪資月份->setText("1131305");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("「薪資月份」日期輸入錯誤!"));
        QCOMPARE(單值("SELECT COUNT(*) FROM 發薪資料"), QString("0"));
    }

    // Enter on another pay date gives the slip that date's number and days
    // due in both day boxes; the attendance and the previous net pay stay
    // those read when the employee was chosen, until the employee is chosen
    // again.
    void anotherPayDateKeepsTheAttendanceUntilTheEmployeeIsChosenAgain() {
        執行("INSERT INTO 請假資料 (請假單號, 員工代號, 發薪月份, 請假類別, 請假工時1, 請假工時2) "
             "VALUES ('L1', 'A1', '1130805', '病假', '2', '0')");
        開啟();
        選員工("A1");
        QCOMPARE(值("病假1"), QString("0"));
        QCOMPARE(值("全勤獎金"), QString("2000"));
        f->lbl前月金額->setText("123");
        發薪日期("1130805");
        QCOMPARE(值("薪資單號"), QString("1130805A1"));
        QCOMPARE(值("應到天數") + "|" + 值("實到天數"), QString("31|31"));
        QCOMPARE(值("病假1") + "|" + 值("病假2") + "|" + 值("全勤獎金"), QString("0|0|2000"));
        QCOMPARE(f->lbl前月金額->text(), QString("123"));
        // A bad date says so, changes nothing and keeps the focus, its text
        // selected for typing over.
        f->方塊("實到天數")->setText("30");
        發薪日期("1130230");
        QCOMPARE(記錄->最後內容(), QString("「薪資日期」日期輸入錯誤!"));
        QCOMPARE(值("應到天數") + "|" + 值("實到天數"), QString("31|30"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->txt薪資月份));
        QCOMPARE(f->txt薪資月份->selectedText(), QString("1130230"));
        // The employee chosen again: the attendance of the date on the slip.
        發薪日期("1130805");
        選員工("A1");
        QCOMPARE(值("病假1") + "|" + 值("病假2") + "|" + 值("全勤獎金"), QString("2|1000|0"));
        QCOMPARE(值("實到天數"), QString("29"));
    }

    void dailyPayAndASlipWhoseEmployeeIsGone() {
        開啟();
        選員工("A10");
        QCOMPARE(f->cbo日月薪->currentText(), QString("日薪"));
        QVERIFY(f->pic天數->isVisible());
        QVERIFY(!f->pic時數->isVisible());
        QCOMPARE(值("本薪"), QString("36000"));
        f->方塊("實到天數")->setText("2.5");
        QCOMPARE(值("本薪"), QString("3000"));
        f->執行按鈕("save");
        執行("DELETE FROM 員工資料 WHERE 員工代號 = 'A10'");
        記錄->清除();
        f->執行按鈕("edit");
        QVERIFY(記錄->紀錄().isEmpty());
        QCOMPARE(f->lbl員工姓名->text(), QString());
        QCOMPARE(值("本薪"), QString("3000"));
        QCOMPARE(值("實到天數"), QString("2.5"));
        // The rates are gone with the employee: a change recomputes with 0.
        f->方塊("實到天數")->setText("3");
        QCOMPARE(值("本薪"), QString("0"));
    }

    void changedSlipSavedUnderANewNumberIsTheOneDeleted() {
        開啟();
        選員工("A1");
        f->執行按鈕("save");
        f->執行按鈕("edit");
        QCOMPARE(f->目前單號(), QString("1130705A1"));
        QCOMPARE(f->txt薪資月份->text(), QString("1130705"));
        發薪日期("1130805");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(f->目前單號(), QString("1130805A1"));
        QCOMPARE(單值("SELECT group_concat(薪資單號) FROM 發薪資料"), QString("1130805A1"));
        f->執行按鈕("del");
        QCOMPARE(記錄->紀錄().at(記錄->紀錄().size() - 2).內容, QString("資料刪除完畢!"));
        QCOMPARE(單值("SELECT COUNT(*) FROM 發薪資料"), QString("0"));
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QVERIFY(已鎖定(f->txt薪資月份));
        QVERIFY(已鎖定(f->cbo日月薪));
        // A new slip unlocks every field, the pay kind too.
        f->執行按鈕("add");
        QVERIFY(!已鎖定(f->txt薪資月份));
        QVERIFY(!已鎖定(f->cbo日月薪));
    }

    void slipChangedOrDeletedElsewhere() {
        開啟();
        選員工("A1");
        f->執行按鈕("save");
        f->執行按鈕("edit");
        執行("UPDATE 發薪資料 SET 借支 = '999'");
        f->方塊("所得稅")->setText("1");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("此筆資料已被其他使用者異動, 請先還原再修改!"));
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QCOMPARE(單值("SELECT 所得稅 || '|' || 借支 FROM 發薪資料"), QString("300|999"));
        執行("DELETE FROM 發薪資料");
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("此筆資料已不存在(可能已被其他使用者刪除), 無法刪除!"));
        QCOMPARE(記錄->最後標題(), QString("刪除錯誤"));
    }

    void movesGoOnFromASlipDeletedElsewhere() {
        開啟();
        for (const char* d : {"1130605", "1130705", "1130805"}) {
            發薪日期(d);
            選員工("A1");
            f->執行按鈕("save");
        }
        f->執行按鈕("edit");
        QCOMPARE(f->目前單號(), QString("1130805A1"));
        f->執行按鈕("previous");
        QCOMPARE(f->目前單號(), QString("1130705A1"));
        QCOMPARE(f->lbl前月金額->text(), QString("31100"));
        執行("DELETE FROM 發薪資料 WHERE 薪資單號 = '1130705A1'");
        f->執行按鈕("previous");
        QCOMPARE(f->目前單號(), QString("1130605A1"));
        f->執行按鈕("previous");
        QCOMPARE(記錄->最後內容(), QString("目前的資料錄位置在第一筆!"));
        f->執行按鈕("last");
        QCOMPARE(f->目前單號(), QString("1130805A1"));
        f->執行按鈕("next");
        QCOMPARE(記錄->最後內容(), QString("目前的資料錄位置在最後一筆!"));
    }

    // A move the database fails: the error under its title, then for
    // previous and next the edge message as at the end of the list; the
    // slip stays.
    void aFailedMoveSaysWhereTheFormStands() {
        開啟();
        for (const char* d : {"1130605", "1130705"}) {
            發薪日期(d);
            選員工("A1");
            f->執行按鈕("save");
        }
        f->執行按鈕("edit");
        QCOMPARE(f->目前單號(), QString("1130705A1"));
        執行("ALTER TABLE 發薪資料 RENAME TO 發薪資料_移開");
        const std::pair<const char*, QStringList> 例[] = {
            {"previous", {"移動資料錯誤", "訊息:目前的資料錄位置在第一筆!"}},
            {"next", {"移動資料錯誤", "訊息:目前的資料錄位置在最後一筆!"}},
            {"first", {"移動資料錯誤"}},
            {"last", {"移動資料錯誤"}},
        };
        for (const auto& [鍵, 應有] : 例) {
            記錄->清除();
            f->執行按鈕(鍵);
            QStringList 有;
            for (const auto& m : 記錄->紀錄())
                有 << (m.標題 == "移動資料錯誤" ? m.標題 : m.標題 + ":" + m.內容);
            QCOMPARE(有, 應有);
            QCOMPARE(f->目前單號(), QString("1130705A1"));
        }
        執行("ALTER TABLE 發薪資料_移開 RENAME TO 發薪資料");
    }

    // The slip number the form works from: the newest after the form opens
    // and after a new slip is saved, kept by a new slip, forgotten when
    // "edit" finds no slip (the way back from the query list then offers no
    // moves).
    void aNewSlipKeepsTheSlipShown() {
        開啟();
        QCOMPARE(f->目前單號(), QString());
        for (const char* d : {"1130605", "1130705"}) {
            發薪日期(d);
            選員工("A1");
            f->執行按鈕("save");
        }
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->目前單號(), QString("1130705A1"));
        f->執行按鈕("edit");
        f->執行按鈕("previous");
        QCOMPARE(f->目前單號(), QString("1130605A1"));
        f->執行按鈕("add");
        QCOMPARE(f->目前單號(), QString("1130605A1"));
        f->close();
        delete f;
        開啟();
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->目前單號(), QString("1130705A1"));
        執行("DELETE FROM 發薪資料");
        f->執行按鈕("edit");
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QCOMPARE(f->目前單號(), QString());
        f->執行按鈕("search");
        f->pic查詢明細表->scmd回前畫面_查詢->click();
        QCOMPARE(f->目前模式(), QString("修改"));
        QVERIFY(!f->按鈕("previous")->isEnabled());
    }

    // Clearing, locking and unlocking reach every box of the form, the query
    // and print panels' too; the query's employee box and the pay kind are
    // left out of the clear and the unlock.
    void clearAndLockReachEveryBoxOfTheForm() {
        開啟();
        選員工("A1");
        f->執行按鈕("save");
        f->執行按鈕("search");
        auto* q = f->pic查詢明細表;
        QCOMPARE(q->txt查詢內容[0]->text().isEmpty(), false);
        f->cbo員工代號->setCurrentIndex(1);
        f->執行按鈕("print");
        QCOMPARE(f->txt薪資月份列印[0]->text(), QString("1130705"));
        const QVector<QLineEdit*> 面板框{f->txt薪資月份列印[0], f->txt薪資月份列印[1],
                                         f->txt員工代號_列印[0], f->txt員工代號_列印[1],
                                         q->txt查詢內容[0], q->txt查詢內容[1]};
        f->執行按鈕("add");
        for (QLineEdit* t : 面板框) QVERIFY2(t->text().isEmpty(), qPrintable(t->objectName()));
        QVERIFY(!f->cbo員工代號->currentText().isEmpty());
        // No employee left: the print panel locks every box of the form.
        執行("DELETE FROM 員工資料");
        f->執行按鈕("print");
        QCOMPARE(記錄->最後內容(), QString("請先新增「員工資料」!"));
        const QWidget* 明細 = f->findChild<QWidget*>("fml明細");
        for (QWidget* w : f->findChildren<QWidget*>()) {
            const bool 框 = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
            // A drop-down's own line edit and the hidden line grid's editor are not boxes.
            if (!框 || qobject_cast<QComboBox*>(w->parentWidget()) || 明細->isAncestorOf(w))
                continue;
            QVERIFY2(已鎖定(w), qPrintable(w->objectName()));
        }
        // A new slip unlocks them, but not the query's employee box.
        f->執行按鈕("add");
        for (QLineEdit* t : 面板框) QVERIFY2(!已鎖定(t), qPrintable(t->objectName()));
        QVERIFY(!已鎖定(f->txt薪資月份));
        QVERIFY(!已鎖定(f->cbo日月薪));
        QVERIFY(已鎖定(f->cbo員工代號));
    }

    // Tab runs down each half; in a row of two boxes it reaches the right
    // one (the amount, the leave's unit) before the left one.
    void tabRunsDownEachHalf() {
        開啟();
        f->activateWindow();
        f->方塊("職務加給")->setFocus();
        QStringList 經過;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            經過 << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(經過, (QStringList{"txt加班費1元", "txt加班費1時", "txt加班費2元", "txt加班費2時"}));
        f->方塊("曠職1")->setFocus();
        QTest::keyClick(f->方塊("曠職1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->cbo特休單位);
        QTest::keyClick(f->cbo特休單位, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->方塊("特休"));
    }

    // The window asks for the room of its slip, at least a new window's own
    // size and in its place, and no more: with a small font it is narrower
    // than an 800×600 screen (the screen bounds the rest when it shows).
    void windowAsksOnlyForTheRoomOfItsSlip() {
        const QMainWindow 新窗;
        const QFont 原 = QApplication::font();
        QFont 小 = 原;
        小.setPointSizeF(原.pointSizeF() * 0.6);
        QApplication::setFont(小);
        f = new frm薪資發放系統;
        QApplication::setFont(原);
        const QSize 卡 = f->pic基本資料->sizeHint();
        QCOMPARE(f->size(), QSize(qMax(新窗.width(), 卡.width() + 80),
                                  qMax(新窗.height(), 卡.height() + 160)));
        QVERIFY2(f->width() <= 800, qPrintable(QString::number(f->width())));
        QCOMPARE(f->pos(), 新窗.pos());
    }

    void otherAmountsThroughTheDialog() {
        開啟();
        選員工("A1");
        QVERIFY(f->scmd其他金額->isVisible());
        模態時<frm其他金額>([](frm其他金額& d) {
            QCOMPARE(d.txt其他加項->text(), QString("0"));
            d.txt其他加項->setText("12.50");
            d.txt其他減項->setText("2");
            d.scmd確定->click();
        });
        f->scmd其他金額->click();
        QCOMPARE(值("其他加項"), QString("12.5"));
        QCOMPARE(值("加項合計"), QString("32513"));  // 30000 + 2000 + 500 + 12.5
        模態時<frm其他金額>([](frm其他金額& d) {
            d.txt其他加項->setText("99");
            d.scmd取消->click();
        });
        f->scmd其他金額->click();
        QCOMPARE(值("其他加項"), QString("12.5"));
    }

    // The captions in force are handed over (the personnel roster prints
    // them); a print reads them again, and a failed read says so and hands
    // over none.
    void customCaptionsAreHandedOver() {
        執行("INSERT INTO 自訂加項 (加項1, 加項8) VALUES ('交通津貼', '伙食')");
        執行("INSERT INTO 自訂減項 (減項4) VALUES ('福利金')");
        交接區().g減項名稱1 = "舊名稱";
        開啟();
        QCOMPARE(交接區().g加項名稱1, QString("交通津貼"));
        QCOMPARE(交接區().g加項名稱2, QString());
        QCOMPARE(交接區().g加項名稱8, QString("伙食"));
        QCOMPARE(交接區().g減項名稱1, QString());
        QCOMPARE(交接區().g減項名稱4, QString("福利金"));
        QVERIFY(f->lbl減項[3]->isVisible());
        執行("DROP TABLE 自訂減項");
        f->列印輸出 = [](const QString&, const 資料集&) {};
        f->執行按鈕("print");
        f->pic列印->ssc列印->click();
        QVERIFY(std::any_of(記錄->紀錄().begin(), 記錄->紀錄().end(),
                            [](const 訊息& m) { return m.標題 == "取得加減項名稱錯誤"; }));
        QCOMPARE(交接區().g加項名稱1, QString());
        QCOMPARE(交接區().g加項名稱8, QString());
        QCOMPARE(交接區().g減項名稱4, QString());
        QVERIFY(!f->lbl加項[0]->isVisible());
    }

    void queryListsAChosenEmployeeExactly() {
        開啟();
        選員工("A1");
        f->執行按鈕("save");
        選員工("A10");
        f->執行按鈕("save");
        系統時鐘::固定(QDateTime(QDate(2024, 7, 20), QTime(9, 0)));
        f->執行按鈕("search");
        auto* p = f->pic查詢明細表;
        QVERIFY(p);
        QCOMPARE(p->scmd確定->text(), QString(" 確 定 "));
        QCOMPARE(p->scmd取消->text(), QString(" 取 消 "));
        // From the first of the month 180 days back to this month's end.
        QCOMPARE(p->txt查詢內容[0]->text(), QString("1130101"));
        QCOMPARE(p->txt查詢內容[1]->text(), QString("1130731"));
        QCOMPARE(p->MSHFlexGrid1->列數(), 2);
        f->cbo員工代號->setCurrentIndex(1);  // "A1" and its name
        p->scmd確定->click();
        QCOMPARE(f->狀態面板(2)->text(), QString("1"));
        f->cbo員工代號->setEditText("A1");
        p->scmd確定->click();
        QCOMPARE(f->狀態面板(2)->text(), QString("2"));
        // The net pay stands right in its column.
        QVERIFY(p->MSHFlexGrid1->model()->index(0, 4).data(Qt::TextAlignmentRole).toInt() &
                Qt::AlignRight);
        // The frame's rows: "發薪日期:" from ～ to, then "員工名稱:" with the list.
        QGridLayout* 版 = nullptr;
        for (auto* g : p->txt查詢內容[0]->parentWidget()->findChildren<QGridLayout*>())
            if (g->indexOf(p->txt查詢內容[0]) >= 0) 版 = g;
        QVERIFY(版);
        const auto 位置 = [版](QWidget* w) {
            int 列 = -1, 欄 = -1, 高, 寬;
            const int i = 版->indexOf(w);
            if (i >= 0) 版->getItemPosition(i, &列, &欄, &高, &寬);
            return QPoint(欄, 列);
        };
        auto* 至 = p->findChild<QLabel*>("lbl至");
        QVERIFY(至);
        QCOMPARE(至->text(), QString("～"));
        QCOMPARE(p->lbl查詢名稱[0]->text(), QString("發薪日期:"));
        QCOMPARE(p->lbl查詢名稱[1]->text(), QString("員工名稱:"));
        QCOMPARE(位置(p->lbl查詢名稱[0]), QPoint(0, 0));
        QCOMPARE(位置(p->txt查詢內容[0]), QPoint(1, 0));
        QCOMPARE(位置(至), QPoint(2, 0));
        QCOMPARE(位置(p->txt查詢內容[1]), QPoint(3, 0));
        QCOMPARE(位置(p->lbl查詢名稱[1]), QPoint(0, 1));
        QCOMPARE(位置(f->cbo員工代號), QPoint(1, 1));
    }

    void previewPrintsTheSlipOnTheDefaultPaper() {
        執行("INSERT INTO 公司基本資料 (公司名稱) VALUES (' 泰利商行 ')");
        開啟();
        選員工("A1");
        f->執行按鈕("save");
        選員工("A10");
        f->執行按鈕("save");
        f->執行按鈕("edit");
        QString 版面;
        int 筆數 = 0;
        f->列印輸出 = [&](const QString& v, const 資料集& d) {
            版面 = v;
            筆數 = d.RecordCount();
        };
        for (const auto& [預設, 名] : {std::pair{"1", "rpt員工薪資表_半張"}, std::pair{"2", "rpt員工薪資表"},
                                      std::pair{"-1", "rpt員工薪資表_xp"}}) {
            g().g員工薪資表預設 = 預設;
            f->執行按鈕("preview");
            QCOMPARE(版面, QString(名));
            QCOMPARE(筆數, 1);
            QCOMPARE(f->m列印條件, QString());
        }
        // The print panel: the range of both employees on the pay date.
        f->執行按鈕("print");
        QCOMPARE(f->txt員工代號_列印[0]->text(), QString("A1"));
        QCOMPARE(f->txt員工代號_列印[1]->text(), QString("A10"));
        f->pic列印->ssc列印->click();
        QCOMPARE(筆數, 2);
        f->txt薪資月份列印[0]->setText("1130801");
        f->txt薪資月份列印[1]->setText("1130831");
        f->pic列印->ssc列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        // The two date messages: a 7-digit date, any other text (an empty box too).
        f->txt薪資月份列印[0]->setText("1130230");
        f->pic列印->ssc列印->click();
        QCOMPARE(記錄->最後內容(), QString("「發薪月份」日期輸入錯誤!"));
        f->txt薪資月份列印[0]->clear();
        f->pic列印->ssc列印->click();
        QCOMPARE(記錄->最後內容(), QString("「薪資月份」日期輸入錯誤!"));
        // A pay month as the range keeps its dated slips.
        f->txt薪資月份列印[0]->setText("11307");
        f->txt薪資月份列印[1]->setText("11307");
        筆數 = 0;
        f->pic列印->ssc列印->click();
        QCOMPARE(筆數, 2);
        QCOMPARE(g().g列印參數6, QString("1130799"));
        QCOMPARE(g().g公司名稱, QString("泰利商行"));
    }

    // A file without its company record: the payslips are not printed with
    // an empty heading; the print stops under its error title.
    void printWithoutCompanyRecordIsAPrintError() {
        開啟();
        選員工("A1");
        f->執行按鈕("save");
        int 筆數 = 0;
        f->列印輸出 = [&](const QString&, const 資料集& d) { 筆數 = d.RecordCount(); };
        g().g公司名稱 = "上次的公司";
        f->執行按鈕("print");
        記錄->清除();
        f->pic列印->ssc列印->click();
        QCOMPARE(筆數, 0);
        QVERIFY(!記錄->紀錄().isEmpty());
        QCOMPARE(記錄->紀錄().last().標題, QString("印表錯誤"));
        QCOMPARE(記錄->最後內容(), 公司資料::無公司資料訊息());
        QVERIFY(記錄->紀錄().last().圖示 == 訊息圖示::錯誤);
        QCOMPARE(g().g公司名稱, QString());
        QCOMPARE(f->m列印條件, QString());
    }

    // Entering the print panel reads every employee for the range's ends; a
    // failed read says so under its own title.
    void printPanelEmployeeReadFails() {
        開啟();
        執行("ALTER TABLE 員工資料 RENAME TO 員工資料_移開");
        記錄->清除();
        f->執行按鈕("print");
        QVERIFY(!記錄->紀錄().isEmpty());
        QCOMPARE(記錄->紀錄().first().標題, QString("取得所有員工資料錯誤"));
        QVERIFY(記錄->紀錄().first().圖示 == 訊息圖示::錯誤);
        執行("ALTER TABLE 員工資料_移開 RENAME TO 員工資料");
    }

    // The print panel's Tab order: each pay date end, then that end's
    // employee box and picker, then the paper.
    void printPanelTabRunsThroughEachEnd() {
        開啟();
        f->執行按鈕("print");
        QVector<QWidget*> 序;
        for (int i : {0, 1})
            序 << f->txt薪資月份列印[i] << f->txt員工代號_列印[i]
               << f->findChild<QPushButton*>(QStringLiteral("scmd員工_列印(%1)").arg(i));
        序 << f->sopt紙張大小[0];
        QVector<QWidget*> 經過;
        QWidget* w = 序.first();
        do {
            if (序.contains(w) && !經過.contains(w)) 經過 << w;
            w = w->nextInFocusChain();
        } while (w != 序.first());
        QCOMPARE(經過, 序);
    }

    // The print panel's rows as captioned: "發薪日期:" with "～" between
    // its two boxes, "員　　工:" and "～" before the second employee; no
    // other "～" shows on the panel (none above the pay dates).
    void printPanelRowsAndTheirTilde() {
        開啟();
        f->執行按鈕("print");
        QWidget* p = f->pic列印;
        QTRY_VERIFY(p->isVisible());
        auto 區 = [p](QWidget* w) { return QRect(w->mapTo(p, QPoint(0, 0)), w->size()); };
        const QRect 起 = 區(f->txt薪資月份列印[0]), 末 = 區(f->txt薪資月份列印[1]);
        const QRect 員 = 區(f->txt員工代號_列印[1]);
        int 日期間 = 0, 員工前 = 0;
        for (QLabel* l : p->findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text() != QString("～")) continue;
            const QRect r = 區(l);
            const int y = r.center().y();
            if (y >= 起.top() && y <= 起.bottom() && r.left() >= 起.right() &&
                r.right() <= 末.left())
                ++日期間;
            else if (y >= 員.top() && y <= 員.bottom() && r.right() <= 員.left())
                ++員工前;
            else
                QFAIL(qPrintable(QString("a stray ～ at %1,%2").arg(r.x()).arg(r.y())));
        }
        QCOMPARE(日期間, 1);
        QCOMPARE(員工前, 1);
        QStringList 標題;
        for (QLabel* l : p->findChildren<QLabel*>())
            if (l->isVisible() && l->text().endsWith(':')) 標題 << l->text();
        QVERIFY(標題.contains("發薪日期:"));
        QVERIFY(標題.contains("員　　工:"));
        QVERIFY(標題.contains("紙張大小:"));
        const QStringList 問題 = 版面問題(f);
        QVERIFY2(問題.isEmpty(), qPrintable(問題.join('\n')));
    }

    // The print panel's pickers offer every active employee: those with a
    // slip of the panel's pay date are the ones a print is for.
    void printPanelPickersListEveryEmployee() {
        執行("INSERT INTO 員工資料 (員工代號, 員工姓名) VALUES ('B1', '陳一')");
        開啟();
        選員工("A1");
        f->執行按鈕("save");
        f->執行按鈕("print");
        QCOMPARE(f->txt薪資月份列印[0]->text(), QString("1130705"));
        for (int i : {0, 1}) {
            auto* b = f->findChild<QPushButton*>(QStringLiteral("scmd員工_列印(%1)").arg(i));
            QVERIFY(b);
            QCOMPARE(b->text(), QString("員工視窗"));
            f->txt員工代號_列印[i]->setText(" ");
            QStringList 列出;
            模態時<frm人事輔助視窗>([&](frm人事輔助視窗& p) {
                auto* g = p.MSHFlexGrid1;
                for (int r = 1; r <= g->列數(); ++r) 列出 << g->文字(r, 0);
                g->設定目前列(列出.indexOf("A1") + 1);
                g->setFocus();
                QTest::keyClick(g, Qt::Key_Return);
            });
            b->click();
            QCOMPARE(列出, (QStringList{"A1", "A10", "B1"}));
            QCOMPARE(f->txt員工代號_列印[i]->text(), QString("A1"));
            QCOMPARE(f->lbl員工姓名_列印[i]->text(), QString("王小明"));
            QTRY_COMPARE(f->focusWidget(), f->txt員工代號_列印[i]);
        }
        // Closed without a choice: nothing changes.
        模態時<frm人事輔助視窗>([](frm人事輔助視窗& p) { p.reject(); });
        f->findChild<QPushButton*>("scmd員工_列印(1)")->click();
        QCOMPARE(f->txt員工代號_列印[1]->text(), QString("A1"));
    }

    // A1 and A1A (an older file's "A1 " given a code of its own beside A1)
    // each paid their own overtime, 60 and 120 minutes, never the sum; A1A's
    // slip shown again and saved unchanged keeps every figure.
    void aRenamedEmployeeIsPaidHisOwnOvertimeAndHisSlipSavedAgainUnchanged() {
        執行(
            "INSERT INTO 員工資料 (員工代號, 員工姓名, 日月薪, 月薪, 加班費1, 加班費1_1, 扣勞保費) "
            "SELECT 'A1A', '老王', 日月薪, 月薪, 加班費1, 加班費1_1, 扣勞保費 FROM 員工資料 "
            "WHERE 員工代號 = 'A1'");
        執行(
            "INSERT INTO 加班資料 (加班單號, 員工代號, 發薪月份, 加班時間) VALUES "
            "('O1', 'A1', '1130705', '60'), ('O2', 'A1A', '1130705', '120')");
        開啟();
        for (const auto& [代號, 時, 元] :
             {std::tuple{"A1", "1", "200"}, std::tuple{"A1A", "2", "400"}}) {
            選員工(代號);
            QCOMPARE(f->txt員工代號->text(), QString(代號));
            QCOMPARE(值("加班費1時"), QString(時));
            QCOMPARE(值("加班費1元"), QString(元));
            f->執行按鈕("save");
            QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        }
        QCOMPARE(單值("SELECT group_concat(薪資單號 || ':' || 加班費1時 || ':' || 加班費1元) FROM "
                      "(SELECT * FROM 發薪資料 ORDER BY 薪資單號)"),
                 QString("1130705A1:1:200,1130705A1A:2:400"));
        const auto 列們 = [&] {
            資料庫連線 cn(cs());
            return 列內容(cn, "發薪資料");
        };
        const QString 前 = 列們();
        f->執行按鈕("edit");
        QCOMPARE(f->目前單號(), QString("1130705A1A"));
        QCOMPARE(f->lbl員工姓名->text(), QString("老王"));
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(列們(), 前);
    }
};

QTEST_MAIN(PaySlipFormTest)
#include "發薪表單測試.moc"
