// The quotation printing windows through their real widgets on a database
// made for each test: the run registered for the quotation form (layout by
// the request, the session's rows, heading, seal and promotion read, files
// deleted on every path, errors rolled back), the export window, the
// promotion editor, the item master with its roster and the detail report
// dialog.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <optional>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/登入人數.h"
#include "core/表單交接.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表輸出.h"
#include "platform/system/系統.h"
#include "quotationprint/frm促銷資訊.h"
#include "quotationprint/frm報價單轉Excel檔.h"
#include "quotationprint/frm報價基本資料.h"
#include "quotationprint/frm報價明細表.h"
#include "quotationprint/rpt報價單.h"
#include "quotationprint/報價單列印表單.h"
#include "quotations/報價列印.h"
#include "support/暫存資料庫.h"

class QuotationPrintFormsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;

    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(db->連線字串());
        cn.執行(sql, p);
    }
    QString 單值(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(db->連線字串());
        return cn.單值(sql, p).toString();
    }
    void 加單(const QString& 單號, int 行數) {
        執行("INSERT INTO 報價作業 (報價單號, 報價日期, 客戶代號, 業務員代號, 業務員名稱, 合計, 稅額, "
             "總計) VALUES (?, '1140301', 'C1', 'E1', '王', '100', '5', '105')",
             {單號});
        for (int i = 1; i <= 行數; ++i)
            執行("INSERT INTO 報價明細 (報價單號, 序, 代號, 內容, 數量, 單位, 單價, 金額) "
                 "VALUES (?, ?, 'P1', '螺絲', '1', '個', '20', '20')",
                 {單號, i});
    }
    QStringList 程式資料夾暫存檔() {
        return QDir(db->資料夾()).entryList({"*.tmp"}, QDir::Files);
    }
    // What the run printed: the layout's name and page count, and whether it
    // was a preview; the files of the logo and the seal while it printed.
    struct 輸出紀錄 {
        QString 名稱;
        int 頁數 = 0;
        bool 預覽 = false;
        bool 有章 = false;
        QString 章檔;
    };
    std::optional<輸出紀錄> 輸出;
    void 攔截輸出() {
        報價單列印::輸出版面 = [this](rpt報價單& r, bool 預覽, QWidget*) {
            輸出紀錄 x;
            x.名稱 = r.objectName();
            x.頁數 = r.執行().頁數();
            x.預覽 = 預覽;
            x.有章 = g().g列印公司章 && QFile::exists(g().g公司章檔案);
            x.章檔 = g().g公司章檔案;
            輸出 = x;
        };
    }
    static 報價列印要求 要求(int 範圍, int 報表 = 0, bool 不印備註 = false) {
        報價列印要求 q;
        q.預覽 = true;
        q.範圍選項 = 範圍;
        q.單筆單號 = "Q1";
        q.起始單號 = "Q1";
        q.結束單號 = "Q9";
        q.報表 = 報表;
        q.不印備註 = 不印備註;
        return q;
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        g().g連線字串 = db->連線字串();
        g().g程式資料夾 = db->資料夾();
        g().g使用者 = "王小明";
        g().g管理者 = "王小明";
        套用管理者權限(g());
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
        記錄 = std::make_unique<訊息記錄器>();
        輸出.reset();
        // The run is registered by linking its object (taken in by this reference).
        void (*volatile run)(const 報價列印要求&, QWidget*) = &報價單列印::列印報價單;
        QVERIFY(run);
        QVERIFY(報價列印::目前());
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜) VALUES ('C1', '甲', '甲公司')");
        執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E1', '王')");
        執行("DELETE FROM 公司基本資料");
        執行("INSERT INTO 公司基本資料 (公司名稱, 公司地址, 電話, 傳真, IMAGE) VALUES "
             "(' 測試公司 ', '台北', '02', '03', ?)",
             {QByteArray("logo bytes")});
        執行("DELETE FROM 公司章");
        執行("INSERT INTO 公司章 (IMAGE) VALUES (?)", {QByteArray("seal bytes")});
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
        報價單列印::輸出版面 = {};
        報價單列印::開啟轉Excel = {};
        報表輸出::設定預覽處理({});
        報表輸出::設定列印處理({});
        記錄.reset();
        系統時鐘::解除固定();
        db.reset();
    }

    void runPicksLayoutAndDeletesFiles() {
        加單("Q1", 11);
        攔截輸出();
        const struct {
            int 報表;
            bool 不印備註;
            const char* 名稱;
            int 頁數;
        } 表[] = {{0, false, "rpt報價單_備註", 1},
                  {0, true, "rpt報價單", 1},
                  {1, false, "rpt報價單1_備註", 2},
                  {1, true, "rpt報價單1", 2}};
        for (const auto& e : 表) {
            輸出.reset();
            報價列印::目前()(要求(0, e.報表, e.不印備註), nullptr);
            QVERIFY(輸出);
            QCOMPARE(輸出->名稱, QString(e.名稱));
            QCOMPARE(輸出->頁數, e.頁數);
            QVERIFY(輸出->有章);
            // Both picture files are gone once the run ends.
            QVERIFY(!QFile::exists(輸出->章檔));
            QVERIFY(程式資料夾暫存檔().isEmpty());
            QVERIFY(!g().g列印公司章);
        }
        QCOMPARE(g().g公司名稱, QString("測試公司"));
        QCOMPARE(單值("SELECT COUNT(*) FROM 報價單 WHERE 工作階段 = ?", {登入識別()}), QString("20"));
        // Printing at once: no preview.
        auto q = 要求(1);
        q.預覽 = false;
        報價列印::目前()(q, nullptr);
        QVERIFY(輸出 && !輸出->預覽);
    }

    void runWithoutRowsOrSealOrCompany() {
        攔截輸出();
        // Nothing selected.
        報價列印::目前()(要求(0), nullptr);
        QVERIFY(!輸出);
        QCOMPARE(記錄->最後內容(), QString("資料庫中沒有符合條件的資料!"));
        QCOMPARE(記錄->最後標題(), QString("訊息"));
        QVERIFY(程式資料夾暫存檔().isEmpty());
        // A seal of no bytes: no seal printed.
        加單("Q1", 1);
        執行("UPDATE 公司章 SET IMAGE = ?", {QByteArray("")});
        報價列印::目前()(要求(0), nullptr);
        QVERIFY(輸出 && !輸出->有章);
        // No company row: a print error, no file left.
        執行("DELETE FROM 公司基本資料");
        記錄->清除();
        輸出.reset();
        報價列印::目前()(要求(0), nullptr);
        QVERIFY(!輸出);
        QCOMPARE(記錄->最後標題(), QString("印表錯誤"));
        QVERIFY(程式資料夾暫存檔().isEmpty());
    }

    void failedFillKeepsRowsAndFiles() {
        加單("Q1", 1);
        加單("Q2", 1);
        攔截輸出();
        報價列印::目前()(要求(0), nullptr);
        QVERIFY(輸出);
        // The fill of Q2 fails: the session keeps the rows of the last print.
        執行("CREATE TRIGGER 拒絕Q2 BEFORE INSERT ON 報價單 WHEN NEW.報價單號 = 'Q2' "
             "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        記錄->清除();
        輸出.reset();
        報價列印::目前()(要求(1), nullptr);
        QVERIFY(!輸出);
        QCOMPARE(記錄->最後標題(), QString("印表錯誤"));
        QCOMPARE(單值("SELECT COUNT(*) FROM 報價單"), QString("13"));
        QCOMPARE(單值("SELECT MIN(報價單號) FROM 報價單"), QString("Q1"));
        // An error after the files were written still deletes them.
        執行("DROP TRIGGER 拒絕Q2");
        執行("DROP VIEW 報價單查詢");
        記錄->清除();
        報價列印::目前()(要求(1), nullptr);
        QCOMPARE(記錄->最後標題(), QString("印表錯誤"));
        QVERIFY(程式資料夾暫存檔().isEmpty());
        QVERIFY(!g().g列印商標 && !g().g列印公司章);
    }

    void runReadsPromotionAndHandsSelectionToExport() {
        加單("Q1", 14);
        加單("Q2", 1);
        執行("INSERT INTO 促銷資訊 (促銷資訊, 促銷資訊字體大小) VALUES (' 特價中 ', '2')");
        std::optional<報價單列印::選取> 選取;
        報價單列印::開啟轉Excel = [&](const 報價單列印::選取& s, QWidget*) { 選取 = s; };
        auto q = 要求(2, 1, false);
        q.種類 = "轉Excel";
        報價列印::目前()(q, nullptr);
        QVERIFY(選取);
        QCOMPARE(g().g促銷資訊, QString("特價中"));
        QCOMPARE(g().g促銷資訊字體大小, QString("2"));
        QCOMPARE(g().g列印選項, qint16(1));
        // The export pads to 13 rows even when 10 rows are chosen.
        QCOMPARE(單值("SELECT COUNT(*) FROM 報價單"), QString("39"));
        q.不印備註 = true;
        報價列印::目前()(q, nullptr);
        QCOMPARE(g().g列印選項, qint16(0));

        // The export window writes what the run handed over.
        QTemporaryDir 資料夾;
        frm報價單轉Excel檔 w(*選取);
        QCOMPARE(w.windowTitle(), QString("報價單轉Excel檔"));
        QVERIFY(w.txt存放Excel檔路徑->text().endsWith("報價單1140305.xlsx"));
        const QString 路徑 = 資料夾.filePath("x.xlsx");
        w.txt存放Excel檔路徑->setText(路徑);
        w.scmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("轉Excel成功"));
        QVERIFY(QFile::exists(路徑));
        frm報價單轉Excel檔 空(報價單列印::選取{"另一站", 列印明細::選擇::全部()});
        空.txt存放Excel檔路徑->setText(資料夾.filePath("y.xlsx"));
        空.scmd開始->click();
        QCOMPARE(記錄->最後內容(), QString("資料庫中沒有符合條件的資料!"));
        QVERIFY(!QFile::exists(資料夾.filePath("y.xlsx")));
    }

    void promotionEditor() {
        執行("INSERT INTO 促銷資訊 (促銷資訊, 促銷資訊字體大小) VALUES ('舊', '9')");
        auto* f = new frm促銷資訊;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        QTRY_COMPARE(f->txt促銷資訊->text(), QString("舊"));
        QCOMPARE(f->離開鈕->text(), QString("   離開   "));
        // As the button shows it: a tool button shows its action's icon text.
        QCOMPARE(qobject_cast<QToolButton*>(f->Toolbar1->widgetForAction(f->離開鈕))->text(),
                 QString("   離開   "));
        QCOMPARE(f->StatusBar1->findChild<QLabel*>("sta今日")->text(), QString("114/3/5"));
        // A code of another kind shows as the first option, saved back as "1".
        QVERIFY(f->sopt促銷資訊字體大小[0]->isChecked());
        QCOMPARE(f->txt促銷資訊->maxLength(), 255);
        f->txt促銷資訊->setText("  新的促銷  ");
        f->sopt促銷資訊字體大小[2]->setChecked(true);
        QTest::keyClick(f->txt促銷資訊, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(記錄->最後標題(), QString("資料儲存"));
        QCOMPARE(單值("SELECT COUNT(*) FROM 促銷資訊"), QString("1"));
        QCOMPARE(單值("SELECT 促銷資訊 FROM 促銷資訊"), QString("新的促銷"));
        QCOMPARE(單值("SELECT 促銷資訊字體大小 FROM 促銷資訊"), QString("3"));
        QCOMPARE(g().g促銷資訊, QString("新的促銷"));
        QCOMPARE(g().g促銷資訊字體大小, QString("3"));
        f->close();
        // An empty table: option 0, a save stores "1".
        執行("DELETE FROM 促銷資訊");
        auto* f2 = new frm促銷資訊;
        f2->setAttribute(Qt::WA_DeleteOnClose);
        f2->show();
        QTRY_VERIFY(f2->sopt促銷資訊字體大小[0]->isChecked());
        QVERIFY(f2->儲存促銷資訊());
        QCOMPARE(單值("SELECT 促銷資訊字體大小 FROM 促銷資訊"), QString("1"));
        QCOMPARE(g().g促銷資訊, QString());
    }

    void itemMasterPriceAndCodes() {
        auto* f = new frm報價基本資料;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        QTRY_VERIFY(!f->首次啟動());
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        f->執行按鈕("add");
        QCOMPARE(f->txt代號->text(), QString("0001"));
        f->txt報價內容->setText("鋼板");
        f->txt單價->clear();
        QTest::keyClicks(f->txt單價, "1,2a0$0");  // only digits, "-", "." and ","
        QCOMPARE(f->txt單價->text(), QString("1,200"));
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT 單價 FROM 報價資料 WHERE 代號 = '0001'"), QString("1200"));
        // The next new item starts at once with the next code.
        QCOMPARE(f->txt代號->text(), QString("0002"));
        f->txt報價內容->setText("鋁板");
        f->txt單價->setText("12.50");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(單值("SELECT 單價 FROM 報價資料 WHERE 代號 = '0002'"), QString("12.5"));

        // 修改 on 0002; its code changed to a used one: refused, both kept.
        f->執行按鈕("edit");
        QCOMPARE(f->txt代號->text(), QString("0002"));
        記錄->預定回答(訊息回答::是);  // 確定修改代號?
        QTest::mouseClick(f->txt代號, Qt::LeftButton);
        f->txt代號->setText("0001");
        記錄->預定回答(訊息回答::是);  // 確定更新此筆資料?
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("代號重複!"));
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QCOMPARE(單值("SELECT 報價內容 FROM 報價資料 WHERE 代號 = '0001'"), QString("鋼板"));
        QCOMPARE(單值("SELECT 報價內容 FROM 報價資料 WHERE 代號 = '0002'"), QString("鋁板"));
        // To a free code: renamed, and the form shows the first item.
        f->txt代號->setText("0009");
        記錄->預定回答(訊息回答::是);
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(單值("SELECT COUNT(*) FROM 報價資料 WHERE 代號 = '0002'"), QString("0"));
        QCOMPARE(單值("SELECT 報價內容 FROM 報價資料 WHERE 代號 = '0009'"), QString("鋁板"));
        QCOMPARE(f->txt代號->text(), QString("0001"));
    }

    void itemMasterPrintStartsOnAllAndRosterPages() {
        for (int i = 1; i <= 60; ++i)
            執行("INSERT INTO 報價資料 (代號, 報價內容, 單價, 單位, 備註) VALUES (?, '品項', '10', "
                 "'個', '')",
                 {QString("%1").arg(i, 4, 10, QChar('0'))});
        auto* f = new frm報價基本資料;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        QTRY_VERIFY(!f->首次啟動());
        QCOMPARE(f->txt代號->text(), QString("0060"));
        f->執行按鈕("print");
        QVERIFY(f->pic列印->選擇() == 1);
        int 頁數 = 0, 筆數 = 0;
        QString 合計;
        報表輸出::設定預覽處理([&](報表版面& r) {
            報表文件& d = r.執行();
            頁數 = d.頁數();
            合計 = d.頁(d.頁數() - 1).文字("txt合計");
            for (int p = 0; p < d.頁數(); ++p) 筆數 += d.頁(p).尋找("txt代號").size();
        });
        f->pic列印->ssc預覽列印->click();
        QVERIFY(頁數 >= 2);
        QCOMPARE(筆數, 60);
        QCOMPARE(合計, QString("60"));
        QCOMPARE(g().g列印參數1, QString("-9"));
    }

    void detailReportDialog() {
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C0', '零'), ('C5', '五')");
        加單("Q1", 2);
        執行("UPDATE 報價作業 SET 成交 = 'Y', 報價日期 = '1140305'");
        交接區().g報價明細表種類 = "已成交明細表";
        auto* f = new frm報價明細表;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        QTRY_VERIFY(f->條件已就緒());
        QCOMPARE(f->windowTitle(), QString("已成交明細表"));
        // Its toolbar's one button names the key that does the same.
        QCOMPARE(f->Toolbar1->actions().size(), 1);
        QCOMPARE(f->離開鈕->toolTip(), QString("離開(ESC)"));
        QCOMPARE(f->txt報價日期_起->text(), QString("1140301"));
        QCOMPARE(f->txt報價日期_末->text(), QString("1140331"));
        QCOMPARE(f->客戶.起->text(), QString("C0"));
        QCOMPARE(f->客戶.末->text(), QString("C5"));
        QCOMPARE(f->客戶.末簡稱->text(), QString("五"));

        int 頁數 = 0;
        QStringList 單號;
        報表輸出::設定預覽處理([&](報表版面& r) {
            報表文件& d = r.執行();
            頁數 = d.頁數();
            for (const 繪製項* 項 : d.頁(0).尋找("txt報價單號")) 單號 << 項->內容;
        });
        // A customer added since the opening is found at the run; open ends.
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C9', '九')");
        f->客戶.末->setText("C9");
        f->txt報價日期_末->clear();
        f->ssc預覽列印->click();
        QCOMPARE(頁數, 1);
        QCOMPARE(單號, (QStringList{"Q1", ""}));
        QCOMPARE(g().g列印參數5, QString("1140301"));
        QCOMPARE(g().g列印參數6, QString("9999999"));
        QCOMPARE(g().g列印參數1, QString("C0"));
        QCOMPARE(g().g列印參數2, QString("C9"));
        f->客戶.末->clear();
        f->ssc預覽列印->click();
        QCOMPARE(g().g列印參數2, QString("zzzzzzzzzz"));
        QVERIFY(f->isVisible());

        // A text that names no customer is refused, not widened.
        記錄->清除();
        頁數 = 0;
        f->客戶.末->setText("NOBODY");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「客戶」輸入錯誤!"));
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        QCOMPARE(頁數, 0);
        // A wrong date.
        f->客戶.末->setText("C9");
        f->txt報價日期_起->setText("1141399");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「報價日期」日期輸入錯誤!"));
        // The other kind: its title at the next activation, and nothing to print.
        f->txt報價日期_起->clear();
        交接區().g報價明細表種類 = "未成交明細表";
        f->hide();
        f->show();
        QTRY_COMPARE(f->windowTitle(), QString("未成交明細表"));
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QCOMPARE(頁數, 0);
    }
};

QTEST_MAIN(QuotationPrintFormsTest)
#include "報價單表單測試.moc"
