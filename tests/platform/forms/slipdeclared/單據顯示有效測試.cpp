// A declared display with its own validity check: a slip read that fails
// the check is not shown (the display's error said, the form locked), the
// screen keeps what 填入 put there and 顯示後 does not run; one that passes
// shows as any other.

#include <QLineEdit>
#include <QMap>
#include <QtTest>
#include <memory>

#include "platform/forms/單據表單.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "單據測試環境.h"

namespace {

struct 測試表頭 {
    QString 單號, 客戶;
};

class 檢查單據 : public 單據表單 {
  public:
    QLineEdit *txt單號 = nullptr, *txt客戶 = nullptr;
    QMap<QString, 測試表頭> 儲存區;
    QStringList 步驟;

    檢查單據() {
        單據名稱 = QStringLiteral("測試");
        顯示錯誤文字 = QStringLiteral("顯示錯誤!");
        建立單頭單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0, 綁定(txt單號)),
                      表頭欄("txt客戶", 欄位種類::文字, "客戶:", 1, 0, 綁定(txt客戶))},
                     QStringLiteral("fml明細"));
        宣告顯示<測試表頭>({
            .讀取 = [this](資料庫連線&, const QString& 號, 測試表頭* h) {
                if (!儲存區.contains(號)) return false;
                *h = 儲存區[號];
                return true;
            },
            .填入 = [this](const 測試表頭& h) {
                步驟 << "填入";
                txt單號->setText(h.單號);
                txt客戶->setText(h.客戶);
            },
            .顯示後 = [this](const 測試表頭&) { 步驟 << "顯示後"; },
            .新單據 = false,
            // A slip without its customer is not one to work on.
            .有效 = [](const 測試表頭& h) { return !h.客戶.isEmpty(); },
        });
    }
    using 單據表單::依單號顯示;
};

}  // namespace

class SlipDisplayValidTest : public QObject {
    Q_OBJECT
    std::unique_ptr<單據測試環境> 環境;

  private slots:
    void init() { 環境 = std::make_unique<單據測試環境>(); }
    void cleanup() { 環境.reset(); }

    void aSlipFailingTheCheckIsNotShown_data() {
        QTest::addColumn<QString>("客戶");
        QTest::addColumn<bool>("顯示");
        QTest::newRow("passes") << "甲" << true;
        QTest::newRow("fails") << "" << false;
    }
    void aSlipFailingTheCheckIsNotShown() {
        QFETCH(QString, 客戶);
        QFETCH(bool, 顯示);
        訊息記錄器 記錄;
        檢查單據 f;
        f.show();
        QVERIFY(QTest::qWaitFor([&] { return !f.首次啟動(); }, 5000));
        f.儲存區["S1"] = {"S1", 客戶};
        記錄.清除();
        QCOMPARE(f.依單號顯示("S1"), 顯示);
        // 填入 ran either way and its boxes keep what it put there.
        QCOMPARE(f.txt單號->text(), QString("S1"));
        QCOMPARE(f.txt客戶->text(), 客戶);
        QCOMPARE(f.步驟, 顯示 ? QStringList({"填入", "顯示後"}) : QStringList({"填入"}));
        QCOMPARE(f.m原單號, 顯示 ? QString("S1") : QString());
        if (顯示) {
            QVERIFY(記錄.紀錄().isEmpty());
            QVERIFY(!已鎖定(f.txt客戶));
        } else {
            QCOMPARE(記錄.紀錄().size(), 1);
            QCOMPARE(記錄.最後內容(), QString("顯示錯誤!"));
            QCOMPARE(記錄.最後標題(), QString("錯誤"));
            QVERIFY(已鎖定(f.txt客戶));
        }
    }
};

QTEST_MAIN(SlipDisplayValidTest)
#include "單據顯示有效測試.moc"
