// Saving and deleting an invoice: one transaction with its lines and the
// slip's link; a change elsewhere since display refuses the 修改 save; a
// printed invoice is never deleted; the totals at the fixed rate.

#include <functional>

#include "sales/銷貨資料.h"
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
    EXPECT_DOUBLE_EQ(f->表頭.總計, 79);  // three lines of 25 and their 5%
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

// An older file's number stored with blanks around it is the same number:
// a new invoice, or a renumbered one, onto it is refused with nothing written.
TEST_F(發票測試, 號碼與存放時帶空白的號碼相同則重複) {
    ASSERT_TRUE(存新(表頭("AB00000001"), 1).成功);
    ASSERT_TRUE(存新(表頭("AB00000002"), 1).成功);
    cn.執行("UPDATE 發票列印作業 SET 發票號碼 = 'AB00000005 ' WHERE 發票號碼 = 'AB00000002'");
    auto r = 存新(表頭(" AB00000005"), 1);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "發票號碼重複!");
    r = 存修改("AB00000001", 表頭("AB00000005"), 1, 發票資料::戳記(cn, "AB00000001"));
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "發票號碼重複!");
    EXPECT_EQ(值("SELECT group_concat(發票號碼, '|') FROM (SELECT 發票號碼 FROM 發票列印作業 "
                 "ORDER BY 發票號碼)"),
              "AB00000001|AB00000005 ");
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
    auto r = 發票資料::刪除(環境, "AB00000002", 發票資料::戳記(cn, "AB00000002"));
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料"), "AB00000001");
    EXPECT_EQ(值("SELECT count(*) FROM 發票明細 WHERE 發票號碼 = 'AB00000002'"), "0");
    cn.執行("UPDATE 發票列印作業 SET 列印 = 'Y'");
    r = 發票資料::刪除(環境, "AB00000001", 發票資料::戳記(cn, "AB00000001"));
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, 發票資料::已列印不可刪除訊息);
    EXPECT_EQ(r.標題, "刪除錯誤");
    EXPECT_EQ(值("SELECT count(*) FROM 發票列印作業"), "1");
    cn.執行("UPDATE 發票列印作業 SET 列印 = 'N'");
    ASSERT_TRUE(發票資料::刪除(環境, "AB00000001", 發票資料::戳記(cn, "AB00000001")).成功);
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料"), "");
    // The deleted highest number is proposed again.
    加範圍("1140506", "AB00000001");
    EXPECT_EQ(發票資料::下一發票號碼(cn, "1140506"), "AB00000001");
}

