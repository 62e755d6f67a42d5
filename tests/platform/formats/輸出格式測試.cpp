/*
 * Checks printing a value through a format, reading a text as a number, and printing a number
 * plainly. Fixed tables pin exact results, with one parameterized body run once for each row of
 * the format table. Where a table would be too small, a test compares against a reference instead:
 * Qt's own number reading, results the same function gave earlier, or an equivalent format that
 * takes the general path. The last test feeds random formats and bounds only the length of the
 * output. The tests share only constant data, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QHash>
#include <QRandomGenerator>
#include <QTime>
#include <cstring>
#include <limits>

#include "platform/formats/輸出格式.h"

namespace {

// The value is a QVariant so that one table can hold whole numbers, doubles, texts, dates, times
// and no value at all. An empty format stands for "no format".
struct 格式案例 {
    QVariant 值;
    QString 格式;
    QString 預期;
};

// Adds nothing to the gtest base but the row type. TEST_P and INSTANTIATE_TEST_SUITE_P find each
// other through this class name, so a rename must reach all three.
class 輸出格式表 : public ::testing::TestWithParam<格式案例> {};

TEST_P(輸出格式表, 依格式印出) {
    const 格式案例& c = GetParam();
    // Compared as std::string because gtest prints that as readable text on a failure. A null and
    // an empty QString both become "", so either may stand as the expected value.
    EXPECT_EQ(格式化輸出(c.值, c.格式).toStdString(), c.預期.toStdString())
        << "value " << c.值.toString().toStdString() << " format " << c.格式.toStdString();
}

// In the masks "0940715" counts as 940715 and fills from the right: 15, then 07, then 94. Digits
// beyond the mask stay in front, as 1234/56/78 shows, just as 1234 through "00" is not cut. A
// percent scales by 100 before rounding, so 0.256 gives 25.6%; 1e308 becomes 1e310, a 1 and 310
// zeros, which no double can hold. Infinities and NaN print nothing, while a text that is no
// number comes back as it was.
const 格式案例 案例[] = {
    // ROC dates and months through the masks: digits fill from the right, the
    // rest go in front, a leading zero of the year is lost as a number.
    {QStringLiteral("0940715"), QStringLiteral("###/##/##"), QStringLiteral("94/07/15")},
    {QStringLiteral("1000715"), QStringLiteral("###/##/##"), QStringLiteral("100/07/15")},
    {QStringLiteral("940715"), QStringLiteral("###/##/##"), QStringLiteral("94/07/15")},
    {QStringLiteral("9999999"), QStringLiteral("###/##/##"), QStringLiteral("999/99/99")},
    {QStringLiteral("12345678"), QStringLiteral("###/##/##"), QStringLiteral("1234/56/78")},
    {QStringLiteral("10301"), QStringLiteral("###/##"), QStringLiteral("103/01")},
    {QStringLiteral("99999"), QStringLiteral("###/##"), QStringLiteral("999/99")},
    {QStringLiteral(""), QStringLiteral("###/##/##"), QStringLiteral("")},
    {QStringLiteral("   "), QStringLiteral("###/##"), QStringLiteral("")},
    {QVariant(), QStringLiteral("#,##0"), QStringLiteral("")},
    // Amounts.
    {1234567, QStringLiteral("###,###,##0"), QStringLiteral("1,234,567")},
    {123456789012.0, QStringLiteral("###,###,##0"), QStringLiteral("123,456,789,012")},
    {5, QStringLiteral("###,###,##0"), QStringLiteral("5")},
    {0, QStringLiteral("#,##0"), QStringLiteral("0")},
    {12345.6, QStringLiteral("###,###,##0"), QStringLiteral("12,346")},
    {-52.5, QStringLiteral("#,##0"), QStringLiteral("-53")},
    {52.5, QStringLiteral("#,##0"), QStringLiteral("53")},
    {-0.4, QStringLiteral("#,##0"), QStringLiteral("0")},
    {QStringLiteral("1,234"), QStringLiteral("#,##0"), QStringLiteral("1,234")},
    {QStringLiteral(" 840 "), QStringLiteral("#,##0"), QStringLiteral("840")},
    {1234.5, QStringLiteral("#,##0.00"), QStringLiteral("1,234.50")},
    {1.005, QStringLiteral("0.00"), QStringLiteral("1.01")},
    {0.125, QStringLiteral("0.00"), QStringLiteral("0.13")},
    {2.5, QStringLiteral("0"), QStringLiteral("3")},
    {12.3456, QStringLiteral("###,###,##0.0000"), QStringLiteral("12.3456")},
    {0.5, QStringLiteral("0.0000"), QStringLiteral("0.5000")},
    {999.995, QStringLiteral("#,##0.00"), QStringLiteral("1,000.00")},
    {7, QStringLiteral("000"), QStringLiteral("007")},
    {1234, QStringLiteral("00"), QStringLiteral("1234")},
    {0.5, QStringLiteral("0%"), QStringLiteral("50%")},
    {0.256, QStringLiteral("0.0%"), QStringLiteral("25.6%")},
    // A percent past the largest double, and values that are no number.
    {1e308, QStringLiteral("0%"), QStringLiteral("1") + QString(310, QLatin1Char('0')) + "%"},
    {-1e308, QStringLiteral("0.00E+00%"),
     QStringLiteral("-1") + QString(310, QLatin1Char('0')) + ".00E+00%"},
    {std::numeric_limits<double>::infinity(), QStringLiteral("0.00%"), QString()},
    {-std::numeric_limits<double>::infinity(), QStringLiteral("#,##0"), QString()},
    {std::numeric_limits<double>::quiet_NaN(), QStringLiteral("0.00E+00%"), QString()},
    {-5, QStringLiteral("#,##0;(#,##0)"), QStringLiteral("(5)")},
    {0, QStringLiteral("#,##0;(#,##0);\"-\""), QStringLiteral("-")},
    {1050, QStringLiteral("\"$ \"#,##0"), QStringLiteral("$ 1,050")},
    // A quotient by zero prints nothing.
    {qQNaN(), QStringLiteral("#,##0"), QString()},
    {qInf(), QStringLiteral("0.00"), QString()},
    {-qInf(), QString(), QString()},
    // Texts that are not numbers come back unchanged; no format prints plainly.
    {QStringLiteral("abc"), QStringLiteral("#,##0"), QStringLiteral("abc")},
    {QStringLiteral("12abc"), QStringLiteral("###/##/##"), QStringLiteral("12abc")},
    {QStringLiteral("0012"), QString(), QStringLiteral("0012")},
    {3, QString(), QStringLiteral("3")},
    {2.5, QString(), QStringLiteral("2.5")},
    {-0.25, QString(), QStringLiteral("-0.25")},
    // Dates and times.
    {QDate(2024, 1, 5), QStringLiteral("YYYY/MM/DD"), QStringLiteral("2024/01/05")},
    {QDate(2024, 11, 5), QStringLiteral("yyyy/m/d"), QStringLiteral("2024/11/5")},
    {QTime(9, 5, 7), QStringLiteral("Hh:Mm:Ss"), QStringLiteral("09:05:07")},
    {QTime(14, 30, 0), QStringLiteral("hh:mm"), QStringLiteral("14:30")},
};

// The table must be defined above this line: its QStrings are built at startup, in order of
// definition within the file, and ValuesIn copies the rows here. Tests are numbered by row, so a
// row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(遮罩, 輸出格式表, ::testing::ValuesIn(案例));

TEST(解析數字文字, 接受與拒絕) {
    double v = 0;
    EXPECT_TRUE(解析數字文字(QStringLiteral(" -1,234.5 "), &v));
    EXPECT_DOUBLE_EQ(v, -1234.5);
    EXPECT_TRUE(解析數字文字(QStringLiteral("1e3"), &v));
    EXPECT_DOUBLE_EQ(v, 1000);
    // Only the return value is checked for refused texts, not what is left in v. Separators are
    // not simply dropped: ",5" is refused although "5" would be a number.
    for (const char* 非數字 : {"", "  ", "abc", "1.2.3", "12-3", ",5", "1e", "--1"})
        EXPECT_FALSE(解析數字文字(QString::fromUtf8(非數字), &v)) << 非數字;
}

// A plain amount as the tables store it reads as the general reading of its
// text reads it, to the last bit: signs, leading zeros, points in every place
// of 15 digits; texts past that shape (16 digits, a bare point, separators,
// blanks) still read through the general reading.
TEST(解析數字文字, 平常數字如通用讀法) {
    QStringList 文字{QStringLiteral("0"),
                     QStringLiteral("-0"),
                     QStringLiteral("+5"),
                     QStringLiteral("0012"),
                     QStringLiteral("36000"),
                     QStringLiteral("-12.50"),
                     QStringLiteral("0.1"),
                     QStringLiteral("5."),
                     QStringLiteral(".5"),
                     QStringLiteral("1,200"),
                     QStringLiteral(" 12 "),
                     QStringLiteral("1234567890123456"),
                     QStringLiteral("0.000000000000001"),
                     QStringLiteral("999999999999999"),
                     QStringLiteral("-99999999999999.9")};
    // Each length from 2 to 15 gets the point at every inner place, with and without a minus.
    // Length 4 and point 1 give "1.234" and "-1.234". Length 1 has no inner place and adds
    // nothing.
    const QString 數字 = QStringLiteral("123456789012345");
    for (int 長 = 1; 長 <= 15; ++長)
        for (int 點 = 1; 點 < 長; ++點) {
            const QString d = 數字.left(長);
            文字 << d.left(點) + u'.' + d.mid(點) << u'-' + d.left(點) + u'.' + d.mid(點);
        }
    // Spreads values from -400 to about 709 over zero to four decimals, the last being "709.6300".
    for (int i = 0; i < 3000; ++i) 文字 << QString::number(i * 0.37 - 400, 'f', i % 5);
    for (const QString& t : 文字) {
        QString 正規 = t.trimmed();
        正規.remove(u',');
        bool ok = false;
        const double 應 = 正規.toDouble(&ok);
        // Starts at 1 so that a reading that reports success without storing a result fails on
        // "0".
        double v = 1;
        ASSERT_EQ(解析數字文字(t, &v), ok) << t.toStdString();
        if (!ok) continue;
        // Compares bytes because == holds 0 and -0 equal, and "-0" has to keep its sign bit.
        EXPECT_EQ(std::memcmp(&v, &應, sizeof v), 0) << t.toStdString() << " " << v << " " << 應;
    }
}

// Formats taken apart are kept for the next values: any order of formats,
// more of them than are kept, prints what each format alone prints.
TEST(格式化輸出, 格式輪替不混淆) {
    const QStringList 格式{QStringLiteral("###/##/##"),
                           QStringLiteral("0.00"),
                           QStringLiteral("#,##0.0;(#,##0.0)"),
                           QStringLiteral("0%"),
                           QStringLiteral("###/##"),
                           QStringLiteral("0.0;-0.0;\"零\""),
                           QStringLiteral("#,##0.00"),
                           QStringLiteral("000"),
                           QStringLiteral("#.#"),
                           QStringLiteral("0,"),
                           QStringLiteral("\"NT$\"#,##0")};
    // -0.04 rounds to zero at one decimal, and 999999.995 carries into a seventh whole digit at
    // two.
    const QVariantList 值們{1130105, -1234.567, 0.0, 0.125, 11301, QStringLiteral("0991231"),
                            -0.04,   999999.995};
    // Each format's results are collected with that format used for all values in a row, before
    // the rounds below switch format at every call.
    QHash<QString, QString> 各自;
    for (const QString& f : 格式)
        for (int i = 0; i < 值們.size(); ++i)
            各自[f + u'|' + QString::number(i)] = 格式化輸出(值們[i], f);
    for (int 輪 = 0; 輪 < 3; ++輪)
        for (int i = 0; i < 值們.size(); ++i)
            for (int k = 0; k < 格式.size(); ++k) {
                // Steps of 2, 3 and 4 share no factor with the 11 formats, so each pass visits
                // every format once: round 0 with value 0 goes 0, 2, 4, 6, 8, 10, 1, 3, 5, 7, 9.
                // With 12 formats these steps would skip some.
                const QString& f = 格式[(k * (輪 + 2) + i) % 格式.size()];
                EXPECT_EQ(格式化輸出(值們[i], f), 各自[f + u'|' + QString::number(i)])
                    << f.toStdString() << " " << i;
            }
    // The rounds compare the function only with itself, so these fixed results catch an error that
    // is the same every time.
    EXPECT_EQ(格式化輸出(1130105, QStringLiteral("###/##/##")), QStringLiteral("113/01/05"));
    EXPECT_EQ(格式化輸出(0.0, QStringLiteral("0.0;-0.0;\"零\"")), QStringLiteral("零"));
    EXPECT_EQ(格式化輸出(-1234.567, QStringLiteral("#,##0.0;(#,##0.0)")),
              QStringLiteral("(1,234.6)"));
}

// The amounts' format "#,##0" gives what its general reading gives (the same
// format with an empty second section takes it): halves, values that round
// to 0, signs, texts, and the edge of 15 digits.
TEST(格式化輸出, 千分位整數如通用讀法) {
    QVariantList 值們{0.0,
                      -0.0,
                      0.4999,
                      -0.5,
                      0.5,
                      1.5,
                      -2.5,
                      999.5,
                      -999.4,
                      1000,
                      -1000,
                      1234567.891,
                      -1234567.5,
                      15 * 4.1,
                      1.005,
                      999999999999999.0,
                      -999999999999999.4,
                      1e15,
                      123456789012345678.0,
                      QStringLiteral("36000"),
                      QStringLiteral("-12.50"),
                      QStringLiteral("1,234.5"),
                      QStringLiteral("abc"),
                      QStringLiteral(" 7 ")};
    // The eighths are exact in binary and include true halves, such as -2972 / 8 = -371.5. The
    // last product gives whole numbers up to about three billion, with several separators.
    for (int i = -3000; i <= 3000; i += 7) 值們 << i * 12.345 << i / 8.0 << i * 1000003.0;
    for (const QVariant& v : 值們)
        EXPECT_EQ(格式化輸出(v, QStringLiteral("#,##0")), 格式化輸出(v, QStringLiteral("#,##0;")))
            << v.toString().toStdString();
}

TEST(純數字文字, 不分組保留小數) {
    EXPECT_EQ(純數字文字(13), QStringLiteral("13"));
    EXPECT_EQ(純數字文字(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(純數字文字(-1234567.125), QStringLiteral("-1234567.125"));
    EXPECT_EQ(純數字文字(0), QStringLiteral("0"));
    // whole numbers on both sides of 10^15, and a negative zero
    const std::pair<double, const char*> 整數[] = {
        {-0.0, "0"},
        {-36000, "-36000"},
        {999999999999999.0, "999999999999999"},
        {-999999999999999.0, "-999999999999999"},
        {1e15, "1000000000000000"},
        {-1e16, "-10000000000000000"},
        {1e20, "100000000000000000000"},
        {0.1 + 0.2, "0.3"},
        {999999999999999.5, "999999999999999.5"},
    };
    // The message shows the expected text because a stream prints a double to six digits, which
    // makes 999999999999999 and 1e15 look alike.
    for (const auto& [v, t] : 整數) EXPECT_EQ(純數字文字(v), QString::fromUtf8(t)) << t;
}

// Formats of any shape (a layout's typo, a format read from a settings table)
// on values of every kind: a text comes back, nothing breaks or hangs.
TEST(格式化輸出, 任意格式不會崩潰) {
    const QString 字元 = QStringLiteral("0#.,;%/\\\"-+ EeyYmMdDhHnNsS:年@");
    // Includes a bare sign, a text past the range of a double, a leap day and an invalid date.
    const QVariant 值們[] = {0,
                             -1,
                             0.005,
                             1234567.891,
                             -1e15,
                             1e300,
                             -1e300,
                             QStringLiteral("0940715"),
                             QStringLiteral("abc"),
                             QStringLiteral("-"),
                             QStringLiteral("1e400"),
                             QDate(2024, 2, 29),
                             QTime(23, 59, 59),
                             QDate()};
    // The fixed seed gives the same formats on every run, so a failure can be repeated.
    QRandomGenerator 亂數(19491001);
    for (int i = 0; i < 3000; ++i) {
        QString 格式;
        // Lengths run from 1 to 14. Characters are drawn independently, so unclosed quotes, a
        // trailing backslash and repeated sections can all turn up.
        for (int k = 1 + 亂數.bounded(14); k > 0; --k) 格式 += 字元[亂數.bounded(字元.size())];
        // The limit leaves room for 1e300, which has 301 digits before any separators, yet stops
        // output that grows without end. What is printed is not checked here.
        for (const QVariant& v : 值們)
            EXPECT_LT(格式化輸出(v, 格式).size(), 4000) << 格式.toStdString();
    }
}

}  // namespace
