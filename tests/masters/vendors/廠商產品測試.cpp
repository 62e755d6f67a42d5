/*
 * Runs the vendor product functions against a 廠商測試庫 database holding vendors V1 and V2 and
 * products P1 and P2. The functions get only its connection string, while 庫 adds rows and checks
 * results behind them with plain SQL. 儲存 and 讀取 are checked as a pair, with the flag 廠商產品 in 廠商資料
 * that must agree with the stored list. 整理成本價 is tested alone, without a database.
 */
#include <gtest/gtest.h>

#include "masters/vendors/廠商產品.h"
#include "廠商測試環境.h"

using namespace 廠商產品;

namespace {

class 廠商產品測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        庫.加入廠商("V1", "甲");
        庫.加入廠商("V2", "乙");
        庫.加入產品("P1", "螺絲", "2.5");
        庫.加入產品("P2", "螺帽", "1", "1130101");
    }
    廠商測試庫 庫;
};

TEST_F(廠商產品測試, 成本建議取最新非零進價否則產品成本) {
    const QString cs = 庫.連線字串();
    // -1 means no usable purchase price, which is kept apart from a price of 0.
    EXPECT_EQ(依廠商代號與產品代號取得成本價格(cs, "V1", "P1"), -1);
    EXPECT_EQ(建議成本(-1, "2.5"), "2.5");
    庫.加入進貨("A1", "V1", "1130101", "P1", "12");
    庫.加入進貨("A2", "V1", "1130301", "P1", "13.5");
    庫.加入進貨("A3", "V1", "1130401", "P1", "0");   // price 0 skipped
    庫.加入進貨("A4", "V2", "1130501", "P1", "99");  // another vendor
    庫.加入進貨("A0", "V1", "1130301", "P1", "14");  // same date, lower slip number
    // A4 belongs to V2 and A3 has price 0, so A1, A2 and A0 remain. A2 and A0 share the latest
    // date 1130301, and the higher slip number A2 wins with 13.5, although A0 was added later.
    EXPECT_EQ(依廠商代號與產品代號取得成本價格(cs, "V1", "P1"), 13.5);
    EXPECT_EQ(建議成本(13.5, "2.5"), "13.5");
    // Only -1 falls back to the product's cost; 0 is passed on as it is.
    EXPECT_EQ(建議成本(0, "2.5"), "0");
    EXPECT_EQ(依廠商代號與產品代號取得成本價格(cs, "V1", "P2"), -1);
}

TEST_F(廠商產品測試, 依代號或完整名稱找產品) {
    const QString cs = 庫.連線字串();
    auto r = 依產品代號取得產品資料(cs, "螺絲");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->size(), 9);
    EXPECT_EQ((*r)[1], "P1");
    EXPECT_EQ((*r)[3], "2.5");
    EXPECT_EQ((*依產品代號取得產品資料(cs, "P2"))[2], "螺帽");  // deactivated found too
    // A name must match in full; part of one finds nothing.
    EXPECT_FALSE(依產品代號取得產品資料(cs, "螺"));
}

TEST(廠商產品成本, 四位小數) {
    // The first element spells out std::pair to fix the type of the bare brace lists after it.
    // Text that is no number becomes "0".
    for (const auto& [輸入, 結果] : {std::pair{"3.14159", "3.1416"},
                                     {"12.34567", "12.3457"},
                                     {"12.50", "12.5"},
                                     {"", "0"},
                                     {"abc", "0"},
                                     {"7", "7"}})
        EXPECT_EQ(整理成本價(QString::fromUtf8(輸入)), QString::fromUtf8(結果)) << 輸入;
}

TEST_F(廠商產品測試, 儲存取代清單並設定旗標_略過沒有產品代號的列) {
    const QString cs = 庫.連線字串();
    // OLD must vanish because a save replaces V1's whole list; V2's row must survive it.
    庫.執行("INSERT INTO 廠商產品資料 VALUES ('V1', 'OLD', '1', '1120101')");
    庫.執行("INSERT INTO 廠商產品資料 VALUES ('V2', 'P1', '5', '1120101')");
    // A row with only a date typed, twice: neither stored nor failing the save.
    EXPECT_TRUE(儲存(cs, "V1",
                     {{"P1", "螺絲", "2.50", "1130101"},
                      {"", "", "", "1130102"},
                      {" ", "", "", "1130103"},
                      {"P2", "", "abc", ""}}));
    const auto 列 = 讀取(cs, "V1");
    ASSERT_EQ(列.size(), 2);
    EXPECT_EQ(列[0].產品代號, "P1");
    EXPECT_EQ(列[0].成本價, "2.5");
    EXPECT_EQ(列[1].成本價, "0");
    EXPECT_EQ(庫.單值("SELECT 廠商產品 FROM 廠商資料 WHERE 廠商代號 = 'V1'").toString(), "V");
    EXPECT_EQ(庫.筆數("廠商產品資料", "廠商代號 = 'V2'"), 1);

    // An empty list is a valid save: it removes the rows, clears the flag and returns false.
    EXPECT_FALSE(儲存(cs, "V1", {}));
    EXPECT_EQ(庫.筆數("廠商產品資料", "廠商代號 = 'V1'"), 0);
    EXPECT_EQ(庫.單值("SELECT 廠商產品 FROM 廠商資料 WHERE 廠商代號 = 'V1'").toString(), "");
}

TEST_F(廠商產品測試, 重複產品全部復原) {
    const QString cs = 庫.連線字串();
    儲存(cs, "V1", {{"P1", "", "1", ""}});
    try {
        儲存(cs, "V1", {{"P2", "", "1", ""}, {"P2", "", "2", ""}});
        FAIL() << "a product listed twice must fail";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    // The failed save must bring back the P1 row it was replacing, and the flag with it.
    const auto 列 = 讀取(cs, "V1");
    ASSERT_EQ(列.size(), 1);
    EXPECT_EQ(列[0].產品代號, "P1");
    EXPECT_EQ(庫.單值("SELECT 廠商產品 FROM 廠商資料 WHERE 廠商代號 = 'V1'").toString(), "V");
}

TEST_F(廠商產品測試, 讀取保留已無產品的列) {
    // No product GONE exists, so the row must come back with an empty name instead of dropping
    // out.
    庫.執行("INSERT INTO 廠商產品資料 VALUES ('V1', 'GONE', '3', '1130101')");
    庫.執行("INSERT INTO 廠商產品資料 VALUES ('V1', 'P1', ' 2 ', '1130101')");
    const auto 列 = 讀取(庫.連線字串(), "V1");
    ASSERT_EQ(列.size(), 2);
    EXPECT_EQ(列[0].產品代號, "GONE");
    EXPECT_EQ(列[0].產品名稱, "");
    EXPECT_EQ(列[1].產品名稱, "螺絲");
    EXPECT_EQ(列[1].成本價, "2");
}

}  // namespace
