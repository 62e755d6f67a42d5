// The salesperson ranking dialog and the Excel windows of the rankings and
// the margin analyses through the real widgets: defaults, the exclusive
// check boxes, a refused date and a refused code, the layout of each
// choice, the window's caption and file for an option, a workbook written,
// an empty result, a failed save keeping the old file under the option's
// error title.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "reports/purchase/報表表單環境.h"

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "platform/forms/功能表單登錄.h"
#include "reports/salesrank/frm業務員排行榜.h"
#include "reports/salesrank/frm業務員排行榜轉Excel.h"
#include "reports/salesrank/frm銷售毛利分析轉Excel.h"

class SalespersonRankingFormsTest : public QObject {
    Q_OBJECT
    報表表單環境 環境;
    std::unique_ptr<訊息記錄器>& 記錄 = 環境.記錄;
    QStringList& 預覽 = 環境.預覽;

    void 執行(const QString& sql, const QVariantList& p = {}) { 環境.執行(sql, p); }

    void 加單(const QString& 單號, const QString& 日期, const QString& 客戶, const QString& 業務,
              const QString& 金額) {
        執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 合計, 應收合計, "
             "成本) VALUES (?, ?, '銷貨', ?, ?, ?, ?, '0')",
             {單號, 日期, 客戶, 業務, 金額, 金額});
        執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 小計, 成本, 應收數量, "
             "應收小計) VALUES (?, 1, 'P1', '螺絲', '1', ?, '0', '1', ?)",
             {單號, 金額, 金額});
    }

  private slots:
    void init() {
        環境.開始();
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲')");
        執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱, 離職日期) VALUES ('E1', '王', NULL), "
             "('E2', '李', NULL), ('E9', '趙', '1130101')");
        加單("S1", "1140303", "C1", "E1", "500");
        加單("S2", "1140304", "C1", "E2", "300");
    }
    void cleanup() { 環境.結束(); }

    void registeredForTheMenu() {
        for (const char* n : {"frm業務員排行榜", "frm業務員排行榜轉Excel", "frm客戶銷售毛利分析轉Excel",
                              "frm業務銷售毛利分析轉Excel"})
            QVERIFY2(主選單::已註冊功能表單(QString::fromUtf8(n)), n);
    }

    void defaultsAndExclusiveChecks() {
        auto* f = 環境.開啟<frm業務員排行榜>();
        QCOMPARE(f->windowTitle(), QString("業務員排行榜"));
        QCOMPARE(f->txt異動日期_起->text(), QString("1140301"));
        QCOMPARE(f->txt異動日期_末->text(), QString("1140331"));
        // Resigned salespeople are in the range.
        QCOMPARE(f->業務.起->text(), QString("E1"));
        QCOMPARE(f->業務.末->text(), QString("E9"));
        QCOMPARE(f->業務.末簡稱->text(), QString("趙"));
        f->chk客戶->setChecked(true);
        f->chk產品->setChecked(true);
        QVERIFY(!f->chk客戶->isChecked());
        f->chk客戶->setChecked(true);
        QVERIFY(!f->chk產品->isChecked());
        QVERIFY(f->sopt選擇報表[0]->isChecked());
    }

    void restrictedUserSeesOnlyHisSalesperson() {
        g().g管理者.clear();
        // The user's name differs from his salesperson record's: the labels
        // show the user's.
        g().g使用者 = "李小華";
        g().g銷貨作業細部 = "0000000100";
        g().g業務員代號 = "E2";
        auto* f = 環境.開啟<frm業務員排行榜>();
        QCOMPARE(f->業務.起->text(), QString("E2"));
        QCOMPARE(f->業務.末->text(), QString("E2"));
        QCOMPARE(f->業務.起簡稱->text(), QString("李小華"));
        QCOMPARE(f->業務.末簡稱->text(), QString("李小華"));
        // Whatever the boxes hold, the statement keeps his own rows: E1 to
        // E1 finds nothing, an open range finds his.
        f->業務.起->setText("E1");
        f->業務.末->setText("E1");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        f->業務.起->clear();
        f->業務.末->clear();
        f->ssc預覽列印->click();
        QCOMPARE(預覽, QStringList{"rpt業務員排行榜"});
        QVERIFY(讀取業務排行(g()).本人.限制);
    }

    void eachChoicePreviewsItsLayout() {
        auto* f = 環境.開啟<frm業務員排行榜>();
        struct 例 { bool 表二, 客戶, 產品; qint16 選項; };
        for (const 例& e : {例{false, false, false, 1}, 例{false, true, false, 2}, 例{false, false, true, 3},
                            例{true, false, false, 4}, 例{true, true, false, 5}, 例{true, false, true, 6}}) {
            f->sopt選擇報表[e.表二 ? 1 : 0]->click();
            f->chk客戶->setChecked(e.客戶);
            f->chk產品->setChecked(e.產品);
            f->ssc預覽列印->click();
            QCOMPARE(g().g列印選項, e.選項);
        }
        QCOMPARE(預覽, (QStringList{"rpt業務員排行榜", "rpt業務員排行榜_客戶", "rpt業務員排行榜_產品",
                                    "rpt業務員排行榜_1", "rpt業務員排行榜_客戶1", "rpt業務員排行榜_產品1"}));
        QCOMPARE(g().g列印參數5, QString("1140301"));
    }

    void refusedDateCodeAndEmptyResult() {
        auto* f = 環境.開啟<frm業務員排行榜>();
        f->txt異動日期_起->setText("1141399");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「銷貨日期」日期輸入錯誤!"));
        QCOMPARE(QApplication::focusWidget(), f->txt異動日期_起);
        f->txt異動日期_起->setText("1140301");
        f->業務.末->setText("NOBODY");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「業務員」輸入錯誤!"));
        QVERIFY(預覽.isEmpty());
        // A name typed becomes its code; an empty last box opens the range.
        f->業務.起->setText("李");
        f->業務.末->clear();
        f->ssc預覽列印->click();
        QCOMPARE(g().g列印參數1, QString("E2"));
        QCOMPARE(g().g列印參數2, QString(10, 'z'));
        QCOMPARE(預覽, QStringList{"rpt業務員排行榜"});
        f->txt異動日期_起->setText("1140310");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
    }

    void excelWindowForAnOption() {
        g().g列印選項 = 5;
        g().g列印參數5 = "1140301";
        g().g列印參數6 = "9999999";
        g().g列印參數2 = QString(10, 'z');
        g().g公司名稱 = "測試公司";
        frm業務員排行榜轉Excel w;
        QCOMPARE(w.Label2->text(), QString("將業務客戶排行榜轉成Excel檔格式"));
        QVERIFY(w.txt存放Excel檔路徑->text().endsWith("業務客戶排行榜-1140305.xlsx"));
        QTemporaryDir 夾;
        const QString 路徑 = 夾.filePath("業務.xlsx");
        w.txt存放Excel檔路徑->setText("  " + 路徑 + " ");
        w.scmd開始->click();
        QCOMPARE(記錄->最後內容(), "檔案存放在：" + 路徑);
        QCOMPARE(記錄->最後標題(), QString("轉Excel成功"));
        QVERIFY(QFile::exists(路徑));
        QVERIFY(w.scmd開始->isEnabled());
        // Nothing in the range: no file touched.
        g().g列印參數5 = "1150101";
        frm業務員排行榜轉Excel 空(nullptr);
        const QString 空檔 = 夾.filePath("空.xlsx");
        空.txt存放Excel檔路徑->setText(空檔);
        空.scmd開始->click();
        QCOMPARE(記錄->最後內容(), QString("資料庫中沒有符合條件的資料!"));
        QVERIFY(!QFile::exists(空檔));
    }

    // Every option's workbook says its success under "轉Excel成功", options
    // 4 and 6 too, whose errors keep their own titles.
    void everyOptionsSuccessTitle() {
        g().g列印參數5 = "1140301";
        g().g列印參數6 = "9999999";
        g().g列印參數2 = QString(10, 'z');
        g().g公司名稱 = "測試公司";
        QTemporaryDir 夾;
        for (qint16 選項 : {1, 4, 5, 6}) {
            g().g列印選項 = 選項;
            frm業務員排行榜轉Excel w;
            w.txt存放Excel檔路徑->setText(夾.filePath(QString("表%1.xlsx").arg(選項)));
            w.scmd開始->click();
            QCOMPARE(記錄->最後標題(), QString("轉Excel成功"));
        }
    }

    void failedSaveKeepsTheOldFileUnderTheOptionsTitle() {
        g().g列印選項 = 4;
        g().g列印參數6 = "9999999";
        g().g列印參數2 = QString(10, 'z');
        QTemporaryDir 夾;
        // A folder that is a file: the save fails whoever runs it.
        const QString 檔 = 夾.filePath("檔");
        QFile f(檔);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.close();
        frm業務員排行榜轉Excel w;
        w.txt存放Excel檔路徑->setText(檔 + "/業務.xlsx");
        w.scmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("表四轉Excel錯誤"));
        QFile 舊(檔);
        QVERIFY(舊.open(QIODevice::ReadOnly));
        QCOMPARE(舊.readAll(), QByteArray("old"));
    }

    void marginWindowsWriteEveryGroup() {
        g().g列印參數5 = "1140301";
        g().g列印參數6 = "9999999";
        g().g列印參數2 = "1";  // the rank count is not read
        交接區().g單據號碼 = "3";
        交接區().g主檔代號 = "1";
        QTemporaryDir 夾;
        frm客戶銷售毛利分析轉Excel 客;
        QCOMPARE(客.windowTitle(), QString("客戶銷售毛利分析轉Excel"));
        QVERIFY(客.txt存放Excel檔路徑->text().endsWith("客戶銷售毛利分析-1140305.xlsx"));
        客.txt存放Excel檔路徑->setText(夾.filePath("客.xlsx"));
        客.scmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("轉Excel成功"));
        frm業務銷售毛利分析轉Excel 業;
        業.txt存放Excel檔路徑->setText(夾.filePath("業.xlsx"));
        業.scmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("轉Excel成功"));
        QVERIFY(QFile::exists(夾.filePath("業.xlsx")));
    }
};

QTEST_MAIN(SalespersonRankingFormsTest)
#include "業務排行表單測試.moc"
