// Saving and deleting an invoice: one transaction with its lines and the
// slip's link; a change elsewhere since display refuses the 修改 save; a
// printed invoice is never deleted; the totals at the fixed rate.

#include "發票測試資料.h"

namespace {

TEST_F(發票測試, 新增寫入表頭明細與銷貨連結) {
    加銷貨("S1", "C1", "外稅", {100});
    auto h = 表頭("AB00000001", "S1");
    h.備註1 = "  備註  ";
    const auto r = 存新(h, 3);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(值("SELECT 列印 FROM 發票列印作業"), "N");
    EXPECT_EQ(值("SELECT 備註1 FROM 發票列印作業"), "備註");
    EXPECT_EQ(值("SELECT group_concat(序) FROM 發票明細 WHERE 發票號碼 = 'AB00000001'"), "1,2,3");
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料 WHERE 銷貨單號 = 'S1'"), "AB00000001");
    const auto f = 發票資料::讀取(cn, "AB00000001");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->客戶簡稱, "甲");
    EXPECT_EQ(f->明細.size(), 3);
    EXPECT_DOUBLE_EQ(f->表頭.總計, 105);
}

TEST_F(發票測試, 客戶不存在的發票不能顯示) {
    加發票("AB00000001", "1140506");
    cn.執行("UPDATE 發票列印作業 SET 客戶代號 = 'NONE'");
    EXPECT_FALSE(發票資料::讀取(cn, "AB00000001"));
}

TEST_F(發票測試, 修改少一行後序重編且作廢清除與還原銷貨發票號碼) {
    加銷貨("S1", "C1", "外稅", {100});
    ASSERT_TRUE(存新(表頭("AB00000001", "S1"), 4).成功);
    auto h = 表頭("AB00000001", "S1");
    h.作廢 = "Y";
    auto r = 存修改("AB00000001", h, 3, 發票資料::戳記(cn, "AB00000001"));
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(值("SELECT group_concat(序) FROM 發票明細"), "1,2,3");
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料"), "");
    h.作廢 = "N";
    r = 存修改("AB00000001", h, 3, 發票資料::戳記(cn, "AB00000001"));
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料"), "AB00000001");
}

TEST_F(發票測試, 分張銷貨作廢其中一張時仍指向其餘有效發票) {
    加範圍("1140506", "AB00000001");
    加銷貨("S1", "C1", "外稅", QVector<double>(5, 20));
    ASSERT_TRUE(發票資料::分張開立(環境, "S1").成功);
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料"), "AB00000002");
    auto h = 表頭("AB00000002", "S1");
    h.作廢 = "Y";
    ASSERT_TRUE(存修改("AB00000002", h, 1, 發票資料::戳記(cn, "AB00000002")).成功);
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料"), "AB00000001");
    // Valid again: it is one of the slip's own invoices, not a second set.
    h.作廢 = "N";
    ASSERT_TRUE(存修改("AB00000002", h, 1, 發票資料::戳記(cn, "AB00000002")).成功);
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料"), "AB00000002");
}

TEST_F(發票測試, 改號後銷貨跟著新號碼而重號時保留原號) {
    加銷貨("S1", "C1", "外稅", {100});
    ASSERT_TRUE(存新(表頭("AB00000001", "S1"), 2).成功);
    ASSERT_TRUE(存新(表頭("AB00000005")).成功);
    // Renumbered onto a number in use: refused, nothing moves.
    auto r = 存修改("AB00000001", 表頭("AB00000005", "S1"), 2, 發票資料::戳記(cn, "AB00000001"));
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "發票號碼重複!");
    EXPECT_EQ(r.標題, "更新錯誤");
    EXPECT_EQ(值("SELECT count(*) FROM 發票明細 WHERE 發票號碼 = 'AB00000001'"), "2");
    r = 存修改("AB00000001", 表頭("AB00000003", "S1"), 2, 發票資料::戳記(cn, "AB00000001"));
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(值("SELECT count(*) FROM 發票列印作業 WHERE 發票號碼 = 'AB00000001'"), "0");
    EXPECT_EQ(值("SELECT count(*) FROM 發票明細 WHERE 發票號碼 = 'AB00000003'"), "2");
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料"), "AB00000003");
}

struct 異動案例 {
    const char* 名稱;
    const char* 他處;
};

class 他處異動 : public 發票測試, public ::testing::WithParamInterface<異動案例> {};

