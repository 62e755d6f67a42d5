// The pick-lists read in batches: every list gives the same headings, rows
// and order as when read whole, through batches of a few rows, both when the
// key finds rows and when the list falls back to the read without it; the
// fallback is decided by the first batch; a batch of the product list
// searches the key's index.
#include <gtest/gtest.h>

#include "picklists/挑選清單查詢.h"
#include "platform/database/分批查詢.h"
#include "support/暫存資料庫.h"
#include "測試資料.h"

using namespace 挑選清單;

namespace {

class 分批清單測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        // Thirteen of everything (more than a few batches of 3), some
        // deactivated, some without a mobile number, the staff some drivers.
        const char* 序列 =
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 13) ";
        auto 執行 = [&](const char* sql) { cn.執行(u(序列) + u(sql)); };
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 電話1, 行動電話, 停用日期) "
             "SELECT printf('V%02d', i), '廠' || i, '02-' || i, "
             "CASE WHEN i % 3 = 0 THEN NULL ELSE '09' || i END, "
             "CASE WHEN i % 5 = 0 THEN '1130101' END FROM n");
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 業務員代號, 行動電話, 停用日期) "
             "SELECT printf('C%02d', i), CASE WHEN i % 4 = 0 THEN NULL ELSE '客' || i END, "
             "CASE WHEN i % 2 = 0 THEN 'S01' ELSE 'S02' END, "
             "CASE WHEN i % 3 = 0 THEN '' ELSE '09' || i END, "
             "CASE WHEN i % 6 = 0 THEN '1130101' ELSE '' END FROM n");
        執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱, 司機, 行動電話, 離職日期) "
             "SELECT printf('S%02d', i), '員' || i, CASE WHEN i % 2 = 1 THEN '1' END, "
             "'09' || i, CASE WHEN i = 7 THEN '1130101' END FROM n");
        執行("INSERT INTO 銀行資料 (銀行代號, 銀行名稱, 帳號) "
             "SELECT printf('B%02d', i), '銀行' || (14 - i), 'A' || i FROM n");
        執行("INSERT INTO 科目分類資料 (分類代號, 分類說明) "
             "SELECT printf('X%d', i), '分類' || i FROM n");
        執行("INSERT INTO 片語資料 (代號, 類別, 內容) "
             "SELECT printf('P%02d', i), CASE WHEN i % 2 = 0 THEN '備註' ELSE '地址' END, "
             "'內容' || i FROM n");
        // Contact lines out of order; bank accounts that tie and lack a bank.
        執行("INSERT INTO 客戶明細 (客戶代號, 序, 聯絡人) SELECT 'C01', 14 - i, '人' || i FROM n");
        執行("INSERT INTO 客戶銀行 (客戶代號, 序, 銀行名稱, 帳號) "
             "SELECT 'C01', i, CASE WHEN i % 4 = 0 THEN NULL ELSE '銀' || (i % 3) END, "
             "'帳' || (i % 2) FROM n");
        執行("INSERT INTO 產品資料 (產品代號, 產品名稱, 成本價格, 停用日期, BOM) "
             "SELECT printf('P%03d', i), '品' || (i % 4), '10', "
             "CASE WHEN i = 5 THEN '1130101' END, CASE WHEN i % 3 = 0 THEN 'Y' END FROM n");
        執行("INSERT INTO 廠商產品資料 (廠商代號, 產品代號, 成本價) "
             "SELECT 'V01', printf('P%03d', i), '9' FROM n WHERE i % 2 = 1");
        // The customer's products tie on code and quantities; 序 '1' and
        // '01' tie in value too.
        執行("INSERT INTO 客戶產品資料 (客戶代號, 序, 產品代號, 數量1, 數量2, 售價) "
             "SELECT 'C01', CASE WHEN i = 13 THEN '01' ELSE printf('%d', i) END, "
             "printf('P%03d', i % 4 + 1), '1', '', '12' FROM n");
        // Two open slips of C02 (listed once), one of C03.
        加銷貨(cn, "S1", "1130101", "C02", {{"應收總計", u("5")}});
        加銷貨(cn, "S2", "1130102", "C02", {{"應收總計", u("7")}});
        加銷貨(cn, "S3", "1130103", "C03", {{"應收總計", u("1")}});
    }

    // The list read through batches of 批 rows, joined up.
    資料集 分批讀(const 清單查詢& q, int 批, bool* 是備用) {
        auto r = 分批執行(db.連線字串(), q, 批, 是備用);
        QVector<QVector<QVariant>> 列;
        while (!r->已讀完()) 列 += r->下一批(批);
        return 資料集(r->欄位名稱(), 列);
    }

    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};
};

