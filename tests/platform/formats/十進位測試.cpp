#include <gtest/gtest.h>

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
}

TEST(十進位, 千分位) {
    EXPECT_EQ(加千分位(QStringLiteral("1234567")), QStringLiteral("1,234,567"));
    EXPECT_EQ(加千分位(QStringLiteral("123")), QStringLiteral("123"));
    EXPECT_EQ(加千分位(QStringLiteral("1000")), QStringLiteral("1,000"));
    EXPECT_EQ(加千分位(QString()), QString());
}
