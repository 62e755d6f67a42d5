// The report kit on its own, through a small dialog and export window
// declared here: options with their colours, a check box with its panel, a
// pick button, the existence-check run (none, rows, a database error), and
// the Excel window's paths (none found, saved under its name's title, a
// failing write whose folder is a file, a database error).

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/Excel匯出視窗.h"
#include "platform/forms/報表條件對話框.h"
#include "platform/forms/訊息.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"
#include "support/暫時家目錄.h"

namespace {

class 例對話框 : public 報表條件對話框 {
  public:
    例對話框() {
        宣告對話框("frm例", "例");
        選項 = 加入選項("單　　別:", "sopt單別", {"銷貨", "退貨", "全部"}, 2,
                        [this](int i) { 選過 << i; });
        勾 = 加入勾選("chk選", "選", nullptr);
        面板 = 開始面板("pic選");
        加入文字欄("內:", "txt內", 10);
        結束面板();
        連 = 加入勾選("chk面板", "面板", 面板);
        名 = 加入文字欄(
            "客戶名稱:", "txt客戶名稱", 20, true,
            [this](const QString& 鍵) {
                挑選鍵 = 鍵;
                return 挑選答;
            },
            "scmd客戶代號");
        加入離開按鈕();
        完成宣告();
    }
    bool 執行(std::function<bool(資料庫連線&)> 存在) {
        輸出過 = false;
        return 執行報表(
            {.存在 = std::move(存在), .輸出 = [this](const 列印陣列&) { 輸出過 = true; }});
    }
    QVector<QRadioButton*> 選項;
    QCheckBox* 勾 = nullptr;
    QCheckBox* 連 = nullptr;
    QWidget* 面板 = nullptr;
    QLineEdit* 名 = nullptr;
    QList<int> 選過;
    QString 挑選鍵;
    QStringList 挑選答;
    bool 輸出過 = false;
};

class 例匯出 : public Excel匯出視窗 {
  public:
    例匯出() : Excel匯出視窗("frm例轉Excel", "例轉Excel", "將例轉成Excel檔格式", "例.xlsx") {}
    std::function<匯出結果(const QString&, QString*)> 寫入;

  protected:
    void 產生Excel報表(const QString& 路徑) override {
        匯出活頁簿(路徑, "表一", [&](QString* 錯誤) { return 寫入(路徑, 錯誤); });
    }
};

}  // namespace

class ReportKitTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        g().g連線字串 = db->連線字串();
        g().g使用者 = "王";
        g().g管理者 = "王";
        套用管理者權限(g());
        記錄 = std::make_unique<訊息記錄器>();
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
        記錄.reset();
        db.reset();
    }

    void optionsPanelsAndPickButton() {
        auto* f = new 例對話框;
        f->show();
        QTRY_VERIFY(f->條件已就緒());
        QCOMPARE(f->選項[2]->objectName(), QString("sopt單別(2)"));
        QVERIFY(f->選項[2]->isChecked());
        auto 色 = [](QWidget* w) { return w->palette().color(QPalette::WindowText); };
        QCOMPARE(色(f->選項[2]), QColor(0, 0, 255));
        QCOMPARE(色(f->選項[0]), QColor(128, 128, 128));
        f->選項[1]->click();
        QCOMPARE(f->選過, QList<int>{1});
        QCOMPARE(色(f->選項[1]), QColor(0, 0, 255));
        QCOMPARE(色(f->選項[2]), QColor(128, 128, 128));
        QVERIFY(!f->面板->isVisible());
        f->連->click();
        QVERIFY(f->面板->isVisible());
        f->連->click();
        QVERIFY(!f->面板->isVisible());
        auto* b = f->findChild<QPushButton*>("scmd客戶代號");
        QVERIFY(b);
        f->名->setText(" 甲 ");
        f->挑選答 = {"C1", " 甲公司 "};
        b->click();
        QCOMPARE(f->挑選鍵, QString("甲"));
        QCOMPARE(f->名->text(), QString("甲公司"));
        f->挑選答 = {"", ""};
        b->click();
        QCOMPARE(f->名->text(), QString("甲公司"));
    }

    void existenceRun() {
        執行("DELETE FROM 公司基本資料");
        執行("INSERT INTO 公司基本資料 (公司名稱) VALUES (' 測試公司 ')");
        auto* f = new 例對話框;
        f->show();
        QTRY_VERIFY(f->條件已就緒());
        QVERIFY(!f->執行([](資料庫連線&) { return false; }));
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QCOMPARE(記錄->最後標題(), QString("訊息"));
        QVERIFY(!f->輸出過);
        QVERIFY(f->執行([](資料庫連線& cn) {
            return cn.單值("SELECT EXISTS (SELECT 1 FROM 公司基本資料)").toInt() == 1;
        }));
        QVERIFY(f->輸出過);
        QCOMPARE(g().g公司名稱, QString("測試公司"));
        記錄->清除();
        QVERIFY(
            !f->執行([](資料庫連線& cn) { return cn.單值("SELECT * FROM 沒有這個表").toBool(); }));
        QCOMPARE(記錄->最後標題(), QString("印表錯誤"));
        QVERIFY(!f->輸出過);
    }

    // Without the company row no run prints or exports, and nothing of the
    // last run's heading is left for a layout to show.
    void noCompanyRowStopsTheRun() {
        執行("DELETE FROM 公司基本資料");
        執行(
            "INSERT INTO 公司基本資料 (公司名稱, 公司地址, 電話, 傳真) "
            "VALUES ('測試公司', '台北市', '02-1234', '02-5678')");
        auto* f = new 例對話框;
        f->show();
        QTRY_VERIFY(f->條件已就緒());
        auto 有列 = [](資料庫連線&) { return true; };
        QVERIFY(f->執行(有列));
        QCOMPARE(g().g公司地址, QString("台北市"));
        執行("DELETE FROM 公司基本資料");
        記錄->清除();
        QVERIFY(!f->執行(有列));
        QVERIFY(!f->輸出過);
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), QString("公司基本資料中沒有資料!"));
        QCOMPARE(記錄->最後標題(), QString("印表錯誤"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::錯誤);
        for (const QString* v : {&g().g公司名稱, &g().g公司地址, &g().g公司電話, &g().g公司傳真})
            QVERIFY(v->isEmpty());
        // No rows: the run says so before it looks for the heading.
        記錄->清除();
        QVERIFY(!f->執行([](資料庫連線&) { return false; }));
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
    }

    void excelWindowPaths() {
        QTemporaryDir 夾;
        const QString 路徑 = 夾.filePath("例.xlsx");
        例匯出 w;
        auto 寫入簿 = [](const QString& p, QString* e) {
            Excel活頁簿 簿;
            簿.工作表().寫入文字(1, 1, "x");
            return 簿.儲存(p, e) ? Excel匯出視窗::匯出結果::成功 : Excel匯出視窗::匯出結果::失敗;
        };
        struct 例 {
            const char* 名;
            QString 路徑;
            std::function<Excel匯出視窗::匯出結果(const QString&, QString*)> 寫入;
            QString 標題;
            QString 內容;  // empty: any text
        };
        const QVector<例> 例們 = {
            {"none", 路徑, [](const QString&, QString*) { return Excel匯出視窗::匯出結果::無資料; },
             "訊息", "資料庫中沒有符合條件的資料!"},
            {"saved", 路徑, 寫入簿, "表一轉Excel成功", "檔案存放在：" + 路徑},
            {"folder is a file", 路徑 + "/內.xlsx", 寫入簿, "表一轉Excel錯誤", {}},
            {"database error",
             路徑,
             [this](const QString&, QString*) {
                 資料庫連線 cn(db->連線字串());
                 cn.查詢("SELECT * FROM 沒有這個表");
                 return Excel匯出視窗::匯出結果::成功;
             },
             "表一轉Excel錯誤",
             {}},
        };
        for (const 例& e : 例們) {
            記錄->清除();
            w.寫入 = e.寫入;
            w.txt存放Excel檔路徑->setText(e.路徑);
            w.scmd開始->click();
            QCOMPARE(記錄->最後標題(), e.標題);
            if (!e.內容.isEmpty()) QCOMPARE(記錄->最後內容(), e.內容);
            QVERIFY2(!記錄->最後內容().isEmpty(), e.名);
            QVERIFY(w.scmd開始->isEnabled());
            QVERIFY(w.scmd離開->isEnabled());
        }
        // The failures left the saved workbook as it was.
        QVERIFY(QFile::exists(路徑));
    }

    // A long export tells the rows written so far in the status bar while
    // it writes, and the window's prompt comes back after it.
    void excelWindowShowsProgressOfALongExport() {
        QTemporaryDir 夾;
        const QString 路徑 = 夾.filePath("長.xlsx");
        例匯出 w;
        QStringList 看到;
        w.寫入 = [&](const QString& p, QString* e) {
            Excel活頁簿 簿;
            for (int r = 1; r <= 3 * Excel活頁簿::預設保留列數; ++r) {
                簿.工作表().寫入數字(r, 1, r);
                if (r % 1000 == 0) 看到 << w.StatusBar1->currentMessage();
            }
            return 簿.儲存(p, e) ? Excel匯出視窗::匯出結果::成功 : Excel匯出視窗::匯出結果::失敗;
        };
        const QString 提示 = w.StatusBar1->currentMessage();
        w.txt存放Excel檔路徑->setText(路徑);
        w.scmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("表一轉Excel成功"));
        QCOMPARE(看到.first(), QString("轉檔中請稍候!!"));
        const QString 末 = 看到.last();
        QVERIFY2(末.startsWith("轉檔中請稍候!!  已寫入 ") && 末.endsWith(" 列"), qPrintable(末));
        QCOMPARE(w.StatusBar1->currentMessage(), 提示);
        // Nothing was left beside the workbook.
        QCOMPARE(QDir(夾.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"長.xlsx"});
    }

    // An account without a documents folder: the window proposes a file in
    // the home folder, and the export writes it there.
    void excelWindowProposesAFolderThatExists() {
        暫時家目錄 家;
        例匯出 w;
        QCOMPARE(w.txt存放Excel檔路徑->text(), 家.檔("例.xlsx"));
        w.寫入 = [](const QString& p, QString* e) {
            Excel活頁簿 簿;
            簿.工作表().寫入文字(1, 1, "x");
            return 簿.儲存(p, e) ? Excel匯出視窗::匯出結果::成功 : Excel匯出視窗::匯出結果::失敗;
        };
        w.scmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("表一轉Excel成功"));
        QVERIFY(QFile::exists(家.檔("例.xlsx")));
        // A folder that is gone by the time of the export is named.
        const QString 缺 = 家.檔("Documents");
        w.txt存放Excel檔路徑->setText(QDir(缺).filePath("例.xlsx"));
        w.scmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("表一轉Excel錯誤"));
        QVERIFY2(記錄->最後內容().contains(QDir::toNativeSeparators(缺)),
                 qPrintable(記錄->最後內容()));
    }

  private:
    void 執行(const QString& sql) {
        資料庫連線 cn(db->連線字串());
        cn.執行(sql);
    }
};

QTEST_MAIN(ReportKitTest)
#include "報表套件測試.moc"
