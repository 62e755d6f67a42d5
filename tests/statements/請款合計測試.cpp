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
    a.加入明細("S1", 1, c.小計, 1, 2, 3);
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
    a.加入明細("S1", 1, 600, 1000, 50, 1050);
    a.加入明細("S1", 1, 400, 1000, 50, 1050);
    a.加入明細("R1", -1, 200, -200, -10, -210);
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

// The look-ups of a whole run against the one-customer functions, over more
// customers than one statement takes: slips before, in and after the month,
// returns, fractional and partly received amounts, slips without a billing
// month or with a blank one, customers with an invoice note, a blank note, a
// note without text, none, and customers the file does not have.
TEST(帳單查詢, 整批與逐一客戶相同) {
    測試庫 庫;
    庫.執行("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 9000) "
           "INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 請款年月, 應收總計, 已收金額) "
           "SELECT printf('S%05d', k), printf('C%04d', 1 + (k * 7) % 2000), "
           "CASE WHEN k % 13 = 0 THEN NULL WHEN k % 17 = 0 THEN '' "
           "ELSE printf('113%02d', 1 + (k * 5) % 12) END, "
           "CAST((CASE WHEN k % 7 = 0 THEN -1 ELSE 1 END) * ((k * 37) % 5000) / 10.0 AS TEXT), "
           "CASE k % 4 WHEN 0 THEN '0' WHEN 1 THEN CAST((CASE WHEN k % 7 = 0 THEN -1 ELSE 1 END) "
           "* ((k * 37) % 5000) / 10.0 AS TEXT) WHEN 2 THEN CAST((k % 50) + 0.3 AS TEXT) "
           "ELSE '' END FROM n");
    庫.執行("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 2000) "
           "INSERT INTO 客戶發票明細 (客戶代號, 請款年月, 發票明細) "
           "SELECT printf('C%04d', k), '11306', CASE k % 4 WHEN 0 THEN printf('  AB%08d ', k) "
           "WHEN 1 THEN '   ' WHEN 2 THEN NULL ELSE printf('CD%08d', k) END FROM n "
           "WHERE k % 5 <> 0");
    // settled under texts that differ, amounts left empty, a text that reads as 0
    庫.執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 請款年月, 應收總計, 已收金額) VALUES "
           "('T1', 'C0002', '11302', '100', '100.0'), ('T2', 'C0002', '11303', NULL, NULL), "
           "('T3', 'C0002', '11304', '250.5', NULL), ('T4', 'C0002', '11306', NULL, '80'), "
           "('T5', 'C0002', '11305', 'abc', ''), ('T6', 'C0002', '11305', ' 40 ', '40')");
    庫.執行("INSERT INTO 客戶發票明細 (客戶代號, 請款年月, 發票明細) VALUES ('C0003', '11301', 'X1'), "
           "('C0003', '', ' 空月 ')");
    ASSERT_GT(庫.筆數("銷貨資料", "請款年月 < '11306' AND 應收總計 <> 已收金額"), 1000);

    QVector<帳單> 帳單們;
    for (int c = 1; c <= 2050; ++c) 帳單們.append({QString::asprintf("C%04d", c), "11306"});
    for (const char* 年月 : {"11301", "11312", "11401", "", "11306"})
        for (int c = 1; c <= 60; ++c) 帳單們.append({QString::asprintf("C%04d", c), 年月});
    帳單們.append({QString(), "11306"});  // a slip without a customer

    資料庫連線 cn(庫.連線字串());
    for (const bool 含餘額 : {true, false}) {
        const QHash<QString, 帳單查詢> r = 讀取帳單查詢(cn, 帳單們, 含餘額);
        int 有發票 = 0, 有前期 = 0, 有本期 = 0;
        for (const 帳單& b : 帳單們) {
            const auto it = r.constFind(帳單鍵(b.客戶代號, b.請款年月));
            ASSERT_NE(it, r.constEnd()) << b.客戶代號.toStdString() << " " << b.請款年月.toStdString();
            const QString 說明 = b.客戶代號 + " " + b.請款年月;
            EXPECT_EQ(it->發票明細, 發票明細文字(cn, b.客戶代號, b.請款年月)) << 說明.toStdString();
            const 前期本期 e = 含餘額 ? 取得前期未收本期已收(cn, b.客戶代號, b.請款年月) : 前期本期{};
            // exactly: the same sums in the same order
            EXPECT_EQ(it->餘額.前期未收, e.前期未收) << 說明.toStdString();
            EXPECT_EQ(it->餘額.本期已收, e.本期已收) << 說明.toStdString();
            有發票 += !it->發票明細.isEmpty();
            有前期 += it->餘額.前期未收 != 0;
            有本期 += it->餘額.本期已收 != 0;
        }
        // the fixture reaches every branch
        EXPECT_GT(有發票, 700) << 有發票;
        EXPECT_EQ(有前期 > 1000, 含餘額) << 有前期;
        EXPECT_EQ(有本期 > 200, 含餘額) << 有本期;
    }
    EXPECT_TRUE(讀取帳單查詢(cn, {}, true).isEmpty());
}

TEST(帳單查詢, 讀取失敗是錯誤) {
    測試庫 庫;
    資料庫連線 cn(庫.連線字串());
    const QVector<帳單> 帳單們{{"C1", "11304"}};
    EXPECT_NO_THROW(讀取帳單查詢(cn, 帳單們, false));
    庫.執行("DROP VIEW 銷貨未銷明細");
    EXPECT_NO_THROW(讀取帳單查詢(cn, 帳單們, false));  // the balances are not asked for
    EXPECT_THROW(讀取帳單查詢(cn, 帳單們, true), 資料庫錯誤);
    庫.執行("DROP TABLE 客戶發票明細");
    EXPECT_THROW(讀取帳單查詢(cn, 帳單們, false), 資料庫錯誤);
}

}  // namespace