// A caller that hands the save what no clerk could have saved, or saves
// from a screen the file has moved past: refused inside the transaction,
// nothing written. S1 has one valid invoice AB00000001; two void ones name
// S8, a slip deleted since.
TEST_F(發票測試, 不符的金額與不存在的鍵整筆拒絕) {
    加銷貨("S1", "C1", "外稅", {100});
    加銷貨("S2", "C1", "外稅", {100});
    ASSERT_TRUE(存新(表頭("AB00000001", "S1"), 1).成功);
    加發票("AB00000002", "1140506", "Y", "應稅", 25, 1, 26, "S8");       // void, unprinted
    加發票("AB00000003", "1140506", "Y", "應稅", 25, 1, 26, "S8", "Y");  // void, printed
    cn.執行(
        "INSERT INTO 發票明細 (發票號碼, 序, 發票品名, 數量, 單價, 金額) VALUES "
        "('AB00000002', 1, '品1', 1, 25, 25), ('AB00000003', 1, '品1', 1, 25, 25)");
    struct 案例 {
        const char* 情形;
        const char* 原號;  // "" a new invoice
        std::function<void(發票資料::儲存要求&)> 改;
        QString 訊息;
    };
    const QString 空白 = "(1)「發票號碼」、「建檔日期」、「發票月份」、「客戶」欄位不可為空白!\n"
                         "(2)「發票明細」需至少有一筆資料!";
    const QString 日期九碼 = "建檔日期不是9碼,請修改! 格式參考( 999-99-99 ) ";
    const auto 總計 = [](double 合, double 稅, double 總) {
        return [=](發票資料::儲存要求& q) { q.表頭.合計 = 合, q.表頭.稅額 = 稅, q.表頭.總計 = 總; };
    };
    const auto 課稅別為 = [](const QString& 種類) {
        return [=](發票資料::儲存要求& q) {
            q.表頭.課稅別 = 種類, q.表頭.銷貨單號.clear();
            q.表頭 = 依明細(q.表頭, q.明細);
        };
    };
    const std::vector<案例> 表{
        {"合計不是明細之和", "", 總計(100, 5, 105), 發票資料::金額不符訊息},
        {"總計不是合計加稅額", "", 總計(25, 1, 30), 發票資料::金額不符訊息},
        {"稅額不是五趴", "", 總計(25, 0, 25), 發票資料::金額不符訊息},
        {"內稅卻照外稅算", "", [](發票資料::儲存要求& q) { q.表頭.內稅 = "1"; },
         發票資料::金額不符訊息},
        {"修改時金額不符", "AB00000001", 總計(1000, 50, 1050), 發票資料::金額不符訊息},
        {"客戶不存在", "", [](發票資料::儲存要求& q) { q.表頭.客戶代號 = "C9"; },
         客戶不存在訊息.arg("C9")},
        {"銷貨單已不存在", "", [](發票資料::儲存要求& q) { q.表頭.銷貨單號 = "S9"; },
         發票資料::銷貨單不存在訊息.arg("S9")},
        {"改連到不存在的銷貨單", "AB00000001",
         [](發票資料::儲存要求& q) { q.表頭.銷貨單號 = "S9"; },
         發票資料::銷貨單不存在訊息.arg("S9")},
        {"連到已有發票的銷貨單", "", [](發票資料::儲存要求& q) { q.表頭.銷貨單號 = "S1"; },
         發票資料::已開立訊息.arg("S1", "AB00000001")},
        {"作廢的改回有效而銷貨單已不存在", "AB00000002",
         [](發票資料::儲存要求& q) { q.表頭.作廢 = "N"; }, 發票資料::銷貨單不存在訊息.arg("S8")},
        {"已列印作廢的改回有效而銷貨單已不存在", "AB00000003",
         [](發票資料::儲存要求& q) { q.表頭.作廢 = "N"; }, 發票資料::銷貨單不存在訊息.arg("S8")},
        // A void invoice is one of its slip's too: the sales entry moves and
        // empties its link, so none may bring in a slip that is not there.
        {"作廢的新發票連到不存在的銷貨單", "",
         [](發票資料::儲存要求& q) { q.表頭.作廢 = "Y", q.表頭.銷貨單號 = "S9"; },
         發票資料::銷貨單不存在訊息.arg("S9")},
        {"作廢發票改連到不存在的銷貨單", "AB00000002",
         [](發票資料::儲存要求& q) { q.表頭.銷貨單號 = "S9"; },
         發票資料::銷貨單不存在訊息.arg("S9")},
        {"作廢同時改連到不存在的銷貨單", "AB00000001",
         [](發票資料::儲存要求& q) { q.表頭.作廢 = "Y", q.表頭.銷貨單號 = "S9"; },
         發票資料::銷貨單不存在訊息.arg("S9")},
        // Saved again with the totals and lines untouched is no exemption
        // under another tax kind.
        {"應稅改免稅而金額照舊", "AB00000001", [](發票資料::儲存要求& q) { q.表頭.課稅別 = "免稅"; },
         發票資料::金額不符訊息},
        {"外加改內含而金額照舊", "AB00000001", [](發票資料::儲存要求& q) { q.表頭.內稅 = "1"; },
         發票資料::金額不符訊息},
        // A tax kind none of 應稅, 零稅率 and 免稅 is refused, even with the
        // totals its tax-free figures would give and no slip linked (the
        // usage summary files such an invoice under no kind).
        {"課稅別不是三種之一", "", 課稅別為("X"), 發票資料::課稅別不符訊息},
        {"課稅別空白", "", 課稅別為(" "), 發票資料::課稅別不符訊息},
        {"修改時課稅別不是三種之一", "AB00000001", 課稅別為("應稅X"), 發票資料::課稅別不符訊息},
        // The number, the creation date and the period as the form checks.
        {"建檔日期不是日期", "", [](發票資料::儲存要求& q) { q.表頭.建檔日期 = "abc"; }, 日期九碼},
        {"建檔日期九碼卻不是日期", "", [](發票資料::儲存要求& q) { q.表頭.建檔日期 = "114-13-40"; },
         "「建檔日期」輸入錯誤!"},
        {"修改時建檔日期不是日期", "AB00000001",
         [](發票資料::儲存要求& q) { q.表頭.建檔日期 = "1140520"; }, 日期九碼},
        {"發票號碼空白", "", [](發票資料::儲存要求& q) { q.表頭.發票號碼 = " "; }, 空白},
        {"修改時發票號碼空白", "AB00000001", [](發票資料::儲存要求& q) { q.表頭.發票號碼 = ""; },
         空白},
        {"發票月份空白", "", [](發票資料::儲存要求& q) { q.表頭.發票月份 = ""; }, 空白},
        {"建檔日期空白", "", [](發票資料::儲存要求& q) { q.表頭.建檔日期 = ""; }, 空白},
        {"沒有明細", "", [](發票資料::儲存要求& q) { q.明細.clear(), q.表頭 = 依明細(q.表頭, {}); },
         空白},
    };
    const auto 全部 = [&] {
        return 值("SELECT group_concat(x, ';') FROM (SELECT 發票號碼 || 作廢 || 合計 || '/' || "
                  "銷貨單號 || '/' || 客戶代號 AS x FROM 發票列印作業 ORDER BY 發票號碼)") +
               值("SELECT count(*) || '/' || sum(金額) FROM 發票明細") +
               值("SELECT group_concat(發票號碼) FROM 銷貨資料");
    };
    const QString 前 = 全部();
    for (const auto& c : 表) {
        SCOPED_TRACE(c.情形);
        const bool 修改 = *c.原號 != 0;
        發票資料::儲存要求 q;
        q.種類 = 修改 ? 發票資料::儲存種類::修改 : 發票資料::儲存種類::新增;
        q.明細 = 明細(1);
        q.表頭 = 依明細(表頭(修改 ? c.原號 : "AB00000009", "S2"), q.明細);
        if (修改) {
            const auto f = 發票資料::讀取(cn, c.原號);
            ASSERT_TRUE(f);
            q.表頭 = f->表頭;
            q.明細 = f->明細;
            q.原號碼 = c.原號;
            q.原戳記 = f->戳記;
        }
        c.改(q);
        const auto r = 發票資料::儲存(環境, q);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, c.訊息);
        EXPECT_EQ(r.標題, 修改 ? "更新錯誤" : "儲存錯誤");
        EXPECT_EQ(全部(), 前);
    }
}

