// The employee master through its real widgets on a database made for each
// test: the custom items under their captions, the pay proposed as typed and
// the stored pay shown as stored, a new employee's defaults, the save's
// checks and messages, the rename reaching the pay slips and landing on the
// first employee, a change over a row changed elsewhere refused, the delete
// refused while pay or attendance records hold the code, the markers and the
// list's status filter.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "payroll/personnel/frm人事管理系統.h"
#include "payroll/personnel/員工資料.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"
#include "人事測試資料.h"

class PersonnelFormTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    QList<QPointer<QWidget>> 開啟的;
    QString cs() const { return db->連線字串(); }

    frm人事管理系統* 開啟() {
        auto* f = new frm人事管理系統;
        開啟的 << f;
        f->show();
        if (!QTest::qWaitFor([f] { return !f->首次啟動(); }, 5000)) qWarning("form not started");
        return f;
    }
    void 員工(const QString& 代號, const QString& 姓名, const ::記錄& 其他 = {}) {
        人事測試::加入員工(cs(), 代號, 姓名, 其他);
    }
    void 執行(const QString& sql) { 人事測試::執行(cs(), sql); }
    QString 單值(const QString& sql) { return 人事測試::單值(cs(), sql); }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        g().g連線字串 = cs();
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
        記錄 = std::make_unique<訊息記錄器>();
    }
    void cleanup() {
        for (auto& f : 開啟的)
            if (f) {
                f->close();
                QTRY_VERIFY(f.isNull());
            }
        開啟的.clear();
        記錄.reset();
        系統時鐘::解除固定();
        db.reset();
    }

    void registeredForTheMenu() { QVERIFY(主選單::已註冊功能表單("frm人事管理系統")); }

    void customItemsOnlyUnderACaption() {
        執行("INSERT INTO 自訂加項 (加項2, 加項5, 加項7) VALUES (' 交通費 ', '伙食', '  ')");
        員工("A1", "甲", {{"其他加項1", "500"}});
        auto* f = 開啟();
        for (int i = 0; i < 8; ++i) {
            const bool 顯示 = i == 1 || i == 4;
            QCOMPARE(f->txt加項[i]->isVisible(), 顯示);
            QCOMPARE(f->lbl加項[i]->isVisible(), 顯示);
        }
        QCOMPARE(f->lbl加項[1]->text(), QString("交通費:"));
        QCOMPARE(f->lbl加項[1]->objectName(), QString("lbl加項2"));
        QCOMPARE(交接區().g加項名稱2, QString("交通費"));
        QCOMPARE(交接區().g加項名稱7, QString());
        for (QLineEdit* t : f->txt減項) QVERIFY(!t->isVisible());
        // A hidden item still carries its stored amount.
        QCOMPARE(f->txt加項[0]->text(), QString("500"));
    }

    // The deductions' table cannot be read: said under its title, and the
    // additions read before it still show under their captions.
    void aFailedDeductionsReadKeepsTheAdditions() {
        執行("INSERT INTO 自訂加項 (加項2) VALUES ('交通費')");
        執行("ALTER TABLE 自訂減項 RENAME TO 自訂減項_移開");
        員工("A1", "甲");
        auto* f = 開啟();
        QCOMPARE(記錄->紀錄().value(0).標題, QString("取得加減項名稱錯誤"));
        QVERIFY(f->txt加項[1]->isVisible());
        QCOMPARE(f->lbl加項[1]->text(), QString("交通費:"));
        QCOMPARE(交接區().g加項名稱2, QString("交通費"));
        for (QLineEdit* t : f->txt減項) QVERIFY(!t->isVisible());
        執行("ALTER TABLE 自訂減項_移開 RENAME TO 自訂減項");
    }

    // A column of the additions' table missing part-way: the additions'
    // labels are set before any shows, so none shows and none reaches the
    // session, though captions before the column were read; the read ends
    // there, so no deduction shows either.
    void aColumnMissingInTheAdditionsShowsNone() {
        執行("DROP TABLE 自訂加項");
        執行("CREATE TABLE 自訂加項 (加項1 TEXT, 加項2 TEXT, 加項3 TEXT, 加項4 TEXT, 加項6 TEXT, "
             "加項7 TEXT, 加項8 TEXT)");
        執行("INSERT INTO 自訂加項 (加項2, 加項6) VALUES ('交通費', '伙食')");
        執行("INSERT INTO 自訂減項 (減項1) VALUES ('團保')");
        員工("A1", "甲");
        auto* f = 開啟();
        QCOMPARE(記錄->紀錄().value(0).標題, QString("取得加減項名稱錯誤"));
        for (int i = 0; i < 8; ++i) {
            QVERIFY(!f->txt加項[i]->isVisible());
            QVERIFY(!f->lbl加項[i]->isVisible());
        }
        QCOMPARE(交接區().g加項名稱2, QString());
        // The deductions are never read after the failure.
        QVERIFY(!f->txt減項[0]->isVisible());
    }

    void payProposedAsTyped() {
        員工("A1", "甲", {{"月薪", "3000"}, {"日薪", "150"}, {"時薪", "20"}});
        auto* f = 開啟();
        // Shown as stored, not as the boxes would derive them.
        QCOMPARE(f->txt月薪->text(), QString("3000"));
        QCOMPARE(f->txt日薪->text(), QString("150"));
        QCOMPARE(f->txt時薪->text(), QString("20"));
        const struct {
            const char* 月薪;
            const char* 日薪;
            const char* 時薪;
        } 例[] = {{"30000", "1000", "125"},
                  {"26000", "867", "108.33"},
                  {"45", "2", "0.19"},
                  {"", "0", "0"}};
        for (const auto& e : 例) {
            f->txt月薪->clear();
            QTest::keyClicks(f->txt月薪, e.月薪);
            QCOMPARE(f->txt日薪->text(), QString(e.日薪));
            QCOMPARE(f->txt時薪->text(), QString(e.時薪));
        }
        f->txt日薪->selectAll();
        QTest::keyClicks(f->txt日薪, "900");
        QCOMPARE(f->txt時薪->text(), QString("112.5"));
        // Letters and "-" never reach an amount box.
        f->txt月薪->clear();
        QTest::keyClicks(f->txt月薪, "1a-2.5");
        QCOMPARE(f->txt月薪->text(), QString("12.5"));
    }

    void newEmployeeDefaultsAndSave() {
        員工("E099", "甲");
        auto* f = 開啟();
        f->執行按鈕("add");
        QCOMPARE(f->txt員工代號->text(), QString("E100"));
        QCOMPARE(f->cbo日月薪->currentText(), QString("月薪"));
        QCOMPARE(f->cbo曠職單位->currentText(), QString("天"));
        QCOMPARE(f->cbo遲到扣款2->currentText(), QString("分"));
        QVERIFY(f->findChild<QWidget*>("scmd員工代號")->isEnabled());
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("「員工代號」、「員工姓名」欄位不可為空白!"));
        f->txt員工姓名->setText(" 乙 ");
        f->txt到職日期->setText("990101");
        f->txt通訊地址->setText("台北市");
        f->txt通訊地址->setFocus();
        QTest::keyClick(f->txt通訊地址, Qt::Key_Return);
        QCOMPARE(f->txt戶籍地址->text(), QString("台北市"));
        f->txt月薪->setText("1200.50");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT 員工姓名 || '|' || 到職日期 || '|' || 月薪 || '|' || 全勤獎金 || '|' "
                      "|| 事假單位 || '|' || 加班費2_1 FROM 員工資料 WHERE 員工代號 = 'E100'"),
                 QString("乙|0990101|1200.5|0|天|時"));
        QCOMPARE(
            單值("SELECT COUNT(*) FROM 員工資料 WHERE 員工代號 = 'E100' AND 加保日期1 IS NULL"),
            QString("1"));
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt員工代號->text(), QString("E101"));
    }

    void saveChecksInOrder() {
        員工("A1", "甲");
        auto* f = 開啟();
        const struct {
            const char* 到職;
            const char* 離職;
            const char* 出生;
            const char* 身份證;
            const char* 訊息;
            const char* 焦點;
        } 例[] = {
            {"1130230", "1139999", "x", "", "「到職日期」輸入錯誤!", "txt到職日期"},
            {"", "11302", "1139999", "", "「離職日期」輸入錯誤!", "txt離職日期"},
            {"", "", "0651301", "", "「出生日期」輸入錯誤!", "txt出生日期"},
            {"", "", "", "A123456788", "「身份證號」輸入錯誤!", "txt身份證號"},
        };
        for (const auto& e : 例) {
            f->txt到職日期->setText(e.到職);
            f->txt離職日期->setText(e.離職);
            f->txt出生日期->setText(e.出生);
            f->txt身份證號->setText(e.身份證);
            記錄->清除();
            f->執行按鈕("save");
            QCOMPARE(記錄->最後內容(), QString(e.訊息));
            QCOMPARE(記錄->紀錄().size(), 1);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString(e.焦點));
        }
        f->txt身份證號->setText("A123456789");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(單值("SELECT 身份證號 FROM 員工資料"), QString("A123456789"));
    }

    void renameReachesPaySlipsAndShowsTheFirst() {
        員工("B1", "乙");
        員工("A0", "甲");
        執行(
            "INSERT INTO 發薪資料 (薪資單號, 薪資月份, 員工代號) VALUES ('1140105B1', '1140105', "
            "'B1')");
        執行("INSERT INTO 員工學歷 (學校名稱, 員工代號, 序) VALUES ('校', 'B1', 1)");
        auto* f = 開啟();
        QCOMPARE(f->txt員工代號->text(), QString("B1"));
        QVERIFY(f->lne學歷->isVisible());
        QVERIFY(!f->lne經歷->isVisible());
        QTest::mousePress(f->txt員工代號, Qt::LeftButton);
        QTest::mouseRelease(f->txt員工代號, Qt::LeftButton);
        f->txt員工代號->setText("A0");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("員工代號重複!"));
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QCOMPARE(單值("SELECT 員工代號 FROM 發薪資料"), QString("B1"));
        f->txt員工代號->setText("C1");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(單值("SELECT 薪資單號 FROM 發薪資料"), QString("1140105C1"));
        QCOMPARE(單值("SELECT 員工代號 FROM 員工學歷"), QString("C1"));
        QCOMPARE(f->txt員工代號->text(), QString("A0"));
    }

    // The markers follow the lists after a plain save as after a display;
    // a failed read of the lists is said, never shown as "no data".
    void markersAfterAPlainSaveAndAFailedRead() {
        員工("A1", "甲");
        執行("INSERT INTO 員工學歷 (學校名稱, 員工代號, 序) VALUES ('校', 'A1', 1)");
        執行("INSERT INTO 員工家庭 (姓名, 員工代號, 序) VALUES ('母', 'A1', 1)");
        執行("UPDATE 員工資料 SET 勞健保轉出日2 = '1140101'");
        auto* f = 開啟();
        const auto 標記 = [f] {
            QString r;
            for (QWidget* w : {f->lne學歷, f->lne經歷, f->lne特休, f->lne家庭, f->lne勞健保,
                               f->lne調薪})
                r += w->isVisible() ? '1' : '0';
            return r;
        };
        QCOMPARE(標記(), QString("100110"));
        f->txt員工姓名->setText("甲改");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(標記(), QString("100110"));
        執行("ALTER TABLE 員工家庭 RENAME TO 員工家庭_移開");
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("reload");
        QCOMPARE(記錄->最後內容(), QString("依員工代號顯示資料發生錯誤!"));
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        QCOMPARE(標記(), QString("000000"));
        執行("ALTER TABLE 員工家庭_移開 RENAME TO 員工家庭");
    }

    // A display that failed locked the screen; previous and next unlock it
    // as first and last do.
    void everyMoveUnlocksAFailedDisplay() {
        員工("A0", "甲");
        員工("B1", "乙");
        員工("C2", "丙");
        auto* f = 開啟();
        f->執行按鈕("previous");
        QCOMPARE(f->txt員工代號->text(), QString("B1"));
        for (const char* 鍵 : {"previous", "next"}) {
            執行("ALTER TABLE 員工資料 RENAME TO 員工資料_移開");
            記錄->預定回答(訊息回答::是);
            f->執行按鈕("reload");
            QCOMPARE(記錄->最後內容(), QString("依員工代號顯示資料發生錯誤!"));
            QVERIFY(!f->txt員工姓名->isEnabled() || f->txt員工姓名->isReadOnly());
            執行("ALTER TABLE 員工資料_移開 RENAME TO 員工資料");
            f->執行按鈕(鍵);
            QVERIFY2(f->txt員工姓名->isEnabled() && !f->txt員工姓名->isReadOnly(), 鍵);
            f->執行按鈕(QByteArray(鍵) == "previous" ? "next" : "previous");
        }
    }

    void changeOverARowChangedElsewhereIsRefused() {
        員工("A1", "甲", {{"月薪", "30000"}});
        auto* f = 開啟();
        執行("UPDATE 員工資料 SET 月薪 = '45000'");
        f->txt員工姓名->setText("我改的");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), 員工資料::已被異動訊息());
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QCOMPARE(單值("SELECT 員工姓名 || 月薪 FROM 員工資料"), QString("甲45000"));
        QCOMPARE(f->txt員工姓名->text(), QString("我改的"));
        // Restored, the change goes through; a second save of the same screen too.
        f->執行按鈕("reload");
        f->txt員工姓名->setText("我改的");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        f->txt員工姓名->setText("再改");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(單值("SELECT 員工姓名 || 月薪 FROM 員工資料"), QString("再改45000"));
    }

    void deleteRefusedWhileInUse() {
        員工("A1", "甲");
        執行("INSERT INTO 遲到資料 (遲到單號, 員工代號) VALUES ('1', 'A1')");
        執行("INSERT INTO 員工家庭 (姓名, 員工代號, 序) VALUES ('母', 'A1', 1)");
        auto* f = 開啟();
        QVERIFY(f->lne家庭->isVisible());
        記錄->清除();
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), 員工資料::使用中訊息());
        QCOMPARE(記錄->最後標題(), QString("刪除錯誤"));
        QCOMPARE(單值("SELECT COUNT(*) FROM 員工家庭"), QString("1"));
        執行("DELETE FROM 遲到資料");
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QCOMPARE(單值("SELECT COUNT(*) FROM 員工家庭"), QString("0"));
    }

    void listStartsOnTheNameWithTheStatusFilter() {
        員工("A1", "在職者");
        員工("A2", "離職者", {{"離職日期", "1130101"}});
        // A row without a name, as an older file may hold (the save refuses one).
        員工("A3", "暫");
        執行("UPDATE 員工資料 SET 員工姓名 = NULL WHERE 員工代號 = 'A3'");
        auto* f = 開啟();
        f->執行按鈕("search");
        auto* p = f->pic查詢明細表;
        QVERIFY(p);
        QVERIFY(p->sopt查詢條件[1]->isChecked());
        auto 列數 = [p] { return p->MSHFlexGrid1->列數(); };
        QCOMPARE(列數(), 1);
        f->opt在職[2]->click();
        QCOMPARE(列數(), 2);
        f->opt在職[1]->click();
        QCOMPARE(列數(), 1);
    }

    // Every entry of the print panel sets the birthday range to this month
    // (March 2025: 0301 to 0331), whatever the boxes held.
    void printPanelSetsThisMonthsBirthdays() {
        員工("A1", "甲");
        auto* f = 開啟();
        auto* 起 = f->findChild<QLineEdit*>("txt出生月日_起");
        auto* 末 = f->findChild<QLineEdit*>("txt出生月日_末");
        QVERIFY(起 && 末);
        f->執行按鈕("print");
        QCOMPARE(起->text(), QString("0301"));
        QCOMPARE(末->text(), QString("0331"));
        起->setText("1201");
        末->clear();
        f->執行按鈕("search");
        系統時鐘::固定(QDateTime(QDate(2024, 2, 10), QTime(9, 0)));
        f->執行按鈕("print");
        QCOMPARE(起->text(), QString("0201"));
        QCOMPARE(末->text(), QString("0229"));
    }
};

QTEST_MAIN(PersonnelFormTest)
#include "人事表單測試.moc"