TEST_P(他處異動, 修改存檔被拒且不遺失他處資料) {
    ASSERT_TRUE(存新(表頭("AB00000001"), 2).成功);
    const QString 戳 = 發票資料::戳記(cn, "AB00000001");
    cn.執行(GetParam().他處);
    const QString 之後 = 發票資料::戳記(cn, "AB00000001");
    auto h = 表頭("AB00000001");
    h.備註1 = "本站";
    const auto r = 存修改("AB00000001", h, 1, 戳);
    EXPECT_FALSE(r.成功) << GetParam().名稱;
    EXPECT_EQ(r.訊息, 發票資料::已被異動訊息);
    EXPECT_EQ(發票資料::戳記(cn, "AB00000001"), 之後);
}

INSTANTIATE_TEST_SUITE_P(
    案例, 他處異動,
    ::testing::Values(異動案例{"printed", "UPDATE 發票列印作業 SET 列印 = 'Y'"},
                      異動案例{"voided", "UPDATE 發票列印作業 SET 作廢 = 'Y'"},
                      異動案例{"line changed", "UPDATE 發票明細 SET 數量 = 9 WHERE 序 = 1"},
                      異動案例{"deleted", "DELETE FROM 發票列印作業"}));

TEST_F(發票測試, 已列印發票只改作廢與號碼) {
    ASSERT_TRUE(存新(表頭("AB00000001"), 2).成功);
    cn.執行("UPDATE 發票列印作業 SET 列印 = 'Y'");
    auto h = 表頭("AB00000001");
    h.作廢 = "Y";
    h.備註1 = "不應寫入";
    const auto r = 存修改("AB00000001", h, 1, 發票資料::戳記(cn, "AB00000001"));
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(值("SELECT 作廢 || 列印 || coalesce(備註1, '') FROM 發票列印作業"), "YY");
    EXPECT_EQ(值("SELECT count(*) FROM 發票明細"), "2");
}

TEST_F(發票測試, 刪除重新連結銷貨且已列印不可刪) {
    加銷貨("S1", "C1", "外稅", {100});
    ASSERT_TRUE(存新(表頭("AB00000001", "S1")).成功);
    加發票("AB00000002", "1140506", "N", "應稅", 100, 5, 105, "S1");  // a split's second one
    auto r = 發票資料::刪除(環境, "AB00000002");
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料"), "AB00000001");
    EXPECT_EQ(值("SELECT count(*) FROM 發票明細 WHERE 發票號碼 = 'AB00000002'"), "0");
    cn.執行("UPDATE 發票列印作業 SET 列印 = 'Y'");
    r = 發票資料::刪除(環境, "AB00000001");
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, 發票資料::已列印不可刪除訊息);
    EXPECT_EQ(r.標題, "刪除錯誤");
    EXPECT_EQ(值("SELECT count(*) FROM 發票列印作業"), "1");
    cn.執行("UPDATE 發票列印作業 SET 列印 = 'N'");
    ASSERT_TRUE(發票資料::刪除(環境, "AB00000001").成功);
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料"), "");
    // The deleted highest number is proposed again.
    加範圍("1140506", "AB00000001");
    EXPECT_EQ(發票資料::下一發票號碼(cn, "1140506"), "AB00000001");
}

struct 金額案例 {
    QString 課稅別;
    bool 內稅;
    double 金額, 合計, 稅額, 總計;
};

class 稅額表 : public ::testing::TestWithParam<金額案例> {};

TEST_P(稅額表, 固定稅率) {
    const auto& c = GetParam();
    const auto r = 發票資料::計算金額({{"", "x", 1, c.金額, c.金額}}, c.課稅別, c.內稅);
    EXPECT_DOUBLE_EQ(r.合計, c.合計);
    EXPECT_DOUBLE_EQ(r.稅額, c.稅額);
    EXPECT_DOUBLE_EQ(r.總計, c.總計);
}

INSTANTIATE_TEST_SUITE_P(案例, 稅額表,
                         ::testing::Values(金額案例{"應稅", false, 1000, 1000, 50, 1050},
                                           金額案例{"應稅", false, 10, 10, 1, 11},
                                           金額案例{"應稅", true, 1000, 952, 48, 1000},
                                           金額案例{"應稅", true, 10, 10, 0, 10},
                                           金額案例{"零稅率", true, 1000, 1000, 0, 1000},
                                           金額案例{"免稅", false, 1000, 1000, 0, 1000}));

TEST(發票明細檢查, 品名數量單價皆須填入) {
    EXPECT_TRUE(發票資料::明細完整({"a", "b"}, {"1", "2"}, {"3", "4"}));
    EXPECT_TRUE(發票資料::明細完整({}, {}, {}));
    EXPECT_FALSE(發票資料::明細完整({"a", "b"}, {"1", "2"}, {"3", ""}));
    EXPECT_FALSE(發票資料::明細完整({" "}, {"1"}, {"3"}));
    EXPECT_DOUBLE_EQ(發票資料::明細金額(3, 0.5), 2);  // 1.5 away from zero
}

}  // namespace
