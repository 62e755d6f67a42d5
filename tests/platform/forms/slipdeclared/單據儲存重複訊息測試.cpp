// A declared save whose call lets the database's failure out: with 重複訊息
// declared it is said under the failure title with the critical icon (a taken
// key as the declared text, any other failure with its own) and the screen
// stays as it was; without it the failure passes to the caller as before.

#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "platform/database/資料庫.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "單據測試環境.h"

namespace {

class 拋錯單據 : public 單據表單 {
  public:
    QLineEdit *txt單號 = nullptr, *txt客戶 = nullptr;
    int 呼叫次數 = 0;
    錯誤種類 種類 = 錯誤種類::重複鍵;

    explicit 拋錯單據(const QString& 重複訊息) {
        單據名稱 = QStringLiteral("測試");
        建立單頭單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0, 綁定(txt單號)),
                      表頭欄("txt客戶", 欄位種類::文字, "客戶:", 1, 0, 綁定(txt客戶))},
                     QStringLiteral("fml明細"));
        宣告儲存({
            .呼叫 = [this](單據儲存種類, const QString&) -> 單據存檔 {
                ++呼叫次數;
                throw 資料庫錯誤(種類, 19, QStringLiteral("UNIQUE constraint failed"));
            },
            .重複訊息 = 重複訊息,
        });
    }
};

}  // namespace

class SlipSaveDatabaseErrorTest : public QObject {
    Q_OBJECT
    std::unique_ptr<單據測試環境> 環境;

    static void 開啟(拋錯單據& f) {
        f.show();
        QVERIFY(QTest::qWaitFor([&] { return !f.首次啟動(); }, 5000));
        f.執行按鈕("add");
        QCOMPARE(f.目前模式(), QString("新增"));
        f.txt客戶->setText("乙");
    }

  private slots:
    void init() { 環境 = std::make_unique<單據測試環境>(); }
    void cleanup() { 環境.reset(); }

    void aDatabaseFailureIsSaidUnderTheFailureTitle_data() {
        QTest::addColumn<int>("種類");
        QTest::addColumn<QString>("訊息");
        QTest::newRow("taken key") << int(錯誤種類::重複鍵) << "單號重複!";
        QTest::newRow("other") << int(錯誤種類::一般錯誤) << "UNIQUE constraint failed";
    }
    void aDatabaseFailureIsSaidUnderTheFailureTitle() {
        QFETCH(int, 種類);
        QFETCH(QString, 訊息);
        訊息記錄器 記錄;
        拋錯單據 f(QStringLiteral("單號重複!"));
        開啟(f);
        f.種類 = 錯誤種類(種類);
        記錄.清除();
        f.執行按鈕("save");
        QCOMPARE(f.呼叫次數, 1);
        QCOMPARE(記錄.紀錄().size(), 1);
        QCOMPARE(記錄.最後內容(), 訊息);
        QCOMPARE(記錄.最後標題(), QString("儲存錯誤"));
        QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::錯誤);
        QCOMPARE(f.目前模式(), QString("新增"));
        QCOMPARE(f.txt客戶->text(), QString("乙"));
    }

    void withoutTheTextTheFailurePasses() {
        訊息記錄器 記錄;
        拋錯單據 f{QString()};
        開啟(f);
        記錄.清除();
        QVERIFY_THROWS_EXCEPTION(資料庫錯誤, f.執行按鈕("save"));
        QCOMPARE(f.呼叫次數, 1);
        QVERIFY(記錄.紀錄().isEmpty());
    }
};

QTEST_MAIN(SlipSaveDatabaseErrorTest)
#include "單據儲存重複訊息測試.moc"
