#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>

#include "platform/database/逐筆查詢.h"
#include "support/暫存資料庫.h"
#include "測試工具.h"

namespace {
// The value an expression gives, on a fresh pooled connection.
class SQL函式 : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { db_ = new 暫存資料庫(false); }
    static void TearDownTestSuite() {
        delete db_;
        db_ = nullptr;
    }
    QVariant 求值(const QString& 運算式) {
        資料庫連線 cn(db_->連線字串());
        return cn.單值(QStringLiteral("SELECT ") + 運算式);
    }
    static 暫存資料庫* db_;
};
暫存資料庫* SQL函式::db_ = nullptr;

QVariant 整數(qlonglong v) { return QVariant(v); }
QVariant 文字(const char* s) { return QVariant(QString::fromUtf8(s)); }

struct 案例 {
    const char* 運算式;
    QVariant 值;  // invalid: NULL
};
}  // namespace

TEST_F(SQL函式, 各函式的結果) {
    const 案例 cases[] = {
        // val / cdbl: text read as a number, whole numbers as integers
        {"val('  12.50元')", 12.5},
        {"val('12')", 整數(12)},
        {"val('abc')", 整數(0)},
        {"val(NULL)", 整數(0)},
        {"val(7)", 整數(7)},
        {"cdbl('-3.25')", -3.25},
        // iif and nz
        {"iif(1 > 2, 'y', 'n')", 文字("n")},
        {"iif('5', 'y', 'n')", 文字("y")},
        {"iif(NULL, 'y', 'n')", 文字("n")},
        {"nz(NULL)", 文字("")},
        {"nz(NULL, 0)", 整數(0)},
        {"nz('a', 'b')", 文字("a")},
        // left / right / mid / len count characters, also Chinese ones
        {"\"left\"('1130105', 5)", 文字("11301")},
        {"\"left\"('中文字串', 2)", 文字("中文")},
        {"\"left\"('ab', 9)", 文字("ab")},
        {"\"right\"('中文字串', 3)", 文字("文字串")},
        {"\"left\"(NULL, 2)", QVariant()},
        {"mid('中文字串', 2, 2)", 文字("文字")},
        {"mid('中文字串', 3)", 文字("字串")},
        {"mid('abc', 9)", 文字("")},
        {"len('中文ab')", 整數(4)},
        {"len('')", 整數(0)},
        {"len(NULL)", QVariant()},
        {"len(12.5)", 整數(4)},
        // instr: SQLite's two-argument form stays, the three-argument one is added
        {"instr('abcabc', 'c')", 整數(3)},
        {"instr(4, 'abcabc', 'c')", 整數(6)},
        {"instr(1, '中文字串', '字')", 整數(3)},
        {"instr(2, 'abc', 'x')", 整數(0)},
        {"instr(9, 'abc', 'a')", 整數(0)},
        {"instr(2, 'abc', '')", 整數(2)},
        // cstr: real numbers as the old runtime wrote them
        {"cstr(0.1 + 0.2)", 文字("0.3")},
        {"cstr(2.0)", 文字("2")},
        {"cstr(-1.5)", 文字("-1.5")},
        {"cstr(1e20)", 文字("1E+20")},
        {"cstr(0.00001)", 文字("1E-05")},
        {"cstr(12)", 文字("12")},
        // int floors; cint and clng round a half to the even number
        {"int(2.7)", 整數(2)},
        {"int(-2.5)", 整數(-3)},
        {"int('8.9')", 整數(8)},
        {"int(NULL)", QVariant()},
        {"cint(2.5)", 整數(2)},
        {"cint(3.5)", 整數(4)},
        {"cint(-2.5)", 整數(-2)},
        {"cint(2.51)", 整數(3)},
        {"cint('  7.5')", 整數(8)},
        {"cint(32767)", 整數(32767)},
        {"clng(-2147483648.4)", 整數(-2147483648LL)},
        {"clng(100000.5)", 整數(100000)},
        // ucase / lcase cover letters outside ASCII; space
        {"ucase('abc ä')", 文字("ABC Ä")},
        {"lcase('ABC Ä')", 文字("abc ä")},
        {"ucase(NULL)", QVariant()},
        {"space(3) || 'x'", 文字("   x")},
        {"space(-1)", 文字("")},
        // 四捨五入: the program's rounding of the decimal, halves away from
        // zero (SQLite's round(2.675, 2) is 2.67); a text through val
        {"四捨五入(2.675, 2)", 2.68},
        {"四捨五入(-2.5, 0)", -3.0},
        {"四捨五入('9.875', 2)", 9.88},
        {"四捨五入(' 1.005元', 2)", 1.01},
        {"四捨五入(12, 2)", 12.0},
        {"四捨五入(-0.001, 2)", 0.0},
        {"四捨五入(NULL, 2)", QVariant()},
        // the built-in trims are there
        {"trim('  a b  ') || '|'", 文字("a b|")},
        {"ltrim('  a ') || '|'", 文字("a |")},
        {"rtrim('  a ') || '|'", 文字("  a|")},
    };
    for (const auto& c : cases) {
        QVariant v = 求值(QString::fromUtf8(c.運算式));
        if (!c.值.isValid()) {
            EXPECT_TRUE(v.isNull()) << c.運算式 << " gave " << v.toString().toStdString();
            continue;
        }
        EXPECT_EQ(v.typeId(), c.值.typeId()) << c.運算式 << " gave " << v.toString().toStdString();
        EXPECT_EQ(v, c.值) << c.運算式 << " gave " << v.toString().toStdString();
    }
}

