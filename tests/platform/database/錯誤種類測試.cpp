#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include "support/暫存資料庫.h"
#include "測試工具.h"

TEST(錯誤種類, 主鍵與唯一限制重複皆為重複鍵) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    cn.執行腳本(
        "CREATE TABLE 文字鍵 (k TEXT PRIMARY KEY, v TEXT);"
        "CREATE TABLE 整數鍵 (k INTEGER PRIMARY KEY, v TEXT);"
        "CREATE TABLE 複合鍵 (a TEXT, b TEXT, v TEXT, PRIMARY KEY (a, b));"
        "CREATE TABLE 唯一欄 (k INTEGER PRIMARY KEY, u TEXT UNIQUE);"
        "CREATE TABLE 唯一索引 (k INTEGER PRIMARY KEY, u TEXT);"
        "CREATE UNIQUE INDEX 唯一索引_u ON 唯一索引 (u);"
        "CREATE TABLE 非空 (k TEXT PRIMARY KEY, v TEXT NOT NULL CHECK (v <> 'x'));"
        "INSERT INTO 文字鍵 VALUES ('A', '1'); INSERT INTO 整數鍵 VALUES (1, '1');"
        "INSERT INTO 複合鍵 VALUES ('A', 'B', '1'); INSERT INTO 唯一欄 VALUES (1, 'U');"
        "INSERT INTO 唯一索引 VALUES (1, 'U'); INSERT INTO 非空 VALUES ('A', 'v');");
    struct 案例 {
        const char* sql;
        錯誤種類 種類;
    };
    const 案例 cases[] = {
        {"INSERT INTO 文字鍵 VALUES ('A', '2')", 錯誤種類::重複鍵},
        {"INSERT INTO 整數鍵 VALUES (1, '2')", 錯誤種類::重複鍵},
        {"INSERT INTO 複合鍵 VALUES ('A', 'B', '2')", 錯誤種類::重複鍵},
        {"INSERT INTO 唯一欄 VALUES (2, 'U')", 錯誤種類::重複鍵},
        {"INSERT INTO 唯一索引 VALUES (2, 'U')", 錯誤種類::重複鍵},
        {"INSERT INTO 非空 VALUES ('B', NULL)", 錯誤種類::其他},
        {"INSERT INTO 非空 VALUES ('B', 'x')", 錯誤種類::其他},
        {"INSERT INTO 沒有此表 VALUES (1)", 錯誤種類::其他},
    };
    for (const auto& c : cases) {
        資料庫錯誤 e = 捕捉錯誤([&] { cn.執行(QString::fromUtf8(c.sql)); });
        EXPECT_EQ(e.種類(), c.種類) << c.sql << ": " << e.what();
    }
    // An update that moves a row onto another's key is a duplicate too.
    cn.執行("INSERT INTO 文字鍵 VALUES ('B', '2')");
    EXPECT_EQ(捕捉錯誤([&] { cn.執行("UPDATE 文字鍵 SET k = 'A' WHERE k = 'B'"); }).種類(),
              錯誤種類::重複鍵);
    // The failed statements changed nothing and left the connection usable.
    EXPECT_EQ(cn.單值("SELECT group_concat(k || v) FROM 文字鍵").toString(), "A1,B2");
}

