/*
 * Checks the data functions behind a customer's price list, detail and bank lines, and sales or
 * quotation history. The price and line tests save or seed rows and read them back, since saving
 * replaces a customer's whole list and numbers it afresh. The history test compares the row order
 * for a mode, filter and sort.
 */
#include <gtest/gtest.h>

#include "masters/customers/客戶明細.h"
#include "masters/customers/客戶歷史.h"
#include "masters/customers/客戶產品.h"
#include "客戶測試環境.h"

namespace {

TEST(客戶牌價, 產品帶入牌價區間或末次售價或建議售價) {
    客戶測試庫 庫;
    庫.加入客戶("C1");
    庫.加入產品("P1", "甲", "100");
    庫.加入產品("P2", "乙", "80");
    庫.加入產品("P3", "丙", "");
    // The bands are stored in the reverse order of their quantities, so the expected 1, 10, 100
    // proves that the result is sorted by quantity and not by 序. The price '10.00' comes back as
    // "10".
    庫.執行(
        "INSERT INTO 產品牌價 (產品代號, 序, 數量1, 數量2, 售價) VALUES "
        "('P1', '1', '100', '999', '8.5'), ('P1', '2', '10', '99', '9'), "
        "('P1', '3', '1', '9', '10.00')");
    // P2: the newest non-zero price, the higher slip number on the same date; a
    // return counts, a zero price does not.
    庫.加入銷貨("S1", "C1", "1130101", "P2", "70");
    庫.加入銷貨("S3", "C1", "1130301", "P2", "0");
    庫.加入銷貨("S2", "C1", "1130201", "P2", "75");
    庫.加入銷貨("S4", "C1", "1130201", "P2", "76");
    const QString cs = 庫.連線字串();
    const auto 帶 = 客戶產品::依產品代號取得產品牌價資料(cs, "C1", "P1", "1130507");
    ASSERT_EQ(帶.size(), 3);
    EXPECT_EQ(帶[0].數量1, "1");
    EXPECT_EQ(帶[0].售價, "10");
    EXPECT_EQ(帶[1].數量1, "10");
    EXPECT_EQ(帶[2].數量2, "999");
    EXPECT_EQ(帶[2].建檔日期, "1130507");
    const auto 末 = 客戶產品::依產品代號取得產品牌價資料(cs, "C1", "P2", "1130507");
    // Without price bands the last sale becomes one band reaching from 1 to 99999999, so it covers
    // any usual quantity.
    ASSERT_EQ(末.size(), 1);
    EXPECT_EQ(末[0].數量1, "1");
    EXPECT_EQ(末[0].數量2, "99999999");
    EXPECT_EQ(末[0].售價, "76");
    // C2 never bought P2, so the list price 80 applies. An empty list price gives "0", and an
    // unknown product gives no band at all.
    EXPECT_EQ(客戶產品::依產品代號取得產品牌價資料(cs, "C2", "P2", "")[0].售價, "80");
    EXPECT_EQ(客戶產品::依產品代號取得產品牌價資料(cs, "C1", "P3", "")[0].售價, "0");
    EXPECT_TRUE(客戶產品::依產品代號取得產品牌價資料(cs, "C1", "P9", "").isEmpty());
}

TEST(客戶牌價, 數字依欄位小數位四捨五入並寫成最短形式) {
    // Text that is not fully numeric keeps its leading number, so "3abc" gives 3, and empty text
    // gives 0.
    struct 例 {
        const char* 文字;
        int 位;
        const char* 結果;
    } 例表[] = {{"1.23456", 3, "1.235"}, {"1.23456", 4, "1.2346"}, {"", 3, "0"},
                {"12.500", 4, "12.5"},   {"7.", 3, "7"},           {"3abc", 3, "3"}};
    for (const auto& e : 例表)
        EXPECT_EQ(客戶產品::整理數字(e.文字, e.位), QString::fromUtf8(e.結果)) << e.文字;
}

TEST(客戶牌價, 儲存重編序號並設定客戶產品旗標且保留失效產品的列) {
    客戶測試庫 庫;
    庫.加入客戶("C1");
    庫.加入產品("P1", "甲");
    庫.執行(
        "INSERT INTO 客戶產品資料 (客戶代號, 序, 產品代號, 數量1, 數量2, 售價) VALUES "
        "('C1', '7', 'P1', '1', '9', '5'), ('C1', '8', 'GONE', '1', '9', '6')");
    const QString cs = 庫.連線字串();
    const auto 讀 = 客戶產品::讀取(cs, "C1");
    ASSERT_EQ(讀.size(), 2);  // the vanished product's line is still shown
    EXPECT_EQ(讀[0].產品代號, "GONE");
    EXPECT_EQ(讀[0].產品名稱, "");
    // The list goes back just as it was read, so the line of the vanished product must survive the
    // save. The numbers 7 and 8 become 1 and 2.
    EXPECT_TRUE(客戶產品::儲存(cs, "C1", 讀));
    EXPECT_EQ(庫.筆數("客戶產品資料", "序 IN ('1', '2')"), 2);
    EXPECT_EQ(庫.單值("SELECT 客戶產品 FROM 客戶資料").toString(), "V");
    // The return value tells whether any line is left. An empty list removes the rows and sets the
    // flag back to NULL.
    EXPECT_FALSE(客戶產品::儲存(cs, "C1", {}));
    EXPECT_EQ(庫.筆數("客戶產品資料"), 0);
    EXPECT_TRUE(庫.單值("SELECT 客戶產品 FROM 客戶資料").isNull());
}

TEST(客戶牌價, 產品依代號或名稱完全相同) {
    客戶測試庫 庫;
    庫.加入產品("P1", "甲", "1", "1130101");
    const QString cs = 庫.連線字串();
    EXPECT_EQ(客戶產品::依產品代號取得產品資料(cs, "甲")->value(1), "P1");
    EXPECT_TRUE(客戶產品::依產品代號取得產品資料(cs, "P1"));  // deactivated too
    EXPECT_FALSE(客戶產品::依產品代號取得產品資料(cs, "P"));
}

TEST(客戶明細, 儲存重編序號並略過全空白的列) {
    客戶測試庫 庫;
    const QString cs = 庫.連線字串();
    庫.執行("INSERT INTO 客戶明細 (客戶代號, 序, 聯絡人) VALUES ('C1', 5, '舊')");
    using 客戶明細::清單;
    EXPECT_EQ(
        客戶明細::儲存(cs, 清單::明細, "C1",
                       {{" 甲 ", "地址"}, {"", "", "", "", "", ""}, {"", "", "", "", "", "備"}}),
        2);
    const auto r = 客戶明細::讀取(cs, 清單::明細, "C1");
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][0], "甲");
    EXPECT_EQ(r[1][5], "備");
    EXPECT_EQ(庫.筆數("客戶明細", "序 IN (1, 2)"), 2);
    // Two equal bank lines both stay; nothing is merged.
    EXPECT_EQ(客戶明細::儲存(cs, 清單::銀行, "C1", {{"台銀", "1"}, {"台銀", "1"}}), 2);
    EXPECT_EQ(客戶明細::讀取(cs, 清單::銀行, "C1").size(), 2);
}

