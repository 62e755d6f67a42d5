// A list read in batches gives the rows of the whole statement in its order,
// whatever the batch size, with ties, NULLs and mixed directions; the count
// is the whole list's; joins nothing uses are left out; the continuing
// batch searches its index.

#include <gtest/gtest.h>

#include <sqlcipher/sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/database/分批查詢.h"
#include "support/暫存資料庫.h"
#include "測試工具.h"

namespace {

// Slips with dates that repeat (and one without a date), lines with numbers
// that repeat inside a slip (rows tied on every order term), slips without
// lines (NULL line columns through the LEFT JOIN), customers and products
// joined by their keys.
void 建立單據(資料庫連線& cn) {
    cn.執行腳本(QStringLiteral(
        "CREATE TABLE 客戶 (代號 TEXT NOT NULL PRIMARY KEY, 名稱 TEXT);"
        "CREATE TABLE 產品 (代號 TEXT PRIMARY KEY, 成本 TEXT);"
        "CREATE TABLE 單據 (單號 TEXT NOT NULL PRIMARY KEY, 日期 TEXT, 客戶 TEXT);"
        "CREATE TABLE 明細 (單號 TEXT, 序 INTEGER, 品號 TEXT, 品名 TEXT, 數 REAL);"
        "CREATE INDEX 明細_單號序 ON 明細 (單號, 序);"
        "CREATE INDEX 單據_日期單號 ON 單據 (日期, 單號);"
        "INSERT INTO 客戶 VALUES ('C1', '甲'), ('C2', '乙'), ('C3', '丙');"
        "INSERT INTO 產品 VALUES ('P1', '10'), ('P2', '20');"));
    for (int i = 1; i <= 40; ++i) {
        const QString 單號 = QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
        const QVariant 日期 = i == 17 ? QVariant() : QVariant(QStringLiteral("11301%1").arg(i % 4));
        cn.執行(QStringLiteral("INSERT INTO 單據 VALUES (?, ?, ?)"),
                {單號, 日期, QStringLiteral("C%1").arg(i % 3 + 1)});
        const int 行數 = i % 5;  // every fifth slip has no lines
        for (int j = 1; j <= 行數; ++j)
            cn.執行(QStringLiteral("INSERT INTO 明細 VALUES (?, ?, ?, ?, ?)"),
                    {單號, j == 3 ? 2 : j, QStringLiteral("P%1").arg(j % 2 + 1),
                     QStringLiteral("品%1").arg(j), j * 1.5});
    }
}

const QString 列表 = QStringLiteral(
    "SELECT 單據.單號, 單據.日期 AS 日期, 客戶.名稱 AS 客戶, 明細.序, 明細.品名, 明細.數, "
    "單據.單號 AS H單號 FROM 客戶 INNER JOIN 單據 ON 客戶.代號 = 單據.客戶 "
    "LEFT JOIN 明細 ON 單據.單號 = 明細.單號 LEFT JOIN 產品 ON 明細.品號 = 產品.代號");

QVector<QVector<QVariant>> 分批讀完(分批查詢& q, int 批) {
    QVector<QVector<QVariant>> r;
    for (int 次 = 0; !q.已讀完() && 次 < 1000; ++次) r += q.下一批(批);
    return r;
}

class 分批查詢測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        資料庫連線 cn(db.連線字串());
        建立單據(cn);
    }
    暫存資料庫 db{false};
};

struct 情形 {
    const char* 名;
    QString sql;
    QVariantList 參數;
};

