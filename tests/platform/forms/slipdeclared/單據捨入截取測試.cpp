// A number column formats an entry before it measures it: the entry rounded
// to the column's decimals (小數位, or its format's with 捨入) and the
// formatted text measured and cut to the byte limit, so leading zeros and
// full-width digits do not count; with 捨入後截取 the length is measured on
// what was typed (the message said even when the rounded text fits).

#include <QtTest>
#include <memory>

#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "support/表格鍵入.h"

namespace {

class 金額單據 : public 單據表單 {
  public:
    金額單據() {
        const auto 金額 = [](bool 先捨入) {
            明細欄位 c{.標題 = "金額", .位元組 = 10, .超長訊息 = "最多只可輸入10個字元!", .小數位 = 0};
            c.捨入後截取 = 先捨入;
            return c;
        };
        檢查前一列 = false;
        明細欄位 數量{.標題 = "數量", .格式 = "0.00", .位元組 = 10, .捨入 = true};
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {金額(true), 金額(false), 數量});
        新增記錄();
    }
};

}  // namespace

class SlipRoundThenCutTest : public QObject {
    Q_OBJECT
    std::unique_ptr<訊息記錄器> 記錄;

  private slots:
    void init() { 記錄 = std::make_unique<訊息記錄器>(); }
    void cleanup() { 記錄.reset(); }

    void anAmountIsRoundedThenCut_data() {
        QTest::addColumn<int>("欄");
        QTest::addColumn<QString>("輸入");
        QTest::addColumn<QString>("格內");
        QTest::addColumn<QString>("訊息");
        QTest::newRow("rounded") << 1 << "12.6" << "13" << "";
        QTest::newRow("leading zeros") << 1 << "0012" << "12" << "";
        QTest::newRow("long zeros rounded first") << 1 << "00000000012" << "12" << "最多只可輸入10個字元!";
        QTest::newRow("long number cut") << 1 << "12345678901" << "1234567890" << "最多只可輸入10個字元!";
        QTest::newRow("blank stays blank") << 1 << " " << "" << "";
        QTest::newRow("formatted, then measured") << 2 << "00000000012" << "12" << "";
        QTest::newRow("full-width digits") << 2 << "０００１２３４５６７８９" << "123456789" << "";
        QTest::newRow("still too long once formatted") << 2 << "12345678901" << "1234567890"
                                                       << "最多只可輸入10個字元!";
        QTest::newRow("default rounds a short one") << 2 << "12.6" << "13" << "";
        QTest::newRow("decimals of the format") << 3 << "1234567.891" << "1234567.89" << "";
        QTest::newRow("zeros of the format") << 3 << "0000012.5" << "12.50" << "";
        QTest::newRow("a long fraction cut once formatted") << 3 << "12345678.125" << "12345678.10"
                                                            << "最多只可輸入10個字!";
    }
    void anAmountIsRoundedThenCut() {
        QFETCH(int, 欄);
        QFETCH(QString, 輸入);
        QFETCH(QString, 格內);
        QFETCH(QString, 訊息);
        金額單據 f;
        f.show();
        if (輸入.toLatin1() == 輸入.toUtf8()) {
            鍵入儲存格(f.明細表格(), 1, 欄, 輸入);
        } else {  // full-width digits come whole from the input method
            試算表格* t = f.明細表格();
            t->setFocus();
            t->設定作用中儲存格(1, 欄);
            QVERIFY(t->開始編輯());
            t->編輯框()->setText(輸入);
            t->完成編輯();
        }
        QCOMPARE(f.明細表格()->文字(1, 欄).trimmed(), 格內);
        QCOMPARE(記錄->最後內容(), 訊息);
        if (!訊息.isEmpty()) QCOMPARE(記錄->最後標題(), QString("訊息"));
    }
};

QTEST_MAIN(SlipRoundThenCutTest)
#include "單據捨入截取測試.moc"
