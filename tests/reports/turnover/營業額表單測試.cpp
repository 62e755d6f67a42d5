// The turnover summary dialog and the turnover ranking Excel window
// through the real widgets: default years, padded years, an empty year
// refused, the customer found by its short name, a preview of the
// session's rows, the registered Excel window, and an option without a
// workbook writing nothing.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest>

#include "reports/purchase/報表表單環境.h"

#include "core/工作階段.h"
#include "core/登入人數.h"
#include "platform/forms/功能表單登錄.h"
#include "support/模態時.h"
#include "reports/turnover/frm營業額排行榜轉Excel.h"
#include "reports/turnover/frm營業額總表.h"

// Runs both windows against a fresh database for each test: Qt Test calls init before and cleanup
// after every test slot. A test sets the session's values in g() or types into the widgets, then
// clicks the window's button. What came of it is read back from the message recorder and the list
// of previews that 環境 holds, from the session, the database or the disk.
class TurnoverFormsTest : public QObject {
    Q_OBJECT
    報表表單環境 環境;
    // Bound to the pointer itself, not to the recorder, so a recorder put in place later is seen
    // here too. Both references need 環境 declared above them.
    std::unique_ptr<訊息記錄器>& 記錄 = 環境.記錄;
    QStringList& 預覽 = 環境.預覽;

    void 執行(const QString& sql, const QVariantList& p = {}) { 環境.執行(sql, p); }

  private slots:
    // The one slip is sold and billed in March 113: inside the default years 110 to 114, outside
    // 100 to 101. It has no 銷貨明細 line.
    void init() {
        環境.開始();
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 停用日期) VALUES ('C1', '甲', '1130101')");
        執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 請款年月, 單別, 客戶代號, 應收合計, 成本) "
             "VALUES ('S1', '1130305', '11303', '銷貨', 'C1', '100', '60')");
    }
    void cleanup() { 環境.結束(); }

    void registeredForTheMenu() {
        QVERIFY(主選單::已註冊功能表單("frm營業額總表"));
        QVERIFY(主選單::已註冊功能表單("frm營業額排行榜轉Excel"));
    }

    void defaultsYearsAndCaption() {
        auto* f = 環境.開啟<frm營業額總表>();
        QCOMPARE(f->windowTitle(), QString("營業額總表"));
        QCOMPARE(f->txt年度_起->text(), QString("110"));
        QCOMPARE(f->txt年度_末->text(), QString("114"));
        QCOMPARE(f->lbl年度->text(), QString("請款年度:"));
        f->sopt日期[1]->click();
        QCOMPARE(f->lbl年度->text(), QString("銷貨年度:"));
        f->txt年度_起->setText("5");
        f->txt年度_末->clear();
        // The empty last year stops the preview, yet the first year is still padded from "5" to
        // "005".
        f->ssc預覽列印->click();
        QCOMPARE(f->txt年度_起->text(), QString("005"));
        QCOMPARE(記錄->最後內容(), QString("「年度」不可為空白!"));
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        QVERIFY(預覽.isEmpty());
    }

    void customerByShortNameAndPreview() {
        auto* f = 環境.開啟<frm營業額總表>();
        f->txt客戶代號->setFocus();
        f->txt客戶代號->setText("甲");
        QTest::keyClick(f->txt客戶代號, Qt::Key_Return);
        QCOMPARE(f->txt客戶代號->text(), QString("C1"));
        QCOMPARE(f->lbl客戶簡稱->text(), QString("甲"));
        f->ssc預覽列印->click();
        QCOMPARE(預覽, QStringList{"rpt營業額總表"});
        QCOMPARE(g().g列印選項, qint16(1));
        QCOMPARE(g().g列印參數1, QString("C1"));
        QCOMPARE(g().g列印參數2, QString("甲"));
        // Only this session's rows were built.
        資料庫連線 cn(環境.db->連線字串());
        // One slip falls in one year, so the session has a single row, for 113.
        QCOMPARE(cn.單值("SELECT count(*) FROM 營業額總表_暫存 WHERE 工作階段 = ?", {登入識別()}).toInt(), 1);
        f->txt年度_起->setText("100");
        f->txt年度_末->setText("101");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        f->txt年度_末->setText("114");
        if (主選單::已註冊功能表單("frm營業額總表轉Excel")) {
            // The registered Excel window opens over the dialog.
            QString 開啟的;
            // Set before the click: the callback notes the window's name and closes it, so a click
            // held by a modal window can return.
            模態時<QWidget>([&](QWidget& w) {
                開啟的 = w.objectName();
                w.close();
            });
            f->ssc轉Excel檔->click();
            QCOMPARE(開啟的, QString("frm營業額總表轉Excel"));
        } else {
            // A program without the Excel window's library says so.
            f->ssc轉Excel檔->click();
            QCOMPARE(記錄->最後內容(), QString("「營業額總表轉Excel」功能尚未提供!"));
        }
    }

    void rankingWindowByOption() {
        g().g列印選項 = 2;
        {
            frm營業額排行榜轉Excel w;
            QCOMPARE(w.Label2->text(), QString("將客戶產品排行榜轉成Excel檔格式"));
            QVERIFY(w.txt存放Excel檔路徑->text().endsWith("客戶產品排行榜-1140305.xlsx"));
        }
        // Option 6 has no entry in the workbook table: the caption is that of option 1 and no path
        // is proposed. A path is typed below, so a blank one is not why nothing gets written.
        g().g列印選項 = 6;
        frm營業額排行榜轉Excel w;
        QCOMPARE(w.Label2->text(), QString("將營業額排行榜轉成Excel檔格式"));
        QVERIFY(w.txt存放Excel檔路徑->text().isEmpty());
        QTemporaryDir 夾;
        w.txt存放Excel檔路徑->setText(夾.filePath("無.xlsx"));
        w.scmd開始->click();
        QVERIFY(記錄->紀錄().isEmpty());
        QVERIFY(!QFile::exists(夾.filePath("無.xlsx")));
    }

    void rankingWindowWritesTableOne() {
        g().g列印選項 = 1;
        g().g排序方式 = 1;
        g().g列印參數5 = "1130101";
        g().g列印參數6 = "9999999";
        g().g列印參數2 = QString(10, 'z');
        // The ranking sums 應收數量 and 應收小計 over the slip's lines, so without this row S1 would give
        // no customer to rank.
        執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 數量, 小計, 應收數量, 應收小計) "
             "VALUES ('S1', 1, 'P1', '1', '100', '1', '100')");
        frm營業額排行榜轉Excel w;
        QTemporaryDir 夾;
        w.txt存放Excel檔路徑->setText(夾.filePath("一.xlsx"));
        w.scmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("表一轉Excel成功"));
        QVERIFY(QFile::exists(夾.filePath("一.xlsx")));
    }
};

QTEST_MAIN(TurnoverFormsTest)
#include "營業額表單測試.moc"
