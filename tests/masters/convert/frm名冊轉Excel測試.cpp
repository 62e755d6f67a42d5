/*
 * Drives the two roster export windows against a test database and reads back the workbooks they
 * save. A test seeds rows, sets the session fields that act as criteria, presses the start button,
 * then checks the recorded message and the cells of the saved file. The shared fixture is set up
 * and cleared around each test and supplies 庫, 記錄 and the staff master window f. Session values
 * have to be in place before the button is pressed, because the selection is made anew at each
 * export.
 */
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "masters/convert/frm客戶轉Excel.h"
#include "masters/convert/frm業務轉Excel.h"
#include "masters/staff/frm業務管理系統.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/spreadsheet/Excel讀取.h"
#include "support/主檔表單測試.h"
#include "support/模態看守.h"
#include "support/測試庫.h"

using RosterFixture = 主檔表單測試<測試庫, frm業務管理系統>;

class RosterFormTest : public QObject, public RosterFixture {
    Q_OBJECT

    QTemporaryDir 目錄;

    // A path whose folder is a file: the save fails whoever runs the test.
    QString 存不了的路徑() {
        const QString 檔夾 = 目錄.filePath("是檔案");
        QFile 佔(檔夾);
        佔.open(QIODevice::WriteOnly);
        return 檔夾 + "/名冊.xlsx";
    }

  private slots:
    void init() { 準備(); }
    void cleanup() { 收拾(); }

    void windowsAreRegistered() {
        for (const char* n : {"frm業務轉Excel", "frm客戶轉Excel"})
            QVERIFY2(主選單::已註冊功能表單(QString::fromUtf8(n)), n);
    }

    void staffMasterOpensTheStaffRoster() {
        庫->執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('0001', '王小明')");
        // The firm's row, without which no report or workbook is made.
        庫->執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('好公司')");
        開啟();
        f->執行按鈕("print");
        f->sopt在職[2]->click();
        // Has to exist before the click, since a modal window opened by it could hold click()
        // until it is closed. QTRY_COMPARE then keeps handling events, so a window that opens only
        // after click() returns is seen too.
        模態看守 看守;
        f->pic列印->ssc轉Excel檔->click();
        QTRY_COMPARE(看守.開啟的, QString("frm業務轉Excel"));
    }

    void staffRosterExport() {
        庫->執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱, 離職日期) VALUES "
             "('0001', '王小明', NULL), ('0002', '李明華', '1130101')");
        g().g公司名稱 = "好公司";
        g().g列印參數1 = "-9";
        // Option 1 leaves out 0002, who has a 離職日期: 0001 fills row 5 and the total of 1 stands in
        // row 6. With option 0, further down, both are written and the total of 2 moves to row 7.
        g().g列印選項 = 1;
        frm業務轉Excel w;
        w.show();
        QCOMPARE(w.windowTitle(), QString("業務轉Excel"));
        QCOMPARE(w.Label2->text(), QString("將員工名冊轉成Excel檔格式"));
        QVERIFY(w.txt存放Excel檔路徑->text().endsWith("員工名冊資料表-1130507.xlsx"));
        const QString p = 目錄.filePath("員工.xlsx");
        // The blanks around the path are dropped: the message must show p alone.
        w.txt存放Excel檔路徑->setText("  " + p + " ");
        w.scmd開始->click();
        QCOMPARE(記錄->最後內容(), "檔案存放在：" + p);
        QCOMPARE(記錄->最後標題(), QString("表一轉Excel成功"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::驚嘆);
        Excel讀取結果 r = 讀取Excel檔(p);
        QVERIFY(r.成功);
        QCOMPARE(r.工作表[0].文字(5, 1), QString("0001"));
        QCOMPARE(r.工作表[0].文字(6, 1), QString("合　　計：1 件"));
        QVERIFY(w.scmd開始->isEnabled() && w.scmd離開->isEnabled());

        // The session is read again on every export: now everybody.
        g().g列印選項 = 0;
        w.scmd開始->click();
        r = 讀取Excel檔(p);
        QCOMPARE(r.工作表[0].文字(7, 1), QString("合　　計：2 件"));

        w.txt存放Excel檔路徑->setText(存不了的路徑());
        w.scmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("表一轉Excel錯誤"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::錯誤);

        // Nobody selected: the message, and the old workbook stays.
        g().g列印參數1 = "-8";
        g().g列印參數2 = "9999";
        // p still holds the workbook of two people, so its total in row 7 proves that the empty
        // selection did not overwrite it.
        w.txt存放Excel檔路徑->setText(p);
        w.scmd開始->click();
        QCOMPARE(記錄->最後內容(), QString("資料庫中沒有符合條件的資料!"));
        QCOMPARE(記錄->最後標題(), QString("訊息"));
        QCOMPARE(讀取Excel檔(p).工作表[0].文字(7, 1), QString("合　　計：2 件"));
        QVERIFY(w.isVisible());
    }

    void customerRosterExport() {
        庫->執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜) VALUES ('0001', '甲', '甲公司')");
        g().g公司名稱 = "好公司";
        g().g列印參數1 = g().g列印參數2 = g().g列印參數5 = g().g列印參數6 = "";
        g().g列印選項 = 0;
        // Picks the name column: column 2 then holds 甲 under the heading 客戶簡稱, not 甲公司.
        交接區().g單據種類 = "客戶簡稱";
        frm客戶轉Excel w;
        w.show();
        QCOMPARE(w.windowTitle(), QString("客戶轉Excel"));
        QCOMPARE(w.Label2->text(), QString("將客戶名冊轉成Excel檔格式"));
        QVERIFY(w.txt存放Excel檔路徑->text().endsWith("客戶名冊資料表-1130507.xlsx"));
        const QString p = 目錄.filePath("客戶.xlsx");
        w.txt存放Excel檔路徑->setText(p);
        w.scmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("轉Excel成功"));
        const Excel讀取結果 r = 讀取Excel檔(p);
        QCOMPARE(r.工作表[0].文字(4, 2), QString("客戶簡稱"));
        QCOMPARE(r.工作表[0].文字(5, 2), QString("甲"));
        w.txt存放Excel檔路徑->setText(存不了的路徑());
        w.scmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("轉Excel錯誤"));
        g().g列印參數5 = "無此客戶";
        // A name not used before, so that its absence afterwards shows nothing was saved.
        w.txt存放Excel檔路徑->setText(目錄.filePath("無.xlsx"));
        w.scmd開始->click();
        QCOMPARE(記錄->最後內容(), QString("資料庫中沒有符合條件的資料!"));
        QVERIFY(!QFile::exists(目錄.filePath("無.xlsx")));
    }
};

QTEST_MAIN(RosterFormTest)
#include "frm名冊轉Excel測試.moc"
