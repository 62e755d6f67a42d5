// The query panel's count of a list read in batches: a list its first batch
// reads whole is counted at once; a longer one shows its first batch and
// says its count once the event loop runs; a list loaded meanwhile drops the
// older count; a count that fails says so under "開始查詢錯誤" and reports
// nothing; the count runs off the window's
// thread, so the list takes keys while a slow count is pending.
#include <sqlcipher/sqlite3.h>

#include <QtTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/database/分批查詢.h"
#include "platform/database/資料庫.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "support/暫存資料庫.h"

namespace {
// 閘門() holds a count that runs off the window's thread until the test
// opens it (or a few seconds pass, so that a fault shows as a failure and
// not as a hang); on the window's thread it passes at once and notes that it
// was called there after the list was loaded.
std::atomic<bool> g閘門關閉{false};
std::atomic<bool> g已載入{false};
std::atomic<bool> g載入後主緒計數{false};
// Off the window's thread, 閘門() fails instead (a count that fails).
std::atomic<bool> g計數出錯{false};

void 閘門(sqlite3_context* c, int, sqlite3_value**) {
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        if (g已載入) g載入後主緒計數 = true;
    } else if (g計數出錯) {
        sqlite3_result_error(c, "磁碟已滿", -1);
        return;
    } else {
        const auto 限 = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (g閘門關閉 && std::chrono::steady_clock::now() < 限)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    sqlite3_result_int(c, 1);
}

int 登錄閘門(sqlite3* db, char**, const void*) {
    return sqlite3_create_function(db, "閘門", 0, SQLITE_UTF8, nullptr, 閘門, nullptr, nullptr);
}
}  // namespace

class QueryCountTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void shortListCountedAtOnce();
    void longListCountedAfterFirstBatch();
    void newerListDropsOlderCount();
    void failingCountSaysSo();
    void slowCountLeavesTheListAnswering();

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
    // The whole list of K0001 on, filtered through 閘門().
    int 載入閘門清單() {
        return 面板->載入結果(
            std::make_shared<分批查詢>(
                db->連線字串(),
                QStringLiteral("SELECT 代號, 名稱, 代號 AS H代號 FROM 清單 WHERE 閘門() = 1 "
                               "AND 代號 >= ? ORDER BY 代號 DESC"),
                QVariantList{QStringLiteral("K0001")}),
            {1400, 3000, 0}, [this](int n) { 回報.append(n); });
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
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(登錄閘門));
    資料庫::清空連線池();
    g計數出錯 = true;
    訊息記錄器 記錄;
    載入閘門清單();
    QTRY_COMPARE(記錄.紀錄().size(), 1);
    QCOMPARE(記錄.最後內容(), QStringLiteral("磁碟已滿"));
    QCOMPARE(記錄.最後標題(), QStringLiteral("開始查詢錯誤"));
    QCOMPARE(回報, QVector<int>{-1});
    QCOMPARE(面板->MSHFlexGrid1->列數(), 清單表格::批量);
    g計數出錯 = false;
    sqlite3_reset_auto_extension();
    資料庫::清空連線池();
}

void QueryCountTest::slowCountLeavesTheListAnswering() {
    // Every connection opened from here on knows 閘門().
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(登錄閘門));
    資料庫::清空連線池();
    g閘門關閉 = true;
    g已載入 = false;
    g載入後主緒計數 = false;
    const int 列 = 載入閘門清單();
    g已載入 = true;
    QCOMPARE(列, 清單表格::批量);
    QTest::qWait(50);
    // The list moves on a key while its count waits.
    面板->MSHFlexGrid1->setFocus();
    QCOMPARE(面板->MSHFlexGrid1->目前列(), 1);
    QTest::keyClick(面板->MSHFlexGrid1, Qt::Key_Down);
    QCOMPARE(面板->MSHFlexGrid1->目前列(), 2);
    QCOMPARE(回報, QVector<int>{-1});
    QVERIFY(!g載入後主緒計數);
    g閘門關閉 = false;
    QTRY_COMPARE(回報, (QVector<int>{-1, 1000}));
    QVERIFY(!g載入後主緒計數);
    sqlite3_reset_auto_extension();
    資料庫::清空連線池();
}

QTEST_MAIN(QueryCountTest)
#include "查詢面板筆數測試.moc"
