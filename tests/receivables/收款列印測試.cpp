// The receipt prints on a fixture database: the check slip's padded work rows
// per session, the rows it prints, and each list's selection.

#include <gtest/gtest.h>

#include "receivables/收款列印.h"
#include "銷帳測試資料.h"

namespace {

class 收款列印測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        加客戶(cn, "A1", "甲商");
        加客戶(cn, "XA1", "乙商");
    }
    void 加收款(const QString& 號, const QString& 客戶, const QString& 日期, int 行數,
                double 未銷 = 0, const QString& 銀行 = {}) {
        cn.執行("INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 日期, 支票金額, 現金, 合計, 收款未銷, "
                "入帳銀行, 匯款) VALUES (?, ?, ?, 0, 100, 100, ?, ?, '1')",
                {號, 客戶, 日期, 未銷, 銀行});
        // Stored 序 with gaps: 2, 4, 6, ...
        for (int i = 1; i <= 行數; ++i)
            cn.執行("INSERT INTO 收款銷帳明細 (銷帳單號, 序, 請款年月, 銷貨單號, 本次沖帳, 折讓金額, 備註) "
                    "VALUES (?, ?, '11405', ?, '10', ?, ?)",
                    {號, 2 * i, QStringLiteral("S%1").arg(i), i == 1 ? "5" : "0",
                     i == 1 ? QVariant("運費扣款") : QVariant()});
    }
    QStringList 單號(const 語法& s) {
        資料集 rs = cn.查詢(s.sql, s.參數);
        QStringList r;
        for (; !rs.eof(); rs.MoveNext()) r << rs.文字("銷帳單號");
        return r;
    }
};

TEST(補足列數, 整張核對單) {
    const int 例[][2] = {{5, 24}, {24, 24}, {25, 48}, {0, 24}, {48, 48}, {49, 72}};
    for (const auto& e : 例) EXPECT_EQ(收款列印::補足列數(e[0]), e[1]) << e[0];
}

TEST_F(收款列印測試, 核對單每張二十四行且各階段分開) {
    加收款("R1", "A1", "1140501", 5);
    加收款("R2", "A1", "1140502", 25);
    加收款("R3", "A1", "1140503", 0);
    加收款("R9", "C9", "1140503", 2);  // its customer is missing
    收款列印::條件 c;
    c.日期起 = "1140501";
    EXPECT_EQ(收款列印::填入核對單(cn, "站甲", c), 24 + 48 + 24);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 收款銷帳明細報表 WHERE 銷帳單號 = 'R9'"), 0);
    // Another session's run neither clears nor reads these rows.
    c.依日期 = false;
    c.單號起 = c.單號迄 = "R3";
    EXPECT_EQ(收款列印::填入核對單(cn, "站乙", c), 24);
    資料集 rs = 收款列印::讀取核對單(cn, "站甲");
    ASSERT_EQ(rs.RecordCount(), 96);
    EXPECT_EQ(rs.欄位數(), 27);
    // 序 runs 1, 2, ... whatever the stored gaps; blank rows carry no line.
    EXPECT_EQ(rs.文字(0), "R1");
    EXPECT_EQ(rs.文字("序"), "1");
    EXPECT_EQ(rs.文字(15), "S1");
    EXPECT_EQ(rs.文字(3), "甲商");
    EXPECT_EQ(rs.文字(8), "100");
    rs.移到(5);
    EXPECT_EQ(rs.文字("序"), "6");
    EXPECT_TRUE(rs.值(15).isNull());
    EXPECT_EQ(rs.文字(0), "R1");
    EXPECT_EQ(收款列印::讀取核對單(cn, "站乙").RecordCount(), 24);
    // Nothing chosen: the session's rows are gone.
    c.單號起 = c.單號迄 = "R0";
    EXPECT_EQ(收款列印::填入核對單(cn, "站甲", c), 0);
    EXPECT_EQ(收款列印::讀取核對單(cn, "站甲").RecordCount(), 0);
}

TEST_F(收款列印測試, 清單條件) {
    加收款("R1", "A1", "1140501", 1, 0, "台銀一");
    加收款("R2", "XA1", "1140502", 2, 30, "土銀");
    加收款("R3", "XA1", "1140601", 1, 0, "");
    using R = 收款列印::報表;
    收款列印::條件 c;
    c.日期起 = "1140501";
    c.日期迄 = "1140531";
    EXPECT_EQ(單號(收款列印::清單語法(R::明細表, c)), (QStringList{"R1", "R2"}));
    c.客戶 = "A1";
    // The detail list: the code contains the text; the others: begins with.
    EXPECT_EQ(單號(收款列印::清單語法(R::明細表, c)), (QStringList{"R1", "R2"}));
    EXPECT_EQ(單號(收款列印::清單語法(R::扣款折讓表, c)), (QStringList{"R1"}));
    c.客戶 = "乙";
    EXPECT_EQ(單號(收款列印::清單語法(R::未銷明細表, c)), (QStringList{"R2"}));
    c.客戶.clear();
    c.銀行或理由 = "台銀";
    EXPECT_EQ(單號(收款列印::清單語法(R::明細表, c)), (QStringList{"R1"}));
    // Deductions: lines with an allowance; the reason is contained in the
    // remark; no reason, no condition.
    c.銀行或理由 = "扣款";
    EXPECT_EQ(單號(收款列印::清單語法(R::扣款折讓表, c)), (QStringList{"R1", "R2"}));
    c.銀行或理由 = "退貨";
    EXPECT_TRUE(單號(收款列印::清單語法(R::扣款折讓表, c)).isEmpty());
    cn.執行("UPDATE 收款銷帳明細 SET 備註 = NULL");
    c.銀行或理由.clear();
    EXPECT_EQ(單號(收款列印::清單語法(R::扣款折讓表, c)), (QStringList{"R1", "R2"}));
    // By number with an open end.
    c.依日期 = false;
    c.單號起 = "R2";
    EXPECT_EQ(單號(收款列印::清單語法(R::明細表, c)), (QStringList{"R2", "R3"}));
}

}  // namespace
