// The statements a connection keeps for reuse (快取執行, 快取查詢, 快取單值
// and 逐筆查詢 with 陳述重用::快取), on a real database file.
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFileInfo>

#include "platform/database/逐筆查詢.h"
#include "support/暫存資料庫.h"
#include "測試工具.h"

namespace {

const QString 插入 = QStringLiteral("INSERT INTO t (k, v) VALUES (?, ?)");
const QString 全部 = QStringLiteral("SELECT k FROM 資料 ORDER BY k");

// Every statement open on the handle, kept or not.
int 開啟陳述數(資料庫連線& cn) {
    int n = 0;
    for (sqlite3_stmt* st = sqlite3_next_stmt(cn.原生(), nullptr); st;
         st = sqlite3_next_stmt(cn.原生(), st))
        ++n;
    return n;
}

// The descriptors of this process open on the file.
int 開啟檔案數(const QString& 檔案) {
    const QString 目標 = QFileInfo(檔案).canonicalFilePath();
    int n = 0;
    for (const QFileInfo& fd :
         QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System))
        if (fd.symLinkTarget() == 目標) ++n;
    return n;
}

struct 逾時 {
    explicit 逾時(int 毫秒) : 舊(資料庫::忙碌逾時()) { 資料庫::設定忙碌逾時(毫秒); }
    ~逾時() { 資料庫::設定忙碌逾時(舊); }
    int 舊;
};

void 建表(資料庫連線& cn) { cn.執行("CREATE TABLE t (k TEXT PRIMARY KEY, v TEXT)"); }

}  // namespace

// One statement serves every run of a text, also after the connection went
// back to the pool and was taken again; the plain calls keep nothing.
TEST(陳述快取, 同一文字重用一個陳述並隨連線回池) {
    暫存資料庫 db(false);
    {
        資料庫連線 cn(db.連線字串());
        建表(cn);
        for (int i = 0; i < 50; ++i) EXPECT_EQ(cn.快取執行(插入, {QString::number(i), "值"}), 1);
        EXPECT_EQ(cn.快取陳述數(), 1);
        EXPECT_EQ(開啟陳述數(cn), 1);
        cn.執行("INSERT INTO t VALUES ('x', 'y')");
        cn.查詢("SELECT * FROM t");
        EXPECT_EQ(cn.快取陳述數(), 1);
        EXPECT_EQ(cn.快取單值("SELECT count(*) FROM t").toInt(), 51);
        EXPECT_EQ(cn.快取陳述數(), 2);
    }
    // The handle with its kept statements is sound and rejoins the pool.
    EXPECT_EQ(資料庫::閒置連線數(db.連線字串()), 1);
    資料庫連線 cn(db.連線字串());
    EXPECT_EQ(cn.快取陳述數(), 2);
    EXPECT_EQ(cn.快取執行(插入, {"z", "w"}), 1);
    EXPECT_EQ(開啟陳述數(cn), 2);
    EXPECT_EQ(cn.快取單值("SELECT count(*) FROM t").toInt(), 52);
}

// A cursor still reading a text while the same text runs again: the second
// use gets its own statement, and neither disturbs the other.
TEST(陳述快取, 同一文字同時兩個使用各有陳述) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    填入資料(cn, 100);
    {
        逐筆查詢 甲(cn, 全部, {}, 陳述重用::快取);
        ASSERT_TRUE(甲.下一筆());
        ASSERT_TRUE(甲.下一筆());
        EXPECT_EQ(甲.值(0).toInt(), 2);
        {
            逐筆查詢 乙(cn, 全部, {}, 陳述重用::快取);
            ASSERT_TRUE(乙.下一筆());
            EXPECT_EQ(乙.值(0).toInt(), 1);
            const 資料集 rs = cn.快取查詢(全部);
            EXPECT_EQ(rs.RecordCount(), 100);
            ASSERT_TRUE(乙.下一筆());
            EXPECT_EQ(乙.值(0).toInt(), 2);
        }
        ASSERT_TRUE(甲.下一筆());
        EXPECT_EQ(甲.值(0).toInt(), 3);
        EXPECT_EQ(cn.快取陳述數(), 2);  // the run's and 乙's; 甲's is out
    }
    EXPECT_EQ(cn.快取陳述數(), 3);
    int n = 0;
    for (逐筆查詢 q(cn, 全部, {}, 陳述重用::快取); q.下一筆();) ++n;
    EXPECT_EQ(n, 100);
    EXPECT_EQ(cn.快取陳述數(), 3);
}

