// The import windows, the format help and the two export windows through
// their real widgets; messages through the recorded message service.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "core/表單交接.h"
#include "masters/excel/frm廠商轉Excel.h"
#include "masters/excel/frm產品轉Excel.h"
#include "masters/excel/frm資料匯入Excel.h"
#include "masters/excel/frm資料匯入說明.h"
#include "masters/products/frm產品基本資料.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel讀取.h"
#include "support/主檔表單測試.h"
#include "support/模態看守.h"
#include "support/測試庫.h"

using 資料匯入::匯入種類;
using ExcelFixture = 主檔表單測試<測試庫, frm產品基本資料>;

// Runs the real windows against a test database, with init() and cleanup() around each test slot.
// Messages go to 記錄 instead of waiting for a user, so a test can click and then read the last
// text, title and icon. QObject has to stay the first base class, as moc requires it.
class ExcelFormTest : public QObject, public ExcelFixture {
    Q_OBJECT

    QTemporaryDir 目錄;

    // Writes the rows from sheet row 2 on and leaves row 1, the heading row, empty; list entry 0
    // is therefore row 2 in messages. Empty texts create no cell. The random file name lets one
    // test make several workbooks.
    QString 活頁簿(const QVector<QStringList>& 列們) {
        Excel活頁簿 簿;
        for (int r = 0; r < 列們.size(); ++r)
            for (int c = 0; c < 列們[r].size(); ++c)
                if (!列們[r][c].isEmpty()) 簿.工作表().寫入文字(r + 2, c + 1, 列們[r][c]);
        const QString p =
            目錄.filePath(QStringLiteral("w%1.xlsx").arg(QRandomGenerator::global()->generate()));
        簿.儲存(p);
        return p;
    }
    // Counts through a connection of its own, not the window's. The table name is joined into the
    // SQL because a name cannot be bound as a parameter.
    int 筆數(const QString& 表) {
        資料庫連線 cn(庫->連線字串());
        return cn.單值(QStringLiteral("SELECT count(*) FROM ") + 表).toInt();
    }
    void 執行(const QString& sql, const QVariantList& 參數 = {}) { 庫->執行(sql, 參數); }

  private slots:
    void init() {
        準備();
        // The rights are set before a test builds its window. A test that needs other rights
        // changes them first, as productImportRefusedToQueryOnlyUser does.
        g().g基本資料細部 = "111111111110";
        g().g產品管理細部 = "111111100";
        g().g公司名稱 = "好公司";
        停用匯出後開啟();
    }
    void cleanup() { 收拾(); }

    void everyWindowIsRegistered() {
        for (const char* n :
             {"frm廠商資料匯入Excel", "frm客戶資料匯入Excel", "frm業務資料匯入Excel",
              "frm產品資料匯入Excel", "frm廠商資料匯入說明", "frm客戶資料匯入說明",
              "frm業務資料匯入說明", "frm產品資料匯入說明", "frm廠商轉Excel", "frm產品轉Excel"})
            QVERIFY2(主選單::已註冊功能表單(QString::fromUtf8(n)), n);
        // One class serves all four imports, so the title and label must follow the kind passed
        // in.
        frm資料匯入Excel w(匯入種類::客戶);
        QCOMPARE(w.windowTitle(), QString("客戶資料匯入Excel"));
        QCOMPARE(w.Label2->text(), QString("將Excel檔匯入到客戶資料"));
    }

