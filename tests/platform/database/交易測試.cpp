#include <gtest/gtest.h>

#include "support/暫存資料庫.h"
#include "測試工具.h"

namespace {
QString 內容(資料庫連線& cn) {
    return cn.單值("SELECT coalesce(group_concat(k, ','), '') FROM (SELECT k FROM t ORDER BY k)")
        .toString();
}
}  // namespace

TEST(交易, 巢狀交易以儲存點只復原內層) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    cn.執行("CREATE TABLE t (k TEXT PRIMARY KEY)");
    {
        交易 外(cn);
        cn.執行("INSERT INTO t VALUES ('a')");
        {
            交易 內(cn);
            cn.執行("INSERT INTO t VALUES ('b')");
        }  // left without 認可: only 'b' goes
        {
            交易 內(cn);
            cn.執行("INSERT INTO t VALUES ('c')");
            內.認可();
        }
        EXPECT_TRUE(cn.交易中());
        外.認可();
    }
    EXPECT_EQ(內容(cn), "a,c");
    {
        交易 外(cn);
        {
            交易 內(cn);
            cn.執行("INSERT INTO t VALUES ('d')");
            內.認可();
        }
    }  // the outer one rolls back what the inner one kept
    EXPECT_EQ(內容(cn), "a,c");
    EXPECT_FALSE(cn.交易中());
}

// SQLite rolls a transaction back by itself on some errors (here a full
// file). The statements that follow must not quietly run on their own, and
// the commit must not report success.
TEST(交易, 引擎自行復原後拒絕繼續並且認可失敗) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    cn.執行("CREATE TABLE t (k TEXT PRIMARY KEY, b BLOB)");
    const int 頁數 = cn.單值("PRAGMA page_count").toInt();
    cn.執行(QStringLiteral("PRAGMA max_page_count = %1").arg(頁數 + 2));
    {
        交易 t(cn);
        cn.執行("INSERT INTO t VALUES ('a', NULL)");
        資料庫錯誤 full =
            捕捉錯誤([&] { cn.執行("INSERT INTO t VALUES ('big', zeroblob(100000))"); });
        EXPECT_EQ(full.種類(), 錯誤種類::其他) << full.what();
        ASSERT_FALSE(cn.交易中()) << "the engine kept the transaction; this test needs it gone";
        資料庫錯誤 e = 捕捉錯誤([&] { cn.執行("INSERT INTO t VALUES ('b', NULL)"); });
        EXPECT_EQ(e.種類(), 錯誤種類::其他);
        EXPECT_EQ(捕捉錯誤([&] { t.認可(); }).種類(), 錯誤種類::其他);
    }
    cn.執行("PRAGMA max_page_count = 1000000");
    EXPECT_EQ(內容(cn), "");
    // After the rollback the connection works normally again.
    交易 t(cn);
    cn.執行("INSERT INTO t VALUES ('c', NULL)");
    t.認可();
    EXPECT_EQ(內容(cn), "c");
}

TEST(交易, 認可失敗時交易復原) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    cn.執行("CREATE TABLE p (k TEXT PRIMARY KEY)");
    cn.執行(
        "CREATE TABLE t (k TEXT PRIMARY KEY, p TEXT REFERENCES p(k) DEFERRABLE INITIALLY "
        "DEFERRED)");
    cn.執行("PRAGMA foreign_keys = ON");
    {
        交易 t(cn);
        cn.執行("INSERT INTO t VALUES ('a', '沒有')");
        // The deferred key is checked at commit, which fails.
        EXPECT_THROW(t.認可(), 資料庫錯誤);
        EXPECT_TRUE(cn.交易中());
    }
    EXPECT_FALSE(cn.交易中());
    EXPECT_EQ(內容(cn), "");
    cn.執行("PRAGMA foreign_keys = OFF");
}
