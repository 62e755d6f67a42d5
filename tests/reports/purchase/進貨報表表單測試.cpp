// The purchase detail, outstanding and product ranking dialogs through the
// real widgets: defaults of the first activation, the criteria a run hands
// over (open ends widened), the layout of each choice, an unknown vendor and
// a wrong date refused, and the Excel windows writing their workbooks.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <tuple>

#include "報表表單環境.h"

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/purchase/frm產品排行榜_進貨.h"
#include "reports/purchase/frm進貨明細表.h"
#include "support/模態時.h"

// Runs three purchase dialogs against a book of one received slip, B01 of V1, and one outstanding
// slip, B02 of V2, set up anew before every slot. Preview clicks are judged by the layout names in
// 預覽, the messages in 記錄 and the criteria left in the session, g(). Excel clicks on the detail and
// outstanding dialogs go through 匯出到, which works the modal export window and leaves a real file
// to look at.
class PurchaseReportFormsTest : public QObject {
    Q_OBJECT
    報表表單環境 環境;
    // Aliases of the environment's members; 環境 has to be declared first, as members initialise in
    // declaration order.
    std::unique_ptr<訊息記錄器>& 記錄 = 環境.記錄;
    QStringList& 預覽 = 環境.預覽;

    void 執行(const QString& sql, const QVariantList& p = {}) { 環境.執行(sql, p); }
    void 加單(const QString& 單號, const QString& 廠商, bool 已收) {
        // 已收 fills 帳款確認 and 請款年月 together or leaves both null. The fixed date 1140303 lies inside
        // the default ranges of the detail and outstanding dialogs.
        執行("INSERT INTO 進貨資料 (進貨單號, 異動日期, 廠商代號, 帳款確認, 請款年月) "
             "VALUES (?, '1140303', ?, ?, ?)",
             {單號, 廠商, 已收 ? QVariant("Y") : QVariant(), 已收 ? QVariant("11403") : QVariant()});
        執行("INSERT INTO 進貨明細 (進貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 小計) "
             "VALUES (?, 1, 'A0123', '螺絲', '2', '個', '200')",
             {單號});
    }
    // Runs the Excel button with the window writing to 路徑.
    void 匯出到(QPushButton* 按鈕, const QString& 路徑) {
        // The handler has to be in place before the click, because the click opens a modal window
        // and does not return until that window closes. The reject at the end closes it, whether
        // the export worked or not.
        模態時<Excel匯出視窗>([&](Excel匯出視窗& w) {
            w.txt存放Excel檔路徑->setText(路徑);
            w.scmd開始->click();
            w.reject();
        });
        按鈕->click();
    }