// Every way a file can fail to open gives the general error (the login
// sends it to repair); 可開啟 says no with the same kind.
TEST(錯誤種類, 無法開啟的檔案皆為一般錯誤) {
    暫存資料庫 db(false);
    const QString 目錄 = db.資料夾();
    {
        資料庫連線 cn(db.連線字串());
        填入資料(cn);
    }
    資料庫::清空連線池();

    const QString 非資料庫 = 目錄 + "/文字.mdb";
    {
        QFile f(非資料庫);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("這不是資料庫檔案, 只是一段文字。\n").repeated(200));
    }
    const QString 空檔 = 目錄 + "/空.mdb";
    QFile(空檔).open(QIODevice::WriteOnly);
    const QString 未加密 = 目錄 + "/未加密.mdb";
    {
        // A plain SQLite file: readable by anyone, not ours.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(未加密).constData(), &raw), 0);
        sqlite3_exec(raw, "CREATE TABLE t(x); INSERT INTO t VALUES (1);", nullptr, nullptr,
                     nullptr);
        sqlite3_close(raw);
    }
    const QString 首頁損壞 = 目錄 + "/首頁損壞.mdb";
    ASSERT_TRUE(QFile::copy(db.檔案(), 首頁損壞));
    覆寫(首頁損壞, 0, QByteArray(512, '\x5a'));
    QDir(目錄).mkdir("資料夾.mdb");

    struct 案例 {
        QString 檔案;
        QString 密碼;
        const char* 說明;
    };
    const 案例 cases[] = {
        {目錄 + "/不存在.mdb", db.密碼(), "missing"},
        {目錄 + "/資料夾.mdb", db.密碼(), "a folder"},
        {空檔, db.密碼(), "empty file"},
        {非資料庫, db.密碼(), "not a database"},
        {未加密, db.密碼(), "unencrypted database"},
        {首頁損壞, db.密碼(), "first page overwritten"},
        {db.檔案(), "wrong-key", "wrong key"},
        {db.檔案(), "", "no key"},
    };
    for (const auto& c : cases) {
        資料庫錯誤 e = 捕捉錯誤([&] { 資料庫連線 cn(連線設定::組成(c.檔案, c.密碼)); });
        EXPECT_EQ(e.種類(), 錯誤種類::一般錯誤) << c.說明 << ": " << e.what();
        EXPECT_FALSE(e.訊息().isEmpty()) << c.說明;
        QString why;
        錯誤種類 k = 錯誤種類::其他;
        EXPECT_FALSE(資料庫::可開啟(c.檔案, c.密碼, &why, &k)) << c.說明;
        EXPECT_EQ(k, 錯誤種類::一般錯誤) << c.說明;
        EXPECT_FALSE(why.isEmpty()) << c.說明;
    }
    // The empty file was not turned into a database.
    EXPECT_EQ(QFileInfo(空檔).size(), 0);
    EXPECT_TRUE(資料庫::可開啟(db.檔案(), db.密碼()));
}

// Garbage over data pages: the file opens (its first page is sound) but
// reading the damaged pages fails with the general error; the damaged handle
// does not go back to the pool, and the quick check finds the damage.
TEST(錯誤種類, 資料頁損壞為一般錯誤且連線不回池) {
    暫存資料庫 db(false);
    {
        資料庫連線 cn(db.連線字串());
        填入資料(cn);
    }
    資料庫::清空連線池();
    覆寫(db.檔案(), 1024 * 10, QByteArray(4096, '\x5a'));

    {
        資料庫連線 cn(db.連線字串());
        EXPECT_EQ(cn.單值("SELECT count(*) FROM sqlite_master").toInt(), 1);
        資料庫錯誤 e = 捕捉錯誤([&] { cn.查詢("SELECT count(v) FROM 資料"); });
        EXPECT_EQ(e.種類(), 錯誤種類::一般錯誤) << e.what();
        EXPECT_FALSE(cn.有效());
    }
    EXPECT_EQ(資料庫::閒置連線數(db.連線字串()), 0);

    QString why;
    錯誤種類 k = 錯誤種類::其他;
    EXPECT_FALSE(資料庫::可開啟(db.檔案(), db.密碼(), &why, &k));
    EXPECT_EQ(k, 錯誤種類::一般錯誤);
    EXPECT_FALSE(why.isEmpty());
}

TEST(錯誤種類, 錯誤的陳述不執行任何部分) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    cn.執行("CREATE TABLE t (k TEXT PRIMARY KEY)");
    // Too few or too many values for the placeholders.
    EXPECT_EQ(捕捉錯誤([&] { cn.執行("INSERT INTO t VALUES (?)"); }).種類(), 錯誤種類::其他);
    EXPECT_EQ(捕捉錯誤([&] {
                  cn.執行("INSERT INTO t VALUES (?)", {"a", "b"});
              }).種類(),
              錯誤種類::其他);
    // A second statement would silently be dropped: the call is refused whole.
    EXPECT_EQ(捕捉錯誤([&] { cn.執行("INSERT INTO t VALUES ('a'); DELETE FROM t"); }).種類(),
              錯誤種類::其他);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM t").toInt(), 0);
    // A trailing semicolon or comment is fine.
    EXPECT_EQ(cn.執行("INSERT INTO t VALUES (?); -- 註解", {"a"}), 1);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM t").toInt(), 1);
}
