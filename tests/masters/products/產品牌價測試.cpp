/*
 * Checks how quantity bands with prices are tidied, ordered and replaced for a product. A save
 * takes the new bands together with those the window had shown, so each test reads the list first
 * and hands that reading back, sometimes after changing the table behind it.
 */
#include <gtest/gtest.h>

#include "masters/products/產品牌價.h"
#include "platform/database/資料庫.h"
#include "platform/records/記錄影像.h"
#include "產品測試環境.h"

using namespace 產品牌價;

// Halves round up at the given number of places, 12.3456 to 12.346 and 2.5 to 3; trailing zeros
// go, and empty or non-numeric text becomes 0.
TEST(產品牌價, 數字整理) {
    const std::tuple<const char*, int, const char*> 例[] = {
        {"12.3456", 3, "12.346"}, {"7", 3, "7"},  {"7.000", 4, "7"}, {"", 3, "0"}, {"abc", 4, "0"},
        {"0.00005", 4, "0.0001"}, {"2.5", 0, "3"}};
    for (auto [入, 位, 出] : 例) EXPECT_EQ(整理數字(入, 位), QString::fromUtf8(出)) << 入;
}

TEST(產品牌價, 依區間排序且儲存時重編序號) {
    產品測試庫 庫;
    庫.加入產品("P1", "甲");
    儲存(庫.連線字串(), "P1",
         {{"100", "999", "8", " 大量 "}, {"1", "", "10", ""}, {"1", "99", "9.5", ""}}, {});
    // The save numbers bands in the order given, so the second keeps 序 2 and its empty upper bound
    // is stored as 0. Sorting by range happens on reading.
    EXPECT_EQ(庫.單值("SELECT 數量2 FROM 產品牌價 WHERE 序 = 2").toString(), QString("0"));
    const auto r = 讀取(庫.連線字串(), "P1");
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].數量2, QString("0"));
    EXPECT_EQ(r[1].數量2, QString("99"));
    EXPECT_EQ(r[2].備註, QString("大量"));
    // Saving the sorted list back renumbers it, moving the band from 100 to 序 3.
    儲存(庫.連線字串(), "P1", r, r);
    EXPECT_EQ(庫.單值("SELECT 數量1 FROM 產品牌價 WHERE 序 = 3").toString(), QString("100"));
    EXPECT_EQ(庫.筆數("產品牌價"), 3);
    儲存(庫.連線字串(), "P1", {}, r);
    EXPECT_EQ(庫.筆數("產品牌價"), 0);
}

// Another station's band stored while the window was open stays; a shown
// band changed since refuses the save; a product gone takes no bands.
TEST(產品牌價, 只取代顯示的區間) {
    產品測試庫 庫;
    庫.加入產品("P1", "甲");
    儲存(庫.連線字串(), "P1", {{"1", "9", "10", ""}}, {});
    const auto 顯示 = 讀取(庫.連線字串(), "P1");
    庫.執行("INSERT INTO 產品牌價 (數量1, 數量2, 售價, 產品代號, 序) VALUES ('10', '99', '8', 'P1', 5)");
    儲存(庫.連線字串(), "P1", {{"1", "9", "11", ""}}, 顯示);
    const auto r = 讀取(庫.連線字串(), "P1");
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].售價, QString("11"));
    EXPECT_EQ(r[1].售價, QString("8"));
    // The kept band holds 序 5, so the replacement continues after it with 6 and cannot collide.
    EXPECT_EQ(庫.單值("SELECT 序 FROM 產品牌價 WHERE 售價 = '11'").toInt(), 6);
    庫.執行("UPDATE 產品牌價 SET 售價 = '12' WHERE 售價 = '11'");
    try {
        儲存(庫.連線字串(), "P1", {}, r);
        ADD_FAILURE() << "stored";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.訊息(), 記錄程序::清單已被異動訊息());
    }
    EXPECT_EQ(庫.筆數("產品牌價"), 2);
    try {
        儲存(庫.連線字串(), "P9", {{"1", "99", "5", ""}}, {});
        ADD_FAILURE() << "stored";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.訊息(), 記錄程序::擁有者不存在訊息("P9"));
    }
    EXPECT_EQ(庫.筆數("產品牌價", "產品代號 = 'P9'"), 0);
}