  private slots:
    void init() {
        環境.開始();
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '大同'), ('V2', '東元')");
        加單("B01", "V1", true);
        加單("B02", "V2", false);
    }
    void cleanup() { 環境.結束(); }

    void registeredForTheMenu() {
        for (const char* n : {"frm進貨明細表", "frm未到料明細表", "frm產品排行榜_進貨"})
            QVERIFY2(主選單::已註冊功能表單(n), n);
    }

    void detailDefaultsAndCriteria() {
        auto* f = 環境.開啟<frm進貨明細表>();
        QCOMPARE(f->windowTitle(), QString("採購明細表"));
        QCOMPARE(f->txt異動日期_起->text(), QString("1140301"));
        QCOMPARE(f->txt異動日期_末->text(), QString("1140331"));
        QCOMPARE(f->txt單號_末->text(), QString(9, 'z'));
        QCOMPARE(f->廠商.起->text(), QString("V1"));
        QCOMPARE(f->廠商.末->text(), QString("V2"));
        QCOMPARE(f->txt產品代號_末->text(), QString(15, 'z'));
        QVERIFY(f->sopt排序[0]->isChecked());
        QVERIFY(!f->chk金額->isChecked());

        f->txt單號_末->clear();
        f->txt異動日期_末->clear();
        f->廠商.末->clear();
        // The short code is padded with twelve z to the full 15 characters, so it works as a
        // prefix: A0123 sorts below it and the run finds data.
        f->txt產品代號_末->setText("A01");
        f->ssc預覽列印->click();
        QCOMPARE(預覽, QStringList{"rpt進貨明細表依日期"});
        // The box starts with nine z, but once emptied the run uses ten, the same open end as for
        // vendors.
        QCOMPARE(g().g列印參數2, QString(10, 'z'));
        QCOMPARE(g().g列印參數4, QString(10, 'z'));
        QCOMPARE(g().g列印參數6, QString("9999999"));
        QCOMPARE(g().g列印參數8, "A01" + QString(12, 'z'));
        QCOMPARE(g().g排序方式, qint16(1));
        f->sopt排序[1]->click();
        f->chk金額->setChecked(true);
        f->ssc預覽列印->click();
        QCOMPARE(預覽.last(), QString("rpt進貨明細表依廠商"));
        // The stored sort is the button index plus one, 1 for the date layout and 2 for the vendor
        // layout.
        QCOMPARE(g().g排序方式, qint16(2));
        QCOMPARE(g().g列印選項, qint16(1));
    }

    void detailRefusals() {
        auto* f = 環境.開啟<frm進貨明細表>();
        f->廠商.起->setText("NOBODY");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「廠商」輸入錯誤!"));
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        QCOMPARE(QApplication::focusWidget(), f->廠商.起);
        // A short name is taken for its vendor's code.
        f->廠商.起->setText("東元");
        // Month 13 makes the date wrong while the vendor is now valid. The date's message
        // therefore also shows that the short name was accepted.
        f->txt異動日期_起->setText("1141399");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「採購日期」日期輸入錯誤!"));
        QCOMPARE(QApplication::focusWidget(), f->txt異動日期_起);
        f->txt異動日期_起->setText("1140301");
        // The lines in the book are all 螺絲, so this name passes the checks and fails on the data
        // instead.
        f->txt產品名稱->setText("鐵釘");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        // The accepted short name has been replaced in the box by its vendor code.
        QCOMPARE(f->廠商.起->text(), QString("V2"));
        QVERIFY(預覽.isEmpty());
    }

    void detailAndOutstandingWorkbooks() {
        QTemporaryDir 目錄;
        const QString 路徑 = 目錄.filePath("採購.xlsx");
        auto* f = 環境.開啟<frm進貨明細表>();
        匯出到(f->ssc轉Excel檔, 路徑);
        QCOMPARE(記錄->最後標題(), QString("轉Excel成功"));
        QVERIFY(QFile::exists(路徑));
        // The size serves as the sign that later failed or empty exports left this workbook as it
        // was.
        const qint64 大小 = QFileInfo(路徑).size();
        // A write that fails (the folder is a file) says so; the file stays.
        匯出到(f->ssc轉Excel檔, 路徑 + "/再.xlsx");
        QCOMPARE(記錄->最後標題(), QString("轉Excel錯誤"));
        QCOMPARE(QFileInfo(路徑).size(), 大小);
        // Rows gone since the dialog's check: nothing written.
        模態時<Excel匯出視窗>([&](Excel匯出視窗& w) {
            // Deleting here, while the export window is already open, comes after the dialog has
            // found rows. The window must therefore look again by itself before it writes.
            執行("DELETE FROM 進貨明細");
            w.txt存放Excel檔路徑->setText(路徑);
            w.scmd開始->click();
            w.reject();
        });
        f->ssc轉Excel檔->click();
        QCOMPARE(記錄->最後內容(), QString("資料庫中沒有符合條件的資料!"));
        QCOMPARE(QFileInfo(路徑).size(), 大小);
        // The deletion took the lines of the outstanding slip B02 too, so a new outstanding slip
        // is needed before the second dialog can export.
        加單("B03", "V2", false);

        auto* o = 環境.開啟<frm未到料明細表>();
        const QString 未到 = 目錄.filePath("未到.xlsx");
        匯出到(o->ssc轉Excel檔, 未到);
        QCOMPARE(記錄->最後標題(), QString("轉Excel成功"));
        QVERIFY(QFile::exists(未到));
    }

    void outstandingDefaultsAndRun() {
        auto* f = 環境.開啟<frm未到料明細表>();
        QCOMPARE(f->windowTitle(), QString("未到料明細表"));
        // 5 March: 60 days back is in January.
        QCOMPARE(f->txt日期_起->text(), QString("1140101"));
        QCOMPARE(f->txt日期_末->text(), QString("1140331"));
        QVERIFY(f->txt廠商代號->text().isEmpty());
        // 大同 is V1, whose one slip has been received, so nothing is outstanding for it.
        f->txt廠商代號->setText("大同");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        // A part of the short name is enough to reach 東元, and its line of quantity 2 passes the
        // check that drops quantities of 0.
        f->txt廠商代號->setText("東");
        f->chk數量->setChecked(true);
        f->ssc預覽列印->click();
        QCOMPARE(預覽, QStringList{"rpt未到料明細表"});
        QCOMPARE(g().g列印參數1, QString("東"));
        QCOMPARE(g().g列印選項, qint16(1));
        // Year and month without a day are not taken as a date.
        f->txt日期_末->setText("11403");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「採購日期」輸入錯誤!"));
        QCOMPARE(QApplication::focusWidget(), f->txt日期_末);
    }

    void productRankingChoiceAndVendors() {
        auto* f = 環境.開啟<frm產品排行榜_進貨>();
        QCOMPARE(f->windowTitle(), QString("產品排行榜"));
        QCOMPARE(f->txt產品代號_末->text(), QString(15, 'z'));
        QVERIFY(f->廠商.起->text().isEmpty());
        QVERIFY(f->廠商.末->text().isEmpty());
        QVERIFY(!f->pic廠商->isVisible());
        f->ssc預覽列印->click();
        QCOMPARE(預覽, QStringList{"rpt產品排行榜_進貨"});
        QCOMPARE(g().g列印選項, qint16(4));

        f->sopt選擇報表[1]->click();
        QVERIFY(f->pic廠商->isVisible());
        QCOMPARE(f->sopt排序[1]->text(), QString("廠商代號"));
        // Enter looks a vendor up by code or short name: the code, its name beside.
        for (const auto& [框, 名, 鍵, 代號, 名稱] :
             {std::tuple{f->廠商.起, f->廠商.起簡稱, "v1", "V1", "大同"},
              std::tuple{f->廠商.末, f->廠商.末簡稱, "東元", "V2", "東元"}}) {
            // The key events go to this box and the lookup is started from it by Enter, so it gets
            // the focus first; clearing removes any text that the typed keys would otherwise join.
            框->setFocus();
            框->clear();
            // A code typed is upper-cased as it is typed; a name is set whole.
            if (QString::fromUtf8(鍵).front().unicode() < 128)
                QTest::keyClicks(框, QString::fromUtf8(鍵));
            else
                框->setText(QString::fromUtf8(鍵));
            QTest::keyClick(框, Qt::Key_Return);
            QCOMPARE(框->text(), QString::fromUtf8(代號));
            QCOMPARE(名->text(), QString::fromUtf8(名稱));
        }
        // Both lookups succeeded without a message, so the recorder is still empty at this point.
        QCOMPARE(記錄->紀錄().size(), 0);
        // A vendor code is taken as typed; a lone first one opens the end.
        f->廠商.末->clear();
        // Set without pressing Enter, so the code reaches the run as it stands. With the last box
        // empty, the end opens to ten z.
        f->廠商.起->setText("V2");
        f->ssc預覽列印->click();
        QCOMPARE(預覽.last(), QString("rpt產品排行榜_進貨廠商"));
        QCOMPARE(g().g列印參數3, QString("V2"));
        QCOMPARE(g().g列印參數4, QString(10, 'z'));
        QCOMPARE(g().g列印選項, qint16(5));
        f->sopt選擇報表[0]->click();
        QVERIFY(!f->pic廠商->isVisible());
        QCOMPARE(f->sopt排序[1]->text(), QString("產品代號"));

        f->ssc轉Excel檔->click();
        QCOMPARE(記錄->最後內容(), QString("「產品排行榜轉Excel」功能尚未提供!"));
        // Still the two layouts previewed above: the Excel click ended in its message and added no
        // preview.
        QCOMPARE(預覽.size(), 2);
    }
};

// Supplies main with a QApplication, which the widgets need, and runs the private slots as tests.
// The moc file is included after it because the Q_OBJECT class is defined in this source and not
// in a header.
QTEST_MAIN(PurchaseReportFormsTest)
#include "進貨報表表單測試.moc"