// What a void invoice may still do: be issued for a slip that has its valid
// invoice (it is not one of the set), and be saved again with the link it
// holds, even one an older file left naming a slip that is gone.
TEST_F(發票測試, 作廢發票連到存在的銷貨單或原樣再存可以) {
    加銷貨("S1", "C1", "外稅", {100});
    ASSERT_TRUE(存新(表頭("AB00000001", "S1"), 1).成功);
    auto h = 依明細(表頭("AB00000002", "S1"), 明細(1));
    h.作廢 = "Y";
    auto r = 發票資料::儲存(
        環境, {.表頭 = h, .明細 = 明細(1), .銷貨影像 = 發票資料::銷貨影像(cn, "S1")});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料"), "AB00000001");
    加發票("AB00000003", "1140506", "Y", "應稅", 25, 1, 26, "S8");
    cn.執行("INSERT INTO 發票明細 (發票號碼, 序, 發票品名, 數量, 單價, 金額) VALUES "
            "('AB00000003', 1, '品1', 1, 25, 25)");
    const auto f = 發票資料::讀取(cn, "AB00000003");
    ASSERT_TRUE(f);
    發票資料::儲存要求 q{.種類 = 發票資料::儲存種類::修改, .表頭 = f->表頭, .明細 = f->明細,
                         .原號碼 = "AB00000003", .原戳記 = f->戳記};
    q.表頭.備註1 = "補註";
    r = 發票資料::儲存(環境, q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(值("SELECT 銷貨單號 || 備註1 FROM 發票列印作業 WHERE 發票號碼 = 'AB00000003'"),
              "S8補註");
}

// A split's invoice carries its customer's rate, not the form's 5%: saved
// again as stored (voided, a remark) it keeps its totals; with a line
// changed, its totals must be the lines' again.
TEST_F(發票測試, 存著的金額原樣再存可以改了明細須重算) {
    加範圍("1140506", "AB00000001");
    cn.執行("UPDATE 客戶資料 SET 發票稅率 = 10 WHERE 客戶代號 = 'C1'");
    加銷貨("S1", "C1", "外稅", {100});
    ASSERT_TRUE(發票資料::分張開立(環境, "S1").成功);
    auto f = 發票資料::讀取(cn, "AB00000001");
    ASSERT_TRUE(f);
    EXPECT_DOUBLE_EQ(f->表頭.稅額, 10);
    const auto 存 = [&](const std::function<void(發票資料::儲存要求&)>& 改) {
        const auto g = 發票資料::讀取(cn, "AB00000001");
        發票資料::儲存要求 q;
        q.種類 = 發票資料::儲存種類::修改;
        q.表頭 = g->表頭;
        q.明細 = g->明細;
        q.原號碼 = "AB00000001";
        q.原戳記 = g->戳記;
        q.銷貨影像 = g->銷貨影像;
        改(q);
        return 發票資料::儲存(環境, q);
    };
    auto r = 存([](發票資料::儲存要求& q) { q.表頭.備註1 = "改備註"; });
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    r = 存([](發票資料::儲存要求& q) { q.明細[0].金額 = q.明細[0].單價 = 90; });
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, 發票資料::金額不符訊息);
    r = 存([](發票資料::儲存要求& q) { q.表頭.作廢 = "Y"; });
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(值("SELECT 作廢 || 合計 || '/' || 稅額 || '/' || 總計 || 備註1 FROM 發票列印作業"),
              "Y100.0/10.0/110.0改備註");
    // Another tax kind takes the totals of that kind.
    r = 存([](發票資料::儲存要求& q) { q.表頭.課稅別 = "免稅"; });
    EXPECT_EQ(r.訊息, 發票資料::金額不符訊息);
    r = 存([](發票資料::儲存要求& q) { q.表頭.課稅別 = "免稅", q.表頭.稅額 = 0, q.表頭.總計 = 100; });
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(值("SELECT 課稅別 || 合計 || '/' || 稅額 || '/' || 總計 FROM 發票列印作業"),
              "免稅100.0/0.0/100.0");
}

