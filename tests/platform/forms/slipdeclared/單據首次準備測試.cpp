// The slip kit's first activation with the form's own reads (首次準備) and
// without the phrases (首次讀取片語 = false): the step runs after the newest
// number was read and before the new slip, the phrases are not read; a
// failed newest read locks the form and the step never runs.

#include <QtTest>

#include "platform/database/資料庫.h"
#include "platform/forms/主檔表單.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "support/暫存資料庫.h"
#include "單據測試環境.h"

namespace {

// A slip whose steps note their order; its newest read fails when asked.
class 首備單據 : public 單據表單 {
  public:
    QStringList 順序;
    explicit 首備單據(bool 最新失敗) {
        首次新增 = true;
        首次讀取片語 = false;
        首次準備 = [this] { 順序 << "準備"; };
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
        宣告移動({.最新錯誤標題 = "取得所有單號錯誤", .最新 = [this, 最新失敗](資料庫連線& cn) {
                      順序 << "最新";
                      if (最新失敗) cn.執行(QStringLiteral("SELECT * FROM 沒有這個表"));
                      return QString();
                  }});
    }
    void 新單據() override { 順序 << "新單據"; }
};

}  // namespace

// The schema's database with one unit phrase, the messages recorded, for
// one test.
struct 首備環境 {
    單據測試環境 環境{true};
    訊息記錄器 記錄;
    首備環境() {
        資料庫連線 cn(環境.db.連線字串());
        cn.執行(QStringLiteral(
            "INSERT INTO 片語資料 (代號, 類別, 內容, 備註) VALUES ('A-單位001', 'A-單位', '個', '')"));
    }
};

class SlipFirstPrepareTest : public QObject {
    Q_OBJECT
  private slots:
    void theFormsReadsRunBetweenTheNewestAndTheNewSlip() {
        首備環境 e;
        首備單據 w(false);
        w.show();
        QVERIFY(QTest::qWaitFor([&] { return !w.首次啟動(); }, 5000));
        QCOMPARE(w.順序, (QStringList{"最新", "準備", "新單據"}));
        QVERIFY(e.記錄.紀錄().isEmpty());
        QCOMPARE(w.目前模式(), QString("新增"));
        QVERIFY(w.m片語陣列.isEmpty());
    }

    void aFailedNewestReadLocksWithoutThem() {
        首備環境 e;
        首備單據 w(true);
        w.show();
        QVERIFY(QTest::qWaitFor([&] { return !w.首次啟動(); }, 5000));
        QCOMPARE(w.順序, QStringList{"最新"});
        QCOMPARE(e.記錄.最後標題(), QString("取得所有單號錯誤"));
        QVERIFY(w.目前模式() != QString("新增"));
    }
};

QTEST_MAIN(SlipFirstPrepareTest)
#include "單據首次準備測試.moc"