TEST_F(分批查詢測試, 各種批量都得到整句的列與順序) {
    const QVector<情形> 情形們 = {
        {"number desc, line", 列表 + " ORDER BY 單據.單號 DESC, 明細.序", {}},
        {"date desc with ties and a NULL date",
         列表 + " ORDER BY 單據.日期 DESC, 單據.單號 DESC, 明細.序", {}},
        {"customer, then date desc", 列表 + " ORDER BY 單據.客戶, 單據.日期 DESC, 單據.單號 DESC, 明細.序",
         {}},
        {"by an alias and ascending date (NULL first)", 列表 + " ORDER BY 日期, H單號", {}},
        {"by position", 列表 + " ORDER BY 2 DESC, 1", {}},
        {"a line column first (NULL for slips without lines)", 列表 + " ORDER BY 明細.品名 DESC, 單據.單號",
         {}},
        {"parameters in the conditions",
         列表 + " WHERE 單據.日期 >= ? AND 單據.日期 <= ? AND (單據.單號 LIKE ? OR 客戶.名稱 LIKE ?)"
                " ORDER BY 單據.單號 DESC, 明細.序",
         {"113011", "113013", "%0%", "%甲%"}},
        {"a parameter in the select list and a join condition",
         "SELECT ? AS 標, 單據.單號, 明細.序 FROM 單據 LEFT JOIN 明細 ON 單據.單號 = 明細.單號 "
         "AND 明細.序 <> ? WHERE 單據.客戶 <> ? ORDER BY 單據.單號, 明細.序 DESC",
         {"x", 2, "C2"}},
        {"not in batches: no ORDER BY", "SELECT 單號 FROM 單據 WHERE 客戶 = ?", {"C1"}},
        {"not in batches: DISTINCT", "SELECT DISTINCT 日期 FROM 單據 ORDER BY 日期", {}},
        {"not in batches: GROUP BY",
         "SELECT 客戶, count(*) AS 張數 FROM 單據 GROUP BY 客戶 ORDER BY 張數 DESC, 客戶", {}},
    };
    資料庫連線 cn(db.連線字串());
    for (const 情形& c : 情形們) {
        const 資料集 全 = cn.查詢(c.sql, c.參數);
        ASSERT_GE(全.RecordCount(), 3) << c.名;
        for (int 批 : {1, 2, 3, 7, 1000}) {
            分批查詢 q(db.連線字串(), c.sql, c.參數);
            const auto 讀 = 分批讀完(q, 批);
            EXPECT_EQ(q.欄位名稱(), 全.欄位名稱()) << c.名 << " batch " << 批;
            EXPECT_EQ(讀, 全.全部列()) << c.名 << " batch " << 批;
            EXPECT_EQ(q.筆數(), 全.RecordCount()) << c.名 << " batch " << 批;
        }
    }
}

TEST_F(分批查詢測試, 筆數是整張清單的一次計數且不必先讀完) {
    const QString sql = 列表 + " WHERE 單據.日期 = ? ORDER BY 單據.單號 DESC, 明細.序";
    資料庫連線 cn(db.連線字串());
    const int 全數 = cn.查詢(sql, {"113012"}).RecordCount();
    分批查詢 q(db.連線字串(), sql, {"113012"});
    EXPECT_EQ(q.下一批(5).size(), 5);
    EXPECT_FALSE(q.已讀完());
    EXPECT_EQ(q.已讀筆數(), 5);
    EXPECT_EQ(q.筆數(), 全數);
    EXPECT_TRUE(q.計數語法().startsWith("SELECT count(*) FROM "));
    // A batch after the end gives nothing.
    分批讀完(q, 100);
    EXPECT_TRUE(q.下一批(5).isEmpty());
    EXPECT_EQ(q.已讀筆數(), 全數);
}

TEST_F(分批查詢測試, 批次之間不持有讀取鎖) {
    // Another connection writes and commits between two batches.
    分批查詢 q(db.連線字串(), 列表 + " ORDER BY 單據.單號, 明細.序", {});
    q.下一批(3);
    {
        資料庫連線 寫(db.連線字串());
        資料庫::設定忙碌逾時(50);
        交易 t(寫);
        寫.執行("UPDATE 客戶 SET 名稱 = '丁' WHERE 代號 = 'C1'");
        EXPECT_NO_THROW(t.認可());
        資料庫::設定忙碌逾時(5000);
    }
    EXPECT_FALSE(q.下一批(3).isEmpty());
}