// The rate a stored invoice carries holds in the service too: a split's
// invoice of a 10% customer saved again with its lines untouched and its
// totals recomputed at 5% is refused; its lines changed, the totals must be
// the lines' at 10%. A customer whose rate changed since the split leaves
// the invoice at the rate its stored figures show.
TEST_F(發票測試, 分張發票再存依其所帶稅率) {
    for (const QString 稅率別 : {"外稅", "內稅"}) {
        SCOPED_TRACE(稅率別.toStdString());
        cn.執行("DELETE FROM 發票列印作業");
        cn.執行("DELETE FROM 發票明細");
        cn.執行("DELETE FROM 銷貨資料");
        cn.執行("DELETE FROM 銷貨明細");
        cn.執行("DELETE FROM 發票月份資料");
        cn.執行("UPDATE 客戶資料 SET 發票稅率 = 10 WHERE 客戶代號 = 'C1'");
        加範圍("1140506", "AB00000001");
        加銷貨("S1", "C1", 稅率別, {1000});
        ASSERT_TRUE(發票資料::分張開立(環境, "S1").成功);
        const auto f = 發票資料::讀取(cn, "AB00000001");
        ASSERT_TRUE(f);
        EXPECT_DOUBLE_EQ(f->稅率, 10);
        auto q = 修改要求(*f);
        q.表頭.備註1 = "改";
        const 發票金額 五 = 發票資料::計算金額(q.明細, q.表頭.課稅別, q.表頭.內稅 == "1");
        q.表頭.合計 = 五.合計;
        q.表頭.稅額 = 五.稅額;
        q.表頭.總計 = 五.總計;
        auto r = 發票資料::儲存(環境, q);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, 發票資料::金額不符訊息);
        q = 修改要求(*f);
        q.明細[0].單價 = q.明細[0].金額 = 1100;
        const 發票金額 十 = 發票資料::計算金額(q.明細, q.表頭.課稅別, q.表頭.內稅 == "1", 10);
        q.表頭.合計 = 十.合計;
        q.表頭.稅額 = 十.稅額;
        q.表頭.總計 = 十.總計;
        r = 發票資料::儲存(環境, q);
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        EXPECT_EQ(值("SELECT 合計 || '/' || 稅額 || '/' || 總計 FROM 發票列印作業"),
                  稅率別 == "外稅" ? "1100.0/110.0/1210.0" : "1000.0/100.0/1100.0");
        // The customer now at 5%: the invoice still carries 10%.
        cn.執行("UPDATE 客戶資料 SET 發票稅率 = 5 WHERE 客戶代號 = 'C1'");
        const auto g = 發票資料::讀取(cn, "AB00000001");
        ASSERT_TRUE(g);
        EXPECT_DOUBLE_EQ(g->稅率, 10);
    }
}

struct 所帶稅率案例 {
    const char* 名;
    QString 課稅別, 內稅;
    double 金額, 合計, 稅額, 總計, 客戶稅率, 稅率;
};

class 所帶稅率表 : public ::testing::TestWithParam<所帶稅率案例> {};

TEST_P(所帶稅率表, 重現存著金額的稅率) {
    const auto& c = GetParam();
    發票表頭 h;
    h.課稅別 = c.課稅別;
    h.內稅 = c.內稅;
    h.合計 = c.合計;
    h.稅額 = c.稅額;
    h.總計 = c.總計;
    EXPECT_DOUBLE_EQ(發票資料::所帶稅率(h, {{"", "x", 1, c.金額, c.金額}}, c.客戶稅率), c.稅率)
        << c.名;
}

INSTANTIATE_TEST_SUITE_P(
    案例, 所帶稅率表,
    ::testing::Values(所帶稅率案例{"typed at 5", "應稅", "0", 1000, 1000, 50, 1050, 10, 5},
                      所帶稅率案例{"split at 10", "應稅", "0", 1000, 1000, 100, 1100, 10, 10},
                      所帶稅率案例{"split inside at 10", "應稅", "1", 1100, 1000, 100, 1100, 10, 10},
                      所帶稅率案例{"customer changed since", "應稅", "0", 1000, 1000, 100, 1100, 5, 10},
                      所帶稅率案例{"small: 5 wins", "應稅", "0", 10, 10, 1, 11, 10, 5},
                      所帶稅率案例{"typed totals", "應稅", "0", 1000, 1000, 77, 1050, 0, 5},
                      所帶稅率案例{"untaxed", "零稅率", "0", 1000, 1000, 0, 1000, 10, 5}));

