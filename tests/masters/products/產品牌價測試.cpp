#include <gtest/gtest.h>

#include "masters/products/產品牌價.h"
#include "產品測試環境.h"

using namespace 產品牌價;

TEST(產品牌價, 數字整理) {
    const std::tuple<const char*, int, const char*> 例[] = {
        {"12.3456", 3, "12.346"}, {"7", 3, "7"},  {"7.000", 4, "7"}, {"", 3, "0"}, {"abc", 4, "0"},
        {"0.00005", 4, "0.0001"}, {"2.5", 0, "3"}};
    for (auto [入, 位, 出] : 例) EXPECT_EQ(整理數字(入, 位), QString::fromUtf8(出)) << 入;
}

TEST(產品牌價, 依區間排序且儲存時重編序號) {
    產品測試庫 庫;
    儲存(庫.連線字串(), "P1",
         {{"100", "999", "8", " 大量 "}, {"1", "", "10", ""}, {"1", "99", "9.5", ""}});
    EXPECT_EQ(庫.單值("SELECT 數量2 FROM 產品牌價 WHERE 序 = 2").toString(), QString("0"));
    const auto r = 讀取(庫.連線字串(), "P1");
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].數量2, QString("0"));
    EXPECT_EQ(r[1].數量2, QString("99"));
    EXPECT_EQ(r[2].備註, QString("大量"));
    儲存(庫.連線字串(), "P1", r);
    EXPECT_EQ(庫.單值("SELECT 數量1 FROM 產品牌價 WHERE 序 = 3").toString(), QString("100"));
    儲存(庫.連線字串(), "P1", {});
    EXPECT_EQ(庫.筆數("產品牌價"), 0);
}
