#include <gtest/gtest.h>

#include <cmath>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "reports/common/報表頁首版面.h"

namespace {

// A quantity prints as the general reading of its stored text prints it:
// whole numbers (the common case) on both sides of 10^15 and of 0, with
// their signs, and fractions that round at four decimals.
TEST(數量文字, 如通用讀法) {
    QVector<double> 值們{0.0,
                         -0.0,
                         1,
                         -1,
                         999,
                         1000,
                         -1000,
                         1234567,
                         -7654321,
                         999999999999999.0,
                         -999999999999999.0,
                         1e15,
                         -1e15,
                         1e16,
                         2.5,
                         -0.00005,
                         0.00004,
                         1234.56785,
                         -0.5,
                         std::nan("")};
    for (int i = -3000; i <= 3000; i += 7) 值們 << i * 1001.0 << i / 8.0 << i * 0.37;
    for (double v : 值們) EXPECT_EQ(數量文字(v), 數字格式化(資料庫::數字文字(v))) << v;
    EXPECT_EQ(數量文字(-1234567), QStringLiteral("-1,234,567"));
    EXPECT_EQ(數量文字(-0.0), QStringLiteral("0"));
}

}  // namespace