// The delete takes the invoice as it was shown: changed or deleted by
// another station since, it is refused and the file keeps what it holds.
TEST_F(發票測試, 刪除他處異動過的發票被拒) {
    加銷貨("S1", "C1", "外稅", {100});
    ASSERT_TRUE(存新(表頭("AB00000001", "S1"), 2).成功);
    const QString 顯示 = 發票資料::戳記(cn, "AB00000001");
    cn.執行("UPDATE 發票明細 SET 金額 = 30 WHERE 序 = 1");  // another station's change
    auto r = 發票資料::刪除(環境, "AB00000001", 顯示);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, 發票資料::已被異動訊息);
    EXPECT_EQ(r.標題, "刪除錯誤");
    EXPECT_EQ(值("SELECT count(*) FROM 發票明細"), "2");
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料"), "AB00000001");
    const QString 再顯示 = 發票資料::戳記(cn, "AB00000001");
    cn.執行("DELETE FROM 發票列印作業");
    r = 發票資料::刪除(環境, "AB00000001", 再顯示);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, 發票資料::已被異動訊息);
}

// The form filled an invoice from slip X; another station renumbers X to Y
// (the sales service carries X's invoices to Y) or deletes it. The invoice
// for X is refused, and Y's split then gives the sale its only valid
// invoices.
TEST_F(發票測試, 銷貨單改號或刪除後以舊號開立被拒) {
    加範圍("1140506", "AB00000001");
    for (const bool 刪除 : {false, true}) {
        SCOPED_TRACE(刪除 ? "deleted" : "renumbered");
        cn.執行("DELETE FROM 銷貨資料");
        cn.執行("DELETE FROM 銷貨明細");
        加銷貨("X1", "C1", "外稅", {300});
        const 發票資料::銷貨帶入 帶 = 發票資料::讀取銷貨(cn, "X1");
        ASSERT_TRUE(帶.有銷貨);
        單據作業環境 銷環境{.連線字串 = db.連線字串(), .使用者 = "李", .時刻 = 環境.時刻};
        銷貨單 單;
        ASSERT_TRUE(銷貨資料::讀取(cn, "X1", &單));
        if (刪除) {
            ASSERT_TRUE(銷貨資料::刪除(銷環境, "X1", 銷貨資料::影像(單)).成功);
        } else {
            銷貨儲存要求 改;
            改.種類 = 單據儲存種類::修改;
            改.目前單號 = "X1";
            改.顯示影像 = 銷貨資料::影像(單);
            改.表頭 = 單.表頭;
            改.表頭.銷貨單號 = "Y1";
            改.明細 = 單.明細;
            const auto s = 銷貨資料::儲存(銷環境, 改, "更新錯誤");
            ASSERT_TRUE(s.成功) << s.訊息.toStdString();
        }
        發票資料::儲存要求 q;
        q.明細 = 帶.明細;
        q.表頭 = 依明細(表頭(發票資料::下一發票號碼(cn, "1140506"), "X1"), q.明細);
        const QString 發票前 = 值("SELECT count(*) FROM 發票列印作業");
        const auto r = 發票資料::儲存(環境, q);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, 發票資料::銷貨單不存在訊息.arg("X1"));
        EXPECT_EQ(值("SELECT count(*) FROM 發票列印作業"), 發票前);
        const auto 分 = 發票資料::分張開立(環境, "X1");
        EXPECT_FALSE(分.成功);
        EXPECT_EQ(分.訊息, 發票資料::銷貨單不存在訊息.arg("X1"));
        if (刪除) continue;
        ASSERT_TRUE(發票資料::分張開立(環境, "Y1").成功);
        EXPECT_EQ(值("SELECT count(*) FROM 發票列印作業 WHERE 作廢 <> 'Y' AND 銷貨單號 NOT IN "
                     "(SELECT 銷貨單號 FROM 銷貨資料)"),
                  "0");
        EXPECT_EQ(值("SELECT count(*) FROM 發票列印作業 WHERE 作廢 <> 'Y'"), "1");
    }
}