TEST(客戶歷史, 三種模式與排序) {
    客戶測試庫 庫;
    庫.加入客戶("C1");
    庫.加入銷貨("S1", "C1", "1130101", "B01", "5", "10");
    庫.加入銷貨("S2", "C1", "1130201", "A99", "3", "9");
    庫.加入銷貨("S3", "C1", "1130301", "B01", "4", "2");
    // A slip of another customer, which must not show up in any of the lists below.
    庫.加入銷貨("S9", "C2", "1130301", "B01", "4", "2");
    庫.執行("INSERT INTO 報價作業 (報價單號, 報價日期, 客戶代號) VALUES ('Q1', '1130101', 'C1')");
    庫.執行(
        "INSERT INTO 報價明細 (序, 代號, 內容, 數量, 單價, 報價單號) VALUES "
        "(1, 'X', '墊片A12', '10', '1', 'Q1'), (2, 'Y', '墊片', '9', '1', 'Q1'), "
        "(3, 'A12-3', '乙', '', '1', 'Q1')");
    const QString cs = 庫.連線字串();
    using namespace 客戶歷史;
    // Collects one column of every row in the order returned; column 0 is the slip number and
    // column 2 the product code.
    auto 列 = [&](模式 m, const QString& f, 排序 s, int 欄 = 0) {
        QStringList r;
        for (資料集 rs = 讀取(cs, m, "WS/u", "C1", f, s); !rs.eof(); rs.MoveNext())
            r << rs.文字(欄);
        return r;
    };
    // Prices 3, 4, 5 rise, while dates run from the newest down. By name the two slips of B01 tie,
    // and the newer S3 comes first.
    EXPECT_EQ(列(模式::全部, {}, 排序::單價), QStringList({"S2", "S3", "S1"}));
    EXPECT_EQ(列(模式::全部, {}, 排序::日期), QStringList({"S3", "S2", "S1"}));
    EXPECT_EQ(列(模式::全部, {}, 排序::品名), QStringList({"S2", "S3", "S1"}));
    // One row per product, its newest slip: S3 stands for B01 and S1 drops out.
    EXPECT_EQ(列(模式::末筆, {}, 排序::品名, 0), QStringList({"S2", "S3"}));
    EXPECT_EQ(列(模式::末筆, "B0", 排序::日期, 2), QStringList({"B01"}));
    // The filter looks in both content and code: X matches by its content, A12-3 by its code.
    EXPECT_EQ(列(模式::報價, "A12", 排序::日期, 2), QStringList({"X", "A12-3"}));
    // Quantities sort as numbers with the empty one first; as text, "10" would come before "9".
    EXPECT_EQ(列(模式::報價, {}, 排序::數量, 4), QStringList({"", "9", "10"}));
    EXPECT_EQ(模式自文字("全部"), 模式::全部);
    // An unknown text falls back to 末筆.
    EXPECT_EQ(模式自文字("其他"), 模式::末筆);
}

}  // namespace
