#include <gtest/gtest.h>

#include "masters/products/詢價記錄.h"
#include "platform/database/資料庫.h"
#include "產品測試環境.h"

using namespace 詢價記錄;

TEST(詢價記錄, 調價記錄略過空白列且重複廠商全部不寫) {
    產品測試庫 庫;
    儲存調價(庫.連線字串(), "P1", {{"V1", "甲商", "1130101", "1.5", "2", "S1", "王", " 備 "}});
    const QVector<列> 兩列空白 = {{"V2", "乙商", "", "", "7.000", "", "", ""},
                                  {"", "", "", "", "", "", "", ""},
                                  {" ", "", "", "3", "", "", "", ""}};
    儲存調價(庫.連線字串(), "P1", 兩列空白);
    const auto r = 讀取調價(庫.連線字串(), "P1");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].鍵, QString("V2"));
    EXPECT_EQ(r[0].數量, QString("0"));
    EXPECT_EQ(r[0].單價, QString("7"));
    EXPECT_THROW(儲存調價(庫.連線字串(), "P1",
                          {{"V3", "", "", "", "", "", "", ""}, {"V3", "", "", "", "", "", "", ""}}),
                 資料庫錯誤);
    EXPECT_EQ(讀取調價(庫.連線字串(), "P1").size(), 1);
}

TEST(詢價記錄, 廠商詢價保留已不存在的產品) {
    產品測試庫 庫;
    庫.加入產品("A1", "螺絲");
    庫.加入產品("C1", "停用品", "0", "0", "1130101");
    儲存詢價(庫.連線字串(), "V1",
             {{"A1", "螺絲", "", "2", "3", "", "", ""}, {"GONE", "", "", "", "", "", "", ""}});
    const auto r = 讀取詢價(庫.連線字串(), "V1");
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].名稱, QString("螺絲"));
    EXPECT_EQ(r[1].鍵, QString("GONE"));
    EXPECT_EQ(r[1].名稱, QString(""));
    EXPECT_TRUE(查詢產品(庫.連線字串(), "螺絲"));
    EXPECT_FALSE(查詢產品(庫.連線字串(), "C1"));  // deactivated
    庫.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 停用日期) VALUES ('V9', '舊商', '1130101')");
    EXPECT_EQ(查詢廠商(庫.連線字串(), "舊商")->value(0), QString("V9"));
    庫.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '王大')");
    EXPECT_EQ(查詢業務(庫.連線字串(), "王大")->value(0), QString("S1"));
}
