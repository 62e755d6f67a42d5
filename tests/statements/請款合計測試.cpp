// The statement-totals service: untaxed amount, tax and total by the tax
// kind, the slips' own sums with returns, the previous balance and the
// amount received, the four balance branches and the invoice line.

#include <gtest/gtest.h>

#include "platform/database/資料庫.h"
#include "statements/請款合計.h"
#include "support/測試庫.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

using namespace 請款合計;

namespace {

struct 稅例 {
    const char* 稅率別;
    double 小計, 未稅, 稅額, 總計;
};

class 稅額 : public ::testing::TestWithParam<稅例> {};

TEST_P(稅額, 依稅率別) {
    const 稅例& c = GetParam();
    累計 a;
    a.加入明細("S1", "銷貨", c.小計, 1, 2, 3);
    const 稅額結果 t = 計算稅額(a, QString::fromUtf8(c.稅率別), 5, false);
    EXPECT_DOUBLE_EQ(t.未稅, c.未稅);
    EXPECT_DOUBLE_EQ(t.稅額, c.稅額);
    EXPECT_DOUBLE_EQ(t.總計, c.總計);
}

INSTANTIATE_TEST_SUITE_P(
    各稅別, 稅額,
    ::testing::Values(稅例{"外稅", 1010, 1010, 51, 1061},   // 50.5 away from zero
                      稅例{"內稅", 1050, 1000, 50, 1050},
                      稅例{"零稅", 1010, 1010, 0, 1010},
                      稅例{"", 1010, 1010, 51, 1061},        // empty: as 外稅
                      稅例{"免稅", 1010, 1010, 51, 1061},    // unknown: as 外稅
                      稅例{"外稅", -1010, -1010, -51, -1061}));  // returns only

TEST(累計, 退貨減項且每張單據只計一次) {
    累計 a;
    a.加入明細("S1", "銷貨", 600, 1000, 50, 1050);
    a.加入明細("S1", "銷貨", 400, 1000, 50, 1050);
    a.加入明細("R1", "退貨", 200, -200, -10, -210);
    EXPECT_DOUBLE_EQ(a.小計, 800);
    const 稅額結果 分開 = 計算稅額(a, "外稅", 5, true);
    EXPECT_DOUBLE_EQ(分開.未稅, 800);
    EXPECT_DOUBLE_EQ(分開.稅額, 40);
    EXPECT_DOUBLE_EQ(分開.總計, 840);  // a return lowers the total
    a.加入單據("S2", 10, 1, 11);
    EXPECT_DOUBLE_EQ(a.總計, 851);
}

TEST(本期總計, 四種情形) {
    const 稅額結果 t{1000, 50, 1050};
    const 前期本期 b{300, 100};
    struct 例 {
        bool 前期, 本期, 活頁簿;
        const char* 標籤;
        double 金額;
    };
    const 例 例們[] = {{true, true, false, "本期總計:", 1250},
                       {true, false, false, "本期總計:", 1350},
                       {true, false, true, "應收總計:", 1350},
                       {false, true, false, "本期總計:", 950},
                       {false, false, false, "", 0}};
    for (const 例& c : 例們) {
        const 總計列 r = 本期總計(t, b, c.前期, c.本期, c.活頁簿);
        EXPECT_EQ(r.標籤, QString::fromUtf8(c.標籤)) << c.前期 << c.本期 << c.活頁簿;
        EXPECT_DOUBLE_EQ(r.金額, c.金額) << c.前期 << c.本期 << c.活頁簿;
    }
}

TEST(前期未收本期已收, 依客戶與請款年月) {
    測試庫 庫;
    auto 單 = [&](const char* 單號, const char* 客戶, const char* 年月, const char* 總計,
                  const char* 已收) {
        庫.執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 請款年月, 應收總計, 已收金額) VALUES "
               "(?, ?, ?, ?, ?)",
               {單號, 客戶, 年月, 總計, 已收});
    };
    單("S1", "C1", "11302", "1000", "400");  // 600 open
    單("S2", "C1", "11303", "500", "500");   // settled
    單("S3", "C1", "11304", "800", "300");   // this month
    單("S4", "C1", "11304", "200", "200");   // this month, settled
    單("S5", "C2", "11302", "900", "0");     // another customer
    單("S6", "C1", "11305", "700", "0");     // later
    資料庫連線 cn(庫.連線字串());
    const 前期本期 b = 取得前期未收本期已收(cn, "C1", "11304");
    EXPECT_DOUBLE_EQ(b.前期未收, 600);
    EXPECT_DOUBLE_EQ(b.本期已收, 500);
    const 前期本期 無 = 取得前期未收本期已收(cn, "C9", "11304");
    EXPECT_DOUBLE_EQ(無.前期未收, 0);
    EXPECT_DOUBLE_EQ(無.本期已收, 0);
    // a failed read is an error, never a zero printed as if read
    庫.執行("DROP VIEW 銷貨未銷明細");
    EXPECT_THROW(取得前期未收本期已收(cn, "C1", "11304"), 資料庫錯誤);
}

TEST(發票明細, 第一列修剪後加上標題) {
    測試庫 庫;
    資料庫連線 cn(庫.連線字串());
    EXPECT_EQ(發票明細文字(cn, "C1", "11304"), QString());
    庫.執行("INSERT INTO 客戶發票明細 (客戶代號, 請款年月, 發票明細) VALUES ('C1', '11304', "
           "'  AB12345678, AB12345679 ')");
    庫.執行("INSERT INTO 客戶發票明細 (客戶代號, 請款年月, 發票明細) VALUES ('C1', '11305', '  ')");
    EXPECT_EQ(發票明細文字(cn, "C1", "11304"), QString("發票明細:  AB12345678, AB12345679"));
    EXPECT_EQ(發票明細文字(cn, "C1", "11305"), QString());
    EXPECT_EQ(發票明細文字(cn, "C2", "11304"), QString());
}

}  // namespace
