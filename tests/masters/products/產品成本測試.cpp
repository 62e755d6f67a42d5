#include <gtest/gtest.h>

#include <stdexcept>

#include "masters/products/產品成本.h"
#include "產品測試環境.h"

using namespace 產品成本;

namespace {

// A purchase slip with one line of the product.
void 進貨(產品測試庫& 庫, const QString& 單號, const QString& 日期, const QString& 確認,
          const QString& 產品, const QString& 數量, const QString& 單價, int 序 = 1) {
    if (庫.筆數("進貨資料", "進貨單號 = ?", {單號}) == 0)
        庫.執行("INSERT INTO 進貨資料 (進貨單號, 異動日期, 帳款確認) VALUES (?, ?, ?)",
                {單號, 日期, 確認});
    庫.執行("INSERT INTO 進貨明細 (序, 產品代號, 數量, 單價, 進貨單號) VALUES (?, ?, ?, ?, ?)",
            {序, 產品, 數量, 單價, 單號});
}

}  // namespace

TEST(成本結轉, 走訪的例子) {
    struct 例 {
        double 庫存;
        QVector<進貨列> 列;
        double 成本;
    } 例表[] = {
        {10, {{25, 12.34}}, 12.3},             // 123.4 -> 123, / 10
        {3, {{2, 10.4}, {5, 9.99}}, 10.3333},  // (21 + 10) / 3
        {100, {{2, 10}, {3, 20}}, 16},         // every line whole: 80 / 5
        {5, {{0, 99}, {5, 4}}, 4},             // a line of 0 adds nothing
        {4, {{2, 0}, {2, 10}}, 5},             // an empty price counts as 0
        {5, {}, 0},
        {2.5, {{3, 3}}, 3.2},  // 7.5 -> 8, / 2.5
    };
    for (const auto& e : 例表) EXPECT_DOUBLE_EQ(計算成本(e.庫存, e.列), e.成本) << e.庫存;
}

TEST(成本結轉, 只算已確認的進貨並寫入成本與記錄) {
    產品測試庫 庫;
    庫.加入產品("P1", "甲", "10", "0", "", "", "1");
    進貨(庫, "S3", "1130503", "", "P1", "5", "99");  // newer, not confirmed: skipped
    進貨(庫, "S2", "1130502", "1130502", "P1", "25", "12.34");
    進貨(庫, "S1", "1130501", "1130501", "P1", "10", "1");
    EXPECT_TRUE(結轉一項(庫.連線字串(), "P1", "王", "1130507-09:00:00"));
    EXPECT_EQ(庫.單值("SELECT 成本價格 FROM 產品資料").toString(), QString("12.3"));
    EXPECT_FALSE(結轉一項(庫.連線字串(), "P1", "王", "1130507-09:00:01"));  // equal: no log
    庫.執行("UPDATE 產品資料 SET 成本價格 = '1'");
    EXPECT_TRUE(結轉一項(庫.連線字串(), "P1", "李", "1130508-10:00:00"));
    const auto 記錄 = 讀取記錄(庫.連線字串(), "P1");
    ASSERT_EQ(記錄.size(), 2);
    EXPECT_EQ(記錄[0].人員, QString("王"));
    EXPECT_EQ(記錄[1].單價, QString("12.3"));
    EXPECT_EQ(庫.單值("SELECT max(序) FROM 產品成本結轉").toInt(), 2);
    EXPECT_DOUBLE_EQ(庫存數量(庫.連線字串(), "P1"), 10);
    EXPECT_DOUBLE_EQ(庫存數量(庫.連線字串(), "P9"), 0);
}

TEST(成本結轉, 整批只算有庫存的產品且錯誤時全部復原) {
    產品測試庫 庫;
    庫.加入產品("A", "甲", "2", "0", "", "", "1");
    庫.加入產品("B", "乙", "0", "0", "", "", "1");         // no stock: left out
    庫.加入產品("C", "丙", "1", "0", "1130101", "", "7");  // deactivated, equal cost
    庫.加入產品("D", "丁", "abc", "0", "", "", "1");
    庫.加入產品("E", "戊", "4", "0", "", "", "1");
    for (const char* p : {"A", "B", "C", "D", "E"})
        進貨(庫, QString("S") + p, "1130501", "1130501", p, "10", "7");
    int 總數 = 0;
    // An error at the last product undoes every earlier one.
    EXPECT_THROW(整批結轉(庫.連線字串(), "王", "1130507-09:00:00",
                          [&](qint64 目前, qint64 n) {
                              總數 = int(n);
                              if (目前 == n) throw std::runtime_error("stop");
                          }),
                 std::runtime_error);
    EXPECT_EQ(總數, 3);
    EXPECT_EQ(庫.筆數("產品資料", "成本價格 = '7'"), 1);
    EXPECT_EQ(庫.筆數("產品成本結轉"), 0);
    EXPECT_EQ(整批結轉(庫.連線字串(), "王", "1130507-09:00:00"), 2);
    EXPECT_EQ(庫.筆數("產品資料", "成本價格 = '7'"), 3);
    EXPECT_EQ(庫.單值("SELECT 成本價格 FROM 產品資料 WHERE 產品代號 = 'B'").toString(),
              QString("1"));
    EXPECT_EQ(庫.筆數("產品成本結轉"), 2);
}

TEST(成本結轉, 帶空白的代號也寫入同一產品的成本與記錄) {
    // The screen hands the code over as typed, blanks included: the cost
    // and its log row both reach the stored product, or neither does.
    for (const QString 代號 : {QString("P1 "), QString(" P1"), QString("P1")}) {
        SCOPED_TRACE(代號.toStdString());
        產品測試庫 庫;
        庫.加入產品("P1", "甲", "10", "0", "", "", "1");
        進貨(庫, "S1", "1130501", "1130501", "P1", "10", "4");
        EXPECT_TRUE(結轉一項(庫.連線字串(), 代號, "王", "1130507-09:00:00"));
        EXPECT_EQ(庫.單值("SELECT 成本價格 FROM 產品資料").toString(), QString("4"));
        EXPECT_EQ(庫.筆數("產品成本結轉", "產品代號 = 'P1' AND 單價 = '4'"), 1);
        EXPECT_EQ(庫.筆數("產品成本結轉"), 1);
    }
}

// Purchase lines of an older file on the code padded ('P1 ', ' P1') are the
// product's purchases, for one product and for the batch alike.
TEST(成本結轉, 補空白的進貨明細也算入) {
    for (const bool 整批 : {false, true}) {
        SCOPED_TRACE(整批 ? "batch" : "one");
        產品測試庫 庫;
        庫.加入產品("P1", "甲", "10", "0", "", "", "1");
        庫.加入產品("P10", "乙", "0", "0", "", "", "1");
        進貨(庫, "S2", "1130502", "1130502", "P1 ", "5", "8");
        進貨(庫, "S1", "1130501", "1130501", " P1", "5", "4");
        進貨(庫, "S0", "1130430", "1130430", "P10", "5", "100");  // another product
        if (整批)
            整批結轉(庫.連線字串(), "王", "1130507-09:00:00");
        else
            EXPECT_TRUE(結轉一項(庫.連線字串(), "P1", "王", "1130507-09:00:00"));
        EXPECT_EQ(庫.單值("SELECT 成本價格 FROM 產品資料 WHERE 產品代號 = 'P1'").toString(),
                  QString("6"));
    }
}