TEST_F(分批查詢測試, 不用的唯一鍵左聯結略去而用到或會多出列的留下) {
    struct 聯結情形 {
        const char* 名;
        QString sql;
        bool 留下產品;
    };
    const QVector<聯結情形> 情形們 = {
        {"nothing names the product", 列表 + " ORDER BY 單據.單號, 明細.序", false},
        {"a condition names it", 列表 + " WHERE val(產品.成本) > 10 ORDER BY 單據.單號, 明細.序", true},
        {"the order names it", 列表 + " ORDER BY 產品.成本, 單據.單號, 明細.序", true},
        {"an unqualified column of it", 列表 + " WHERE 成本 IS NULL ORDER BY 單據.單號, 明細.序", true},
        {"joined on a column that is not unique",
         "SELECT 單據.單號, 明細.序 FROM 單據 LEFT JOIN 明細 ON 單據.單號 = 明細.單號 "
         "LEFT JOIN 產品 ON 產品.成本 = 明細.品號 ORDER BY 單據.單號, 明細.序",
         true},
    };
    資料庫連線 cn(db.連線字串());
    // A second product row with the same cost: a join on cost would add rows.
    cn.執行("INSERT INTO 產品 VALUES ('P3', 'P1'), ('P4', 'P1')");
    for (const auto& c : 情形們) {
        分批查詢 q(db.連線字串(), c.sql, {});
        const auto 讀 = 分批讀完(q, 4);
        EXPECT_EQ(讀, cn.查詢(c.sql).全部列()) << c.名;
        EXPECT_EQ(q.批次語法().contains("JOIN 產品"), c.留下產品) << c.名 << ": " << q.批次語法().toStdString();
        EXPECT_EQ(q.計數語法().contains("JOIN 產品"), c.留下產品) << c.名;
        // The lines are never left out: they add rows.
        EXPECT_TRUE(q.計數語法().contains("JOIN 明細")) << c.名;
    }
}

TEST_F(分批查詢測試, 接續的批次依索引搜尋而不掃描排序) {
    分批查詢 q(db.連線字串(), 列表 + " ORDER BY 單據.單號 DESC, 明細.序", {});
    const auto 首批 = q.下一批(5);
    ASSERT_EQ(首批.size(), 5);
    // The plan of the statement the next batch runs, with its parameters.
    資料庫連線 cn(db.連線字串());
    const QString sql = q.批次語法();
    QVariantList p;
    for (int i = 0; i < sql.count('?'); ++i) p.append(i + 1 == sql.count('?') ? QVariant(5) : 首批.last().value(0));
    const 資料集 計畫 = cn.查詢("EXPLAIN QUERY PLAN " + sql, p);
    QStringList 步驟;
    for (const auto& r : 計畫.全部列()) 步驟 << r.value(3).toString();
    const QString 全 = 步驟.join(" | ");
    EXPECT_TRUE(全.contains(QRegularExpression("SEARCH TABLE 單據 USING (INDEX|PRIMARY KEY)")))
        << 全.toStdString();
    EXPECT_FALSE(全.contains("SCAN TABLE 單據")) << 全.toStdString();
    EXPECT_TRUE(全.contains("SEARCH TABLE 明細 USING INDEX 明細_單號序")) << 全.toStdString();
    EXPECT_FALSE(全.contains("TEMP B-TREE FOR ORDER BY")) << 全.toStdString();
}

TEST_F(分批查詢測試, 計數略去一元加號而以區間的索引搜尋) {
    // The plus keeps the ordered read walking the numbers; the count has no
    // order and drops it, leaving a binary plus, quoted texts and names alone.
    const QString sql = 列表 +
                        " WHERE +單據.日期 >= ? AND +單據.日期 <= ? AND (明細.數 + 1 > ? OR"
                        " 明細.品名 <> '+品') AND NOT +單據.客戶 = ?"
                        " ORDER BY 單據.單號 DESC, 明細.序";
    const QVariantList 參數{"113011", "113012", 0, "C9"};
    分批查詢 q(db.連線字串(), sql, 參數);
    q.下一批(3);
    EXPECT_TRUE(q.計數語法().endsWith(
        " WHERE 單據.日期 >= ? AND 單據.日期 <= ? AND (明細.數 + 1 > ? OR"
        " 明細.品名 <> '+品') AND NOT 單據.客戶 = ?"))
        << q.計數語法().toStdString();
    資料庫連線 cn(db.連線字串());
    EXPECT_EQ(q.筆數(), cn.查詢(sql, 參數).RecordCount());
    QStringList 步驟;
    for (const auto& r :
         cn.查詢("EXPLAIN QUERY PLAN " + q.計數語法(), 參數).全部列())
        步驟 << r.value(3).toString();
    EXPECT_TRUE(步驟.join(" | ").contains("SEARCH TABLE 單據 USING COVERING INDEX 單據_日期單號") ||
                步驟.join(" | ").contains("SEARCH TABLE 單據 USING INDEX 單據_日期單號"))
        << 步驟.join(" | ").toStdString();
}

