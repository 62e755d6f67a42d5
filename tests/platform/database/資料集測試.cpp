/*
 * Exercises the in-memory result set together with the connection settings that lead to one.
 * Literal rows are enough to test cursor moves and searching, while reading types, nulls and
 * column names uses rows queried from a temporary database. The connection string is tested by
 * composing it, parsing it back and comparing. Compile-time checks and a loop over a temporary
 * result pin down who owns the rows: a temporary hands them out by value, a kept result by
 * reference.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "support/暫存資料庫.h"
#include "測試工具.h"

TEST(資料集, 游標移動與BOF_EOF) {
    資料集 rs({"k", "v"}, {{1, "a"}, {2, "b"}, {3, "c"}});
    EXPECT_FALSE(rs.bof());
    EXPECT_FALSE(rs.eof());
    EXPECT_EQ(rs.文字("v"), "a");
    rs.MovePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.值("v").isNull());  // no current row
    rs.MoveNext();
    EXPECT_EQ(rs.文字("v"), "a");
    rs.MoveLast();
    EXPECT_EQ(rs.文字("v"), "c");
    rs.MoveNext();
    EXPECT_TRUE(rs.eof());
    rs.MoveNext();  // stays at EOF
    // The position at EOF equals the row count, so the second MoveNext has not pushed it on to 4
    // and one MovePrevious is enough to reach "c".
    EXPECT_EQ(rs.AbsolutePosition(), 3);
    rs.MovePrevious();
    EXPECT_EQ(rs.文字("v"), "c");
    rs.MoveFirst();
    EXPECT_EQ(rs.文字("V"), "a");  // column names ignore case
    EXPECT_THROW(rs.值("沒有"), 資料庫錯誤);

    資料集 empty({"k"}, {});
    // Without rows the cursor is at both ends at once, and no move changes that.
    EXPECT_TRUE(empty.bof());
    EXPECT_TRUE(empty.eof());
    empty.MoveFirst();
    empty.MoveLast();
    EXPECT_TRUE(empty.bof() && empty.eof());
    EXPECT_FALSE(empty.Find("k", 1));
}

TEST(資料集, Find從目前列往後找) {
    資料集 rs({"k", "v"}, {{1, "a"}, {2, "b"}, {3, "a"}, {4, 1.5}});
    EXPECT_TRUE(rs.Find("v", "a"));
    EXPECT_EQ(rs.值("k").toInt(), 1);
    EXPECT_TRUE(rs.Find("v", "a"));  // the current row counts
    EXPECT_EQ(rs.值("k").toInt(), 1);
    // Without this step Find would match row 1 again; from row 2 it reaches k = 3.
    rs.MoveNext();
    EXPECT_TRUE(rs.Find("v", "a"));
    EXPECT_EQ(rs.值("k").toInt(), 3);
    EXPECT_TRUE(rs.Find("v", "1.5"));  // compared as text
    EXPECT_EQ(rs.值("k").toInt(), 4);
    rs.MoveFirst();
    EXPECT_FALSE(rs.Find("v", "z"));
    EXPECT_TRUE(rs.eof());
    EXPECT_FALSE(rs.Find("沒有", "a"));
}

TEST(資料集, 讀取型別與空值) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    // As a double 0.1 + 0.2 is 0.30000000000000004, yet its text must read "0.3"; the text ' 3.5元'
    // must give 3.5 despite the leading blank and the unit.
    資料集 rs = cn.查詢("SELECT NULL AS n, 12 AS i, 0.1 + 0.2 AS r, ' 3.5元' AS t, x'0001' AS b");
    EXPECT_EQ(rs.文字("n"), "");
    EXPECT_EQ(rs.數值("n"), 0);
    EXPECT_EQ(rs.文字("i"), "12");
    EXPECT_EQ(rs.文字("r"), "0.3");
    EXPECT_DOUBLE_EQ(rs.數值("t"), 3.5);
    // The length is given because the bytes begin with a zero, which would otherwise end the
    // literal at once.
    EXPECT_EQ(rs.位元組("b"), QByteArray("\0\1", 2));
    EXPECT_EQ(rs.欄位名稱(), (QStringList{"n", "i", "r", "t", "b"}));
    // A query without rows still names its columns.
    資料集 none = cn.查詢("SELECT 1 AS a WHERE 0");
    EXPECT_TRUE(none.空的());
    EXPECT_EQ(none.欄位名稱(), QStringList{"a"});
    EXPECT_FALSE(cn.單值("SELECT 1 WHERE 0").isValid());
}

TEST(連線設定, 組成與解析) {
    struct 案例 {
        QString 檔案, 密碼;
    };
    // Separators, quotes and outer blanks inside a value must survive the round trip, as must an
    // empty password.
    const 案例 cases[] = {
        {"/srv/公司/Tallyforge.mdb", "abc123"},
        {"/tmp/a;b.mdb", "p;w=d"},
        {"/tmp/x.mdb", "say \"hi\""},
        {"/tmp/x.mdb", " padded "},
        {"/tmp/x.mdb", ""},
    };
    for (const auto& c : cases) {
        連線設定 s = 連線設定::解析(連線設定::組成(c.檔案, c.密碼));
        EXPECT_EQ(s.檔案, c.檔案);
        EXPECT_EQ(s.密碼, c.密碼) << c.密碼.toStdString();
    }
    // A string written by hand: keys in another case, blanks around key and value, and a last part
    // without an equals sign, which is passed over.
    連線設定 s = 連線設定::解析(
        "Provider=Microsoft.Jet.OLEDB.4.0;data source = /a/b.mdb ;Jet OLEDB:Database "
        "Password=k1;x");
    EXPECT_EQ(s.檔案, "/a/b.mdb");
    EXPECT_EQ(s.密碼, "k1");
}

// A query's rows taken straight from the call: a range-for over them must
// not read a result set that is already gone.
static_assert(!std::is_reference_v<decltype(std::declval<資料集>().全部列())>,
              "the rows of a temporary come out by value");
static_assert(!std::is_reference_v<decltype(std::declval<資料集>().列(0))>,
              "a row of a temporary comes out by value");
static_assert(!std::is_reference_v<decltype(std::declval<資料集>().欄位名稱())>,
              "the column names of a temporary come out by value");
static_assert(std::is_reference_v<decltype(std::declval<資料集&>().全部列())>,
              "the rows of a kept result are not copied");

TEST(資料集, 暫時結果的列迴圈讀到每一列) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    cn.執行("CREATE TABLE t (k INTEGER, v TEXT)");
    for (int i = 0; i < 50; ++i) cn.執行("INSERT INTO t VALUES (?, ?)", {i, QString(200, QChar(u'甲' + i))});
    QStringList 讀;
    // The temporary result may be gone before the first pass of the loop; rows returned by value
    // are kept alive by the loop itself.
    for (const auto& r : cn.查詢("SELECT k, v FROM t ORDER BY k").全部列())
        讀 << r.value(0).toString() + r.value(1).toString().left(1);
    ASSERT_EQ(讀.size(), 50);
    EXPECT_EQ(讀.first(), QString("0甲"));
    EXPECT_EQ(讀.last(), QString("49") + QChar(u'甲' + 49));
    const QVector<QVariant> 列 = cn.查詢("SELECT k, v FROM t WHERE k = 7").列(0);
    EXPECT_EQ(列.value(0).toInt(), 7);
}
