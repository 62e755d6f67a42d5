// The slip kit's first activation on a new slip without the newest number
// (首次讀取最新 = false): the newest number is never read, so a failing
// read neither locks the form nor says anything; the phrases are read and
// 新增 runs. With the read asked for, its failure still locks the form.

#include <QtTest>
#include <memory>

#include "platform/database/資料庫.h"
#include "platform/forms/主檔表單.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "support/暫存資料庫.h"
#include "單據測試環境.h"

namespace {

// A slip whose newest number always fails and counts its reads.
class 首開單據 : public 單據表單 {
  public:
    int 最新次數 = 0, 新單據次數 = 0;
    explicit 首開單據(bool 讀取最新) {
        首次新增 = true;
        首次讀取最新 = 讀取最新;
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
        宣告移動({.最新錯誤標題 = "取得所有單號錯誤", .最新 = [this](資料庫連線& cn) {
                      ++最新次數;
                      cn.執行(QStringLiteral("SELECT * FROM 沒有這個表"));
                      return QString();
                  }});
    }
    void 新單據() override { ++新單據次數; }
};

}  // namespace

class SlipFirstActivationTest : public QObject {
    Q_OBJECT
    std::unique_ptr<單據測試環境> 環境;
    std::unique_ptr<訊息記錄器> 記錄;

    static void 啟動(首開單據& w) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(QTest::qWaitFor([&] { return !w.首次啟動(); }, 5000));
    }

  private slots:
    void init() {
        環境 = std::make_unique<單據測試環境>(true);
        資料庫連線 cn(環境->db.連線字串());
        cn.執行(QStringLiteral(
            "INSERT INTO 片語資料 (代號, 類別, 內容, 備註) VALUES ('A-單位001', 'A-單位', '個', '')"));
        記錄 = std::make_unique<訊息記錄器>();
    }
    void cleanup() {
        記錄.reset();
        環境.reset();
    }

    void opensANewSlipWithoutTheNewestNumber() {
        首開單據 w(false);
        啟動(w);
        QCOMPARE(w.最新次數, 0);
        QVERIFY(記錄->紀錄().isEmpty());
        QCOMPARE(w.目前模式(), QString("新增"));
        QCOMPARE(w.新單據次數, 1);
        QCOMPARE(w.片語內容("A-單位"), QStringList{"個"});
    }

    void theNewestNumberReadStillLocksOnFailure() {
        首開單據 w(true);
        啟動(w);
        QCOMPARE(w.最新次數, 1);
        QCOMPARE(記錄->最後標題(), QString("取得所有單號錯誤"));
        QCOMPARE(w.新單據次數, 0);
        QVERIFY(w.目前模式() != QString("新增"));
        QVERIFY(w.m片語陣列.isEmpty());
    }
};

QTEST_MAIN(SlipFirstActivationTest)
#include "單據首次新增測試.moc"
