// The payment prints on a fixture database: the check list's padded work rows
// per session with the columns its layout reads by position, and the
// selections of the detail list and the sign-back slip.

#include <gtest/gtest.h>

#include "receivables/付款列印.h"
#include "銷帳測試資料.h"

namespace {

// Each test runs on a database of its own. db has to be declared before cn: members are built in
// declaration order, and cn takes its connection string from db.
class 付款列印測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        // The second code contains the first, so a filter on B1 that matches anywhere picks both
        // vendors, while a match from the start would pick one.
        cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('B1', '甲料'), ('XB1', '乙料')");
    }
    void 加付款(const QString& 號, const QString& 廠商, const QString& 日期, int 行數, const QString& 銀行 = {}) {
        cn.執行("INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 日期, 支票金額, 現金, 合計, 付款未銷, "
                "付款銀行, 匯款, 請款年月) VALUES (?, ?, ?, 0, 100, 100, 0, ?, '1', '11405')",
                {號, 廠商, 日期, 銀行});
        // 序 is stored with gaps (3, 6, 9), so the "1" read back later can only come from
        // renumbering.
        for (int i = 1; i <= 行數; ++i)
            cn.執行("INSERT INTO 付款銷帳明細 (付款單號, 序, 請款年月, 進貨單號, 本次沖帳, 折讓金額) "
                    "VALUES (?, ?, '11404', ?, '10', '0')",
                    {號, 3 * i, QStringLiteral("P%1").arg(i)});
    }
    // Keeps the order the query returns, so comparing with a list checks the sorting as well as
    // the selection.
    QStringList 單號(const 語法& s) {
        資料集 rs = cn.查詢(s.sql, s.參數);
        QStringList r;
        for (; !rs.eof(); rs.MoveNext()) r << rs.文字("付款單號");
        return r;
    }
};

TEST_F(付款列印測試, 核對單每頁二十五列且各階段分開) {
    // Lines are padded up to full pages of 25, with one page at least: 0 lines give 25 rows, 25
    // stay 25, 26 give 50.
    const struct {
        int 行數, 列數;
    } 例[] = {{3, 25}, {30, 50}, {0, 25}, {25, 25}, {26, 50}};
    int i = 0;
    for (const auto& e : 例) 加付款(QStringLiteral("Q%1").arg(++i), "B1", "1140501", e.行數);
    加付款("Q9", "C9", "1140501", 2);  // its vendor is missing
    收款列印::條件 c;
    c.日期起 = "1140501";
    // The result counts the rows written, blanks included. Q9 adds none, because C9 has no vendor
    // row.
    EXPECT_EQ(付款列印::填入核對單(cn, "站甲", c), 25 + 50 + 25 + 25 + 50);
    i = 0;
    for (const auto& e : 例)
        EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 付款銷帳明細報表 WHERE 付款單號 = ? AND 工作階段 = '站甲'",
                       {QStringLiteral("Q%1").arg(++i)}),
                  e.列數);
    c.依日期 = false;
    // Q3 has no lines and still fills one page. Filling 站乙 must leave the 175 rows of 站甲 as they
    // are, which the next reading checks.
    c.單號起 = c.單號迄 = "Q3";
    EXPECT_EQ(付款列印::填入核對單(cn, "站乙", c), 25);

    資料集 rs = 付款列印::讀取核對單(cn, "站甲");
    ASSERT_EQ(rs.RecordCount(), 175);
    EXPECT_EQ(rs.欄位數(), 23);
    // Position 0 the number, 3 the short name, 13-20 the line; 序 renumbered.
    EXPECT_EQ(rs.文字(0), "Q1");
    EXPECT_EQ(rs.文字(3), "甲料");
    EXPECT_EQ(rs.文字(9), "1");
    EXPECT_EQ(rs.文字(10), "11405");
    EXPECT_EQ(rs.文字(13), "11404");
    EXPECT_EQ(rs.文字(14), "P1");
    EXPECT_EQ(rs.文字(18), "10");
    EXPECT_EQ(rs.文字("序"), "1");
    // Q1 has three lines, so three steps from its first row land on row 4, where the padding
    // begins.
    for (int k = 0; k < 3; ++k) rs.MoveNext();
    EXPECT_EQ(rs.文字(14), "");  // the first blank row
}

TEST_F(付款列印測試, 清單條件) {
    加付款("Q1", "B1", "1140501", 1, "台灣銀行");
    加付款("Q2", "XB1", "1140502", 1, "土地銀行");
    加付款("Q3", "B1", "1140601", 1, "台灣銀行");
    using R = 付款列印::報表;
    const struct {
        R 報表;
        const char *起, *迄, *廠商, *銀行;
        QStringList 結果;
    } 例[] = {
        {R::明細表, "1140501", "1140531", "", "", {"Q1", "Q2"}},
        {R::明細表, "", "", "B1", "", {"Q1", "Q2", "Q3"}},  // contains: XB1 too
        {R::明細表, "", "", "乙", "", {"Q2"}},
        {R::明細表, "", "", "", "灣", {"Q1", "Q3"}},
        {R::簽回條, "1140501", "", "乙", "土地", {"Q1", "Q2", "Q3"}},  // range only
    };
    for (const auto& e : 例) {
        收款列印::條件 c;
        c.日期起 = e.起;
        c.日期迄 = e.迄;
        // The condition type is shared with 收款列印, so the vendor text travels in 客戶 and the bank
        // text in 銀行或理由.
        c.客戶 = e.廠商;
        c.銀行或理由 = e.銀行;
        EXPECT_EQ(單號(付款列印::清單語法(e.報表, c)), e.結果) << e.廠商 << e.銀行;
    }
}

}  // namespace
