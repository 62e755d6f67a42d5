// A master's step on one connection to its database: the step reads and
// writes the form's own database file, a database failure inside it is said
// under the step's title with nothing kept of a rolled-back write, and a
// database that cannot be opened is said the same way, the step never run.

#include <QtTest>
#include <memory>

#include "platform/database/資料庫.h"
#include "platform/forms/主檔表單.h"
#include "platform/forms/訊息.h"
#include "support/暫存資料庫.h"

namespace {

class 連線主檔 : public 主檔表單 {
  public:
    using 主檔表單::試行;
    連線主檔() {
        資料表.表 = "主檔";
        資料表.鍵欄 = "代號";
        宣告卡片({{.名稱 = "txt代號", .種類 = 欄位種類::代號, .欄 = "代號", .標籤 = "代號:"}});
    }
};

}  // namespace

class MasterTryConnectionTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    QString 連線字串;

    int 筆數() {
        資料庫連線 cn(db->連線字串());
        return cn.單值("SELECT COUNT(*) FROM 主檔").toInt();
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>(false);
        {
            資料庫連線 cn(db->連線字串());
            cn.執行("CREATE TABLE 主檔 (代號 TEXT PRIMARY KEY, 名稱 TEXT)");
            cn.執行("INSERT INTO 主檔 (代號, 名稱) VALUES ('A1', '甲')");
        }
        連線字串 = db->連線字串();
        記錄表單環境 e;
        e.連線字串 = [this] { return 連線字串; };
        設定記錄表單環境(e);
    }
    void cleanup() {
        設定記錄表單環境({});
        db.reset();
    }

    void stepRunsOnTheFormsDatabase() {
        訊息記錄器 記錄;
        連線主檔 f;
        QString 名稱;
        QVERIFY(f.試行("讀取錯誤", [&](資料庫連線& cn) {
            名稱 = cn.單值("SELECT 名稱 FROM 主檔 WHERE 代號 = 'A1'").toString();
            cn.執行("INSERT INTO 主檔 (代號, 名稱) VALUES ('B1', '乙')");
        }));
        QCOMPARE(名稱, QString("甲"));
        QCOMPARE(筆數(), 2);
        QVERIFY(記錄.紀錄().isEmpty());
    }

    void databaseFailureSaidUnderTitle() {
        訊息記錄器 記錄;
        連線主檔 f;
        QVERIFY(!f.試行("儲存錯誤", [&](資料庫連線& cn) {
            交易 t(cn);
            cn.執行("INSERT INTO 主檔 (代號, 名稱) VALUES ('B1', '乙')");
            cn.執行("INSERT INTO 主檔 (代號, 名稱) VALUES ('A1', '重')");
            t.認可();
        }));
        QCOMPARE(記錄.紀錄().size(), 1);
        QCOMPARE(記錄.最後標題(), QString("儲存錯誤"));
        QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::錯誤);
        QCOMPARE(筆數(), 1);
    }

    void unopenableDatabaseSkipsStep() {
        訊息記錄器 記錄;
        連線主檔 f;
        連線字串 = 連線設定::組成(db->資料夾() + "/無此資料夾/無.mdb", db->密碼());
        bool 執行了 = false;
        QVERIFY(!f.試行("印表錯誤", [&](資料庫連線&) { 執行了 = true; }));
        QVERIFY(!執行了);
        QCOMPARE(記錄.最後標題(), QString("印表錯誤"));
    }
};

QTEST_MAIN(MasterTryConnectionTest)
#include "主檔試行連線測試.moc"
