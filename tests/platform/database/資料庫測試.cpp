/*
 * Covers the everyday behaviour of the database layer: opening with a key, binding parameters,
 * rolling back, pooling connections, reading numbers out of text and compacting. Each test builds
 * its own temporary database and goes through real connections, so results are read back from
 * SQLite rather than from a mock. Where storage matters, typeof and hex are asked of SQLite
 * itself, which shows what was stored apart from how the layer converts it on reading.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "support/暫存資料庫.h"

TEST(資料庫, 檔案已加密且以金鑰開啟) {
    暫存資料庫 db;
    QFile f(db.檔案());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An unencrypted SQLite file starts with this text, so its absence shows that even the header
    // is encrypted.
    EXPECT_FALSE(f.read(16).startsWith("SQLite format 3"));
    EXPECT_TRUE(資料庫::可開啟(db.檔案(), db.密碼()));
    QString err;
    EXPECT_FALSE(資料庫::可開啟(db.檔案(), QStringLiteral("wrong"), &err));
    try {
        資料庫連線 cn(連線設定::組成(db.檔案(), QStringLiteral("wrong")));
        FAIL() << "a wrong key must not open";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::一般錯誤);
    }
}

TEST(資料庫, 參數繫結與空值讀成空字串) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    cn.執行("CREATE TABLE t (k TEXT PRIMARY KEY, v TEXT, n REAL, b BLOB)");
    const QString 惡意 = "x'); DROP TABLE t; --";
    // The explicit length 2 is needed because the blob starts with a zero byte; without it
    // QByteArray would stop there and be empty.
    cn.執行("INSERT INTO t VALUES (?, ?, ?, ?)", {惡意, QVariant(), 1.5, QByteArray("\0\1", 2)});
    auto rs = cn.查詢("SELECT * FROM t WHERE k = ?", {惡意});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.文字("v"), QString());
    EXPECT_DOUBLE_EQ(rs.數值("n"), 1.5);
    EXPECT_EQ(rs.位元組("b").size(), 2);
}

// Every text reaches the file as its exact UTF-8, on a kept statement and
// a plain one alike: ASCII, Chinese, a character beyond the BMP, an empty
// and a null text (both ''), a text longer than the bound texts' room on the
// stack, and many values at once, numbers among them; only an invalid
// QVariant or a null one of a type is NULL.
TEST(資料庫, 文字參數以UTF8寫入) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    // Column v has no declared type, so SQLite applies no affinity and typeof reports the type
    // that was really bound.
    cn.執行("CREATE TABLE t (k INTEGER PRIMARY KEY, v)");
    const QVariantList 值{QStringLiteral("E0001"),
                          QStringLiteral("中文字"),
                          QStringLiteral("a中b"),
                          QStringLiteral("😀x"),
                          QString(""),
                          QString(),
                          QString(3000, QChar(0x4E2D)) + QStringLiteral("尾"),
                          QVariant(42),
                          QVariant(1.25),
                          QVariant(),
                          QVariant(QMetaType::fromType<QString>())};
    int k = 0;
    // k keeps counting over both passes, so the eleven values take keys 1 to 11 with 執行 and 12 to
    // 22 with 快取執行, and the primary key never collides.
    for (bool 快取 : {false, true})
        for (const QVariant& v : 值) {
            const QVariantList p{++k, v};
            const QString sql = QStringLiteral("INSERT INTO t (k, v) VALUES (?, ?)");
            快取 ? cn.快取執行(sql, p) : cn.執行(sql, p);
            const auto rs = cn.查詢("SELECT typeof(v), hex(v), v FROM t WHERE k = ?", {k});
            const QString 型 = rs.文字(0);
            // In Qt 6 a QVariant holding a null QString is not null itself, so QString() goes to
            // the text branch; the last two values of the list come here.
            if (!v.isValid() || v.isNull()) {
                EXPECT_EQ(型, "null") << k;
            } else if (v.typeId() == QMetaType::QString) {
                EXPECT_EQ(型, "text") << k;
                // SQLite's hex() gives upper-case digits, hence toUpper. For example, "a中b" must
                // come back as 61E4B8AD62.
                EXPECT_EQ(rs.文字(1), QString::fromLatin1(v.toString().toUtf8().toHex().toUpper()))
                    << k;
                EXPECT_EQ(rs.文字(2), v.toString()) << k;
            } else {
                EXPECT_EQ(rs.值(2).toDouble(), v.toDouble()) << k;
            }
        }
    // Sixty-six values in one statement, texts and numbers mixed.
    QStringList 欄, 問;
    QVariantList 參數;
    for (int i = 0; i < 66; ++i) {
        欄 << QStringLiteral("c%1").arg(i);
        問 << QStringLiteral("?");
        // Every third value is a number: 22 numbers and 44 texts, so a text bound at the wrong
        // position would show up.
        參數 << (i % 3 == 0 ? QVariant(i) : QVariant(QStringLiteral("值%1").arg(i)));
    }
    cn.執行(QStringLiteral("CREATE TABLE w (%1)").arg(欄.join(',')));
    const QString 插 = QStringLiteral("INSERT INTO w VALUES (%1)").arg(問.join(','));
    cn.快取執行(插, 參數);
    // The same SQL runs again so that a kept statement is used a second time; both runs must add a
    // row.
    cn.快取執行(插, 參數);
    const auto rs = cn.查詢("SELECT * FROM w");
    ASSERT_EQ(rs.RecordCount(), 2);
    for (int i = 0; i < 66; ++i) EXPECT_EQ(rs.文字(i), 參數[i].toString()) << i;
}

TEST(資料庫, 重複鍵與復原) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    cn.執行("CREATE TABLE t (k TEXT PRIMARY KEY)");
    cn.執行("INSERT INTO t VALUES ('A')");
    try {
        // The second insert of 'A' throws before 認可 is reached, and leaving the block destroys the
        // uncommitted 交易. Its rollback takes 'B' away too, so the count afterwards is 1.
        交易 t(cn);
        cn.執行("INSERT INTO t VALUES ('B')");
        cn.執行("INSERT INTO t VALUES ('A')");
        t.認可();
        FAIL();
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    EXPECT_EQ(cn.單值("SELECT count(*) FROM t").toInt(), 1);
}

TEST(資料庫, 連線池重用連線) {
    暫存資料庫 db(false);
    // Starts the counts from zero, whatever setting up the database left idle.
    資料庫::清空連線池(db.連線字串());
    { 資料庫連線 a(db.連線字串()); }
    EXPECT_EQ(資料庫::閒置連線數(db.連線字串()), 1);
    {
        資料庫連線 a(db.連線字串());
        EXPECT_EQ(資料庫::閒置連線數(db.連線字串()), 0);
        // a has taken the single idle connection, so b needs a new one; when the block ends both
        // go back and the count is 2.
        資料庫連線 b(db.連線字串());
    }
    EXPECT_EQ(資料庫::閒置連線數(db.連線字串()), 2);
}

struct Val案例 {
    const char* 文字;
    double 值;
};

TEST(資料庫, val讀數字文字) {
    // The longest leading number counts and the rest is ignored: "1,000" stops at the comma and
    // gives 1, "1e" drops the unfinished exponent and gives 1, and text with no leading number
    // gives 0.
    const Val案例 cases[] = {
        {"", 0},
        {"abc", 0},
        {"  12", 12},
        {"12abc", 12},
        {"-3.5", -3.5},
        {"1,000", 1},
        {".5", 0.5},
        {"1e3", 1000},
        {"1e", 1},
        {"+7", 7},
        {"0012", 12},
        {"  -", 0},
        {"12.34.5", 12.34},
        // more edges: tabs, a sign before the point, exponents, a blank or a
        // full-width digit ends the number, an overflowing exponent reads 0
        {"\t 12", 12},
        {"-.5", -0.5},
        {"1E-2", 0.01},
        {"1e+", 1},
        {".", 0},
        {"1 2", 1},
        {"１２", 0},
        {"12元", 12},
        {"- 5", 0},
        {"1e999", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(資料庫::val(QString::fromUtf8(c.文字)), c.值) << c.文字;
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    // val is also callable from SQL on these connections: 0 + 5 + 0 + 2 makes 7, with NULL
    // counting as 0.
    EXPECT_EQ(cn.單值("SELECT val('') + val(' 5元') + val(NULL) + val(2)").toDouble(), 7);
    EXPECT_EQ(cn.單值("SELECT iif(val('0'), 'y', 'n')").toString(), "n");
}

TEST(資料庫, 壓縮複製保留資料與金鑰) {
    暫存資料庫 db;
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("CREATE TABLE t (k TEXT)");
        cn.執行("INSERT INTO t VALUES ('x')");
    }
    QString target = db.資料夾() + "/Tmp.mdb";
    資料庫::壓縮複製(db.檔案(), db.密碼(), target, db.密碼());
    // Opening the copy with the source's key shows that it was encrypted with the key passed for
    // the target.
    資料庫連線 cn(連線設定::組成(target, db.密碼()));
    EXPECT_EQ(cn.單值("SELECT k FROM t").toString(), "x");
    EXPECT_EQ(cn.單值("PRAGMA user_version").toInt(), 資料模型::目前版本());
}
