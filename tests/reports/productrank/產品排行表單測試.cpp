// The product ranking dialog and its Excel window through the real widgets:
// registered for the menu, the defaults, the panels and the sort caption by
// the report choice, the criteria handed over (only the shown table's
// range), a restricted user's own salesperson, the layouts previewed, and
// the window writing the option's table under its titles.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "core/表單交接.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/Excel匯出視窗.h"
#include "reports/productrank/frm產品排行榜.h"
#include "reports/productrank/frm產品排行榜轉Excel.h"
#include "reports/purchase/報表表單環境.h"
#include "support/模態時.h"

class ProductRankFormsTest : public QObject {
    Q_OBJECT
    報表表單環境 環境;
    std::unique_ptr<訊息記錄器>& 記錄 = 環境.記錄;
    QStringList& 預覽 = 環境.預覽;

    void 加單(const QString& 單號, const QString& 客戶, const QString& 業務, const QString& 產品) {
        環境.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 備註) "
                  "VALUES (?, '1140303', '銷貨', ?, ?, '')",
                  {單號, 客戶, 業務});
        環境.執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 小計, 應收數量, 應收小計) "
                  "VALUES (?, 1, ?, '螺絲', '1', '100', '1', '100')",
                  {單號, 產品});
    }

  private slots:
    void init() {
        環境.開始();
        環境.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲'), ('C2', '乙')");
        環境.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E1', '王'), ('E2', '李')");
        加單("S1", "C1", "E1", "A01");
        加單("S2", "C2", "E2", "A02");
    }
    void cleanup() { 環境.結束(); }

    void registeredForTheMenu() {
        for (const char* n : {"frm產品排行榜", "frm產品排行榜轉Excel"})
            QVERIFY2(主選單::已註冊功能表單(n), n);
    }

    void defaultsPanelsAndCriteria() {
        auto* f = 環境.開啟<frm產品排行榜>();
        QCOMPARE(f->windowTitle(), QString("產品排行榜"));
        QCOMPARE(f->txt異動日期_起->text(), QString("1140301"));
        QCOMPARE(f->txt異動日期_末->text(), QString("1140331"));
        QCOMPARE(f->txt產品代號_末->text(), QString(15, 'z'));
        QVERIFY(!f->pic客戶->isVisible());
        QVERIFY(!f->pic業務->isVisible());
        QVERIFY(f->業務.起->text().isEmpty());

        f->txt異動日期_末->clear();
        f->txt產品代號_末->setText("A");
        f->客戶.起->setText("C2");  // hidden: not applied to 表1
        f->ssc預覽列印->click();
        QCOMPARE(預覽, QStringList{"rpt產品排行榜"});
        QCOMPARE(g().g列印選項, qint16(1));
        QCOMPARE(g().g列印參數6, QString("9999999"));
        QCOMPARE(g().g列印參數2, "A" + QString(14, 'z'));

        struct 例 { int 選項; bool 客戶, 業務; QString 標題, 版面; };
        for (const 例& e : QVector<例>{{1, true, false, "客戶代號", "rpt產品排行榜_客戶"},
                                       {2, false, true, "業務代號", "rpt產品排行榜_業務"},
                                       {0, false, false, "產品代號", "rpt產品排行榜"}}) {
            f->sopt排序[1]->click();
            f->sopt選擇報表[e.選項]->click();
            QCOMPARE(f->pic客戶->isVisible(), e.客戶);
            QCOMPARE(f->pic業務->isVisible(), e.業務);
            QCOMPARE(f->sopt排序[1]->text(), e.標題);
            QVERIFY(f->sopt排序[1]->isChecked());  // the chosen sort kept
            f->ssc預覽列印->click();
            QCOMPARE(預覽.last(), e.版面);
            QCOMPARE(g().g排序方式, qint16(2));
        }
        // 表2 took the lone first customer with an open end.
        f->sopt選擇報表[1]->click();
        f->ssc預覽列印->click();
        QCOMPARE(g().g列印參數3, QString("C2"));
        QCOMPARE(g().g列印參數4, QString(10, 'z'));
        // No row: the message, nothing previewed.
        f->客戶.起->setText("C9");
        const int 已 = 預覽.size();
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QCOMPARE(預覽.size(), 已);
    }

    void badDateStops() {
        auto* f = 環境.開啟<frm產品排行榜>();
        f->txt異動日期_起->setText("1141399");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「銷貨日期」日期輸入錯誤!"));
        QVERIFY(預覽.isEmpty());
    }

    void restrictedUserOwnSalesperson() {
        g().g銷貨作業細部 = "11111111";
        g().g業務員代號 = "E2";
        g().g使用者 = "李";
        g().g管理者 = "王";
        auto* f = 環境.開啟<frm產品排行榜>();
        QCOMPARE(f->業務.起->text(), QString("E2"));
        QCOMPARE(f->業務.末->text(), QString("E2"));
        QCOMPARE(f->業務.起簡稱->text(), QString("李"));
        f->業務.起->setText("E1");
        f->業務.末->setText("E1");
        f->sopt選擇報表[2]->click();
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        f->sopt選擇報表[0]->click();
        f->ssc預覽列印->click();
        QCOMPARE(預覽, QStringList{"rpt產品排行榜"});
    }

    void excelWindowByOption() {
        auto* f = 環境.開啟<frm產品排行榜>();
        f->sopt選擇報表[1]->click();
        f->txt產品名稱->setText("螺");
        QTemporaryDir 夾;
        模態時<Excel匯出視窗>([&](Excel匯出視窗& w) {
            QVERIFY(w.txt存放Excel檔路徑->text().endsWith("產品客戶排行榜-1140305.xlsx"));
            w.txt存放Excel檔路徑->setText(夾.filePath("二.xlsx"));
            w.scmd開始->click();
            w.reject();
        });
        f->ssc轉Excel檔->click();
        QCOMPARE(交接區().g產品名稱, QString("螺"));
        QCOMPARE(記錄->最後標題(), QString("表二轉Excel成功"));
        QVERIFY(QFile::exists(夾.filePath("二.xlsx")));

        // A save that cannot be made reports under the table's title and
        // leaves no file (the folder is a file).
        {
            QFile 檔(夾.filePath("檔"));
            QVERIFY(檔.open(QIODevice::WriteOnly));
            檔.close();
            frm產品排行榜轉Excel w2;
            w2.txt存放Excel檔路徑->setText(夾.filePath("檔/二.xlsx"));
            w2.scmd開始->click();
            QCOMPARE(記錄->最後標題(), QString("表二轉Excel錯誤"));
            QVERIFY(!QFile::exists(夾.filePath("檔/二.xlsx")));
        }
        g().g列印選項 = 9;
        frm產品排行榜轉Excel w;
        QVERIFY(w.txt存放Excel檔路徑->text().isEmpty());
        w.txt存放Excel檔路徑->setText(夾.filePath("無.xlsx"));
        const int 已 = 記錄->紀錄().size();
        w.scmd開始->click();
        QCOMPARE(記錄->紀錄().size(), 已);
        QVERIFY(!QFile::exists(夾.filePath("無.xlsx")));
    }
};

QTEST_MAIN(ProductRankFormsTest)
#include "產品排行表單測試.moc"
