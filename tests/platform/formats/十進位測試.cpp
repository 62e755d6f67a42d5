#include <gtest/gtest.h>

#include <cmath>

#include "platform/formats/十進位.h"

namespace {

struct 捨入案例 {
    double 值;
    int 位數;
    const char* 整數;
    const char* 小數;
    bool 負;
};

}  // namespace

// Halves of the 15-digit decimal go away from zero, in every caller alike.
TEST(十進位, 四捨五入) {
    const 捨入案例 表[] = {
        {1.005, 2, "1", "01", false},       // binary 1.00499999... reads 1.005
        {15 * 4.1, 0, "62", "", false},     // binary 61.4999999... reads 61.5
        {-2.5, 0, "3", "", true},           // away from zero
        {-0.004, 2, "0", "00", false},      // rounds to zero: no sign
        {999.995, 2, "1000", "00", false},  // carries into a new digit
        {0.1 + 0.2, 1, "0", "3", false},
        {1234.5, -1, "1235", "", false},    // fewer than no decimals is none
        {12.3, 4, "12", "3000", false},
    };
    for (const auto& c : 表) {
        const 十進位數 d = 十進位四捨五入(c.值, c.位數);
        EXPECT_EQ(d.整數, QString::fromUtf8(c.整數)) << c.值;
        EXPECT_EQ(d.小數, QString::fromUtf8(c.小數)) << c.值;
        EXPECT_EQ(d.負, c.負) << c.值;
    }
}

TEST(十進位, 十五位有效數字) {
    EXPECT_EQ(十五位十進位(0.1 + 0.2).小數, QStringLiteral("3"));
    EXPECT_EQ(十五位十進位(120).整數, QStringLiteral("120"));
    EXPECT_EQ(十五位十進位(0.000125).整數, QStringLiteral("0"));
    EXPECT_EQ(十五位十進位(0.000125).小數, QStringLiteral("000125"));
    EXPECT_TRUE(十五位十進位(-1).負);
    // A value exactly half a unit past its 15th digit (1234567 + 1/512,
    // 123456789012344.5) goes up, as a half does, the next double after -2
    // stays -2, and 15 nines with a tenth carry into a 16th whole digit.
    EXPECT_EQ(十五位十進位(1234567.001953125).小數, QStringLiteral("00195313"));
    EXPECT_EQ(十五位十進位(123456789012344.5).整數, QStringLiteral("123456789012345"));
    EXPECT_EQ(十五位十進位(-2.0000000000000004).小數, QString());
    EXPECT_EQ(十五位十進位(999999999999999.9).整數, QStringLiteral("1000000000000000"));
    EXPECT_EQ(四捨五入(1234567.001953125, 8), 1234567.00195313);
}

TEST(十進位, 千分位) {
    EXPECT_EQ(加千分位(QStringLiteral("1234567")), QStringLiteral("1,234,567"));
    EXPECT_EQ(加千分位(QStringLiteral("123")), QStringLiteral("123"));
    EXPECT_EQ(加千分位(QStringLiteral("1000")), QStringLiteral("1,000"));
    EXPECT_EQ(加千分位(QString()), QString());
}