    void startRefusesAndReportsFailures() {
        frm資料匯入Excel w(匯入種類::廠商);
        w.show();
        QCOMPARE(w.StatusBar1->currentMessage(), QString("請輸入欲匯入的Excel檔!!"));
        // Blanks alone count as no path, and are caught before the file is looked for.
        w.txt存放Excel檔路徑->setText("   ");
        w.scmd開始->click();
        QCOMPARE(記錄->最後內容(), QString("請輸入欲匯入的Excel檔名!"));
        QCOMPARE(記錄->最後標題(), QString("訊息"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::錯誤);
        w.txt存放Excel檔路徑->setText(目錄.filePath("無此檔.xlsx"));
        w.scmd開始->click();
        QCOMPARE(記錄->最後內容(), QString("找不到檔案!"));
        QCOMPARE(記錄->最後標題(), QString("警告"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::驚嘆);
        const QString 壞 = 目錄.filePath("壞.xlsx");
        QFile f(壞);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file begins with PK, as a zip archive does, but is none. It passes the check that
        // the file exists and fails only when it is read.
        f.write("PK not really");
        f.close();
        w.txt存放Excel檔路徑->setText(壞);
        w.scmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("資料匯入錯誤"));
        // After a failed read no row is stored, and the window is ready for another try: still
        // open, both buttons enabled, the prompt back in the status bar.
        QCOMPARE(筆數("廠商資料"), 0);
        QVERIFY(w.isVisible());
        QVERIFY(w.scmd開始->isEnabled() && w.scmd離開->isEnabled());
        QCOMPARE(w.StatusBar1->currentMessage(), QString("請輸入欲匯入的Excel檔!!"));
    }

    void importAppendsAndListsSkippedRows() {
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '舊')");
        // The rows become sheet rows 2 to 4. Row 2 repeats the stored V1 and row 4 has no full
        // name, so both are skipped. Row 3 has only a full name and is imported, which shows that
        // an empty code is no reason to skip.
        const QString p =
            活頁簿({{"V1", "甲", "甲公司"}, {"", "", "乙有限公司"}, {"V3", "丙", ""}});
        frm資料匯入Excel w(匯入種類::廠商);
        w.show();
        w.txt存放Excel檔路徑->setText(p);
        QStringList 清單;
        // The handler has to be in place before the click, because the modal list holds up the
        // click until it is closed.
        模態時<frm匯入清單>([&](frm匯入清單& d) {
            for (int r = 0; r < d.tbl清單->rowCount(); ++r)
                清單 << d.tbl清單->item(r, 0)->text() + ":" + d.tbl清單->item(r, 3)->text();
            d.cmd離開->click();
        });
        w.scmd開始->click();
        QCOMPARE(訊息(), QStringList{"已成功匯入 1 筆資料!"});
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::資訊);
        QCOMPARE(清單, QStringList({"2:代號已存在", "4:名稱空白"}));
        // The old row plus the one imported.
        QCOMPARE(筆數("廠商資料"), 2);
        QCOMPARE(w.txt存放Excel檔路徑->text(), p);  // ready for the next workbook
    }

    // A sheet with no rows is no success: a warning names the sheet read.
    void importOfAnEmptySheetWarns() {
        const QString p = 活頁簿({});
        // The sheet name is read back from the file, so the expected message does not depend on
        // the writer's default name.
        const QString 名 = 讀取Excel檔(p).第一個工作表()->名稱;
        frm資料匯入Excel w(匯入種類::廠商);
        w.show();
        w.txt存放Excel檔路徑->setText(p);
        w.scmd開始->click();
        QCOMPARE(訊息(), QStringList{"工作表「" + 名 + "」中沒有可匯入的資料，沒有匯入任何資料!"});
        QCOMPARE(記錄->最後標題(), QString("警告"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::驚嘆);
        QCOMPARE(筆數("廠商資料"), 0);
    }

    void productImportRefusedToQueryOnlyUser() {
        // Only the last character differs from init(): "1" in ninth place leaves the user with
        // queries only.
        g().g產品管理細部 = "111111101";
        frm資料匯入Excel w(匯入種類::產品);
        w.show();
        w.txt存放Excel檔路徑->setText(活頁簿({{"P1", "螺絲"}}));
        w.scmd開始->click();
        QCOMPARE(訊息(), QStringList{"您的權限僅可以查詢！"});
        QCOMPARE(筆數("產品資料"), 0);
        // A refusal must not leave the start button disabled.
        QVERIFY(w.scmd開始->isEnabled());
    }

    void formatHelpShowsTheExampleAndCloses() {
        struct 例 {
            匯入種類 種類;
            int 圖數;
            // The second hint is the point to watch: only the customer import demands column names
            // equal to the example.
            QString 第一標題, 第二說明;
        } 例表[] = {
            {匯入種類::廠商, 3, "廠商代號", "※ 第一列為欄位名稱，不可省略。"},
            {匯入種類::客戶, 3, "客戶代號", "※ 第一列為欄位名稱，不可省略，名稱必須與範例相同。"},
            {匯入種類::業務, 2, "業務代號", "※ 第一列為欄位名稱，不可省略。"},
            {匯入種類::產品, 2, "產品代號", "※ 第一列為欄位名稱，不可省略。"},
        };
        for (const auto& e : 例表) {
            frm資料匯入說明 d(e.種類);
            QCOMPARE(d.windowTitle(), QString("匯入Excel說明"));
            QCOMPARE(d.Frame1->title(), QString("範例"));
            QCOMPARE(d.Image.size(), e.圖數);
            QCOMPARE(d.Image[0]->item(0, 0)->text(), e.第一標題);
            QCOMPARE(d.Image[0]->horizontalHeaderItem(0)->text(), QString("A"));
            QCOMPARE(d.Image[0]->item(0, 0)->background().color(), QColor(255, 255, 204));
            QCOMPARE(d.Label1[0]->text(), QString("※ 欄位順序不可顛倒。"));
            QCOMPARE(d.Label1[1]->text(), e.第二說明);
        }
        // Products: codes of digits joined by a hyphen; the second picture starts at I.
        frm資料匯入說明 產品(匯入種類::產品);
        QVERIFY(
            QRegularExpression("^\\d+-\\d+$").match(產品.Image[0]->item(2, 0)->text()).hasMatch());
        QCOMPARE(產品.Image[1]->horizontalHeaderItem(0)->text(), QString("I"));
        QCOMPARE(產品.Image[1]->item(0, 0)->text(), QString("備註1"));

        // Enter moves on as Tab does and closes nothing.
        產品.show();
        產品.activateWindow();
        // A widget gets keyboard focus only in an active window, so the focus check below needs
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(&產品));
        產品.scmd取消->setFocus();
        // Return is sent to the cancel button on purpose, since a dialog would normally take it as
        // a click and close.
        QTest::keyClick(產品.scmd取消, Qt::Key_Return);
        QVERIFY(產品.isVisible());
        QCOMPARE(產品.focusWidget(), static_cast<QWidget*>(產品.scmd確定));
        產品.hide();

        // Opened from the import window; Esc and both buttons close it, the path stays.
        frm資料匯入Excel w(匯入種類::廠商);
        w.show();
        w.txt存放Excel檔路徑->setText("x.xlsx");
        // Pass 0 closes with Esc, 1 with cancel and 2 with confirm.
        for (int 方式 = 0; 方式 < 3; ++方式) {
            // Set only inside the handler, so a help window that never opened fails the test
            // instead of passing unseen. The object name also shows that the help fits the vendor
            // import.
            bool 開了 = false;
            模態時<frm資料匯入說明>([&](frm資料匯入說明& d) {
                開了 = d.objectName() == "frm廠商資料匯入說明";
                if (方式 == 0)
                    QTest::keyClick(&d, Qt::Key_Escape);
                else
                    (方式 == 1 ? d.scmd取消 : d.scmd確定)->click();
            });
            w.scmd格式說明->click();
            QVERIFY(開了);
        }
        QCOMPARE(w.txt存放Excel檔路徑->text(), QString("x.xlsx"));
    }

    void vendorRosterExport() {
        for (int i = 1; i <= 3; ++i)
            執行(
                "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜, 通訊地址) VALUES (?, ?, ?, "
                "'台北')",
                {QString("000%1").arg(i), QString("簡%1").arg(i), QString("全%1").arg(i)});
        // Empty criteria select all vendors; the last part of the test sets one that matches
        // nobody.
        g().g列印參數5 = "";
        g().g列印參數6 = "";
        交接區().g單據種類 = "廠商簡稱";
        frm廠商轉Excel w;
        w.show();
        QVERIFY(w.txt存放Excel檔路徑->text().endsWith("廠商名冊資料表-1130507.xlsx"));
        QCOMPARE(w.Label2->text(), QString("將廠商名冊轉成Excel檔格式"));
        const QString p = 目錄.filePath("名冊.xlsx");
        // The blanks around the path must be trimmed, as the message and the file use the bare
        // path.
        w.txt存放Excel檔路徑->setText("  " + p + " ");
        w.scmd開始->click();
        QCOMPARE(記錄->最後內容(), "檔案存放在：" + p);
        QCOMPARE(記錄->最後標題(), QString("轉Excel成功"));
        const Excel讀取結果 r = 讀取Excel檔(p);
        QVERIFY(r.成功);
        // The company name stands in row 1 and the headings in row 4. The three vendors fill rows
        // 5 to 7, which puts the total in row 8.
        QCOMPARE(r.工作表[0].文字(1, 1), QString("好公司"));
        QCOMPARE(r.工作表[0].文字(4, 2), QString("廠商簡稱"));
        QCOMPARE(r.工作表[0].文字(5, 1), QString("0001"));
        QCOMPARE(r.工作表[0].文字(8, 1), QString("合　　計：3 件"));

        // A save that fails (the folder is a file) says so and keeps the old workbook.
        const QString 檔夾 = 目錄.filePath("是檔案");
        // A plain file stands where the path needs a folder, so saving fails on any platform
        // without changing access rights.
        QFile 佔(檔夾);
        QVERIFY(佔.open(QIODevice::WriteOnly));
        佔.close();
        w.txt存放Excel檔路徑->setText(檔夾 + "/名冊.xlsx");
        w.scmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("轉Excel錯誤"));
        // No vendor matches: no file.
        g().g列印參數5 = "無此廠商";
        const QString 無 = 目錄.filePath("無.xlsx");
        w.txt存放Excel檔路徑->setText(無);
        w.scmd開始->click();
        QCOMPARE(記錄->最後內容(), QString("資料庫中沒有符合條件的資料!"));
        QVERIFY(!QFile::exists(無));
        // The workbook of the first export must outlive both the failed and the empty one.
        QVERIFY(QFile::exists(p));
    }

    void productExportTakesTheMastersCriteria() {
        執行(
            "INSERT INTO 產品資料 (產品代號, 產品名稱, 成本價格, 庫存數量, 儲位) VALUES "
            "('A1', '螺絲', '2', '5', 'B-1'), ('A2', '螺帽', '1', '-1', 'B-2')");
        開啟();
        // The boxes are ticked on the master window before the export is built, since the export
        // takes its conditions from there.
        f->schk庫存->setChecked(true);
        f->chk列印儲位->setChecked(true);
        // 1 selects the stock list and 2, further down, the stocktaking list; label and file name
        // follow it.
        g().g報表選擇 = 1;
        frm產品轉Excel w(f);
        QCOMPARE(w.Label2->objectName(), QString("lbl名稱"));
        QCOMPARE(w.Label2->text(), QString("將庫存表轉成Excel檔格式"));
        QVERIFY(w.txt存放Excel檔路徑->text().endsWith("產品庫存表-1130507.xlsx"));
        const QString p = 目錄.filePath("庫存.xlsx");
        w.txt存放Excel檔路徑->setText(p);
        // Calls the export directly, without going through the button.
        w.開始();
        QCOMPARE(記錄->最後標題(), QString("轉Excel成功"));
        const Excel讀取結果 r = 讀取Excel檔(p);
        QVERIFY(r.成功);
        const auto& 表 = r.工作表[0];
        // Column 8 holds the storage place, which was asked for by the ticked box.
        QCOMPARE(表.文字(4, 8), QString("儲位"));
        QCOMPARE(表.文字(5, 1), QString("A1"));
        QCOMPARE(表.文字(5, 8), QString("B-1"));
        QCOMPARE(表.文字(6, 1), QString("合　　計：1 件"));  // A2's stock is below zero

        g().g報表選擇 = 2;
        frm產品轉Excel 盤點;  // opened by name: no parent, the master on screen
        // The boxes ticked earlier must show up here although no master was passed in.
        QVERIFY(盤點.目前條件().篩選.庫存大於零);
        QVERIFY(盤點.目前條件().列印儲位);
        QCOMPARE(盤點.Label2->text(), QString("將盤點表轉成Excel檔格式"));
        QVERIFY(盤點.txt存放Excel檔路徑->text().endsWith("產品盤點表-1130507.xlsx"));
        QVERIFY(盤點.目前條件().盤點表);
    }
};

// Supplies main() and runs the slots. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file; without it the class's meta-object code would be missing at
// link time.
QTEST_MAIN(ExcelFormTest)
#include "frm資料匯入Excel測試.moc"
