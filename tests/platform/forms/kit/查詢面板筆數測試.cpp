// The query panel's count of a list read in batches: a list its first batch
// reads whole is counted at once; a longer one shows its first batch and
// says its count once the event loop runs, after the first rows are painted;
// a list loaded meanwhile drops the older count; a count that fails says so
// under "開始查詢錯誤" and reports nothing.
#include <QtTest>

#include <memory>

#include "platform/database/分批查詢.h"
#include "platform/database/資料庫.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "support/暫存資料庫.h"

class QueryCountTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void shortListCountedAtOnce();
    void longListCountedAfterFirstBatch();
    void newerListDropsOlderCount();
    void failingCountSaysSo();

  private:
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<查詢面板> 面板;
    QVector<int> 回報;

    std::shared_ptr<分批查詢> 清單(const QString& 起) {
        return std::make_shared<分批查詢>(
            db->連線字串(),
            QStringLiteral("SELECT 代號, 名稱, 代號 AS H代號 FROM 清單 WHERE 代號 >= ? "
                           "ORDER BY 代號 DESC"),
            QVariantList{起});
    }
    int 載入(const QString& 起) {
        return 面板->載入結果(清單(起), {1400, 3000, 0}, [this](int n) { 回報.append(n); });
    }
};

void QueryCountTest::init() {
    db = std::make_unique<暫存資料庫>(false);
    資料庫連線 cn(db->連線字串());
    cn.執行(QStringLiteral("CREATE TABLE 清單 (代號 TEXT PRIMARY KEY, 名稱 TEXT)"));
    cn.執行(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
        "INSERT INTO 清單 SELECT printf('K%04d', i), '名' || i FROM n"));
    面板 = std::make_unique<查詢面板>(查詢面板設定{.條件選項 = {QStringLiteral("代號")}});
    面板->resize(800, 600);
    面板->show();
    回報.clear();
}

void QueryCountTest::cleanup() {
    面板.reset();
    db.reset();
}

void QueryCountTest::shortListCountedAtOnce() {
    QCOMPARE(載入(QStringLiteral("K0991")), 10);
    QCOMPARE(回報, QVector<int>{10});
    QCoreApplication::processEvents();
    QCOMPARE(回報, QVector<int>{10});
}

void QueryCountTest::longListCountedAfterFirstBatch() {
    QCOMPARE(載入(QStringLiteral("K0001")), 清單表格::批量);
    // Nothing known yet: the form clears its count.
    QCOMPARE(回報, QVector<int>{-1});
    QCOMPARE(面板->MSHFlexGrid1->列數(), 清單表格::批量);
    QTRY_COMPARE(回報, (QVector<int>{-1, 1000}));
    // The count read nothing into the grid.
    QCOMPARE(面板->MSHFlexGrid1->列數(), 清單表格::批量);
}

void QueryCountTest::newerListDropsOlderCount() {
    載入(QStringLiteral("K0001"));
    載入(QStringLiteral("K0501"));
    QTRY_COMPARE(回報, (QVector<int>{-1, -1, 500}));
    QTest::qWait(20);
    QCOMPARE(回報, (QVector<int>{-1, -1, 500}));
    // A list shown whole drops a pending count too.
    載入(QStringLiteral("K0001"));
    面板->載入結果(QStringList{QStringLiteral("代號")}, {{QStringLiteral("K1")}}, {1400});
    QTest::qWait(20);
    QCOMPARE(回報, (QVector<int>{-1, -1, 500, -1}));
}

void QueryCountTest::failingCountSaysSo() {
    訊息記錄器 記錄;
    載入(QStringLiteral("K0001"));
    {
        資料庫連線 cn(db->連線字串());
        cn.執行(QStringLiteral("DROP TABLE 清單"));
    }
    QTRY_COMPARE(記錄.紀錄().size(), 1);
    QCOMPARE(記錄.最後標題(), QStringLiteral("開始查詢錯誤"));
    QCOMPARE(回報, QVector<int>{-1});
    QCOMPARE(面板->MSHFlexGrid1->列數(), 清單表格::批量);
}

QTEST_MAIN(QueryCountTest)
#include "查詢面板筆數測試.moc"
