// The fixed-asset windows through their widgets: the register's new number
// and save checks, a save refused after depreciation and one that keeps a
// batch run's totals, the schedule window from the acquisition month, the
// batch run twice, a stale screen refused, the query panel and the printed
// register's page model.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include "accounting/assets/frm提列折舊.h"
#include "accounting/assets/frm提列折舊_整批.h"
#include "accounting/assets/frm財產目錄作業.h"
#include "accounting/assets/rpt財產目錄資料表.h"
#include "accounting/assets/財產折舊.h"
#include "picklists/forms/挑選視窗.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/查詢面板.h"
#include "platform/grid/清單表格.h"
#include "support/主檔表單測試.h"
#include "support/列內容.h"
#include "support/暫存資料庫.h"
#include "support/頁面檢查.h"

namespace {

class 財產測試庫 : public 暫存資料庫 {
  public:
    void 執行(const QString& sql, const QVariantList& 參數 = {}) {
        資料庫連線 cn(連線字串());
        cn.執行(sql, 參數);
    }
    QString 值(const QString& sql, const QVariantList& 參數 = {}) {
        資料庫連線 cn(連線字串());
        return cn.單值(sql, 參數).toString();
    }
    // An asset as the register stores a new one.
    void 財產(const QString& 編號, const QString& 日期, const QString& 期數, const QString& 成本,
              const QString& 名稱 = QStringLiteral("設備")) {
        執行(
            "INSERT INTO 財產目錄資料 (財產編號, 日期, 財產名稱, 應折期數, 已折期數, 取得成本, "
            "累積折舊, 殘值, 提列日期) VALUES (?, ?, ?, ?, '0', ?, '0', ?, '')",
            {編號, 日期, 名稱, 期數, 成本, 成本});
    }
    QString 合計(const QString& 編號) {
        return 值(
            "SELECT 已折期數 || '/' || 累積折舊 || '/' || 殘值 || '/' || coalesce(提列日期, '') "
            "FROM 財產目錄資料 WHERE 財產編號 = ?",
            {編號});
    }
};

// A click on a cell of the grid as the user makes it.
void 點格(試算表格* t, int 列, int 欄) {
    const QRect r = t->visualRect(t->model()->index(列 - 1, 欄 - 1));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace

using AssetFixture = 主檔表單測試<財產測試庫, frm財產目錄作業>;

class AssetFormsTest : public QObject, public AssetFixture {
    Q_OBJECT
    QString 面板() const {
        return f->findChild<QStackedWidget*>("面板區")->currentWidget()->objectName();
    }
    void 填入(const QString& 名稱, const QString& 期數, const QString& 成本) {
        f->txt財產名稱->setText(名稱);
        f->txt應折期數->setText(期數);
        f->txt取得成本->setText(成本);
    }

    // Asset A1 of 期數 months shown in 修改 and its schedule window: 動作 on
    // it, then OK, which is refused with 文字 under "儲存錯誤" and leaves the
    // window open as edited.
    void 排程儲存被拒(const QString& 期數, std::function<void(frm提列折舊&)> 動作,
                      const QString& 文字) {
        庫->財產("A1", "1121115", 期數, "12000");
        開啟();
        QVERIFY(f->執行按鈕("edit"));
        模態時<frm提列折舊>([&, 動作](frm提列折舊& w) {
            動作(w);
            記錄->清除();
            w.scmd確定->click();
            QCOMPARE(訊息(), QStringList{文字});
            QCOMPARE(記錄->最後標題(), QString("儲存錯誤"));
            QVERIFY(w.isVisible());
            w.scmd取消->click();
        });
        f->附屬按鈕("提列折舊")->trigger();
    }

  private slots:
    void init() { 準備(); }
    void cleanup() { 收拾(); }

    void opensNewWithNextNumberAndSaves() {
        QVERIFY(主選單::已註冊功能表單("frm財產目錄作業"));
        庫->財產("A0099", "1130101", "12", "1200");
        開啟();
        QCOMPARE(f->目前模式(), QString("新增"));
        // Status panels 5 to 7: a wide blank, "系統日期" and today.
        QVERIFY(f->findChild<QLabel*>("sta空白"));
        QCOMPARE(f->findChild<QLabel*>("sta系統日期")->text(), QString("系統日期"));
        QCOMPARE(f->findChild<QLabel*>("sta今日")->text(), QString("113/5/7"));
        QCOMPARE(f->txt財產編號->text(), QString("A0100"));  // by number, not text
        QCOMPARE(f->txt日期->text(), QString("1130507"));
        QCOMPARE(f->txt已折期數->text(), QString("0"));
        QCOMPARE(f->txt累積折舊->text(), QString("0"));
        QVERIFY(!f->附屬按鈕("提列折舊")->isEnabled());
        QVERIFY(f->按鈕("整批提列")->isEnabled());
        填入("電腦", "60", "100000");
        QCOMPARE(f->txt剩餘期數->text(), QString("60"));
        QCOMPARE(f->txt殘值->text(), QString("100000"));
        f->txt應折期數->clear();
        QCOMPARE(f->txt剩餘期數->text(), QString("0"));

        // The checks in order, nothing written while one fails.
        struct 例 {
            const char *名稱, *日期, *期數, *成本, *訊息;
        };
        for (const 例& e : {例{"", "1130101", "0", "0",
                               "「財產編號」、「財產名稱」、「取得日期」欄位不可為空白!"},
                            例{"電腦", "1120230", "60", "100", "「取得日期」日期輸入錯誤!"},
                            例{"電腦", "1130101", "", "100", "「應折期數」不可為空白或為零!"},
                            例{"電腦", "1130101", "60", "0", "「取得成本」不可為空白或為零!"}}) {
            f->txt日期->setText(e.日期);
            填入(e.名稱, e.期數, e.成本);
            記錄->清除();
            QVERIFY(f->執行按鈕("save"));
            QCOMPARE(訊息(), QStringList{e.訊息});
        }
        QCOMPARE(庫->值("SELECT count(*) FROM 財產目錄資料"), QString("1"));

        // A custodian code no look-up found is stored empty; a 6-digit date padded.
        f->txt日期->setText("130101");
        f->txt業務員代號->setText("NOBODY");
        填入("電腦", "60", "100000");
        記錄->清除();
        QVERIFY(f->執行按鈕("save"));
        QCOMPARE(訊息(), QStringList{"資料儲存完畢!"});
        QCOMPARE(庫->合計("A0100"), QString("0/0/100000/"));
        QCOMPARE(
            庫->值("SELECT 日期 || '|' || 業務員代號 FROM 財產目錄資料 WHERE 財產編號 = 'A0100'"),
            QString("0130101|"));
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt財產編號->text(), QString("A0101"));
    }

    void saveKeepsDepreciationAndRefusesLockedChanges() {
        庫->財產("A1", "1121115", "12", "12000");
        庫->執行(
            "UPDATE 財產目錄資料 SET 已折期數 = '2', 累積折舊 = '2000', 殘值 = '10000', "
            "提列日期 = '11212' WHERE 財產編號 = 'A1'");
        開啟();
        QVERIFY(f->執行按鈕("edit"));
        QCOMPARE(f->txt財產編號->text(), QString("A1"));
        QCOMPARE(f->txt剩餘期數->text(), QString("10"));
        QCOMPARE(f->txt殘值->text(), QString("10000"));
        QVERIFY(f->附屬按鈕("提列折舊")->isEnabled());
        // A last depreciation month locks the date, the months and the cost.
        for (QLineEdit* t : {f->txt日期, f->txt應折期數, f->txt取得成本}) QVERIFY(t->isReadOnly());
        QVERIFY(!f->txt財產名稱->isReadOnly());

        // A batch run elsewhere meanwhile: the save keeps its totals.
        庫->執行(
            "UPDATE 財產目錄資料 SET 已折期數 = '3', 累積折舊 = '3000', 殘值 = '9000', "
            "提列日期 = '11301' WHERE 財產編號 = 'A1'");
        f->txt財產名稱->setText("新名稱");
        記錄->清除();
        QVERIFY(f->執行按鈕("save"));
        QCOMPARE(訊息(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
        QCOMPARE(庫->合計("A1"), QString("3/3000/9000/11301"));
        QCOMPARE(庫->值("SELECT 財產名稱 FROM 財產目錄資料 WHERE 財產編號 = 'A1'"),
                 QString("新名稱"));

        // The cost changed anyway (set by the program): refused, nothing written.
        f->txt取得成本->setText("15000");
        記錄->清除();
        QVERIFY(f->執行按鈕("save"));
        QCOMPARE(記錄->最後內容(),
                 QString("此筆財產已提列折舊, 不可修改取得日期、應折期數、取得成本!"));
        QCOMPARE(庫->值("SELECT 取得成本 FROM 財產目錄資料 WHERE 財產編號 = 'A1'"),
                 QString("12000"));
    }

    // Another station changes the asset on the screen: the save and the
    // delete are refused with the stale-record message under their titles,
    // nothing written; restored, the screen saves twice and deletes.
    void staleScreenIsRefused() {
        庫->財產("A1", "1121115", "12", "12000");
        庫->執行(
            "INSERT INTO 財產目錄明細 (年月, 提列, 財產編號, 序) VALUES ('11211', 'Y', 'A1', 1)");
        開啟();
        QVERIFY(f->執行按鈕("edit"));
        QCOMPARE(f->txt財產編號->text(), QString("A1"));
        const QString 異動 = "此筆財產已被其他使用者異動, 請先還原再修改!";
        庫->執行("UPDATE 財產目錄資料 SET 說明 = '出售' WHERE 財產編號 = 'A1'");
        f->txt財產名稱->setText("新名稱");
        記錄->清除();
        QVERIFY(f->執行按鈕("save"));
        QCOMPARE(訊息(), (QStringList{"確定更新此筆資料?", 異動}));
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QCOMPARE(庫->值("SELECT 財產名稱 || '|' || 說明 FROM 財產目錄資料"), QString("設備|出售"));
        QCOMPARE(f->txt財產名稱->text(), QString("新名稱"));
        記錄->清除();
        QVERIFY(f->執行按鈕("del"));
        QCOMPARE(記錄->最後內容(), 異動);
        QCOMPARE(記錄->最後標題(), QString("刪除錯誤"));
        QCOMPARE(庫->值("SELECT count(*) FROM 財產目錄明細 WHERE 財產編號 = 'A1'"), QString("1"));

        QVERIFY(f->執行按鈕("reload"));
        QCOMPARE(f->txt說明->text(), QString("出售"));
        for (const QString 名 : {"新名稱", "又一名"}) {
            f->txt財產名稱->setText(名);
            記錄->清除();
            QVERIFY(f->執行按鈕("save"));
            QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
            QCOMPARE(庫->值("SELECT 財產名稱 FROM 財產目錄資料"), 名);
        }
        記錄->清除();
        QVERIFY(f->執行按鈕("del"));
        QVERIFY(訊息().contains("資料刪除完畢!"));
        QCOMPARE(庫->值("SELECT count(*) FROM 財產目錄資料"), QString("0"));
        QCOMPARE(庫->值("SELECT count(*) FROM 財產目錄明細"), QString("0"));
    }

    void lookUpsFillOrEmpty() {
        庫->執行(
            "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 停用日期) VALUES ('V1', '大同', ''), "
            "('V2', '聲寶', '1130101')");
        庫->執行(
            "INSERT INTO 業務資料 (業務員代號, 業務員名稱, 離職日期) VALUES ('S1', '王小明', "
            "'1120101')");
        開啟();
        // The exact short name: the code put in with the name.
        f->txt廠商代號->setFocus();
        f->txt廠商代號->setText("大同");
        按(f->txt廠商代號, Qt::Key_Return);
        QCOMPARE(f->txt廠商代號->text(), QString("V1"));
        QCOMPARE(f->lbl廠商簡稱->text(), QString("大同"));
        // A deactivated vendor opens the pick-list; no choice empties both.
        模態時<挑選視窗>([](挑選視窗& w) { QTest::keyClick(&w, Qt::Key_Escape); });
        f->txt廠商代號->setFocus();
        f->txt廠商代號->setText("V2");
        按(f->txt廠商代號, Qt::Key_Return);
        QTRY_COMPARE(f->txt廠商代號->text(), QString());
        QCOMPARE(f->lbl廠商簡稱->text(), QString());
        // A resigned custodian is found; an unknown code keeps its text.
        f->txt業務員代號->setFocus();
        f->txt業務員代號->setText("王小明");
        按(f->txt業務員代號, Qt::Key_Return);
        QCOMPARE(f->txt業務員代號->text(), QString("S1"));
        QCOMPARE(f->lbl業務員名稱->text(), QString("王小明"));
        模態時<挑選視窗>([](挑選視窗& w) { QTest::keyClick(&w, Qt::Key_Escape); });
        f->txt業務員代號->setFocus();
        QTest::keyClicks(f->txt業務員代號, "X");
        QCOMPARE(f->lbl業務員名稱->text(), QString());
        按(f->txt業務員代號, Qt::Key_Return);
        QTRY_COMPARE(f->txt業務員代號->text(), QString("S1X"));
        QCOMPARE(f->lbl業務員名稱->text(), QString());
    }

    void renumberShowsTheFirstAsset() {
        庫->財產("A1", "1121115", "12", "12000");
        庫->財產("A5", "1121115", "12", "1200");
        庫->執行(
            "INSERT INTO 財產目錄明細 (年月, 提列, 財產編號, 序) VALUES ('11211', 'Y', 'A5', 1)");
        開啟();
        QVERIFY(f->執行按鈕("edit"));
        QCOMPARE(f->txt財產編號->text(), QString("A5"));
        QVERIFY(f->txt財產編號->isReadOnly());
        記錄->清除();
        QTest::mouseClick(f->txt財產編號, Qt::LeftButton);  // answered Yes
        QCOMPARE(訊息(), QStringList{"確定修改財產編號?"});
        QVERIFY(!f->txt財產編號->isReadOnly());
        f->txt財產編號->setText("A1");
        記錄->清除();
        QVERIFY(f->執行按鈕("save"));
        QCOMPARE(訊息(), (QStringList{"確定更新此筆資料?", "財產編號重複!"}));
        f->txt財產編號->setText("C9");
        記錄->清除();
        QVERIFY(f->執行按鈕("save"));
        QCOMPARE(訊息(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
        QCOMPARE(f->txt財產編號->text(), QString("A1"));  // the first asset
        QCOMPARE(庫->值("SELECT count(*) FROM 財產目錄明細 WHERE 財產編號 = 'C9'"), QString("1"));
    }

    void scheduleFromAcquisitionMonth() {
        庫->財產("A1", "1121115", "12", "12000");
        開啟();
        QVERIFY(f->執行按鈕("edit"));
        // Unsaved changes first: the schedule works on the stored asset.
        f->txt財產名稱->setText("改了");
        記錄->清除();
        f->附屬按鈕("提列折舊")->trigger();
        QCOMPARE(訊息(), QStringList{"請先儲存財產資料, 再提列折舊!"});
        QVERIFY(f->執行按鈕("reload"));

        QStringList 月份, 提列;
        模態時<frm提列折舊>([&](frm提列折舊& w) {
            auto* g = w.fml明細;
            QCOMPARE(w.列數(), 12);
            for (int r = 1; r <= 12; ++r) 月份 << g->文字(r, 1);
            QCOMPARE(g->目前列(), 1);
            QCOMPARE(g->目前欄(), 2);
            // The marks run from the first month.
            點格(g, 3, 2);
            QCOMPARE(g->文字(3, 2), QString("N"));
            點格(g, 1, 2);
            點格(g, 2, 2);
            點格(g, 3, 2);
            點格(g, 2, 2);  // not the last marked one
            QCOMPARE(g->文字(2, 2), QString("Y"));
            點格(g, 3, 2);  // the last marked one
            QCOMPARE(g->文字(3, 2), QString("N"));
            // A month typed: the months below follow it to the schedule's end.
            輸入(g, 5, 1, "11305");
            QCOMPARE(g->文字(6, 1), QString("11306"));
            QCOMPARE(g->文字(12, 1), QString("11312"));
            記錄->清除();
            輸入(g, 6, 1, "11212");  // not after the month above
            QCOMPARE(訊息(), QStringList{"年月輸入錯誤!"});
            QCOMPARE(g->文字(7, 1), QString("11307"));
            輸入(g, 6, 1, "11306");
            輸入(g, 7, 1, "11313");  // no such month
            QCOMPARE(記錄->最後內容(), QString("年月輸入錯誤!"));
            輸入(g, 7, 1, "11307");
            for (int r = 1; r <= 12; ++r) 提列 << g->文字(r, 2);
            w.scmd確定->click();
        });
        f->附屬按鈕("提列折舊")->trigger();
        QCOMPARE(月份.first(), QString("11211"));
        QCOMPARE(月份.last(), QString("11310"));
        QCOMPARE(提列.mid(0, 3), (QStringList{"Y", "Y", "N"}));
        QCOMPARE(庫->合計("A1"), QString("2/2000/10000/11212"));
        QCOMPARE(庫->值("SELECT group_concat(年月, ',') FROM (SELECT 年月 FROM 財產目錄明細 "
                        "WHERE 財產編號 = 'A1' ORDER BY 序 LIMIT 6)"),
                 QString("11211,11212,11301,11302,11305,11306"));
        // The register shows the stored asset again, now locked.
        QCOMPARE(f->txt已折期數->text(), QString("2"));
        QCOMPARE(f->txt殘值->text(), QString("10000"));
        QCOMPARE(f->txt提列日期->text(), QString("11212"));
        QVERIFY(f->txt取得成本->isReadOnly());
    }

    void scheduleOfAnAssetDeletedElsewhere() {
        排程儲存被拒(
            "12", [&](frm提列折舊& w) {
                點格(w.fml明細, 1, 2);
                庫->執行("DELETE FROM 財產目錄資料 WHERE 財產編號 = 'A1'");
            },
            "此筆財產資料已被其他使用者刪除!");
        QCOMPARE(庫->值("SELECT count(*) FROM 財產目錄明細"), QString("0"));  // no orphan rows
    }

    void scheduleSavedAfterAnotherStationsBatchRunIsRefused() {
        排程儲存被拒(
            "12", [&](frm提列折舊& w) {
                點格(w.fml明細, 1, 2);
                點格(w.fml明細, 2, 2);
                資料庫連線 cn(庫->連線字串());
                QVERIFY(財產折舊::整批提列(cn, "11304").成功);
            },
            財產折舊::異動訊息);
        QCOMPARE(庫->合計("A1"), QString("6/6000/6000/11304"));
        QCOMPARE(庫->值("SELECT count(*) FROM 財產目錄明細 WHERE 提列 = 'Y'"), QString("6"));
    }

    void scheduleOverNoMonthsFailsAndChangesNothing() {
        排程儲存被拒(
            "0", [&](frm提列折舊& w) {
                QCOMPARE(w.列數(), 0);
                輸入(w.fml明細, 1, 1, "11211");
                點格(w.fml明細, 1, 2);
            },
            財產折舊::期數錯誤訊息);
        QCOMPARE(庫->合計("A1"), QString("0/0/12000/"));
        QCOMPARE(庫->值("SELECT count(*) FROM 財產目錄明細"), QString("0"));
        QCOMPARE(f->txt已折期數->text(), QString("0"));
    }

    void batchRunTwiceGivesZero() {
        庫->財產("A1", "1121115", "12", "12000");
        開啟();
        QVERIFY(f->執行按鈕("edit"));
        auto 執行整批 = [&](const QString& 月) {
            模態時<frm提列折舊_整批>([月](frm提列折舊_整批& w) {
                QCOMPARE(w.txt年月->text(), QString("11305"));  // this month
                w.txt年月->setText(月);
                w.scmd確定->click();
            });
            記錄->清除();
            QVERIFY(f->執行按鈕("整批提列"));
        };
        執行整批("11302");
        QCOMPARE(訊息(),
                 (QStringList{"確定整批提列折舊?", "整批提列折舊完畢, 共 1 筆資料已折舊!"}));
        QCOMPARE(庫->合計("A1"), QString("4/4000/8000/11302"));
        QCOMPARE(f->txt已折期數->text(), QString("4"));  // shown again in 修改
        QCOMPARE(f->txt提列日期->text(), QString("11302"));
        執行整批("11302");
        QCOMPARE(訊息(),
                 (QStringList{"確定整批提列折舊?", "整批提列折舊完畢, 共 0 筆資料已折舊!"}));
        QCOMPARE(庫->合計("A1"), QString("4/4000/8000/11302"));

        // A month that is none is refused before the question (four digits
        // are padded first: 1131 is year 11, month 31); Cancel closes.
        模態時<frm提列折舊_整批>([&](frm提列折舊_整批& w) {
            w.txt年月->setText("1131");
            記錄->清除();
            w.scmd確定->click();
            QCOMPARE(訊息(), QStringList{"「年月」輸入錯誤!"});
            QCOMPARE(w.txt年月->text(), QString("01131"));
            QVERIFY(w.isVisible());
            w.scmd取消->click();
        });
        QVERIFY(f->執行按鈕("整批提列"));
    }

    void querySearchesAndOpens() {
        庫->財產("A01", "1121201", "12", "1200", "電腦");
        庫->財產("A02", "1130301", "6", "600", "貨車");
        庫->財產("B01", "1100101", "3", "300", "冷氣");
        庫->執行(
            "UPDATE 財產目錄資料 SET 已折期數 = '3', 業務員名稱 = '王小明' WHERE 財產編號 = 'B01'");
        開啟();
        按(f->txt財產名稱, Qt::Key_F2);
        QCOMPARE(面板(), QString("pic查詢明細表"));
        auto* p = f->pic查詢明細表;
        auto* 表 = p->MSHFlexGrid1;
        QCOMPARE(表->欄數(), 14);
        QCOMPARE(表->欄名(7), QString("剩餘期數"));
        QCOMPARE(表->欄名(13), QString("H財產編號"));
        QCOMPARE(表->列數(), 2);  // 剩餘期數>0 ticked at first
        f->chk剩餘期數大於零->click();
        QCOMPARE(表->列數(), 3);
        QCOMPARE(f->狀態面板(2)->text(), QString("3"));
        // The dates: the 180 days up to today on every choice of the kind.
        p->sopt查詢條件[2]->click();
        QCOMPARE(p->txt查詢內容[0]->text(), QString("1121109"));
        QCOMPARE(p->txt查詢內容[1]->text(), QString("1130507"));
        QVERIFY(f->scmd查詢->isHidden());
        QTest::mouseClick(p->scmd確定, Qt::LeftButton);
        QCOMPARE(表->列數(), 2);
        p->sopt查詢條件[3]->click();
        QVERIFY(!f->scmd查詢->isHidden());
        p->txt查詢內容[0]->setText("小明");
        QTest::mouseClick(p->scmd確定, Qt::LeftButton);
        QCOMPARE(表->列數(), 1);
        QCOMPARE(表->文字(1, 3), QString("王小明"));
        QCOMPARE(表->文字(1, 7), QString("0"));
        // The vendor look-up puts the short name in.
        庫->執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '大同')");
        p->sopt查詢條件[4]->click();
        模態時<挑選視窗>([](挑選視窗& w) {
            QTRY_VERIFY(w.MSHFlexGrid1->列數() >= 1);
            w.MSHFlexGrid1->setFocus();
            w.MSHFlexGrid1->設定目前列(1);
            QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
        });
        QTest::mouseClick(f->scmd查詢, Qt::LeftButton);
        QTRY_COMPARE(p->txt查詢內容[0]->text(), QString("大同"));
        p->sopt查詢條件[3]->click();
        p->txt查詢內容[0]->setText("小明");
        QTest::mouseClick(p->scmd確定, Qt::LeftButton);
        QTest::mouseClick(p->scmd看此資料, Qt::LeftButton);
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt財產編號->text(), QString("B01"));
        QCOMPARE(f->lbl業務員名稱->text(), QString("王小明"));
    }

    void printHonoursTheChoice() {
        庫->財產("A01", "1130105", "12", "1200", "電腦");
        庫->財產("A02", "1130301", "6", "600", "貨車");
        庫->財產("B01", "1100101", "16", "300", "冷氣");
        庫->執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('好公司')");
        QStringList 編號;
        報表輸出::設定預覽處理([&](報表版面& v) { 編號 = 版面文字(v, "txt財產編號"); });
        開啟();
        QVERIFY(f->執行按鈕("edit"));  // B01 on screen
        QVERIFY(f->執行按鈕("print"));
        auto* p = f->pic列印;
        QCOMPARE(p->選擇(), 1);
        QCOMPARE(p->txt列印範圍[1]->text(), QString("zzzzzzzzzzzzzzz"));
        struct 例 {
            int 選擇;
            const char *起, *迄, *期數;
            QStringList 得;
        };
        for (const 例& e :
             {例{0, "A", "A", "", {"B01"}}, 例{1, "B", "B", "", {"A01", "A02", "B01"}},
              例{2, "", "A0", "", {"A01", "A02"}}, 例{1, "", "", "6", {"A02"}}}) {
            p->sopt條件設定[e.選擇]->click();
            p->txt列印範圍[0]->setText(e.起);
            p->txt列印範圍[1]->setText(e.迄);
            p->txt列印範圍[3]->setText(e.期數);
            編號.clear();
            QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
            QCOMPARE(編號, e.得);
        }
        p->txt列印範圍[2]->setText("沒有這個");
        記錄->清除();
        QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
        QCOMPARE(訊息(), QStringList{"查無任何資料!"});
    }

    void layoutPrintsRowsAndTotals() {
        庫->財產("A01", "1130105", "12", "1200", "電腦");
        庫->財產("A02", "1130301", "6", "2000", "貨車");
        庫->執行(
            "UPDATE 財產目錄資料 SET 已折期數 = '8', 累積折舊 = '1800', 殘值 = '200' "
            "WHERE 財產編號 = 'A02'");
        g().g公司名稱 = "好公司";
        rpt財產目錄資料表 r(庫->連線字串(), {.選擇 = 財產目錄列印::全部});
        QCOMPARE(版面文字(r, "txt財產編號"), (QStringList{"A01", "A02"}));
        QCOMPARE(版面文字(r, "txt日期"), (QStringList{"113/01/05", "113/03/01"}));
        QCOMPARE(版面文字(r, "txt剩餘期數"), (QStringList{"12", "-2"}));
        QCOMPARE(版面文字(r, "txt取得成本"), (QStringList{"1,200", "2,000"}));
        QCOMPARE(版面文字(r, "txt件數"), QStringList{"2"});
        QCOMPARE(版面文字(r, "txt取得成本合計"), QStringList{"3,200"});
        QCOMPARE(版面文字(r, "txt累積折舊合計"), QStringList{"1,800"});
        QCOMPARE(版面文字(r, "txt殘值合計"), QStringList{"1,400"});
        QCOMPARE(版面文字(r, "txt公司名稱"), QStringList{"好公司"});
        QCOMPARE(版面文字(r, "txt頁次"), QStringList{"1"});
    }

    // Assets of twelve-character names costing up to 240,000,000: the
    // heading's captions ("印表日期：", "頁　　次：") and every figure print
    // whole and apart, clear of the rules.
    void layoutPrintsWideValuesClearly() {
        庫->財產("A01", "1130105", "120", "240000000", "大同世界科技股份有限公司");
        庫->財產("A02", "1130301", "60", "1000000", "大同世界科技股份有限公司");
        庫->執行("UPDATE 財產目錄資料 SET 已折期數 = '80', 累積折舊 = '160000000', 殘值 = '80000000', "
                 "業務員名稱 = ?, 廠商簡稱 = ?",
                 {"歐陽大同世界科技股份有限", "大同世界科技股份有限公司"});
        g().g公司名稱 = "大同世界科技股份有限公司";
        rpt財產目錄資料表 r(庫->連線字串(), {.選擇 = 財產目錄列印::全部});
        const 報表文件& d = r.執行();
        const QStringList 缺失 = 文件版面缺失(d);
        QVERIFY2(缺失.isEmpty(), qPrintable(缺失.join('\n')));
        // The keeper's twelve characters in a 900-twip box one line high: in
        // 7 points, from its first character, as many whole ones as fit.
        const 報表頁 頁 = d.頁(0);
        const auto 管理人 = 頁.尋找("txt業務員名稱");
        QCOMPARE(管理人.size(), 2);
        for (const 繪製項* x : 管理人) {
            QCOMPARE(x->字型.大小, 7.0);
            QVERIFY2(x->內容.size() >= 5 && QString("歐陽大同世界科技股份有限").startsWith(x->內容),
                     qPrintable(x->內容));
        }
    }

    // An asset bought from V02A and kept by S01A (an older file's "V02 " and
    // "S01 " given codes of their own beside V02 and S01) is shown with them
    // and saved again unchanged: the asset as it was, never moved to V02 or
    // S01 under its own names.
    void aRenamedVendorAndCustodianAreShownAndSavedAgainAsTheirOwn() {
        庫->執行(
            "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V02', '乙廠'), ('V02A', '甲廠')");
        庫->執行(
            "INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S01', '新王'), ('S01A', "
            "'老李')");
        庫->財產("A1", "1121115", "12", "12000", "舊車");
        庫->執行(
            "UPDATE 財產目錄資料 SET 廠商代號 = 'V02A', 廠商簡稱 = '甲廠', 業務員代號 = 'S01A', "
            "業務員名稱 = '老李', 說明 = '報廢' WHERE 財產編號 = 'A1'");
        const auto 列們 = [&] {
            資料庫連線 cn(庫->連線字串());
            return 列內容(cn, "財產目錄資料") + 列內容(cn, "財產目錄明細");
        };
        const QString 前 = 列們();
        開啟();
        QVERIFY(f->執行按鈕("edit"));
        QCOMPARE(f->txt財產編號->text(), QString("A1"));
        QCOMPARE(f->txt廠商代號->text(), QString("V02A"));
        QCOMPARE(f->lbl廠商簡稱->text(), QString("甲廠"));
        QCOMPARE(f->txt業務員代號->text(), QString("S01A"));
        QCOMPARE(f->lbl業務員名稱->text(), QString("老李"));
        記錄->清除();
        QVERIFY(f->執行按鈕("save"));
        QCOMPARE(訊息(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
        QCOMPARE(列們(), 前);
        QCOMPARE(
            庫->值("SELECT 廠商代號 || 廠商簡稱 || 業務員代號 || 業務員名稱 FROM 財產目錄資料"),
            QString("V02A甲廠S01A老李"));
    }
};

QTEST_MAIN(AssetFormsTest)
#include "財產表單測試.moc"
