// A cursor that reads its statement ahead on a thread of its own (逐筆預讀::是)
// gives the rows, values and errors the plain cursor gives, on a real file.
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <QByteArray>
#include <chrono>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include "platform/database/逐筆查詢.h"
#include "support/暫存資料庫.h"
#include "測試工具.h"

namespace {

using 列們 = std::vector<QVector<QVariant>>;

// Every value of a column as the plain cursor has it, down to a double's
// bits (-0.0) and a text's or blob's null.
void 比較值(const QVariant& 預期, const QVariant& 實際, int 列, int 欄) {
    SCOPED_TRACE(testing::Message() << "row " << 列 << " column " << 欄);
    ASSERT_EQ(預期.typeId(), 實際.typeId());
    ASSERT_EQ(預期.isValid(), 實際.isValid());
    switch (預期.typeId()) {
        case QMetaType::Double: {
            const double a = 預期.toDouble(), b = 實際.toDouble();
            EXPECT_EQ(0, memcmp(&a, &b, sizeof a));
            break;
        }
        case QMetaType::QString:
            EXPECT_EQ(預期.toString(), 實際.toString());
            EXPECT_EQ(預期.toString().isNull(), 實際.toString().isNull());
            break;
        case QMetaType::QByteArray:
            EXPECT_EQ(預期.toByteArray(), 實際.toByteArray());
            EXPECT_EQ(預期.toByteArray().isNull(), 實際.toByteArray().isNull());
            break;
        default:
            EXPECT_EQ(預期, 實際);
    }
}

void 比較列們(const 列們& 預期, const 列們& 實際) {
    ASSERT_EQ(預期.size(), 實際.size());
    for (std::size_t r = 0; r < 預期.size(); ++r) {
        ASSERT_EQ(預期[r].size(), 實際[r].size());
        for (int c = 0; c < 預期[r].size(); ++c) 比較值(預期[r][c], 實際[r][c], int(r), c);
    }
}

// Every row; odd rows by 列(), even ones column by column from the last
// (the values read as a report asks for them, lazily and out of order).
列們 讀全部(資料庫連線& cn, const QString& sql, 逐筆預讀 預讀, 陳述重用 重用 = 陳述重用::否,
            const QVariantList& 參數 = {}) {
    列們 r;
    逐筆查詢 q(cn, sql, 參數, 重用, 預讀);
    while (q.下一筆()) {
        if (r.size() % 2) {
            r.push_back(q.列());
        } else {
            QVector<QVariant> 列(q.欄位名稱().size());
            for (int c = 列.size() - 1; c >= 0; --c) 列[c] = q.值(c);
            EXPECT_EQ(q.值(q.欄位名稱().value(0)), 列.value(0));
            r.push_back(列);
        }
    }
    EXPECT_FALSE(q.下一筆());
    return r;
}

// One value of every kind the engine stores, in a column without affinity.
void 建值表(資料庫連線& cn) {
    cn.執行(QStringLiteral("CREATE TABLE 值 (k INTEGER PRIMARY KEY, v, w TEXT)"));
    const QVariantList 值們{
        QVariant(),
        QVariant(qlonglong(0)),
        QVariant(qlonglong(-1)),
        QVariant(std::numeric_limits<qlonglong>::max()),
        QVariant(std::numeric_limits<qlonglong>::min()),
        QVariant(0.1),
        QVariant(-0.0),
        QVariant(1e308),
        QVariant(-5e-324),
        QVariant(QStringLiteral("")),
        QVariant(QStringLiteral("客戶名稱：臺北市大安區，𠀋")),
        QVariant(QString(QStringLiteral("甲\0乙"))),
        QVariant(QByteArray("a\0b\0", 4)),
        QVariant(QByteArray("")),
        QVariant(QStringLiteral("ASCII text")),
    };
    for (int i = 0; i < 值們.size(); ++i)
        cn.執行(QStringLiteral("INSERT INTO 值 VALUES (?, ?, ?)"),
                {i, 值們[i], QString::number(i) + QStringLiteral("號")});
}

const QString k多列 = QStringLiteral(
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 700) "
    "SELECT n.i, 值.* FROM n, 值 ORDER BY n.i, 值.k");

