// The slip kit's master window from a side button (開啟單據主檔) and the read
// on the slip's connection with its failure said (連線讀取), on a slip form
// declared here over a database made for the test.

#include <QtTest>
#include <memory>
#include <optional>

#include "platform/database/資料庫.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/主檔表單.h"
#include "platform/forms/訊息.h"
#include "support/暫存資料庫.h"

namespace {

class 主檔單據 : public 單據表單 {
  public:
    主檔單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "序"}, {.標題 = "代號"}});
    }
};

}  // namespace

class SlipMasterWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    std::unique_ptr<主檔單據> f;
    QStringList 開啟的;  // the codes windows were opened on
    int 讀取次數 = 0;

    // A read of the product P1's code, or of a table that is not there.
    std::function<QString(資料庫連線&)> 讀取(bool 失敗) {
        return [this, 失敗](資料庫連線& cn) {
            ++讀取次數;
            return cn
                .單值(失敗 ? QStringLiteral("SELECT 代號 FROM 沒有的表")
                           : QStringLiteral("SELECT 代號 FROM 主檔 WHERE 代號 = 'P1'"))
                .toString();
        };
    }
    std::function<void(const QString&)> 開啟() {
        return [this](const QString& 代號) { 開啟的 << 代號; };
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        {
            資料庫連線 cn(db->連線字串());
            cn.執行(QStringLiteral("CREATE TABLE 主檔 (代號 TEXT)"));
            cn.執行(QStringLiteral("INSERT INTO 主檔 VALUES ('P1')"));
        }
        記錄表單環境 e;
        e.連線字串 = [this] { return db->連線字串(); };
        設定記錄表單環境(e);
        記錄 = std::make_unique<訊息記錄器>();
        f = std::make_unique<主檔單據>();
        開啟的.clear();
        讀取次數 = 0;
    }
    void cleanup() {
        f.reset();
        設定記錄表單環境({});
        記錄.reset();
        db.reset();
    }

    // Without the right nothing is read and no window opens.
    void refusedWithoutTheRight() {
        f->開啟單據主檔({.允許 = false, .代號 = "V1", .錯誤標題 = "讀取錯誤", .讀取 = 讀取(false),
                         .開啟 = 開啟()});
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), QString("你的權限無法使用該項功能!"));
        QCOMPARE(記錄->最後標題(), QString("訊息"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::驚嘆);
        QCOMPARE(讀取次數, 0);
        QVERIFY(開啟的.isEmpty());
    }

    // The code given, the code read, and after a failed read the window
    // opens on no record (the failure said under the declared title).
    void opensOnTheCodeGivenOrRead_data() {
        QTest::addColumn<QString>("代號");
        QTest::addColumn<int>("讀取");  // 0 none, 1 reads P1, 2 fails
        QTest::addColumn<QString>("開啟於");
        QTest::newRow("given") << "T114" << 0 << "T114";
        QTest::newRow("none given") << "" << 0 << "";
        QTest::newRow("read") << "" << 1 << "P1";
        QTest::newRow("read wins") << "X" << 1 << "P1";
        QTest::newRow("read fails") << "X" << 2 << "";
    }
    void opensOnTheCodeGivenOrRead() {
        QFETCH(QString, 代號);
        QFETCH(int, 讀取);
        QFETCH(QString, 開啟於);
        f->開啟單據主檔({.代號 = 代號, .錯誤標題 = "依產品代號取得產品資料錯誤",
                         .讀取 = 讀取 ? this->讀取(讀取 == 2) : nullptr, .開啟 = 開啟()});
        QCOMPARE(開啟的, QStringList{開啟於});
        if (讀取 == 2) {
            QCOMPARE(記錄->紀錄().size(), 1);
            QCOMPARE(記錄->最後標題(), QString("依產品代號取得產品資料錯誤"));
            QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::錯誤);
        } else {
            QVERIFY(記錄->紀錄().isEmpty());
        }
    }

    // The read alone: its value, or nothing once the failure was said.
    void readOnTheSlipsConnection() {
        const std::optional<QString> 有 = f->連線讀取("甲錯誤", 讀取(false));
        QCOMPARE(有, std::optional<QString>("P1"));
        QVERIFY(記錄->紀錄().isEmpty());
        const auto 無 = f->連線讀取("乙錯誤", [](資料庫連線& cn) {
            return cn.單值(QStringLiteral("SELECT count(*) FROM 沒有的表")).toInt();
        });
        QVERIFY(!無.has_value());
        QCOMPARE(記錄->最後標題(), QString("乙錯誤"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::錯誤);
        // Without a title the failure is passed over in silence.
        記錄->清除();
        QVERIFY(!f->連線讀取({}, 讀取(true)).has_value());
        QCOMPARE(f->連線讀取({}, 讀取(false)), std::optional<QString>("P1"));
        QVERIFY(記錄->紀錄().isEmpty());
    }
};

QTEST_MAIN(SlipMasterWindowTest)
#include "單據主檔視窗測試.moc"
