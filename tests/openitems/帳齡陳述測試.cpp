// The receivables ageing sums only the customer months with a slip still
// open, through the index of the open slips: its rows and figures are those
// of every customer month summed first and then chosen (the former reading,
// kept here as the reference), on a book with the cases that tell them
// apart; and its plan never walks the slips of settled months.

#include <gtest/gtest.h>

#include "openitems/未結報表.h"
#include "platform/database/資料庫.h"
#include "support/十年統計.h"
#include "support/查詢計畫.h"
#include "未結測試資料.h"

using namespace 未結報表;

namespace {

// Every customer month summed, then chosen: the ageing's former source.
const char* 全部分組 =
    "SELECT s.請款年月 AS 請款年月, s.客戶代號 AS 客戶代號, c.客戶簡稱 AS 客戶簡稱, c.電話1 AS 電話1, "
    "round(sum(val(s.應收合計)), 4) AS 合計, round(sum(val(s.應收稅額)), 4) AS 稅額, "
    "round(sum(u.應收金額), 4) AS 應收金額, round(sum(u.已收金額), 4) AS 已收金額, "
    "round(sum((SELECT coalesce(sum(val(w.折讓金額)), 0) FROM 收款銷帳明細 w "
    "WHERE trim(w.銷貨單號) = s.銷貨單號)), 4) AS 折讓金額, round(sum(u.未收金額), 4) AS 未收金額, "
    "coalesce(b.業務員名稱, c.業務員名稱) AS 業務員名稱, c.業務員代號 AS 業務員代號 "
    "FROM 銷貨資料 s JOIN 銷貨未銷明細 u ON u.銷貨單號 = s.銷貨單號 "
    "LEFT JOIN 客戶資料 c ON c.客戶代號 = s.客戶代號 LEFT JOIN 業務資料 b ON b.業務員代號 = c.業務員代號 "
    "GROUP BY s.請款年月, s.客戶代號, c.客戶簡稱, c.電話1, c.業務員代號, b.業務員名稱, c.業務員名稱";

// Every vendor payment month summed, then chosen.
const char* 全部付款分組 =
    "SELECT u.付款年月 AS 付款年月, p.廠商代號 AS 廠商代號, v.廠商簡稱 AS 廠商簡稱, v.電話1 AS 電話1, "
    "round(sum(u.應付金額), 4) AS 應付金額, round(sum(u.已付金額), 4) AS 已付金額, "
    "round(sum((SELECT coalesce(sum(val(w.折讓金額)), 0) FROM 付款銷帳明細 w "
    "WHERE trim(w.進貨單號) = p.進貨單號)), 4) AS 折讓金額, round(sum(u.未付金額), 4) AS 未付金額 "
    "FROM 進貨資料 p JOIN 進貨未付明細 u ON u.進貨單號 = p.進貨單號 "
    "LEFT JOIN 廠商資料 v ON v.廠商代號 = p.廠商代號 WHERE coalesce(u.付款年月, '') <> '' "
    "GROUP BY u.付款年月, p.廠商代號, v.廠商簡稱, v.電話1";

class 帳齡陳述測試 : public ::testing::Test {
  protected:
    未結測試資料 資料;
    void SetUp() override {
        資料.建立();
        // C7: a sale and a return both open that cancel out (the month is
        // not open); C8: one open and one settled slip (both summed); C9: a
        // slip received in full whose amounts differ only as texts; C1 in
        // 11303: a slip never received (已收金額 null); a slip of no
        // customer, open; C2 in 11312: open, outside the months asked for.
        資料.客戶("C7", "庚");
        資料.客戶("C8", "辛", "E2");
        資料.客戶("C9", "壬");
        資料.銷貨("S701", "銷貨", "1130105", "C7", 100, 5, 0);
        資料.銷貨("S702", "退貨", "1130106", "C7", -100, -5, 0);
        資料.銷貨("S801", "銷貨", "1130207", "C8", 50, 0, 0);
        資料.銷貨("S802", "銷貨", "1130208", "C8", 200, 10, 210);
        資料.收款沖帳("R8", 1, "S802", 200, 10);
        資料.銷貨("S901", "銷貨", "1130209", "C9", 100, 0, 100);
        資料.執行("UPDATE 銷貨資料 SET 已收金額 = '100.00' WHERE 銷貨單號 = 'S901'");
        資料.銷貨("S110", "銷貨", "1130310", "C1", 30, 0, 0);
        資料.執行("UPDATE 銷貨資料 SET 已收金額 = NULL WHERE 銷貨單號 = 'S110'");
        資料.銷貨("S111", "銷貨", "1130311", "", 40, 0, 0);
        資料.執行("UPDATE 銷貨資料 SET 客戶代號 = NULL WHERE 銷貨單號 = 'S111'");
        資料.銷貨("S112", "銷貨", "1131211", "C2", 40, 0, 0);
    }
    QStringList 列(const QString& sql, const QVariantList& p) {
        資料庫連線 cn(資料.庫.連線字串());
        QStringList r;
        for (資料集 rs = cn.查詢(sql, p); !rs.eof(); rs.MoveNext()) {
            QStringList c;
            for (int i = 0; i < rs.欄位數(); ++i) c.append(rs.文字(i));
            r.append(c.join(u'|'));
        }
        return r;
    }
};

TEST_F(帳齡陳述測試, 只加總未結分組而數字與全部分組後篩選相同) {
    struct 例 {
        const char* 名;
        帳齡條件 條件;
        const char* 篩選;
    };
    const 例 例們[] = {
        {"open months", {.月起 = "11301", .月末 = "11306"}, "未收金額 <> 0"},
        {"settled too", {.月起 = "11301", .月末 = "11306", .含已結 = true}, "1 = 1"},
        {"with allowance", {.月起 = "11301", .月末 = "11306", .折讓 = true}, "未收金額 <> 0 AND 折讓金額 <> 0"},
        {"settled with allowance", {.月起 = "11301", .月末 = "11306", .含已結 = true, .折讓 = true},
         "折讓金額 <> 0"},
        {"one month", {.月起 = "11302", .月末 = "11302"}, "未收金額 <> 0"},
        {"salesperson text", {.月起 = "11301", .月末 = "11306", .業務 = "林"},
         "未收金額 <> 0 AND (業務員代號 LIKE '%林%' OR 業務員名稱 LIKE '%林%')"},
    };
    for (const 例& e : 例們) {
        const 語法 q = 帳齡語法(e.條件);
        const QStringList 得 = 列(q.sql, q.參數);
        const QStringList 應 =
            列(QStringLiteral("SELECT * FROM (%1) WHERE 請款年月 >= ? AND 請款年月 <= ? AND %2 "
                              "ORDER BY 客戶代號, 請款年月")
                   .arg(QString::fromUtf8(全部分組), QString::fromUtf8(e.篩選)),
               {e.條件.月起, e.條件.月末});
        EXPECT_EQ(得, 應) << e.名;
        EXPECT_FALSE(得.isEmpty()) << e.名;
    }
    // The cancelled month and the slip received as another text stay out;
    // the month with a settled slip sums it too.
    const 語法 q = 帳齡語法({.月起 = "11301", .月末 = "11306"});
    const QString 全 = 列(q.sql, q.參數).join(u'\n');
    EXPECT_FALSE(全.contains("|C7|")) << 全.toStdString();
    EXPECT_FALSE(全.contains("|C9|")) << 全.toStdString();
    EXPECT_TRUE(全.contains("11302|C8|辛|02-1|250|10|260|210|10|50|林小明|E2")) << 全.toStdString();
    EXPECT_TRUE(全.contains("11303|C1|")) << 全.toStdString();
    EXPECT_TRUE(全.startsWith("11303||")) << 全.toStdString();  // no customer first
}

// The payables ageing sums the received slips of the months asked for:
// the same groups and figures as every payment month summed first. An
// unreceived slip (its month kept but no receipt) is in no month; a
// settled slip counts in its open month's sums.
TEST_F(帳齡陳述測試, 應付帳齡只加總所列月份而數字相同) {
    資料.進貨("B010", "1130301", "V2", 80, 4, 0, "11303");
    資料.進貨("B011", "1130302", "V2", 20, 1, 21, "11303");
    資料.進貨("B012", "1130303", "V2", 50, 0, 0, "11303");
    資料.執行("UPDATE 進貨資料 SET 帳款確認 = '' WHERE 進貨單號 = 'B012'");
    資料.付款沖帳("P9", 1, "B011", 20, 1);
    struct 例 {
        帳齡條件 條件;
        const char* 篩選;
    };
    const 例 例們[] = {
        {{.帳 = 帳別::應付, .月起 = "11301", .月末 = "11306"}, "未付金額 <> 0"},
        {{.帳 = 帳別::應付, .月起 = "11301", .月末 = "11306", .含已結 = true}, "1 = 1"},
        {{.帳 = 帳別::應付, .月起 = "11303", .月末 = "11303", .折讓 = true}, "未付金額 <> 0 AND 折讓金額 <> 0"},
        {{.帳 = 帳別::應付, .月起 = "", .月末 = "11306"}, "未付金額 <> 0"},
        {{.帳 = 帳別::應付, .月起 = "11301", .月末 = "11306", .對象 = "西"},
         "未付金額 <> 0 AND (廠商代號 LIKE '%西%' OR 廠商簡稱 LIKE '%西%')"},
    };
    for (const 例& e : 例們) {
        const 語法 q = 帳齡語法(e.條件);
        const QStringList 得 = 列(q.sql, q.參數);
        EXPECT_EQ(得, 列(QStringLiteral("SELECT * FROM (%1) WHERE 付款年月 >= ? AND 付款年月 <= ? AND %2 "
                                        "ORDER BY 廠商代號, 付款年月")
                             .arg(QString::fromUtf8(全部付款分組), QString::fromUtf8(e.篩選)),
                         {e.條件.月起, e.條件.月末}))
            << e.篩選;
        EXPECT_FALSE(得.isEmpty()) << e.篩選;
    }
    const 語法 q = 帳齡語法({.帳 = 帳別::應付, .月起 = "11303", .月末 = "11303"});
    EXPECT_EQ(列(q.sql, q.參數), QStringList{"11303|V2|西行|03-1|105|21|1|84"});
}

// The slips that may be open are found through their own index, their
// months' other slips through the customer's month index; settled months
// are never read. On a file without statistics and with a ten-year firm's.
TEST_F(帳齡陳述測試, 經未收索引讀取不掃描銷貨資料) {
    for (bool 統計 : {false, true}) {
        資料庫連線 cn(資料.庫.連線字串());
        if (統計) 寫入十年統計(cn);
        for (bool 依年月 : {false, true}) {
            const 語法 q = 帳齡語法({.月起 = "10501", .月末 = "11412", .依年月 = 依年月});
            const QStringList p = 查詢計畫(cn, q.sql, q.參數);
            const std::string 說明 = (q.sql + u'\n' + p.join(u'\n')).toStdString();
            EXPECT_TRUE(經索引讀取(p, "銷貨資料", "銷貨資料_未收")) << 說明;
            EXPECT_TRUE(經索引讀取(p, "銷貨資料", "銷貨資料_客戶請款年月")) << 說明;
            EXPECT_TRUE(不掃描(p, "銷貨資料")) << 說明;
            const 語法 全 = 帳齡語法({.月起 = "11401", .月末 = "11412", .含已結 = true});
            const QStringList 全計畫 = 查詢計畫(cn, 全.sql, 全.參數);
            EXPECT_TRUE(經索引讀取(全計畫, "銷貨資料", "銷貨資料_請款年月"))
                << (全.sql + u'\n' + 全計畫.join(u'\n')).toStdString();
        }
    }
}

}  // namespace
