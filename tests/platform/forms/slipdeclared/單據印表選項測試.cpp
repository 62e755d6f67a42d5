// A slip print whose layout reads its own rows (準備): the company heading
// read before it, the layout printed or previewed; none from 準備: the
// no-data message; a database error said under the declared title; the
// heading without its logo when asked.

#include <QtTest>
#include <memory>

#include "core/單據側邊步驟.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/主檔表單.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表輸出.h"
#include "support/暫存資料庫.h"
#include "單據測試環境.h"

namespace {

class 印表單據 : public 單據表單 {
  public:
    印表單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
    }
};

}  // namespace

class SlipPrintOwnRowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<單據測試環境> 環境;
    std::unique_ptr<訊息記錄器> 記錄;

  private slots:
    void init() {
        環境 = std::make_unique<單據測試環境>(true);
        記錄 = std::make_unique<訊息記錄器>();
        g().g連線字串 = 環境->db.連線字串();
    }
    void cleanup() {
        報表輸出::設定預覽處理({});
        記錄.reset();
        環境.reset();
    }

    void aLayoutOfItsOwnRowsPrintsUnderTheDeclaredTitle() {
        資料庫連線 cn(環境->db.連線字串());
        cn.執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('測試公司')");
        g().g公司名稱.clear();
        印表單據 f;
        int 預覽數 = 0, 準備數 = 0;
        QString 準備時公司, 預覽時公司;
        報表輸出::設定預覽處理([&](報表版面&) {
            ++預覽數;
            預覽時公司 = g().g公司名稱;
        });
        QString 語法 = "SELECT 1";
        const 單據印表宣告 d{.預覽 = true,
                             .錯誤標題 = "錯誤印表",
                             .商標 = false,
                             .準備 = [&](資料庫連線& c) -> std::unique_ptr<報表版面> {
                                 ++準備數;
                                 準備時公司 = g().g公司名稱;
                                 if (c.查詢(語法).空的()) return nullptr;
                                 return std::make_unique<報表版面>();
                             }};
        QVERIFY(列印單據版面(f, d));
        QCOMPARE(準備時公司, QString("測試公司"));  // the heading read first
        QCOMPARE(預覽數, 1);
        QCOMPARE(預覽時公司, QString("測試公司"));
        QVERIFY(記錄->紀錄().isEmpty());
        語法 = "SELECT 1 WHERE 0";
        QVERIFY(!列印單據版面(f, d));
        QCOMPARE(記錄->最後內容(), QString("資料庫中沒有符合條件的資料!"));
        QCOMPARE(記錄->最後標題(), QString("訊息"));
        語法 = "SELECT 沒有這欄 FROM 公司基本資料";
        QVERIFY(!列印單據版面(f, d));
        QCOMPARE(記錄->最後標題(), QString("錯誤印表"));
        QCOMPARE(準備數, 3);
        QCOMPARE(預覽數, 1);
    }
};

QTEST_MAIN(SlipPrintOwnRowsTest)
#include "單據印表選項測試.moc"
