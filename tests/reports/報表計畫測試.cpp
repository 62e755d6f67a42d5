// The plans of the report statements on a firm's history: a report bounded
// by a period or a code reads its slips and lines through the index of
// that bound, never walking the history. Each plan is checked on a file
// without statistics (as every firm's file is) and with the statistics of
// a ten-year firm.
#include <gtest/gtest.h>

#include "reports/salesdetail/銷貨明細條件.h"
#include "support/十年統計計畫.h"

namespace {

class 報表計畫測試 : public 十年統計計畫 {
  protected:
    QStringList 計畫(const 語法& q) { return 查詢計畫(cn, q.sql, q.參數); }
};

TEST_P(報表計畫測試, 統計寫入後規劃器讀到十年的列數) {
    if (!GetParam()) GTEST_SKIP();
    EXPECT_EQ(cn.單值("SELECT stat FROM sqlite_stat1 WHERE idx = '銷貨資料_日期單號'").toString(),
              QString("300000 82 1"));
    EXPECT_EQ(cn.單值("SELECT stat FROM sqlite_stat1 WHERE idx = '銷貨明細_產品代號'").toString(),
              QString("2000000 103"));
}

// The sales detail lists (lines and slips, by date, salesperson and
// customer): a month through the slips' date index; one customer,
// salesperson or slip through its own index; a product prefix through the
// lines' product index.
TEST_P(報表計畫測試, 銷貨明細依界定範圍的索引讀取) {
    struct 例 {
        const char* 名;
        銷貨明細輸入 輸入;
        bool 只限明細;
        // the index 銷貨資料 (or, for a product, 銷貨明細) is read through, by 依
        const char* 日期索引;
        const char* 業務索引;
        const char* 客戶索引;
        const char* 明細表 = "銷貨資料";
        bool 期間跳讀 = false;  // the period bounds the run
    };
    auto 輸入 = [](auto f) {
        銷貨明細輸入 in;
        f(in);
        return in;
    };
    const 例 例們[] = {
        {"one month", 輸入([](銷貨明細輸入& in) { in.起日 = "1141101", in.末日 = "1141130"; }), false,
         "銷貨資料_日期單號", "銷貨資料_日期單號", "銷貨資料_日期單號", "銷貨資料", true},
        {"a month's end only", 輸入([](銷貨明細輸入& in) { in.起日 = "1141101"; }), false,
         "銷貨資料_日期單號", "銷貨資料_日期單號", "銷貨資料_日期單號", "銷貨資料", true},
        {"one code, every date", 輸入([](銷貨明細輸入& in) { in.起代號 = "C1", in.末代號 = "C1"; }), false,
         "銷貨資料_客戶日期單號", "銷貨資料_業務員日期", "銷貨資料_客戶日期單號"},
        {"one code in a month",
         輸入([](銷貨明細輸入& in) {
             in.起代號 = "C1", in.末代號 = "C1", in.起日 = "1141101", in.末日 = "1141130";
         }),
         false, "銷貨資料_客戶日期單號", "銷貨資料_業務員日期", "銷貨資料_客戶日期單號"},
        {"one slip", 輸入([](銷貨明細輸入& in) { in.起單號 = "S1", in.末單號 = "S1"; }), false,
         "sqlite_autoindex_銷貨資料_1", "sqlite_autoindex_銷貨資料_1", "sqlite_autoindex_銷貨資料_1"},
        {"one product prefix in a year",
         輸入([](銷貨明細輸入& in) {
             in.起產品 = "P001", in.末產品 = "P001", in.起日 = "1140101", in.末日 = "1141231";
         }),
         true, "銷貨明細_產品代號", "銷貨明細_產品代號", "銷貨明細_產品代號", "銷貨明細"},
        {"a code range in a month",
         輸入([](銷貨明細輸入& in) {
             in.起代號 = "C1", in.末代號 = "C5", in.起日 = "1141101", in.末日 = "1141130";
         }),
         false, "銷貨資料_日期單號", "銷貨資料_日期單號", "銷貨資料_日期單號", "銷貨資料", true},
    };
    for (const 例& e : 例們)
        for (bool 總表 : {false, true}) {
            if (總表 && e.只限明細) continue;
            銷貨明細輸入 in = e.輸入;
            in.總表 = 總表;
            const 銷貨明細條件 c = 建立銷貨明細條件(in);
            for (auto [依, 索引] : {std::pair{銷貨明細依::日期, e.日期索引},
                                    std::pair{銷貨明細依::業務, e.業務索引},
                                    std::pair{銷貨明細依::客戶, e.客戶索引}}) {
                const 語法 q = 銷貨明細陳述(依, c).查詢語法();
                const QStringList p = 計畫(q);
                SCOPED_TRACE(std::string(e.名) + (總表 ? " (slips)" : " (lines)"));
                // With the statistics the planner may skip-scan the order's
                // index (a few salespeople or customers, each sought at the
                // period's start): as bounded as the date index.
                const QString 表 = QString::fromUtf8(e.明細表);
                const bool 經 = 經索引讀取(p, 表, QString::fromUtf8(索引)) ||
                                (GetParam() && e.期間跳讀 &&
                                 (跳讀範圍(p, 表, "銷貨資料_業務員日期", "異動日期") ||
                                  跳讀範圍(p, 表, "銷貨資料_客戶日期單號", "異動日期")));
                EXPECT_TRUE(經) << 說明(q.sql, p);
                EXPECT_TRUE(不掃描(p, "銷貨資料") && 不掃描(p, "銷貨明細")) << 說明(q.sql, p);
                if (!總表 && QString::fromUtf8(e.明細表) == "銷貨資料")
                    EXPECT_TRUE(經索引讀取(p, "銷貨明細", "sqlite_autoindex_銷貨明細_1")) << 說明(q.sql, p);
            }
        }
}

// Nothing bounds a run of every slip: it walks the date index in date
// order, so its first page comes without a sort of the whole history.
TEST_P(報表計畫測試, 不設範圍的依日期明細依日期索引依序讀取) {
    const 語法 q = 銷貨明細陳述(銷貨明細依::日期, 建立銷貨明細條件({})).查詢語法();
    const QStringList p = 計畫(q);
    EXPECT_TRUE(讀取步驟(p, "銷貨資料").value(0).contains("INDEX 銷貨資料_日期單號")) << 說明(q.sql, p);
    EXPECT_FALSE(p.join(u'\n').contains("USE TEMP B-TREE FOR ORDER BY")) << 說明(q.sql, p);
}

INSTANTIATE_TEST_SUITE_P(統計, 報表計畫測試, ::testing::Bool(), 統計參數名稱);

}  // namespace
