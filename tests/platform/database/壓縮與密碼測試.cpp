/*
 * Exercises compacting a database into a second file and changing the key of a file, both on
 * throwaway databases. Expected failures go through 捕捉錯誤 and are compared by kind, then the files
 * on disk are checked for what the failed call left behind. Connections live in inner braces so
 * that they are released before an operation on the whole file begins.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "support/暫存資料庫.h"
#include "測試工具.h"

TEST(壓縮複製, 目標已存在時不覆寫) {
    暫存資料庫 db(false);
    const QString 目標 = db.資料夾() + "/Tmp.mdb";
    {
        QFile f(目標);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("唯一的複本");
    }
    EXPECT_EQ(捕捉錯誤([&] { 資料庫::壓縮複製(db.檔案(), db.密碼(), 目標, db.密碼()); }).種類(),
              錯誤種類::其他);
    QFile f(目標);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("唯一的複本"));
}

TEST(壓縮複製, 來源損壞或金鑰錯誤時不留下目標) {
    暫存資料庫 db(false);
    {
        資料庫連線 cn(db.連線字串());
        填入資料(cn);
    }
    const QString 目標 = db.資料夾() + "/Tmp.mdb";
    EXPECT_EQ(捕捉錯誤([&] { 資料庫::壓縮複製(db.檔案(), "wrong", 目標, db.密碼()); }).種類(),
              錯誤種類::一般錯誤);
    EXPECT_FALSE(QFile::exists(目標));

    // Idle connections go before the bytes change underneath them. The damage covers bytes 10240
    // to 14335, inside the pages that 填入資料 filled.
    資料庫::清空連線池();
    覆寫(db.檔案(), 1024 * 10, QByteArray(4096, '\x5a'));
    const QByteArray 原本 = 檔案雜湊(db.檔案());
    EXPECT_EQ(捕捉錯誤([&] { 資料庫::壓縮複製(db.檔案(), db.密碼(), 目標, db.密碼()); }).種類(),
              錯誤種類::一般錯誤);
    EXPECT_FALSE(QFile::exists(目標));
    EXPECT_EQ(檔案雜湊(db.檔案()), 原本);
}

TEST(壓縮複製, 可換新金鑰且保留版本) {
    暫存資料庫 db;
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("CREATE TABLE 額外 (k TEXT)");
        cn.執行("INSERT INTO 額外 VALUES ('x')");
    }
    const QString 目標 = db.資料夾() + "/備份.mdb";
    資料庫::壓縮複製(db.檔案(), db.密碼(), 目標, "新金鑰");
    EXPECT_FALSE(資料庫::可開啟(目標, db.密碼()));
    EXPECT_TRUE(資料庫::可開啟(目標, "新金鑰"));
    資料庫連線 cn(連線設定::組成(目標, "新金鑰"));
    EXPECT_EQ(cn.單值("SELECT k FROM 額外").toString(), "x");
    // SQLite keeps user_version in the file header, not in a table, so copying tables and rows
    // alone would lose it.
    EXPECT_EQ(cn.單值("PRAGMA user_version").toInt(), 資料模型::目前版本());
    EXPECT_EQ(cn.單值("PRAGMA journal_mode").toString(), "delete");
    EXPECT_EQ(捕捉錯誤([&] {
                  資料庫::壓縮複製(db.檔案(), db.密碼(), db.資料夾() + "/c.mdb", "");
              }).種類(),
              錯誤種類::其他);
    EXPECT_FALSE(QFile::exists(db.資料夾() + "/c.mdb"));
}

TEST(變更密碼, 新金鑰可開_舊金鑰不可_閒置連線關閉) {
    暫存資料庫 db(false);
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("CREATE TABLE t (k TEXT)");
        cn.執行("INSERT INTO t VALUES ('x')");
    }
    // This idle connection was opened with the old key; the count must fall to 0 below, or the
    // pool could hand it out again.
    ASSERT_EQ(資料庫::閒置連線數(db.連線字串()), 1);
    資料庫::變更密碼(db.檔案(), db.密碼(), "另一把");
    EXPECT_EQ(資料庫::閒置連線數(db.連線字串()), 0);
    EXPECT_EQ(捕捉錯誤([&] { 資料庫連線 cn(db.連線字串()); }).種類(), 錯誤種類::一般錯誤);
    資料庫連線 cn(連線設定::組成(db.檔案(), "另一把"));
    EXPECT_EQ(cn.單值("SELECT k FROM t").toString(), "x");

    EXPECT_EQ(捕捉錯誤([&] { 資料庫::變更密碼(db.檔案(), "另一把", ""); }).種類(), 錯誤種類::其他);
    EXPECT_EQ(捕捉錯誤([&] { 資料庫::變更密碼(db.檔案(), "錯的", "x"); }).種類(),
              錯誤種類::一般錯誤);
    // Neither refused call may have altered the key set earlier.
    EXPECT_TRUE(資料庫::可開啟(db.檔案(), "另一把"));
}