TEST_F(分批清單測試, 每張清單分批讀與整批讀同列同序) {
    const struct {
        const char* 名稱;
        清單查詢 q;
    } 案例[] = {
        {"廠商 V0", 廠商清單查詢(u("V0"))},
        {"廠商 無", 廠商清單查詢(u("ZZ"))},
        {"客戶 空鍵", 客戶清單查詢(u(""), false, {})},
        {"客戶 限本人", 客戶清單查詢(u("C1"), true, u("S02"))},
        {"客戶 限本人 無", 客戶清單查詢(u("ZZ"), true, u("S01"))},
        {"客戶帳款", 客戶帳款清單查詢(u(""))},
        {"廠商帳款", 廠商帳款清單查詢(u(""))},
        {"業務 S1", 業務清單查詢(u("S1"), false, false, {})},
        {"業務 無", 業務清單查詢(u("ZZ"), false, false, {})},
        {"業務 司機 無", 業務清單查詢(u("ZZ"), true, false, {})},
        {"業務 本人", 業務清單查詢(u("ZZ"), false, true, u("S03"))},
        {"銀行 名稱含", 銀行清單查詢(u("行1"))},
        {"分類", 分類清單查詢(u(" X1 "))},
        {"片語", 片語清單查詢(u("備"))},
        {"片語 無", 片語清單查詢(u("ZZ"))},
        {"客戶明細", 客戶明細清單查詢(u("C01"))},
        {"客戶銀行", 客戶銀行清單查詢(u("C01"))},
        {"產品 全部 包含", 產品清單查詢(u(""), 產品搜尋::包含, 產品範圍::全部, {})},
        {"產品 全部 名稱", 產品清單查詢(u("品1"), 產品搜尋::包含, 產品範圍::全部, {})},
        {"產品 代號開頭", 產品清單查詢(u("P01"), 產品搜尋::代號開頭, 產品範圍::全部, {})},
        {"產品 廠商", 產品清單查詢(u(""), 產品搜尋::包含, 產品範圍::廠商, u("V01"))},
        {"產品 客戶", 產品清單查詢(u(""), 產品搜尋::包含, 產品範圍::客戶, u("C01"))},
        {"產品 無", 產品清單查詢(u("ZZ"), 產品搜尋::包含, 產品範圍::全部, {})},
        {"客戶篩選", 客戶篩選清單查詢(u("客1"))},
        {"廠商篩選 無", 廠商篩選清單查詢(u("ZZ"))},
        {"收件人 客戶", 收件人篩選清單查詢(u(""), 收件來源::客戶)},
        {"收件人 廠商", 收件人篩選清單查詢(u("V1"), 收件來源::廠商)},
        {"收件人 員工 無", 收件人篩選清單查詢(u("ZZ"), 收件來源::員工)},
    };
    for (const auto& c : 案例) {
        bool 整批備用 = false;
        const 資料集 整批 = 執行(cn, c.q, &整批備用);
        for (int 批 : {1, 3, 100}) {
            bool 備用 = !整批備用;
            const 資料集 分批 = 分批讀(c.q, 批, &備用);
            EXPECT_EQ(分批.欄位名稱(), 整批.欄位名稱()) << c.名稱 << " " << 批;
            EXPECT_EQ(分批.全部列(), 整批.全部列()) << c.名稱 << " " << 批;
            EXPECT_EQ(備用, 整批備用) << c.名稱 << " " << 批;
        }
    }
}

TEST_F(分批清單測試, 鍵找到時只讀第一批_找不到時換全部清單且未讀) {
    // The key finds rows: the reader with the key, its first batch read.
    bool 備用 = true;
    auto r = 分批執行(db.連線字串(), 客戶篩選清單查詢(u("C")), 3, &備用);
    EXPECT_FALSE(備用);
    EXPECT_EQ(r->已讀筆數(), 3);
    EXPECT_FALSE(r->已讀完());
    EXPECT_EQ(欄(資料集(r->欄位名稱(), r->下一批(3))), (QStringList{"C01", "C02", "C03"}));
    EXPECT_EQ(r->筆數(), 13);

    // Nothing for the key: the staff list without it, its own heading, no
    // row read until asked.
    r = 分批執行(db.連線字串(), 業務清單查詢(u("ZZ"), false, false, {}), 3, &備用);
    EXPECT_TRUE(備用);
    EXPECT_EQ(r->已讀筆數(), 0);
    const auto 首批 = r->下一批(3);
    EXPECT_EQ(r->欄位名稱(), (QStringList{"員工代號", "員工姓名"}));
    ASSERT_EQ(首批.size(), 3);
    EXPECT_EQ(首批[0][0].toString(), u("S01"));
    EXPECT_EQ(r->筆數(), 12);  // S07 has left
}

TEST_F(分批清單測試, 錯誤在第一批時拋出) {
    cn.執行(u("DROP TABLE 廠商資料"));
    EXPECT_THROW(分批執行(db.連線字串(), 廠商清單查詢(u("V")), 3), 資料庫錯誤);
}

TEST_F(分批清單測試, 產品清單的下一批依代號索引找起) {
    for (const auto& q : {產品清單查詢(u(""), 產品搜尋::包含, 產品範圍::全部, {}),
                          產品清單查詢(u("P0"), 產品搜尋::代號開頭, 產品範圍::全部, {})}) {
        auto r = 分批執行(db.連線字串(), q, 3);
        r->下一批(3);
        ASSERT_TRUE(r->分批());
        QVariantList 參數 = q.固定參數;
        // The plan of the next batch: its own parameters are only compared,
        // so any values of the right count do.
        const QString sql = r->批次語法();
        const int n = sql.count(QLatin1Char('?'));
        while (參數.size() < n) 參數 << u("P003");
        參數.last() = 3;
        const 資料集 計畫 = cn.查詢(u("EXPLAIN QUERY PLAN ") + sql, 參數);
        QStringList 說明;
        for (const auto& 列 : 計畫.全部列()) 說明 << 列.last().toString();
        const QString 全文 = 說明.join(u(" | "));
        EXPECT_TRUE(全文.contains(u("SEARCH")) && 全文.contains(u("產品代號>")))
            << qPrintable(全文);
        EXPECT_FALSE(全文.contains(u("TEMP B-TREE"))) << qPrintable(全文);
    }
}

}  // namespace