// The catalogue statements (PRAGMA table_info, index_list, index_info) the
// pooled handle runs while its trace is on.
int 目錄讀取數 = 0;
int 記下目錄讀取(unsigned, void*, void* 句, void*) {
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(句));
    if (sql && (std::strstr(sql, "PRAGMA table_info") || std::strstr(sql, "PRAGMA index_list") ||
                std::strstr(sql, "PRAGMA index_info")))
        ++目錄讀取數;
    return 0;
}

// What the schema says of a list's joins is read once: a list of the same
// text loaded again reads no catalogue and leaves out the same joins; after
// the schema changes (the products' code no longer unique) it is read again
// and the join, which may now add rows, stays.
TEST_F(分批查詢測試, 聯結的目錄只讀一次而結構改變後重讀) {
    const QString sql = 列表 + " ORDER BY 單據.單號 DESC, 明細.序";
    sqlite3* 把手 = nullptr;
    {
        // The one idle handle of the pool, traced: every list below reads on it.
        資料庫連線 cn(db.連線字串());
        把手 = cn.原生();
        sqlite3_trace_v2(把手, SQLITE_TRACE_STMT, 記下目錄讀取, nullptr);
    }
    auto 讀一次 = [&](int* 目錄) {
        目錄讀取數 = 0;
        分批查詢 q(db.連線字串(), sql, {});
        const auto 列 = 分批讀完(q, 7);
        *目錄 = 目錄讀取數;
        資料庫連線 cn(db.連線字串());
        EXPECT_EQ(cn.原生(), 把手);
        EXPECT_EQ(列, cn.查詢(sql).全部列());
        return q.批次語法();
    };
    int 首 = 0, 次 = 0, 改後 = 0;
    const QString 首句 = 讀一次(&首);
    EXPECT_GT(首, 0);
    EXPECT_FALSE(首句.contains("JOIN 產品")) << 首句.toStdString();
    EXPECT_EQ(讀一次(&次), 首句);
    EXPECT_EQ(次, 0);
    {
        資料庫連線 cn(db.連線字串());
        cn.執行腳本(QStringLiteral(
            "DROP TABLE 產品; CREATE TABLE 產品 (代號 TEXT, 成本 TEXT);"
            "INSERT INTO 產品 VALUES ('P1', '10'), ('P1', '11'), ('P2', '20');"));
    }
    const QString 改句 = 讀一次(&改後);
    EXPECT_GT(改後, 0);
    EXPECT_TRUE(改句.contains("JOIN 產品")) << 改句.toStdString();
    sqlite3_trace_v2(把手, 0, nullptr, nullptr);
}

TEST_F(分批查詢測試, 已知筆數只在讀完或計數之後) {
    const QString sql = 列表 + " ORDER BY 單據.單號, 明細.序";
    分批查詢 長(db.連線字串(), sql, {});
    長.下一批(5);
    EXPECT_FALSE(長.已知筆數().has_value());
    const int n = 長.筆數();
    EXPECT_EQ(長.已知筆數(), n);
    // A list that its first batch reads whole is counted by its rows.
    分批查詢 短(db.連線字串(), 列表 + " WHERE 單據.單號 = 'S002' ORDER BY 單據.單號, 明細.序", {});
    EXPECT_TRUE(短.空的(100) == false);
    EXPECT_EQ(短.已知筆數(), 2);
    EXPECT_EQ(短.下一批(100).size(), 2);
}

TEST_F(分批查詢測試, 錯誤的語句在第一批拋出) {
    分批查詢 q(db.連線字串(), "SELECT 沒有 FROM 單據 ORDER BY 單號", {});
    EXPECT_THROW(q.下一批(5), 資料庫錯誤);
}