// Station A fills or shows an invoice from slip S5 (C2, 7 × 100 = 735 with
// its tax). Station B, on its own connection, deletes S5 and the next slip
// (C1, 2 × 100 = 210) takes the number, or B changes S5's lines. A's save
// then names a slip that is not the one it read: refused, nothing written,
// for a new invoice, a relink and a void invoice made valid, printed or not.
// (B's delete keeps the void invoice's link, as an older file's did.)
TEST_F(發票測試, 銷貨單被刪號碼被別的客戶取走後舊畫面存檔被拒) {
    enum class 他處 { 刪後重取, 刪後重取留連結, 改明細 };
    struct 案例 {
        const char* 情形;
        他處 b;
        const char* 原號;  // "" a new invoice
        std::function<void(發票資料::儲存要求&, const 發票資料::銷貨帶入&)> 改;
    };
    const auto 取帶入 = [](發票資料::儲存要求& q, const 發票資料::銷貨帶入& 帶) {
        q.表頭.客戶代號 = 帶.客戶代號;
        q.表頭.銷貨單號 = "S5";
        q.明細 = 帶.明細;
        q.銷貨影像 = 帶.影像;
    };
    const auto 改回有效 = [](發票資料::儲存要求& q, const 發票資料::銷貨帶入&) { q.表頭.作廢 = "N"; };
    const std::vector<案例> 表{
        {"新發票, 銷貨單刪後號碼被取走", 他處::刪後重取, "", 取帶入},
        {"新發票, 銷貨單明細被改", 他處::改明細, "", 取帶入},
        {"改連結到號碼被取走的銷貨單", 他處::刪後重取, "AB00000001", 取帶入},
        {"作廢的改回有效而銷貨單號被取走", 他處::刪後重取留連結, "AB00000002", 改回有效},
        {"已列印作廢的改回有效而銷貨單號被取走", 他處::刪後重取留連結, "AB00000003", 改回有效},
    };
    資料庫連線 乙(db.連線字串());  // station B
    const auto 全部 = [&] { return 發票與銷貨(); };
    for (const auto& c : 表) {
        SCOPED_TRACE(c.情形);
        for (const char* t : {"發票列印作業", "發票明細", "銷貨資料", "銷貨明細"})
            cn.執行(QString("DELETE FROM %1").arg(t));
        加銷貨("S5", "C2", "外稅", QVector<double>(1, 700));
        cn.執行("UPDATE 銷貨明細 SET 數量 = '7', 單價 = '100' WHERE 銷貨單號 = 'S5'");
        cn.執行("UPDATE 銷貨資料 SET 合計 = '700', 稅額 = '35', 總計 = '735'");
        // AB00000001 valid, of no slip; AB00000002 (and 03, printed) issued for S5, voided.
        ASSERT_TRUE(存新(表頭("AB00000001"), 1).成功);
        for (const char* n : {"AB00000002", "AB00000003"}) {
            auto h = 表頭(n, "S5");
            h.客戶代號 = "C2";
            ASSERT_TRUE(存新(h, 1).成功);
            h.作廢 = "Y";
            ASSERT_TRUE(存修改(n, h, 1, 發票資料::戳記(cn, n)).成功);
        }
        cn.執行("UPDATE 發票列印作業 SET 列印 = 'Y' WHERE 發票號碼 = 'AB00000003'");

        // Station A reads.
        const bool 修改 = *c.原號 != 0;
        const 發票資料::銷貨帶入 帶 = 發票資料::讀取銷貨(cn, "S5");
        ASSERT_EQ(帶.客戶代號, "C2");
        發票資料::儲存要求 q;
        if (修改) {
            const auto f = 發票資料::讀取(cn, c.原號);
            ASSERT_TRUE(f);
            q = 修改要求(*f);
        } else {
            q.表頭 = 表頭("AB00000009");
        }
        c.改(q, 帶);
        q.表頭 = 依明細(q.表頭, q.明細);

        // Station B.
        if (c.b == 他處::改明細) {
            乙.執行("UPDATE 銷貨明細 SET 數量 = '8', 小計 = '800' WHERE 銷貨單號 = 'S5'");
        } else {
            if (c.b == 他處::刪後重取) {
                銷貨單 單;
                ASSERT_TRUE(銷貨資料::讀取(乙, "S5", &單));
                const 單據作業環境 銷環境{.連線字串 = db.連線字串(), .使用者 = "李", .時刻 = 環境.時刻};
                ASSERT_TRUE(銷貨資料::刪除(銷環境, "S5", 銷貨資料::影像(單)).成功);
            } else {
                乙.執行("DELETE FROM 銷貨資料 WHERE 銷貨單號 = 'S5'");
                乙.執行("DELETE FROM 銷貨明細 WHERE 銷貨單號 = 'S5'");
            }
            乙.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 客戶代號, 稅率別, 合計, 稅額, 總計) "
                    "VALUES ('S5', '1140302', 'C1', '外稅', '200', '10', '210')");
            乙.執行("INSERT INTO 銷貨明細 (序, 產品代號, 產品名稱, 數量, 單價, 小計, 銷貨單號) "
                    "VALUES (1, 'P9', '品9', '2', '100', '200', 'S5')");
        }

        const QString 前 = 全部();
        const auto r = 發票資料::儲存(環境, q);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, 發票資料::銷貨已異動訊息);
        EXPECT_EQ(r.標題, 修改 ? "更新錯誤" : "儲存錯誤");
        EXPECT_EQ(全部(), 前);
        EXPECT_EQ(值("SELECT coalesce(發票號碼, '') FROM 銷貨資料 WHERE 銷貨單號 = 'S5'"), "");

        // Read again, the slip under the number is invoiced as it now is.
        if (修改) continue;
        const 發票資料::銷貨帶入 新帶 = 發票資料::讀取銷貨(cn, "S5");
        發票資料::儲存要求 再;
        再.表頭 = 表頭("AB00000009");
        取帶入(再, 新帶);
        再.表頭 = 依明細(再.表頭, 再.明細);
        const auto r2 = 發票資料::儲存(環境, 再);
        EXPECT_TRUE(r2.成功) << r2.訊息.toStdString();
        if (!r2.成功) continue;
        EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料 WHERE 銷貨單號 = 'S5'"), "AB00000009");
        EXPECT_EQ(值("SELECT 客戶代號 FROM 發票列印作業 WHERE 發票號碼 = 'AB00000009'"),
                  新帶.客戶代號);
    }
}

