/*
 * Checks the two purchase history queries: the full list in its four orders, and the list of the
 * latest purchase of each product. The second one works through a table shared by all sessions,
 * with rows marked by a session key, so a last test runs it from two threads at once.
 */
#include <gtest/gtest.h>

#include <thread>

#include "masters/vendors/廠商歷史.h"
#include "廠商測試環境.h"

using namespace 廠商歷史;

namespace {

class 廠商歷史測試 : public ::testing::Test {
  protected:
    // S3 and S2 share a day and S3 is added first, so ties are settled by slip number and not by
    // chance. T1 is the newest purchase of P1 but belongs to V2, so it must never show up for V1.
    void SetUp() override {
        庫.加入廠商("V1", "甲");
        庫.加入廠商("V2", "乙");
        庫.加入產品("P1", "螺絲");
        庫.加入產品("P2", "螺帽");
        庫.加入進貨("S1", "V1", "1130101", "P1", "10", "9", "螺絲");
        庫.加入進貨("S3", "V1", "1130301", "P1", "12", "10", "螺絲");
        庫.加入進貨("S2", "V1", "1130301", "P1", "11", "10", "螺絲");
        庫.加入進貨("S4", "V1", "1130201", "P2", "5", "9", "螺帽");
        庫.加入進貨("T1", "V2", "1130501", "P1", "99", "1", "螺絲");
    }
    // Rewinds before reading, because one recordset is read for several columns in turn.
    static QStringList 欄(資料集 rs, const QString& 欄名) {
        QStringList r;
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) r << rs.文字(欄名);
        return r;
    }
    廠商測試庫 庫;
};

TEST_F(廠商歷史測試, 全部交易四種排序與篩選) {
    const QString cs = 庫.連線字串();
    資料集 rs = 全部交易(cs, "V1", "", 排序::日期);
    EXPECT_EQ(rs.欄位名稱(), (QStringList{"採購單號", "採購日期", "產品代號", "產品名稱", "數量",
                                          "單位", "單價", "小計"}));
    // Newest day first, and on the same day the higher slip number first.
    EXPECT_EQ(欄(rs, "採購單號"), (QStringList{"S3", "S2", "S4", "S1"}));
    EXPECT_EQ(欄(全部交易(cs, "V1", "", 排序::品名), "採購單號"),
              (QStringList{"S3", "S2", "S1", "S4"}));
    // 9 before 10 (numbers), equal quantities newest first.
    EXPECT_EQ(欄(全部交易(cs, "V1", "", 排序::數量), "採購單號"),
              (QStringList{"S4", "S1", "S3", "S2"}));
    // Prices are compared as numbers: as text, 5 would come after 12.
    EXPECT_EQ(欄(全部交易(cs, "V1", "", 排序::單價), "採購單號"),
              (QStringList{"S4", "S1", "S2", "S3"}));
    // The filter takes a part of the product name as well as a product code.
    EXPECT_EQ(欄(全部交易(cs, "V1", "帽", 排序::日期), "採購單號"), QStringList{"S4"});
    EXPECT_EQ(欄(全部交易(cs, "V1", "P1", 排序::日期), "採購單號"),
              (QStringList{"S3", "S2", "S1"}));
    EXPECT_TRUE(全部交易(cs, "V9", "", 排序::日期).空的());
}

TEST_F(廠商歷史測試, 近期交易每產品一筆最新) {
    const QString cs = 庫.連線字串();
    資料集 rs = 近期交易(cs, "甲站", "V1", "", 排序::日期);
    EXPECT_EQ(rs.欄位名稱().first(), "進貨單號");
    // P1 was bought twice on its latest day; S3 wins over S2 by its higher number.
    EXPECT_EQ(欄(rs, "進貨單號"), (QStringList{"S3", "S4"}));
    EXPECT_EQ(欄(rs, "單價"), (QStringList{"12", "5"}));
    EXPECT_EQ(欄(近期交易(cs, "甲站", "V1", "螺帽", 排序::日期), "產品代號"), QStringList{"P2"});
    EXPECT_TRUE(近期交易(cs, "甲站", "V9", "", 排序::日期).空的());
}

TEST_F(廠商歷史測試, 兩個工作階段同時查詢互不干擾) {
    const QString cs = 庫.連線字串();
    // Both threads count into this, so it has to be atomic.
    std::atomic<int> 錯誤{0};
    auto 查 = [&](const QString& 鍵, const QString& 廠商, const QStringList& 預期) {
        for (int i = 0; i < 15; ++i) {
            try {
                if (欄(近期交易(cs, 鍵, 廠商, "", 排序::日期), "進貨單號") != 預期) ++錯誤;
            } catch (...) {
                // An exception leaving a thread's function would end the whole program, so it is
                // counted as an error instead.
                ++錯誤;
            }
        }
    };
    std::thread a(查, QStringLiteral("甲站"), QStringLiteral("V1"), QStringList{"S3", "S4"});
    std::thread b(查, QStringLiteral("乙站"), QStringLiteral("V2"), QStringList{"T1"});
    // Both threads must end before the count is read and before the locals they refer to are gone.
    a.join();
    b.join();
    EXPECT_EQ(錯誤, 0);
    // After 15 runs only one row per product is left, so each run replaces its own session's rows.
    EXPECT_EQ(庫.筆數("歷史資料_暫存", "工作階段 = '甲站'"), 2);
    EXPECT_EQ(庫.筆數("歷史資料_暫存", "工作階段 = '乙站'"), 1);
}

}  // namespace
