// The declared moves' options: the newest slip read as the slip the form
// works from, kept by a new slip (a failed read keeps the one it had), and
// every move unlocking the screen; by default a new slip has no number and
// only first and last unlock.

#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "platform/database/資料庫.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "單據測試環境.h"

namespace {

class 移動單據 : public 單據表單 {
  public:
    QLineEdit *txt單號 = nullptr, *txt客戶 = nullptr;
    QString 最新號 = QStringLiteral("S9");
    bool 最新失敗 = false;

    移動單據(bool 新單留目前, bool 一律解鎖) {
        單據名稱 = QStringLiteral("測試");
        建立單頭單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0, 綁定(txt單號)),
                      表頭欄("txt客戶", 欄位種類::文字, "客戶:", 1, 0, 綁定(txt客戶))},
                     QStringLiteral("fml明細"));
        宣告移動({
            .最新錯誤標題 = QStringLiteral("取得所有測試單號錯誤"),
            .最新 = [this](資料庫連線& cn) {
                if (最新失敗) cn.執行(QStringLiteral("SELECT * FROM 沒有這個表"));
                return 最新號;
            },
            // Every slip has a next one: its number with "+".
            .移動 = [](資料庫連線&, const QString&, QString* 號) {
                *號 += QStringLiteral("+");
                return 0;
            },
            .新單留目前 = 新單留目前,
            .一律解鎖 = 一律解鎖,
        });
    }
    int 顯示單據(const QString&) override { return 0; }
    using 單據表單::新增記錄;
    using 單據表單::最新單號;
    using 單據表單::移動記錄;
    using 單據表單::鎖定畫面;
};

}  // namespace

class SlipMoveOptionsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<單據測試環境> 環境;

  private slots:
    void init() { 環境 = std::make_unique<單據測試環境>(); }
    void cleanup() { 環境.reset(); }

    void aNewSlipKeepsTheNewestOnlyWhenAsked_data() {
        QTest::addColumn<bool>("留");
        QTest::newRow("kept") << true;
        QTest::newRow("default") << false;
    }
    void aNewSlipKeepsTheNewestOnlyWhenAsked() {
        QFETCH(bool, 留);
        訊息記錄器 記錄;
        移動單據 f(留, false);
        bool 錯誤 = false;
        QCOMPARE(f.最新單號(&錯誤), QString("S9"));
        QVERIFY(!錯誤);
        QCOMPARE(f.m目前單號, 留 ? QString("S9") : QString());
        f.新增記錄();
        QCOMPARE(f.目前模式(), QString("新增"));
        QCOMPARE(f.m目前單號, 留 ? QString("S9") : QString());
        // A failed read is said and keeps the number the form had.
        f.m目前單號 = QStringLiteral("S5");
        f.最新失敗 = true;
        記錄.清除();
        f.最新單號(&錯誤);
        QVERIFY(錯誤);
        QCOMPARE(記錄.最後標題(), QString("取得所有測試單號錯誤"));
        QCOMPARE(f.m目前單號, QString("S5"));
    }

    void aMoveUnlocksTheScreenWhenAsked_data() {
        QTest::addColumn<bool>("一律");
        QTest::newRow("every move") << true;
        QTest::newRow("default") << false;
    }
    void aMoveUnlocksTheScreenWhenAsked() {
        QFETCH(bool, 一律);
        訊息記錄器 記錄;
        移動單據 f(false, 一律);
        f.m目前單號 = QStringLiteral("S1");
        f.鎖定畫面();
        f.移動記錄(移動方向::下一筆);
        QCOMPARE(f.m目前單號, QString("S1+"));
        QCOMPARE(已鎖定(f.txt客戶), !一律);
        // First and last unlock in any case.
        f.鎖定畫面();
        f.移動記錄(移動方向::最末筆);
        QVERIFY(!已鎖定(f.txt客戶));
    }
};

QTEST_MAIN(SlipMoveOptionsTest)
#include "單據移動選項測試.moc"