// A SQL function that fails at the row whose first argument equals the
// second: 到此失敗(k, 第幾列).
void 到此失敗(sqlite3_context* ctx, int, sqlite3_value** 參) {
    if (sqlite3_value_int64(參[0]) == sqlite3_value_int64(參[1]))
        sqlite3_result_error(ctx, "第 N 列讀取失敗", -1);
    else
        sqlite3_result_int64(ctx, sqlite3_value_int64(參[0]));
}

void 註冊失敗函式(資料庫連線& cn) {
    ASSERT_EQ(SQLITE_OK, sqlite3_create_function(cn.原生(), "到此失敗", 2, SQLITE_UTF8, nullptr,
                                                 到此失敗, nullptr, nullptr));
}

}  // namespace

TEST(逐筆預讀, 引擎為序列化模式) { EXPECT_EQ(sqlite3_threadsafe(), 1); }

// The same rows and values with and without the thread: every kind of
// value, more rows than several batches, none, one, and texts longer than
// a batch's bytes; a kept statement too.
TEST(逐筆預讀, 列與值與不預讀相同) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    建值表(cn);
    cn.執行(QStringLiteral("CREATE TABLE 長 (k INTEGER PRIMARY KEY, v TEXT)"));
    for (int i = 0; i < 4; ++i)
        cn.執行(QStringLiteral("INSERT INTO 長 VALUES (?, ?)"),
                {i, QString(1'500'000 + i, QChar(u'貨'))});
    const struct {
        const char* 名;
        QString sql;
        std::size_t 列數;
    } 案例[] = {
        {"many", k多列, 700 * 15},
        {"none", QStringLiteral("SELECT * FROM 值 WHERE k < 0"), 0},
        {"one", QStringLiteral("SELECT * FROM 值 WHERE k = 10"), 1},
        {"long", QStringLiteral("SELECT v, k, v || 'x' FROM 長 ORDER BY k"), 4},
        // each value on 700 rows running, beside texts of one length that
        // change every row or every third (a text as the row before it is
        // shared, one of its length that differs is not)
        {"repeats",
         QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 700) "
                        "SELECT 值.v, CASE WHEN n.i % 2 THEN 'ab' ELSE 'ac' END, "
                        "CASE WHEN n.i % 3 THEN '' ELSE '貨' END, 值.w FROM 值, n ORDER BY 值.k, n.i"),
         700 * 15},
    };
    for (const auto& c : 案例)
        for (陳述重用 重用 : {陳述重用::否, 陳述重用::快取}) {
            SCOPED_TRACE(c.名);
            const 列們 預期 = 讀全部(cn, c.sql, 逐筆預讀::否, 重用);
            EXPECT_EQ(預期.size(), c.列數);
            比較列們(預期, 讀全部(cn, c.sql, 逐筆預讀::是, 重用));
        }
    // The kept statement went back each time and serves the next run.
    EXPECT_EQ(cn.快取陳述數(), 5);
}

// A step that fails at row N: rows 1..N-1 arrive first, then the error the
// plain cursor throws, with its kind, code and text; the kept statement is
// not kept after it.
TEST(逐筆預讀, 讀取中的錯誤在其列到達) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    填入資料(cn, 5000);
    註冊失敗函式(cn);
    const QString sql = QStringLiteral("SELECT 到此失敗(k, ?), v FROM 資料 ORDER BY k");
    for (const int N : {2, 3000}) {
        SCOPED_TRACE(N);
        資料庫錯誤 錯誤[2] = {資料庫錯誤(錯誤種類::其他, 0, {}), 資料庫錯誤(錯誤種類::其他, 0, {})};
        int 讀到[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            const int 前 = cn.快取陳述數();
            錯誤[i] = 捕捉錯誤([&] {
                逐筆查詢 q(cn, sql, {N}, 陳述重用::快取, i ? 逐筆預讀::是 : 逐筆預讀::否);
                while (q.下一筆()) {
                    ++讀到[i];
                    EXPECT_EQ(q.值(0).toInt(), 讀到[i]);
                }
            });
            EXPECT_EQ(cn.快取陳述數(), 前);
        }
        EXPECT_EQ(讀到[0], N - 1);
        EXPECT_EQ(讀到[1], N - 1);
        EXPECT_EQ(錯誤[1].種類(), 錯誤[0].種類());
        EXPECT_EQ(錯誤[1].原生碼(), 錯誤[0].原生碼());
        EXPECT_EQ(錯誤[1].訊息(), 錯誤[0].訊息());
        EXPECT_TRUE(錯誤[1].訊息().contains(QStringLiteral("第 N 列讀取失敗")));
    }
    // The handle is sound afterwards.
    EXPECT_EQ(cn.單值(QStringLiteral("SELECT count(*) FROM 資料")).toInt(), 5000);
}