// A statement comes back reset and with its values cleared: a cursor left
// half read holds no lock that keeps another workstation from writing, and
// the values bound last are not left on the handle.
TEST(陳述快取, 歸還時重設並清除參數) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    填入資料(cn, 2000);
    {
        逐筆查詢 q(cn, "SELECT v FROM 資料 WHERE k > ? ORDER BY k", {10}, 陳述重用::快取);
        ASSERT_TRUE(q.下一筆());
    }
    {
        逾時 短(100);
        資料庫連線 另一(db.連線字串());
        EXPECT_NO_THROW(另一.執行("INSERT INTO 資料 (k, v) VALUES (5000, 'x')"));
    }
    EXPECT_EQ(cn.快取單值("SELECT ? || ?", {"密", "碼"}).toString(), "密碼");
    ASSERT_EQ(開啟陳述數(cn), 2);
    for (sqlite3_stmt* st = sqlite3_next_stmt(cn.原生(), nullptr); st;
         st = sqlite3_next_stmt(cn.原生(), st)) {
        EXPECT_FALSE(sqlite3_stmt_busy(st));
        if (QString::fromUtf8(sqlite3_sql(st)) != "SELECT ? || ?") continue;
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_type(st, 0), SQLITE_NULL);  // no value left bound
        sqlite3_reset(st);
    }
    // Too few values: refused, and the next run binds afresh.
    EXPECT_EQ(捕捉錯誤([&] { cn.快取單值("SELECT ? || ?", {"一"}); }).種類(), 錯誤種類::其他);
    EXPECT_EQ(cn.快取單值("SELECT ? || ?", {"a", "b"}).toString(), "ab");
}

// A schema change made on the connection drops every kept statement; one
// made by another workstation is taken up when the kept statement runs
// again (the columns as they are now), and a table dropped elsewhere gives
// the engine's error and keeps nothing.
TEST(陳述快取, 結構變更後) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    建表(cn);
    cn.快取執行(插入, {"a", "1"});
    const QString 星 = QStringLiteral("SELECT * FROM t");
    EXPECT_EQ(cn.快取查詢(星).欄位數(), 2);
    EXPECT_EQ(cn.快取陳述數(), 2);

    cn.執行("ALTER TABLE t ADD COLUMN w TEXT");
    EXPECT_EQ(cn.快取陳述數(), 0);
    EXPECT_EQ(cn.快取查詢(星).欄位名稱(), (QStringList{"k", "v", "w"}));
    cn.快取查詢(星);
    cn.執行腳本("CREATE INDEX t_v ON t (v)");
    EXPECT_EQ(cn.快取陳述數(), 0);

    EXPECT_EQ(cn.快取查詢(星).欄位數(), 3);
    {
        資料庫連線 另一(db.連線字串());  // a second handle
        ASSERT_NE(另一.原生(), cn.原生());
        另一.執行("ALTER TABLE t ADD COLUMN x TEXT DEFAULT '預設'");
    }
    EXPECT_EQ(cn.快取陳述數(), 1);
    {
        逐筆查詢 q(cn, 星, {}, 陳述重用::快取);
        ASSERT_TRUE(q.下一筆());
        EXPECT_EQ(q.欄位名稱().size(), 4);
        EXPECT_EQ(q.文字("x"), "預設");
    }
    const 資料集 rs = cn.快取查詢(星);
    EXPECT_EQ(rs.欄位名稱(), (QStringList{"k", "v", "w", "x"}));
    EXPECT_EQ(rs.文字("x"), "預設");
    {
        資料庫連線 另一(db.連線字串());
        另一.執行("DROP TABLE t");
    }
    EXPECT_NE(捕捉錯誤([&] { cn.快取查詢(星); }).訊息().indexOf("no such table"), -1);
    EXPECT_EQ(cn.快取陳述數(), 0);
}