// val in SQL reads the common amount texts from their bytes, and 資料庫::val
// from their characters; every text gives the number, and the type (whole
// numbers as integers), that the full reading gives, and an amount the
// nearest double to its decimal text.
TEST_F(SQL函式, val的快讀與完整讀法同值) {
    const char* 文字們[] = {
        "0",
        "-0",
        "200",
        "-200",
        "007",
        "  12",
        "\t\r\n5",
        "12.50",
        "-12.50",
        "12.00",
        "-0.5",
        ".5",
        "-.5",
        "5.",
        "-",
        ".",
        "+5",
        "1e3",
        "12E2元",
        "1e",
        "12e+",
        "12.5e-1",
        "12元",
        "12.50元",
        "3 4",
        "0.1",
        "0.3",
        "123456789012345",
        "-123456789012345",
        "1234567890123456",
        "99999999999999.9",
        "0.000000000000001",
        "1.7976931348623157",
        "12345.678901234",
        "9007199254740993",
        "",
        " ",
        "abc",
        "１２",
        "- 5",
        "--5",
        "1,000",
        "12.3.4",
        "0x10",
    };
    資料庫連線 cn(db_->連線字串());
    for (const char* t : 文字們) {
        const QString 文 = QString::fromUtf8(t);
        const double 期望 = 資料庫::val(文);
        const QVariant v = cn.單值(QStringLiteral("SELECT val(?)"), {文});
        const bool 整 = 期望 == std::floor(期望) && std::fabs(期望) < 9.0e15;
        EXPECT_EQ(v.typeId(), 整 ? QMetaType::LongLong : QMetaType::Double) << t;
        EXPECT_EQ(v.toDouble(), 期望) << t;
    }
    // amounts of every length and precision, from a fixed seed
    std::mt19937 亂(7);
    for (int n = 0; n < 20000; ++n) {
        QString 文 = 亂() % 4 == 0 ? QStringLiteral("-") : QString();
        for (int k = 1 + 亂() % 17; k > 0; --k) 文 += QChar(char16_t(u'0' + 亂() % 10));
        if (亂() % 2)
            for (int k = 亂() % 8, 首 = 1; k > 0 || 首; --k, 首 = 0)
                文 += 首 ? QChar(u'.') : QChar(char16_t(u'0' + 亂() % 10));
        const double 期望 = 資料庫::val(文);
        const QByteArray 位元 = 文.toLatin1();
        double 最近 = 0;
        std::from_chars(位元.constData(), 位元.constData() + 位元.size(), 最近);
        ASSERT_EQ(期望, 最近) << 文.toStdString();
        const QVariant v = cn.單值(QStringLiteral("SELECT val(?)"), {文});
        ASSERT_EQ(v.toDouble(), 期望) << 文.toStdString();
    }
}