// Destroyed after a few rows (the thread waiting for a batch to fill, or in
// the middle of one): it stops and is joined before the statement goes
// back; the statement comes back reset, so the file is free for a write and
// the next run starts at the first row.
TEST(逐筆預讀, 讀到一半結束時停下執行緒並歸還陳述) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    填入資料(cn, 20000);
    const QString sql = QStringLiteral("SELECT k, v FROM 資料 ORDER BY k");
    for (const int 讀列 : {1, 2, 3, 70, 1000}) {
        SCOPED_TRACE(讀列);
        {
            逐筆查詢 q(cn, sql, {}, 陳述重用::快取, 逐筆預讀::是);
            for (int i = 1; i <= 讀列; ++i) {
                ASSERT_TRUE(q.下一筆());
                EXPECT_EQ(q.值(0).toInt(), i);
            }
            if (讀列 == 3) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(sqlite3_get_autocommit(cn.原生()));
        cn.執行(QStringLiteral("UPDATE 資料 SET v = v WHERE k = 1"));
        逐筆查詢 q(cn, sql, {}, 陳述重用::快取, 逐筆預讀::是);
        ASSERT_TRUE(q.下一筆());
        EXPECT_EQ(q.值(0).toInt(), 1);
    }
    // A throw from the caller's work mid-read unwinds through the cursor.
    EXPECT_THROW(
        {
            逐筆查詢 q(cn, sql, {}, 陳述重用::否, 逐筆預讀::是);
            for (int i = 0; q.下一筆(); ++i)
                if (i == 500) throw std::runtime_error("fill failed");
        },
        std::runtime_error);
    EXPECT_EQ(cn.單值(QStringLiteral("SELECT count(*) FROM 資料")).toInt(), 20000);
}

// The caller runs other statements on the same connection between rows
// (a lookup during the fill, one that fails too): they get their own rows
// and errors, and the cursor's rows are not disturbed.
TEST(逐筆預讀, 讀取間同一連線的其他查詢) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    填入資料(cn, 20000);
    逐筆查詢 q(cn, QStringLiteral("SELECT k, v FROM 資料 ORDER BY k"), {}, 陳述重用::否,
               逐筆預讀::是);
    int n = 0;
    while (q.下一筆()) {
        ++n;
        ASSERT_EQ(q.值(0).toInt(), n);
        if (n % 97 == 0) {
            const int 另 = 20001 - n;
            EXPECT_EQ(
                cn.快取單值(QStringLiteral("SELECT v FROM 資料 WHERE k = ?"), {另}).toString(),
                QStringLiteral("第 %1 列, 一些填充文字").arg(另));
            EXPECT_EQ(cn.查詢(QStringLiteral("SELECT k FROM 資料 WHERE k > ? LIMIT 5"), {另})
                          .RecordCount(),
                      qMin(5, 20000 - 另));
        }
        if (n % 1999 == 0) {
            const 資料庫錯誤 e = 捕捉錯誤([&] { cn.查詢(QStringLiteral("SELECT * FROM 無此表")); });
            EXPECT_EQ(e.種類(), 錯誤種類::其他);
        }
        ASSERT_EQ(q.值(QStringLiteral("v")).toString(),
                  QStringLiteral("第 %1 列, 一些填充文字").arg(n));
    }
    EXPECT_EQ(n, 20000);
}