// A run that failed keeps nothing; the same text runs again on a fresh
// statement, inside the transaction as after it, and a save refused as busy
// succeeds when tried again once the other workstation has committed.
TEST(陳述快取, 錯誤之後) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    建表(cn);
    {
        交易 t(cn);
        cn.快取執行(插入, {"a", "1"});
        const 資料庫錯誤 e = 捕捉錯誤([&] { cn.快取執行(插入, {"a", "2"}); });
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
        EXPECT_EQ(cn.快取陳述數(), 0);
        cn.快取執行(插入, {"b", "2"});
        t.認可();
    }
    EXPECT_EQ(cn.快取陳述數(), 1);
    {
        交易 t(cn);
        cn.快取執行(插入, {"c", "3"});
    }  // left without 認可
    EXPECT_EQ(cn.單值("SELECT group_concat(k, ',') FROM (SELECT k FROM t ORDER BY k)").toString(),
              "a,b");

    逾時 短(50);
    sqlite3_busy_timeout(cn.原生(), 50);
    資料庫連線 另一(db.連線字串());
    ASSERT_NE(另一.原生(), cn.原生());
    另一.開始交易();
    另一.執行("INSERT INTO t VALUES ('d', '4')");
    EXPECT_EQ(捕捉錯誤([&] { cn.快取執行(插入, {"e", "5"}); }).種類(), 錯誤種類::忙碌);
    EXPECT_EQ(捕捉錯誤([&] { cn.快取執行(插入, {"e", "5"}); }).種類(), 錯誤種類::忙碌);
    另一.認可();
    EXPECT_EQ(cn.快取執行(插入, {"e", "5"}), 1);
    EXPECT_EQ(cn.快取陳述數(), 1);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM t").toInt(), 4);
}

// At most 64 statements are kept, the least recently used going first; the
// handles closed by clearing the pool let go of the file with them.
TEST(陳述快取, 上限與關閉) {
    暫存資料庫 db(false);
    {
        資料庫連線 cn(db.連線字串());
        填入資料(cn, 10);
        for (int i = 0; i < 70; ++i)
            cn.快取單值(QStringLiteral("SELECT v FROM 資料 WHERE k = %1").arg(i));
        EXPECT_EQ(cn.快取陳述數(), 64);
        EXPECT_EQ(開啟陳述數(cn), 64);
        cn.快取單值("SELECT v FROM 資料 WHERE k = 69");  // the newest stays
        EXPECT_EQ(cn.快取陳述數(), 64);
        cn.快取單值("SELECT v FROM 資料 WHERE k = 0");  // the oldest went
        EXPECT_EQ(開啟陳述數(cn), 64);
        cn.清空陳述快取();
        EXPECT_EQ(開啟陳述數(cn), 0);
        cn.快取單值("SELECT 1");
    }
    EXPECT_EQ(資料庫::閒置連線數(db.連線字串()), 1);
    EXPECT_GE(開啟檔案數(db.檔案()), 1);
    資料庫::清空連線池(db.連線字串());
    EXPECT_EQ(開啟檔案數(db.檔案()), 0);
}

// A view redefined by another workstation with as many columns under other
// names: the kept statement's next run names the columns as they are now,
// not as its last run had them.
TEST(陳述快取, 欄名隨結構變更) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    建表(cn);
    cn.執行("INSERT INTO t VALUES ('a', '1')");
    cn.執行("CREATE VIEW 檢視 AS SELECT k AS 甲, v AS 乙 FROM t");
    const QString 星 = QStringLiteral("SELECT * FROM 檢視");
    EXPECT_EQ(cn.快取查詢(星).欄位名稱(), (QStringList{"甲", "乙"}));
    EXPECT_EQ(cn.快取查詢(星).欄位名稱(), (QStringList{"甲", "乙"}));
    {
        資料庫連線 另一(db.連線字串());
        ASSERT_NE(另一.原生(), cn.原生());
        另一.執行腳本("DROP VIEW 檢視; CREATE VIEW 檢視 AS SELECT v AS 丙, k AS 丁 FROM t");
    }
    const 資料集 rs = cn.快取查詢(星);
    EXPECT_EQ(rs.欄位名稱(), (QStringList{"丙", "丁"}));
    EXPECT_EQ(rs.文字("丙"), "1");
    EXPECT_EQ(rs.文字("丁"), "a");
}