TEST_F(SQL函式, 超出範圍為錯誤) {
    for (const char* e :
         {"cint(32767.5)", "cint(-32769)", "clng(2147483648)", "instr(0, 'a', 'a')"})
        EXPECT_EQ(捕捉錯誤([&] { 求值(QString::fromUtf8(e)); }).種類(), 錯誤種類::其他) << e;
}

// The functions are there on every connection, also in saved queries (views)
// read through a new connection of another string.
TEST_F(SQL函式, 檢視中可用且每條連線皆有) {
    暫存資料庫 db(false);
    {
        資料庫連線 cn(db.連線字串());
        cn.執行腳本(
            "CREATE TABLE 過帳 (日期 TEXT, 金額 TEXT);"
            "INSERT INTO 過帳 VALUES ('1130105', ' 100'), ('1130120', '50元'), ('1130201', 'x');"
            "CREATE VIEW 月合計 AS SELECT \"left\"(日期, 5) AS 年月, sum(val(金額)) AS 合計 "
            "FROM 過帳 GROUP BY \"left\"(日期, 5);");
    }
    資料庫::清空連線池();
    資料庫連線 cn(db.連線字串());
    資料集 rs = cn.查詢("SELECT 年月, 合計 FROM 月合計 ORDER BY 年月");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.文字("年月"), "11301");
    EXPECT_EQ(rs.數值("合計"), 150);
    rs.MoveNext();
    EXPECT_EQ(rs.數值("合計"), 0);
}

TEST(val, 數字文字如舊系統) {
    const std::pair<double, const char*> cases[] = {
        {0.1 + 0.2, "0.3"},
        {0, "0"},
        {-0.0, "0"},
        {100, "100"},
        {1.5, "1.5"},
        {1e15, "1E+15"},
        {999999999999999.0, "999999999999999"},
        {0.0001, "0.0001"},
        {1.0 / 3, "0.333333333333333"},
    };
    for (const auto& [v, s] : cases) EXPECT_EQ(資料庫::數字文字(v), QString::fromUtf8(s)) << s;
}

// A column's value as a number: what val reads from its text, to the last
// bit, for integers, reals of every magnitude, texts and NULL.
TEST(數值, 與val讀其文字同值) {
    const QVariant 值們[] = {
        QVariant(),
        QVariant(qlonglong(0)),
        QVariant(qlonglong(-42)),
        QVariant(qlonglong(9007199254740993LL)),
        QVariant(qlonglong(-9223372036854775807LL)),
        QVariant(0.0),
        QVariant(-0.0),
        QVariant(0.1 + 0.2),
        QVariant(1e8),
        QVariant(1e21),
        QVariant(-1.5e-7),
        QVariant(123456.789),
        QVariant(5e-324),
        QVariant(1.7976931348623157e308),
        QVariant(std::numeric_limits<double>::infinity()),
        QVariant(std::nan("")),
        QVariant(QStringLiteral(" 12.50元")),
        QVariant(QStringLiteral("abc")),
        QVariant(QString()),
        QVariant(QByteArray("7")),
        QVariant(3),
        QVariant(true),
    };
    auto 位元 = [](double d) { return std::bit_cast<quint64>(d); };
    for (const QVariant& v : 值們) {
        const double 期望 = v.isNull() ? 0.0 : 資料庫::val(v.toString());
        EXPECT_EQ(位元(資料庫::數值(v)), 位元(期望)) << v.toString().toStdString();
    }
    std::mt19937_64 亂(11);
    for (int n = 0; n < 20000; ++n) {
        double d;
        do d = std::bit_cast<double>(亂());
        while (!std::isfinite(d));
        const QVariant v = n % 3 == 0 ? QVariant(qlonglong(亂() >> (亂() % 64))) : QVariant(d);
        ASSERT_EQ(位元(資料庫::數值(v)), 位元(資料庫::val(v.toString())))
            << v.toString().toStdString();
    }
}