// A replacement is read when its probe holds, asked once at the first read
// or count (a change of the data after it changes nothing); a probe that
// does not hold leaves the statement; a count alone asks it too.
TEST_F(分批查詢測試, 替代依探測在第一次讀取時選定) {
    資料庫連線 cn(db.連線字串());
    cn.執行腳本(QStringLiteral("CREATE TABLE 開關 (值 INTEGER); INSERT INTO 開關 VALUES (1);"));
    const QString 全部 = 列表 + QStringLiteral(" ORDER BY 單據.單號 DESC, 明細.序");
    const QString 窄 = 列表 + QStringLiteral(" WHERE 單據.單號 >= ? ORDER BY 單據.單號 DESC, 明細.序");
    const QString 探測 = QStringLiteral("SELECT 值 = ? FROM 開關");
    const int 窄列數 = cn.查詢(窄, {QStringLiteral("S036")}).RecordCount();
    ASSERT_GT(窄列數, 0);
    ASSERT_LT(窄列數, cn.查詢(全部).RecordCount());
    for (const bool 成立 : {true, false}) {
        分批查詢 q(db.連線字串(), 全部, {});
        q.設定替代(探測, {成立 ? 1 : 0}, 窄, {QStringLiteral("S036")});
        const auto 首批 = q.下一批(2);
        cn.執行(QStringLiteral("UPDATE 開關 SET 值 = ?"), {成立 ? 0 : 1});
        EXPECT_EQ(q.用替代(), 成立);
        EXPECT_EQ(首批.size() + 分批讀完(q, 3).size(),
                  成立 ? 窄列數 : cn.查詢(全部).RecordCount());
        EXPECT_EQ(q.用替代(), 成立);
        cn.執行(QStringLiteral("UPDATE 開關 SET 值 = 1"));
    }
    分批查詢 計(db.連線字串(), 全部, {});
    計.設定替代(探測, {1}, 窄, {QStringLiteral("S036")});
    EXPECT_EQ(計.筆數(), 窄列數);
    EXPECT_TRUE(計.用替代());
}

}  // namespace

// The count prepared here and run on another thread is the list's own count,
// leaves the list free to go on reading, and is known once handed back; a
// list known already needs no count.
TEST_F(分批查詢測試, 另一執行緒的計數與筆數相同) {
    分批查詢 q(db.連線字串(), 列表 + QStringLiteral(" ORDER BY 單據.日期 DESC, 單據.單號, 明細.序"),
               {});
    q.下一批(5);
    const auto 工作 = q.準備計數();
    ASSERT_TRUE(工作.has_value());
    std::atomic<bool> 取消{false};
    std::optional<int> n;
    std::thread t([&] { n = 執行計數(*工作, 取消); });
    const auto 第二批 = q.下一批(5);
    t.join();
    EXPECT_EQ(第二批.size(), 5);
    ASSERT_TRUE(n.has_value());
    分批查詢 對照(db.連線字串(), 列表, {});
    EXPECT_EQ(*n, 對照.筆數());
    EXPECT_FALSE(q.已知筆數().has_value());
    q.記下筆數(*n);
    EXPECT_EQ(q.已知筆數(), *n);
    EXPECT_FALSE(q.準備計數().has_value());
}

// A count stopped from outside ends without an error and without a figure,
// and the connection it ran on serves the next statement.
TEST_F(分批查詢測試, 取消的計數停下而連線可再用) {
    const 分批查詢::計數工作 無盡{
        db.連線字串(),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                       "SELECT count(*) FROM n"),
        {}};
    std::atomic<bool> 取消{false};
    std::optional<int> n{-5};
    std::thread t([&] { n = 執行計數(無盡, 取消); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    取消 = true;
    t.join();
    EXPECT_FALSE(n.has_value());
    資料庫連線 cn(db.連線字串());
    EXPECT_EQ(cn.單值(QStringLiteral("SELECT count(*) FROM 客戶")).toInt(), 3);
    // A count that fails for itself says so.
    std::atomic<bool> 不取消{false};
    EXPECT_THROW(執行計數({db.連線字串(), QStringLiteral("SELECT count(*) FROM 無此表"), {}}, 不取消),
                 資料庫錯誤);
}
