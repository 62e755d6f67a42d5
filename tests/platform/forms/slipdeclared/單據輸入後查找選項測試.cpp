// A column's look-up once the entry is stored, with the purchase form's
// options: a look-up that can fail (a failed read opens no pick-list), the
// cell given back its text before the pick-list, and the step when the entry
// was not taken; the form's own step runs only for an entry found or chosen.

#include <QtTest>
#include <memory>
#include <optional>

#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "support/表格鍵入.h"

namespace {

class 查找單據 : public 單據表單 {
  public:
    // The look-up's answer by text (not listed: a failed read).
    QMap<QString, bool> 已知{{"P1", true}, {"X9", false}};
    bool 挑選回答 = false;
    QStringList 步驟;

    查找單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號",
                   .找不到 =
                       [this](const QString& 文字) {
                           // The cell holds its old text again while the list is open.
                           步驟 << "挑選 " + 文字 + " [" + 表格_->文字(表格_->目前列(), 1) + "]";
                           return 挑選回答;
                       },
                   .輸入後查找 = true,
                   .可失敗查找 = [this](int, const QString& 文字) -> std::optional<bool> {
                       步驟 << "查找 " + 文字;
                       if (文字.isEmpty()) return true;
                       if (!已知.contains(文字)) return std::nullopt;
                       return 已知[文字];
                   },
                   .先還原 = true,
                   .未取 = [this](int 列) { 步驟 << QStringLiteral("未取 %1").arg(列); }},
                  {.標題 = "名稱"}});
    }
    試算表格* 表格() const { return 明細表格(); }

  protected:
    void 明細已輸入(int 列, int 欄, bool, const QString&) override {
        步驟 << QStringLiteral("已輸入 %1,%2").arg(列).arg(欄);
    }
};

}  // namespace

class SlipAfterEntryLookupTest : public QObject {
    Q_OBJECT
    std::unique_ptr<訊息記錄器> 記錄;
    std::unique_ptr<查找單據> f;

    // Types 文字 into row 列 of the code column and lets the queued steps run.
    void 鍵入(int 列, const QString& 文字) {
        f->步驟.clear();
        鍵入儲存格(f->表格(), 列, 1, 文字);
        QTest::qWait(20);
    }

  private slots:
    void init() {
        記錄 = std::make_unique<訊息記錄器>();
        f = std::make_unique<查找單據>();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    }
    void cleanup() {
        f.reset();
        記錄.reset();
    }

    void foundGoesOnToTheFormsStep() {
        鍵入(1, "P1");
        QCOMPARE(f->步驟, QStringList({"查找 P1", "已輸入 1,1"}));
        QCOMPARE(f->表格()->文字(1, 1), QString("P1"));
    }

    void notFoundPicksOnTheOldTextAndAChoiceGoesOn() {
        f->表格()->設定文字(1, 1, "A1");
        鍵入(1, "X9");
        QCOMPARE(f->步驟, QStringList({"查找 X9", "挑選 X9 [A1]", "未取 1"}));
        QCOMPARE(f->表格()->文字(1, 1), QString("A1"));
        QVERIFY(!f->表格()->編輯中());  // the cell is not opened again
        f->挑選回答 = true;
        鍵入(1, "X9");
        QCOMPARE(f->步驟, QStringList({"查找 X9", "挑選 X9 [A1]", "已輸入 1,1"}));
    }

    void aFailedReadOpensNoPickList() {
        鍵入(1, "ZZ");
        QCOMPARE(f->步驟, QStringList({"查找 ZZ", "未取 1"}));
        QCOMPARE(f->表格()->文字(1, 1), QString());
    }
};

QTEST_MAIN(SlipAfterEntryLookupTest)
#include "單據輸入後查找選項測試.moc"