// What the comparison leaves to the clerk and the invoices: the buyer of an
// unprinted invoice, and the slip's own invoice number, which another
// invoice of its set moves (B voids X2 while A shows the void X1; X1 made
// valid again is still taken).
TEST_F(發票測試, 買受人可改且同組發票的異動不算銷貨單異動) {
    加範圍("1140506", "AB00000001");
    加銷貨("S5", "C2", "外稅", QVector<double>(6, 20));
    const 發票資料::銷貨帶入 帶 = 發票資料::讀取銷貨(cn, "S5");
    auto h = 表頭("AB00000009", "S5");  // buyer C1, not the slip's C2
    發票資料::儲存要求 q{.表頭 = h, .明細 = 帶.明細, .銷貨影像 = 帶.影像};
    q.表頭 = 依明細(q.表頭, q.明細);
    auto r = 發票資料::儲存(環境, q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    auto f = 發票資料::讀取(cn, "AB00000009");
    ASSERT_TRUE(f);
    q = 修改要求(*f);
    q.表頭.客戶代號 = "C2";
    r = 發票資料::儲存(環境, q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(值("SELECT 客戶代號 FROM 發票列印作業 WHERE 發票號碼 = 'AB00000009'"), "C2");

    // The split set of S6: X1 = AB00000010, X2 = AB00000011.
    加銷貨("S6", "C1", "外稅", QVector<double>(5, 20));
    ASSERT_TRUE(發票資料::分張開立(環境, "S6").成功);
    f = 發票資料::讀取(cn, "AB00000010");
    ASSERT_TRUE(f);
    q = 修改要求(*f);
    q.表頭.作廢 = "Y";
    ASSERT_TRUE(發票資料::儲存(環境, q).成功);
    f = 發票資料::讀取(cn, "AB00000010");  // A shows the void X1
    auto x2 = 發票資料::讀取(cn, "AB00000011");
    ASSERT_TRUE(f && x2);
    x2->表頭.作廢 = "Y";  // B voids X2: the slip's invoice number goes
    ASSERT_TRUE(發票資料::儲存(環境, 修改要求(*x2)).成功);
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料 WHERE 銷貨單號 = 'S6'"), "");
    q = 修改要求(*f);
    q.表頭.作廢 = "N";
    r = 發票資料::儲存(環境, q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料 WHERE 銷貨單號 = 'S6'"), "AB00000010");
}

// History deletion takes slips by 異動日期 and invoices by 建檔日期, so a
// valid invoice can outlive its slip. Station A shows invoice AB00000002 of
// S5 (C2, 735), or shows it after S5 is gone; station B, on its own
// connection, stores the next sale (C1, 210) under S5, or changes S5's
// lines. A's save of a change that keeps the link (a remark, a void, the
// printed invoice's number or void flag) is refused, nothing written, and
// the sale under S5 does not take A's invoice number.
TEST_F(發票測試, 連結不變的修改遇銷貨單號被新銷貨取走被拒) {
    enum class 他處 { 新銷貨, 改明細 };
    struct 案例 {
        const char* 情形;
        bool 顯示時無銷貨;  // S5 went with the history before A read
        bool 已列印;
        他處 b;
        std::function<void(發票表頭&)> 改;
    };
    const auto 改備註 = [](發票表頭& h) { h.備註1 = "本站"; };
    const auto 作廢 = [](發票表頭& h) { h.作廢 = "Y"; };
    const auto 改號 = [](發票表頭& h) { h.發票號碼 = "AB00000005"; };
    const std::vector<案例> 表{
        {"改備註, 顯示時有銷貨單", false, false, 他處::新銷貨, 改備註},
        {"改備註, 顯示時無銷貨單", true, false, 他處::新銷貨, 改備註},
        {"改備註, 銷貨明細被改", false, false, 他處::改明細, 改備註},
        {"作廢, 顯示時有銷貨單", false, false, 他處::新銷貨, 作廢},
        {"已列印改號, 顯示時有銷貨單", false, true, 他處::新銷貨, 改號},
        {"已列印作廢, 顯示時無銷貨單", true, true, 他處::新銷貨, 作廢},
    };
    資料庫連線 乙(db.連線字串());  // station B
    const auto 刪銷貨 = [](資料庫連線& c) {  // as the history deletion takes a slip
        c.執行("DELETE FROM 銷貨資料 WHERE 銷貨單號 = 'S5'");
        c.執行("DELETE FROM 銷貨明細 WHERE 銷貨單號 = 'S5'");
    };
    for (const auto& c : 表) {
        SCOPED_TRACE(c.情形);
        for (const char* t : {"發票列印作業", "發票明細", "銷貨資料", "銷貨明細"})
            cn.執行(QString("DELETE FROM %1").arg(t));
        加銷貨("S5", "C2", "外稅", QVector<double>(1, 700));
        auto h = 表頭("AB00000002", "S5");
        h.客戶代號 = "C2";
        ASSERT_TRUE(存新(h, 1).成功);
        if (c.已列印) cn.執行("UPDATE 發票列印作業 SET 列印 = 'Y'");
        if (c.顯示時無銷貨) 刪銷貨(cn);

        // Station A reads.
        const auto f = 發票資料::讀取(cn, "AB00000002");
        ASSERT_TRUE(f);
        ASSERT_EQ(f->銷貨影像.isEmpty(), c.顯示時無銷貨);
        auto q = 修改要求(*f);
        c.改(q.表頭);

        // Station B.
        if (c.b == 他處::改明細) {
            乙.執行("UPDATE 銷貨明細 SET 數量 = '8', 小計 = '800' WHERE 銷貨單號 = 'S5'");
        } else {
            if (!c.顯示時無銷貨) 刪銷貨(乙);
            乙.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 客戶代號, 稅率別, 合計, 稅額, 總計) "
                    "VALUES ('S5', '1140302', 'C1', '外稅', '200', '10', '210')");
            乙.執行("INSERT INTO 銷貨明細 (序, 產品代號, 產品名稱, 數量, 單價, 小計, 銷貨單號) "
                    "VALUES (1, 'P9', '品9', '2', '100', '200', 'S5')");
        }

        const QString 前 = 發票與銷貨();
        const auto r = 發票資料::儲存(環境, q);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, 發票資料::銷貨已異動訊息);
        EXPECT_EQ(r.標題, "更新錯誤");
        EXPECT_EQ(發票與銷貨(), 前);
        if (c.b == 他處::新銷貨)
            EXPECT_EQ(值("SELECT coalesce(發票號碼, '') FROM 銷貨資料 WHERE 銷貨單號 = 'S5'"), "");
    }
}

