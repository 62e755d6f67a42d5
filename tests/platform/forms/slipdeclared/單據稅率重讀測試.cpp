// A save's tax rate read again with fixed totals: the read on the slip's
// connection, then the totals; a failed read said under its title, ending
// the save only with 失敗停止; nothing without fixed totals.

#include <QtTest>

#include "platform/database/資料庫.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "單據測試環境.h"

namespace {

class 稅率單據 : public 單據表單 {
  public:
    稅率單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
    }
};

}  // namespace

class SlipTaxRateReadAgainTest : public QObject {
    Q_OBJECT

    // Runs the step on a read that fails or not; the steps run in order.
    static QStringList 執行(bool 固定, bool 失敗, bool 失敗停止, bool* 結果) {
        單據測試環境 環境;
        稅率單據 f;
        QStringList 步驟;
        *結果 = 儲存前重讀稅率(f, {.固定合計 = 固定, .錯誤標題 = "取稅率錯誤",
                                   .讀取 = [&](資料庫連線& cn) {
                                       步驟 << "讀取";
                                       if (失敗) cn.執行(QStringLiteral("SELECT * FROM 沒有這個表"));
                                   },
                                   .重算 = [&] { 步驟 << "重算"; }, .失敗停止 = 失敗停止});
        return 步驟;
    }

  private slots:
    void readThenRecount() {
        訊息記錄器 記錄;
        bool ok = false;
        QCOMPARE(執行(true, false, true, &ok), QStringList({"讀取", "重算"}));
        QVERIFY(ok);
        QVERIFY(記錄.紀錄().isEmpty());
    }

    void aFailedReadIsSaidAndEndsTheSaveOnlyWhenAsked() {
        訊息記錄器 記錄;
        bool ok = true;
        QCOMPARE(執行(true, true, true, &ok), QStringList({"讀取"}));
        QVERIFY(!ok);
        QCOMPARE(記錄.最後標題(), QString("取稅率錯誤"));
        QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::錯誤);
        // Without 失敗停止 the save carries on with the totals recounted.
        QCOMPARE(執行(true, true, false, &ok), QStringList({"讀取", "重算"}));
        QVERIFY(ok);
    }

    void withoutFixedTotalsNothingRuns() {
        bool ok = false;
        QCOMPARE(執行(false, true, true, &ok), QStringList());
        QVERIFY(ok);
    }
};

QTEST_MAIN(SlipTaxRateReadAgainTest)
#include "單據稅率重讀測試.moc"
