// Display formats, rounding and number reading of the grid columns.

#include <gtest/gtest.h>

#include "platform/grid/數值格式.h"

namespace {

// Checks how grid numbers become text and how typed text becomes a number, each function against a
// table of inputs and expected results. 格式案例 is one row of the display table, which runs as a
// parameterised suite, while the other tests loop over local arrays. The rounding and text tables
// share one rule: a double is taken as the short decimal it stands for, not as its exact binary
// value.
struct 格式案例 {
    double 值;
    const char* 格式;
    const char* 顯示;
};

// Needs no set-up; it lets TEST_P run once per row and report each row as its own test.
class 格式化 : public ::testing::TestWithParam<格式案例> {};

TEST_P(格式化, 依欄格式顯示) {
    const auto& c = GetParam();
    EXPECT_EQ(格式化數值(c.值, QString::fromUtf8(c.格式)), QString::fromUtf8(c.顯示))
        << c.值 << " " << c.格式;
}

// The double for 1.005 lies just below it, so rounding the binary value would give 1.00 instead of
// 1.01. Likewise 15 * 4.1 comes out as 61.49999999999999, which must count as 61.5 and round to
// 62.
INSTANTIATE_TEST_SUITE_P(
    格式表, 格式化,
    ::testing::Values(
        // Halves go away from zero, on the decimal the value was written as.
        格式案例{2.5, "0", "3"}, 格式案例{-2.5, "0", "-3"}, 格式案例{3.5, "0", "4"},
        格式案例{2.4999, "0", "2"}, 格式案例{0.5, "0", "1"}, 格式案例{-0.5, "0", "-1"},
        格式案例{2.36, "0.0", "2.4"}, 格式案例{2.35, "0.0", "2.4"}, 格式案例{2.25, "0.0", "2.3"},
        格式案例{1.005, "0.00", "1.01"}, 格式案例{2.675, "0.00", "2.68"},
        格式案例{5.5, "0.00", "5.50"}, 格式案例{-1.125, "0.00", "-1.13"},
        格式案例{0.0005, "0.000", "0.001"}, 格式案例{1.23456, "0.000", "1.235"},
        格式案例{12.5, "0.0000", "12.5000"}, 格式案例{0.00005, "0.0000", "0.0001"},
        格式案例{1.23445, "0.0000", "1.2345"},
        // A product that falls just short of a half in binary is read as the
        // decimal it stands for.
        格式案例{15 * 4.1, "0", "62"}, 格式案例{3 * 1.15, "0.0", "3.5"},
        格式案例{25 * 0.58, "0", "15"}, 格式案例{-15 * 4.1, "0", "-62"},
        格式案例{1234.5678 * 1000, "###,###,##0", "1,234,568"},
        // A value that rounds to zero carries no sign.
        格式案例{-0.004, "0.00", "0.00"}, 格式案例{-0.4, "0", "0"},
        // Carrying through every digit.
        格式案例{9.995, "0.00", "10.00"}, 格式案例{999.5, "0", "1000"},
        // Thousands.
        格式案例{1234567.5, "###,###,##0", "1,234,568"}, 格式案例{999, "###,###,##0", "999"},
        格式案例{-1234, "###,###,##0", "-1,234"}, 格式案例{0, "###,###,##0", "0"},
        格式案例{1234.565, "#,##0.00", "1,234.57"},
        // No number format: plain decimals.
        格式案例{5.5, "", "5.5"}, 格式案例{120, "", "120"}, 格式案例{0.1 + 0.2, "@", "0.3"},
        格式案例{1.0 / 3, "", "0.333333333333333"}));

// The same rule where the result stays a number: -25 * 0.58 is -14.499999999999998, counts as
// -14.5 and goes to -15.
TEST(四捨五入, 半數遠離零) {
    struct {
        double 值;
        int 位數;
        double 結果;
    } 案例[] = {{2.5, 0, 3},       {-2.5, 0, -3},      {1.005, 2, 1.01},    {2.36, 1, 2.4},
                {5.555, 2, 5.56},  {-5.555, 2, -5.56}, {123.4, 0, 123},     {0.0, 2, 0},
                {15 * 4.1, 0, 62}, {3 * 1.15, 1, 3.5}, {-25 * 0.58, 0, -15}};
    for (const auto& c : 案例) EXPECT_DOUBLE_EQ(四捨五入(c.值, c.位數), c.結果) << c.值;
}

TEST(數值格式, 解析格式文字) {
    EXPECT_TRUE(數值格式::解析("").是文字);
    EXPECT_TRUE(數值格式::解析("@").是文字);
    EXPECT_TRUE(數值格式::解析("General").是文字);
    // A comma in the format sets 千分位, and the zeros after the point give 小數位數: none here, four in
    // 0.0000.
    auto f = 數值格式::解析("###,###,##0");
    EXPECT_FALSE(f.是文字);
    EXPECT_TRUE(f.千分位);
    EXPECT_EQ(f.小數位數, 0);
    f = 數值格式::解析("0.0000");
    EXPECT_FALSE(f.千分位);
    EXPECT_EQ(f.小數位數, 4);
}

// Refused text gives nullopt, not 0, so an empty cell differs from a typed zero. Commas must group
// by three: 1,234,567 is read, 12,34 is not.
TEST(解析數值, 接受的與拒絕的輸入) {
    struct {
        const char* 文字;
        std::optional<double> 值;
    } 案例[] = {{"5.50", 5.5},
                {" 12 ", 12},
                {"-3", -3},
                {"+4.", 4},
                {".5", 0.5},
                {"1,234.5", 1234.5},
                {"1,234,567", 1234567},
                {"", std::nullopt},
                {"abc", std::nullopt},
                {"1.2.3", std::nullopt},
                {"12a", std::nullopt},
                {"-", std::nullopt},
                {".", std::nullopt},
                {"12,34", std::nullopt},
                {"A001", std::nullopt},
                // as typed through an input method: full-width forms, U+3000 blanks
                {"１２", 12},
                {"\u3000１，２３４．５\u3000", 1234.5},
                {"－３", -3},
                {"＋．５", 0.5},
                {"−2", -2},
                {"十二", std::nullopt},
                {"１２ａ", std::nullopt},
                {"１．２．３", std::nullopt}};
    for (const auto& c : 案例) EXPECT_EQ(解析數值(QString::fromUtf8(c.文字)), c.值) << c.文字;
}

// Fifteen digits hide the binary remainder of 0.1 + 0.2. Very large and very small values are
// written out without an exponent, and negative zero loses its sign.
TEST(數值文字, 十五位有效數字的十進位) {
    struct {
        double 值;
        const char* 文字;
    } 案例[] = {{5.5, "5.5"},
                {120, "120"},
                {0, "0"},
                {-0.0, "0"},
                {-0.25, "-0.25"},
                {1e20, "100000000000000000000"},
                {0.1 + 0.2, "0.3"},
                {15 * 4.1, "61.5"},
                {1.0 / 3, "0.333333333333333"},
                {0.00012, "0.00012"},
                {123456789.125, "123456789.125"},
                {1e-20, "0.00000000000000000001"}};
    for (const auto& c : 案例) EXPECT_EQ(數值文字(c.值), QString::fromUtf8(c.文字)) << c.值;
}

}  // namespace
