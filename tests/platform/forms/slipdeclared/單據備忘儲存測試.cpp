// A party's memo saved from a slip form (儲存備忘): what the save wrote or
// found is said, a database failure is said under the declared title, on a
// slip form declared here over a database made for the test.

#include <QtTest>
#include <memory>

#include "platform/database/資料庫.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "單據測試環境.h"

namespace {

class 備忘單據 : public 單據表單 {
  public:
    備忘單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "序"}});
    }
};

// Writes the memo of party 代號; false when no party has it.
std::function<bool(資料庫連線&)> 寫入(const QString& 代號, const QString& 內容) {
    return [=](資料庫連線& cn) {
        cn.執行(QStringLiteral("UPDATE 對象 SET 備忘 = ? WHERE 代號 = ?"), {內容, 代號});
        return cn.單值(QStringLiteral("SELECT count(*) FROM 對象 WHERE 代號 = ?"), {代號}).toInt() >
               0;
    };
}

}  // namespace

class SlipMemoSaveTest : public QObject {
    Q_OBJECT
    std::unique_ptr<單據測試環境> 環境;
    std::unique_ptr<訊息記錄器> 記錄;
    std::unique_ptr<備忘單據> f;

    QString 備忘(const QString& 代號) {
        資料庫連線 cn(環境->db.連線字串());
        return cn.單值(QStringLiteral("SELECT 備忘 FROM 對象 WHERE 代號 = ?"), {代號}).toString();
    }

  private slots:
    void init() {
        環境 = std::make_unique<單據測試環境>();
        {
            資料庫連線 cn(環境->db.連線字串());
            cn.執行(QStringLiteral("CREATE TABLE 對象 (代號 TEXT, 備忘 TEXT)"));
            cn.執行(QStringLiteral("INSERT INTO 對象 VALUES ('C1', '')"));
        }
        記錄 = std::make_unique<訊息記錄器>();
        f = std::make_unique<備忘單據>();
    }
    void cleanup() {
        f.reset();
        記錄.reset();
        環境.reset();
    }

    void aWrittenMemoIsSaid() {
        儲存備忘(*f, {.錯誤標題 = "儲存錯誤",
                      .無對象訊息 = "查無此客戶, MEMO資料未儲存!",
                      .寫入 = 寫入("C1", "先付款")});
        QCOMPARE(備忘("C1"), QString("先付款"));
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), QString("MEMO資料儲存完畢!"));
        QCOMPARE(記錄->最後標題(), QString("資料更新"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::資訊);
    }

    // No party has the code: its message, under "資料更新" or the declared
    // title, with the exclamation icon.
    void noPartyIsSaidUnderItsTitle_data() {
        QTest::addColumn<QString>("標題");
        QTest::addColumn<QString>("說於");
        QTest::newRow("default") << ""
                                 << "資料更新";
        QTest::newRow("declared") << "警告"
                                  << "警告";
    }
    void noPartyIsSaidUnderItsTitle() {
        QFETCH(QString, 標題);
        QFETCH(QString, 說於);
        儲存備忘(*f, {.錯誤標題 = "儲存錯誤",
                      .無對象訊息 = "查無此廠商, MEMO資料未儲存!",
                      .寫入 = 寫入("X9", "先付款"),
                      .無對象標題 = 標題});
        QCOMPARE(備忘("C1"), QString(""));
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), QString("查無此廠商, MEMO資料未儲存!"));
        QCOMPARE(記錄->最後標題(), 說於);
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::驚嘆);
    }

    // A failed write is said once, under the declared title, and nothing
    // else follows.
    void aDatabaseFailureIsSaidAlone() {
        儲存備忘(*f, {.錯誤標題 = "儲存經驗傳承錯誤",
                      .無對象訊息 = "查無此客戶",
                      .寫入 = [](資料庫連線& cn) {
                          cn.執行(QStringLiteral("UPDATE 沒有的表 SET 備忘 = ''"));
                          return true;
                      }});
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後標題(), QString("儲存經驗傳承錯誤"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::錯誤);
    }
};

QTEST_MAIN(SlipMemoSaveTest)
#include "單據備忘儲存測試.moc"
