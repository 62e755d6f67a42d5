// Lines written into the grid (after a recompute without marking the slip
// edited) and the stored slip's image taken after a side step.

#include <QLineEdit>
#include <QtTest>

#include "platform/database/資料庫.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "單據測試環境.h"

namespace {

struct 列 {
    QString 代號, 數量, 金額, 成本;
};
const QVector<QString 列::*> 欄{&列::代號, &列::數量, &列::金額, &列::成本};

class 明細列單據 : public 單據表單 {
  public:
    QLineEdit* txt單號 = nullptr;

    明細列單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0, 綁定(txt單號))}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}, {.標題 = "數量"}, {.標題 = "金額"}, {.標題 = "成本"}});
    }
    using 單據表單::寫回明細欄;
    using 單據表單::寫入明細列;
    using 單據表單::側邊後更新影像;
    試算表格* 表格() const { return 表格_; }
};

}  // namespace

class SlipLineWriteTest : public QObject {
    Q_OBJECT

  private slots:
    void recomputedLinesAreWrittenBack() {
        明細列單據 f;
        f.執行按鈕("add");
        f.表格()->設定文字(1, 1, "A");
        f.表格()->設定文字(2, 1, "B");
        f.表格()->設定文字(1, 2, "舊");
        f.m已編輯 = false;
        const QVector<列> 明細{{"甲", "1", "10", "7"}, {"乙", "2", "20", "14"}};
        f.寫回明細欄(明細, 欄, {3, 4});
        // Only the columns named; the slip not marked edited.
        QCOMPARE(f.表格()->文字(1, 3), QString("10"));
        QCOMPARE(f.表格()->文字(2, 4), QString("14"));
        QCOMPARE(f.表格()->文字(1, 1), QString("A"));
        QCOMPARE(f.表格()->文字(1, 2), QString("舊"));
        QCOMPARE(f.表格()->文字(3, 3), QString());
        QVERIFY(!f.m已編輯);
        // One line written as typed: the slip is edited.
        f.寫入明細列(3, 列{"丙", "3", "30", "21"}, 欄, {1, 3});
        QCOMPARE(f.表格()->文字(3, 1), QString("丙"));
        QCOMPARE(f.表格()->文字(3, 3), QString("30"));
        QCOMPARE(f.表格()->文字(3, 2), QString());
        QVERIFY(f.m已編輯);
    }

    void theShownImageFollowsOnlyWhatTheSideStepAllows() {
        單據測試環境 環境;
        訊息記錄器 記錄;
        明細列單據 f;
        f.m目前單號 = "Q1";
        f.m顯示影像 = "舊";
        QString 問的;
        f.側邊後更新影像([&](資料庫連線& cn, const QString& 單號) -> std::optional<QString> {
            問的 = 單號;
            return cn.單值(QStringLiteral("SELECT 'A' || '1'"), {}).toString();
        });
        QCOMPARE(問的, QString("Q1"));
        QCOMPARE(f.m顯示影像, QString("A1"));
        // The stored slip changed otherwise: the image shown stays.
        f.側邊後更新影像([](資料庫連線&, const QString&) -> std::optional<QString> { return std::nullopt; });
        QCOMPARE(f.m顯示影像, QString("A1"));
        // A failed read keeps the image and says nothing.
        f.側邊後更新影像([](資料庫連線& cn, const QString&) -> std::optional<QString> {
            return cn.單值(QStringLiteral("SELECT * FROM 沒有這個資料表"), {}).toString();
        });
        QCOMPARE(f.m顯示影像, QString("A1"));
        QVERIFY(記錄.紀錄().isEmpty());
    }
};

QTEST_MAIN(SlipLineWriteTest)
#include "單據明細列寫入測試.moc"