// The one rounding every amount, quantity and price goes through: halves of
// the 15-digit decimal away from zero at each width the program rounds to
// (whole amounts, line numbers, quantities, costs), where multiplying by a
// power of ten and rounding the binary value goes wrong.
TEST(十進位, 四捨五入到位數) {
    const struct {
        double 值;
        int 位數;
        double 結果;
    } 表[] = {
        // Whole amounts.
        {0.5, 0, 1},
        {2.5, 0, 3},
        {-0.5, 0, -1},
        {-2.5, 0, -3},
        {15 * 4.1, 0, 62},     // binary 61.4999...
        {-25 * 0.58, 0, -15},  // binary -14.4999...
        {1010 * 5 / 100.0, 0, 51},
        {2 * 10.25, 0, 21},
        {49.4999, 0, 49},
        // One decimal.
        {0.05, 1, 0.1},
        {0.35, 1, 0.4},
        {-0.35, 1, -0.4},
        {3 * 1.15, 1, 3.5},  // binary 3.4499...
        {2.44, 1, 2.4},
        // Two decimals.
        {1.005, 2, 1.01},  // binary 1.00499...
        {-1.005, 2, -1.01},
        {0.285, 2, 0.29},
        {9.995, 2, 10},  // carries into a new digit
        {-9.995, 2, -10},
        {8.345, 2, 8.35},
        {2.674, 2, 2.67},
        // Three and four decimals.
        {0.5005, 3, 0.501},
        {-0.5005, 3, -0.501},
        {1.0005, 3, 1.001},
        {0.00015, 4, 0.0002},
        {0.00465, 4, 0.0047},
        {-0.00465, 4, -0.0047},
        {12.34565, 4, 12.3457},
        // Fifteen significant digits: the digits past them do not count.
        {123456789012.345, 2, 123456789012.35},
        {1000000000000000.5, 0, 1000000000000000},
        {0.1 + 0.2, 15, 0.3},
        {1234567890.12345, 4, 1234567890.1235},
        // Whole numbers below 10^15 stay; from 10^15 on only 15 digits count.
        {-36000, 0, -36000},
        {999999999999999, 2, 999999999999999},
        {-999999999999999, 4, -999999999999999},
        {1000000000000002.0, 0, 1000000000000000},
        // Zero and values that round to it carry no sign.
        {0.0, 2, 0},
        {-0.0, 0, 0},
        {-0.004, 2, 0},
        {-0.4, 0, 0},
        // Fewer than no decimals is none.
        {1234.5, -1, 1235},
    };
    for (const auto& c : 表) {
        const double r = 四捨五入(c.值, c.位數);
        EXPECT_EQ(r, c.結果) << c.值 << " to " << c.位數;
        EXPECT_FALSE(r == 0 && std::signbit(r)) << c.值 << " rounds to -0";
    }
}

TEST(十進位, 四捨五入不是數字照舊) {
    EXPECT_TRUE(std::isnan(四捨五入(std::nan(""), 2)));
    EXPECT_EQ(四捨五入(HUGE_VAL, 0), HUGE_VAL);
    EXPECT_EQ(四捨五入(-HUGE_VAL, 2), -HUGE_VAL);
}

// Digits already split round on every digit they hold, beyond the fifteen a
// double keeps; the result is the same as the double's where both can hold it.
TEST(十進位, 四捨五入位數文字) {
    struct 例 {
        const char* 整數;
        const char* 小數;
        bool 負;
        int 位數;
        const char* 結果;
    };
    const 例 表[] = {
        {"123456789012", "34565", false, 4, "123456789012.3457"},
        {"99999999999999999", "99995", false, 4, "100000000000000000.0000"},
        {"", "99999", false, 4, "1.0000"},
        {"007", "5", false, 0, "8"},
        {"0", "00004", true, 4, "0.0000"},  // rounds to zero: no sign
        {"12", "345", true, 2, "-12.35"},
        {"5", "", false, 2, "5.00"},
    };
    for (const auto& c : 表) {
        十進位數 d;
        d.整數 = QString::fromUtf8(c.整數);
        d.小數 = QString::fromUtf8(c.小數);
        d.負 = c.負;
        const 十進位數 r = 十進位四捨五入(d, c.位數);
        QString t = (r.負 ? QStringLiteral("-") : QString()) + r.整數;
        if (!r.小數.isEmpty()) t += QLatin1Char('.') + r.小數;
        EXPECT_EQ(t, QString::fromUtf8(c.結果)) << c.整數 << "." << c.小數;
    }
    for (const double v : {1.005, -2.5, 61.5, 0.125, 1234.56785}) {
        const 十進位數 a = 十進位四捨五入(v, 3);
        const 十進位數 b = 十進位四捨五入(十五位十進位(v), 3);
        EXPECT_EQ(a.整數 + a.小數 + (a.負 ? "-" : ""), b.整數 + b.小數 + (b.負 ? "-" : "")) << v;
    }
}
