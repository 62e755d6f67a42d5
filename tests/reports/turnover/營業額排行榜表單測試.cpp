// The turnover ranking dialog and the vendor and summary Excel windows
// through the real widgets: registered, the defaults (this month, first and
// last customer), the sort caption by the report choice (the chosen sort
// kept), a code not on record refused, the criteria handed over with their
// open ends, the three layouts previewed, the vendor table 4 and the
// summary written under their titles.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "core/登入人數.h"
#include "menu/註冊表單開啟.h"
#include "platform/forms/功能表單登錄.h"
#include "support/模態時.h"
#include "platform/forms/Excel匯出視窗.h"
#include "reports/purchase/報表表單環境.h"
#include "reports/turnover/frm營業額排行榜.h"
#include "reports/turnover/frm營業額排行榜轉Excel.h"
#include "reports/turnover/frm營業額總表轉Excel.h"

// Drives the real dialog and export windows against a small database that init builds afresh for
// each slot, then reads the outcome from the recorded messages, the list of previewed layouts and
// the print fields of g(). The dialog slot fills those fields by clicking; the Excel slots set
// them by hand before constructing a window, as no dialog runs there to do it.
class TurnoverRankFormsTest : public QObject {
    Q_OBJECT
    報表表單環境 環境;
    // A reference to the pointer itself, so a recorder put in its place later is seen here too; 環境
    // has to stay declared above, since members are initialised in declaration order.
    std::unique_ptr<訊息記錄器>& 記錄 = 環境.記錄;
    QStringList& 預覽 = 環境.預覽;

    // Only the slip number and the customer vary: each slip is dated 1140303, inside the default
    // month, and has one line of 100.
    void 加單(const QString& 單號, const QString& 客戶) {
        環境.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 備註) "
                  "VALUES (?, '1140303', '銷貨', ?, 'E1', '')",
                  {單號, 客戶});
        環境.執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 小計, 應收數量, 應收小計) "
                  "VALUES (?, 1, 'A01', '螺絲', '1', '100', '1', '100')",
                  {單號});
    }

  private slots:
    // Qt Test calls this before each slot, so C1 and C2 are the first and last customer the dialog
    // can offer as its defaults.
    void init() {
        環境.開始();
        環境.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲'), ('C2', '乙')");
        環境.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E1', '王')");
        加單("S1", "C1");
        加單("S2", "C2");
    }
    void cleanup() { 環境.結束(); }

    void registeredForTheMenu() {
        for (const char* n : {"frm營業額排行榜", "frm營業額總表轉Excel"})
            QVERIFY2(主選單::已註冊功能表單(n), n);
    }

    void defaultsChoicesAndCriteria() {
        auto* f = 環境.開啟<frm營業額排行榜>();
        QCOMPARE(f->windowTitle(), QString("營業額排行榜"));
        QCOMPARE(f->txt異動日期_起->text(), QString("1140301"));
        QCOMPARE(f->客戶.起->text(), QString("C1"));
        QCOMPARE(f->客戶.末->text(), QString("C2"));
        // With both upper boxes empty, the click hands over 9999999 as the last date and ten z's
        // as the last customer.
        f->txt異動日期_末->clear();
        f->客戶.末->clear();
        f->ssc預覽列印->click();
        QCOMPARE(預覽, QStringList{"rpt營業額排行榜"});
        QCOMPARE(g().g列印參數6, QString("9999999"));
        QCOMPARE(g().g列印參數2, QString(10, 'z'));
        QCOMPARE(g().g列印選項, qint16(1));

        // The choices end on 0, the layout already previewed above, so the caption is also checked
        // on the way back from another choice.
        struct 例 { int 選項; QString 標題, 版面; };
        for (const 例& e : QVector<例>{{1, "產品代號", "rpt營業額排行榜_產品"},
                                       {2, "業務代號", "rpt營業額排行榜_業務"},
                                       {0, "客戶代號", "rpt營業額排行榜"}}) {
            // Clicked before the report choice, so the later isChecked shows that changing the
            // caption keeps the sort; button index 1 is handed over as 2.
            f->sopt排序[1]->click();
            f->sopt選擇報表[e.選項]->click();
            QCOMPARE(f->sopt排序[1]->text(), e.標題);
            QVERIFY(f->sopt排序[1]->isChecked());
            f->ssc預覽列印->click();
            QCOMPARE(預覽.last(), e.版面);
            QCOMPARE(g().g排序方式, qint16(2));
        }
        // A code not on record is refused, nothing printed.
        f->客戶.起->setText("C9");
        // Four previews are already listed, one from the first click and three from the loop, so a
        // refusal shows as an unchanged count and not as an empty list.
        const int 已 = 預覽.size();
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「客戶」輸入錯誤!"));
        QCOMPARE(預覽.size(), 已);
    }

    void vendorTableFourWindow() {
        // init adds customers only, so the vendor and its purchase, dated within the range set
        // below, are added here.
        環境.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜) VALUES ('V1', '大同', '大同公司')");
        環境.執行("INSERT INTO 進貨資料 (進貨單號, 異動日期, 廠商代號, 帳款確認, 請款年月) "
                  "VALUES ('I1', '1140303', 'V1', 'Y', '11403')");
        環境.執行("INSERT INTO 進貨明細 (進貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 小計) "
                  "VALUES ('I1', 1, 'A01', '螺絲', '2', '個', '200')");
        g().g列印選項 = 4;
        g().g排序方式 = 1;
        g().g列印參數5 = "1140101";
        g().g列印參數6 = "9999999";
        g().g列印參數2 = QString(10, 'z');
        frm營業額排行榜轉Excel w;
        QVERIFY(w.txt存放Excel檔路徑->text().endsWith("營業額排行榜-1140305.xlsx"));
        QTemporaryDir 夾;
        w.txt存放Excel檔路徑->setText(夾.filePath("四.xlsx"));
        w.scmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("表四轉Excel成功"));
        QVERIFY(QFile::exists(夾.filePath("四.xlsx")));
        // Set before w5 is constructed, because the proposed file name is checked straight after
        // construction; the sort and range fields carry over from table 4.
        g().g列印選項 = 5;
        frm營業額排行榜轉Excel w5;
        QVERIFY(w5.txt存放Excel檔路徑->text().endsWith("廠商產品排行榜-1140305.xlsx"));
        w5.txt存放Excel檔路徑->setText(夾.filePath("五.xlsx"));
        w5.scmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("表五轉Excel成功"));
    }

    void summaryWindowWritesTheSessionsYears() {
        // The row is stored under the running session's 登入識別(), and its year 113 is both ends of
        // the range set below.
        環境.執行("INSERT INTO 營業額總表_暫存 (工作階段, 年度, P01) VALUES (?, '113', 5)", {登入識別()});
        g().g列印選項 = 2;
        g().g列印參數5 = "113";
        g().g列印參數6 = "113";
        QTemporaryDir 夾;
        frm營業額總表轉Excel w;
        QVERIFY(w.txt存放Excel檔路徑->text().endsWith("營業額總表-1140305.xlsx"));
        w.txt存放Excel檔路徑->setText(夾.filePath("總.xlsx"));
        w.scmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("轉Excel成功"));
        QVERIFY(QFile::exists(夾.filePath("總.xlsx")));
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots.
QTEST_MAIN(TurnoverRankFormsTest)
#include "營業額排行榜表單測試.moc"
