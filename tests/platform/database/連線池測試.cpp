#include <gtest/gtest.h>

#include <QFile>
#include <atomic>
#include <thread>
#include <vector>

#include "support/暫存資料庫.h"
#include "測試工具.h"

// A handle whose transaction was left open goes back rolled back, so the next
// user neither inherits the transaction nor sees its writes.
TEST(連線池, 交易未結束的連線歸還時復原) {
    暫存資料庫 db(false);
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("CREATE TABLE t (k TEXT)");
        cn.開始交易();
        cn.執行("INSERT INTO t VALUES ('x')");
    }
    EXPECT_EQ(資料庫::閒置連線數(db.連線字串()), 1);
    資料庫連線 cn(db.連線字串());
    EXPECT_FALSE(cn.交易中());
    EXPECT_EQ(cn.單值("SELECT count(*) FROM t").toInt(), 0);
    // And the write lock was let go: another connection may write.
    資料庫::設定忙碌逾時(100);
    資料庫連線 other(db.連線字串());
    EXPECT_NO_THROW(other.執行("INSERT INTO t VALUES ('y')"));
    資料庫::設定忙碌逾時(10000);
}

// Clearing the pool while a connection is in use: that handle is closed when
// it comes back instead of rejoining the pool (it may name a file about to be
// replaced).
TEST(連線池, 清空後歸還的連線不回池) {
    暫存資料庫 db(false);
    {
        資料庫連線 a(db.連線字串());
        { 資料庫連線 b(db.連線字串()); }
        EXPECT_EQ(資料庫::閒置連線數(db.連線字串()), 1);
        資料庫::清空檔案連線(db.檔案());
        EXPECT_EQ(資料庫::閒置連線數(db.連線字串()), 0);
    }
    EXPECT_EQ(資料庫::閒置連線數(db.連線字串()), 0);
    { 資料庫連線 c(db.連線字串()); }
    EXPECT_EQ(資料庫::閒置連線數(db.連線字串()), 1);
}

// Another program renames a compacted copy over the database: an idle handle
// still open on the old file must not be handed out (its writes would go to
// a file nobody reads any more).
TEST(連線池, 檔案被取代後不重用舊連線) {
    暫存資料庫 db(false);
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("CREATE TABLE t (k TEXT)");
        cn.執行("INSERT INTO t VALUES ('舊')");
    }
    const QString 複本 = db.資料夾() + "/Tmp.mdb";
    資料庫::壓縮複製(db.檔案(), db.密碼(), 複本, db.密碼());
    {
        資料庫連線 cn(連線設定::組成(複本, db.密碼()));
        cn.執行("UPDATE t SET k = '新'");
    }
    資料庫::清空連線池(連線設定::組成(複本, db.密碼()));
    ASSERT_EQ(資料庫::閒置連線數(db.連線字串()), 1);  // still open on the old file
    ASSERT_EQ(
        ::rename(QFile::encodeName(複本).constData(), QFile::encodeName(db.檔案()).constData()), 0);

    資料庫連線 cn(db.連線字串());
    EXPECT_EQ(cn.單值("SELECT k FROM t").toString(), "新");
    cn.執行("INSERT INTO t VALUES ('後')");
    資料庫::清空連線池();
    資料庫連線 fresh(db.連線字串());
    EXPECT_EQ(fresh.單值("SELECT group_concat(k) FROM t").toString(), "新,後");
}

TEST(連線池, 閒置連線有上限) {
    暫存資料庫 db(false);
    {
        std::vector<std::unique_ptr<資料庫連線>> 使用中;
        for (int i = 0; i < 18; ++i) 使用中.push_back(std::make_unique<資料庫連線>(db.連線字串()));
    }
    EXPECT_EQ(資料庫::閒置連線數(db.連線字串()), 16);
}

// Several threads take and give back connections of one string and write in
// transactions; nothing is lost and no handle is shared by two of them.
TEST(連線池, 多執行緒共用連線池) {
    暫存資料庫 db(false);
    { 資料庫連線(db.連線字串()).執行("CREATE TABLE t (執行緒 INTEGER, n INTEGER)"); }
    constexpr int 執行緒數 = 4, 每個 = 40;
    std::atomic<int> 錯誤{0};
    std::vector<std::thread> ts;
    for (int t = 0; t < 執行緒數; ++t) {
        ts.emplace_back([&, t] {
            for (int i = 0; i < 每個; ++i) {
                try {
                    資料庫連線 cn(db.連線字串());
                    交易 tx(cn);
                    cn.執行("INSERT INTO t VALUES (?, ?)", {t, i});
                    if (cn.單值("SELECT count(*) FROM t WHERE 執行緒 = ?", {t}).toInt() != i + 1)
                        ++錯誤;
                    tx.認可();
                } catch (const 資料庫錯誤&) {
                    ++錯誤;
                }
            }
        });
    }
    for (auto& th : ts) th.join();
    EXPECT_EQ(錯誤, 0);
    資料庫連線 cn(db.連線字串());
    EXPECT_EQ(cn.單值("SELECT count(*) FROM t").toInt(), 執行緒數 * 每個);
    EXPECT_LE(資料庫::閒置連線數(db.連線字串()), 執行緒數);
}

// Every handle, fresh or handed out again by the pool, reads through the
// larger page cache (a negative size: KiB).
TEST(連線池, 連線有大頁快取) {
    暫存資料庫 db(false);
    {
        資料庫連線 cn(db.連線字串());
        EXPECT_EQ(cn.單值("PRAGMA cache_size").toInt(), -資料庫::頁快取KB);
    }
    資料庫連線 again(db.連線字串());
    EXPECT_EQ(again.單值("PRAGMA cache_size").toInt(), -資料庫::頁快取KB);
    EXPECT_GE(資料庫::頁快取KB, 32 * 1024);
}