// What the comparison lets through on a change that keeps the link: an
// invoice shown with no slip under its number stays editable while none is
// there, and one invoice of a split set is changed while another of the set
// moves the slip's invoice number (B voids X2 while A shows X1).
TEST_F(發票測試, 連結不變的修改在銷貨單未換時可以) {
    加範圍("1140506", "AB00000010");
    加銷貨("S5", "C2", "外稅", QVector<double>(1, 700));
    auto h = 表頭("AB00000002", "S5");
    h.客戶代號 = "C2";
    ASSERT_TRUE(存新(h, 1).成功);
    cn.執行("DELETE FROM 銷貨資料 WHERE 銷貨單號 = 'S5'");  // gone with the history
    cn.執行("DELETE FROM 銷貨明細 WHERE 銷貨單號 = 'S5'");
    for (const char* 作廢 : {"N", "Y"}) {
        const auto f = 發票資料::讀取(cn, "AB00000002");
        ASSERT_TRUE(f);
        auto q = 修改要求(*f);
        q.表頭.備註1 = "本站";
        q.表頭.作廢 = 作廢;
        const auto r = 發票資料::儲存(環境, q);
        ASSERT_TRUE(r.成功) << 作廢 << r.訊息.toStdString();
    }
    EXPECT_EQ(值("SELECT 作廢 || 備註1 FROM 發票列印作業 WHERE 發票號碼 = 'AB00000002'"), "Y本站");

    // The split set of S6, X1 and X2.
    加銷貨("S6", "C1", "外稅", QVector<double>(5, 20));
    ASSERT_TRUE(發票資料::分張開立(環境, "S6").成功);
    const QString 組 = 值("SELECT group_concat(發票號碼) FROM (SELECT 發票號碼 FROM 發票列印作業 "
                          "WHERE 銷貨單號 = 'S6' ORDER BY 發票號碼)");
    ASSERT_EQ(組.split(',').size(), 2) << 組.toStdString();
    const QString 號1 = 組.split(',')[0], 號2 = 組.split(',')[1];
    const QString 原 = 值("SELECT 發票號碼 FROM 銷貨資料 WHERE 銷貨單號 = 'S6'");
    const auto x1 = 發票資料::讀取(cn, 號1);  // A shows X1
    auto x2 = 發票資料::讀取(cn, 號2);
    ASSERT_TRUE(x1 && x2);
    // Station B voids X2 (the service on its own connection).
    const 發票環境 乙環境{.連線字串 = db.連線字串(), .時刻 = 環境.時刻, .工作階段 = "PC2\\李"};
    x2->表頭.作廢 = "Y";
    ASSERT_TRUE(發票資料::儲存(乙環境, 修改要求(*x2)).成功);
    EXPECT_NE(值("SELECT 發票號碼 FROM 銷貨資料 WHERE 銷貨單號 = 'S6'"), 原);
    auto q = 修改要求(*x1);
    q.表頭.備註1 = "本站";
    const auto r = 發票資料::儲存(環境, q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(值("SELECT 備註1 FROM 發票列印作業 WHERE 發票號碼 = ?", {號1}), "本站");
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料 WHERE 銷貨單號 = 'S6'"), 號1);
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
