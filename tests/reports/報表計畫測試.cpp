// The plans of the report statements on a firm's history: a report bounded
// by a period or a code reads its slips and lines through the index of
// that bound, never walking the history. Each plan is checked on a file
// without statistics (as every firm's file is) and with the statistics of
// a ten-year firm.
#include <gtest/gtest.h>

#include "reports/costmargin/成本毛利條件.h"
#include "reports/productrank/產品排行陳述.h"
#include "reports/purchase/進貨報表條件.h"
#include "reports/salesdetail/銷貨明細條件.h"
#include "reports/salesrank/業務排行條件.h"
#include "reports/turnover/營業額排行陳述.h"
#include "support/十年統計計畫.h"

namespace {

class 報表計畫測試 : public 十年統計計畫 {
  protected:
    QStringList 計畫(const 語法& q) { return 查詢計畫(cn, q.sql, q.參數); }

    // The statement reads 表 through 索引 (or, with the statistics, by a
    // skip-scan of one of 跳讀 bounded by the period), walks neither the
    // slips nor the lines of 單據 ("銷貨" or "進貨"), and, when the slips
    // drive, reads each slip's lines by its number.
    void 檢查(const 語法& q, const QString& 單據, const QString& 表, const QString& 索引,
              const QStringList& 跳讀 = {}) {
        const QStringList p = 計畫(q);
        bool 經 = 經索引讀取(p, 表, 索引);
        for (const QString& i : 跳讀) 經 = 經 || (GetParam() && 跳讀範圍(p, 表, i, "異動日期"));
        EXPECT_TRUE(經) << 說明(q.sql, p);
        const QString 主 = 單據 + QStringLiteral("資料"), 明 = 單據 + QStringLiteral("明細");
        EXPECT_TRUE(不掃描(p, 主) && 不掃描(p, 明)) << 說明(q.sql, p);
        if (表 == 主 && !讀取步驟(p, 明).isEmpty()) {
            EXPECT_TRUE(經索引讀取(p, 明, QStringLiteral("sqlite_autoindex_%1_1").arg(明)))
                << 說明(q.sql, p);
        }
    }
};

TEST_P(報表計畫測試, 統計寫入後規劃器讀到十年的列數) {
    if (!GetParam()) GTEST_SKIP();
    EXPECT_EQ(cn.單值("SELECT stat FROM sqlite_stat1 WHERE idx = '銷貨資料_日期單號'").toString(),
              QString("300000 82 1"));
    EXPECT_EQ(cn.單值("SELECT stat FROM sqlite_stat1 WHERE idx = '銷貨明細_產品代號'").toString(),
              QString("2000000 103"));
}

// The sales detail lists (lines and slips, by date, salesperson and
// customer) read their slips in the printed order through the index of
// that order: by date the slips' date index, by customer
// 銷貨資料_客戶日期單號, by salesperson 銷貨資料_業務員客戶日期單號, the
// period filtering the rows read; each slip's lines by its number. So a
// run over ten years lays out its first page at once: no step sorts the
// whole selection (a slip's lines, or a day's, may be sorted as they come:
// "RIGHT PART OF ORDER BY"). One customer, salesperson or slip is read
// through its own index; a product prefix without a period through the
// lines' product index.
TEST_P(報表計畫測試, 銷貨明細依列印順序的索引讀取) {
    struct 例 {
        const char* 名;
        銷貨明細輸入 輸入;
        bool 只限明細;
        // the index 銷貨資料 (or, for a product, 銷貨明細) is read through, by
        // 依; "a|b": either
        const char* 日期索引;
        const char* 業務索引;
        const char* 客戶索引;
        const char* 明細表 = "銷貨資料";
        bool 依序 = true;  // read in the printed order, no sort of the whole selection
    };
    auto 輸入 = [](auto f) {
        銷貨明細輸入 in;
        f(in);
        return in;
    };
    const char* 日 = "銷貨資料_日期單號";
    const char* 業 = "銷貨資料_業務員客戶日期單號";
    const char* 客 = "銷貨資料_客戶日期單號";
    const 例 例們[] = {
        {"every date", {}, false, 日, 業, 客},
        {"ten years typed", 輸入([](銷貨明細輸入& in) { in.起日 = "1050101", in.末日 = "1141231"; }), false,
         日, 業, 客},
        {"one month", 輸入([](銷貨明細輸入& in) { in.起日 = "1141101", in.末日 = "1141130"; }), false, 日, 業,
         客},
        {"a month's end only", 輸入([](銷貨明細輸入& in) { in.起日 = "1141101"; }), false, 日, 業, 客},
        {"one code, every date", 輸入([](銷貨明細輸入& in) { in.起代號 = "C1", in.末代號 = "C1"; }), false, 客,
         "銷貨資料_業務員日期|銷貨資料_業務員客戶日期單號", 客, "銷貨資料", false},
        {"one code in a month",
         輸入([](銷貨明細輸入& in) {
             in.起代號 = "C1", in.末代號 = "C1", in.起日 = "1141101", in.末日 = "1141130";
         }),
         false, 客, "銷貨資料_業務員日期|銷貨資料_業務員客戶日期單號", 客, "銷貨資料", false},
        {"one slip", 輸入([](銷貨明細輸入& in) { in.起單號 = "S1", in.末單號 = "S1"; }), false,
         "sqlite_autoindex_銷貨資料_1", "sqlite_autoindex_銷貨資料_1", "sqlite_autoindex_銷貨資料_1",
         "銷貨資料", false},
        {"one product prefix", 輸入([](銷貨明細輸入& in) { in.起產品 = "P001", in.末產品 = "P001"; }), true,
         "銷貨明細_產品代號", "銷貨明細_產品代號", "銷貨明細_產品代號", "銷貨明細", false},
        // a prefix may hold every product ("P"): within a period the order's
        // index reads the period
        {"a product prefix in a month",
         輸入([](銷貨明細輸入& in) {
             in.起產品 = "P", in.末產品 = "P", in.起日 = "1141101", in.末日 = "1141130";
         }),
         false, 日, 業, 客},
        {"a code range in a month",
         輸入([](銷貨明細輸入& in) {
             in.起代號 = "C1", in.末代號 = "C5", in.起日 = "1141101", in.末日 = "1141130";
         }),
         false, 日, 業, 客},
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
                const QString 表 = QString::fromUtf8(e.明細表);
                bool 經 = false;
                for (const QString& i : QString::fromUtf8(索引).split(u'|')) 經 = 經 || 經索引讀取(p, 表, i);
                EXPECT_TRUE(經) << 說明(q.sql, p);
                EXPECT_TRUE(不掃描(p, "銷貨資料") && 不掃描(p, "銷貨明細")) << 說明(q.sql, p);
                if (!總表 && 表 == "銷貨資料") {
                    EXPECT_TRUE(經索引讀取(p, "銷貨明細", "sqlite_autoindex_銷貨明細_1")) << 說明(q.sql, p);
                }
                if (e.依序) {
                    EXPECT_FALSE(p.join(u'\n').contains("USE TEMP B-TREE FOR ORDER BY")) << 說明(q.sql, p);
                    // the slips come first: the lines follow the slips read
                    EXPECT_TRUE(讀取步驟(p, "銷貨資料").value(0).startsWith("SEARCH")) << 說明(q.sql, p);
                    EXPECT_LT(p.indexOf(讀取步驟(p, "銷貨資料").value(0)),
                              總表 ? p.size() : p.indexOf(讀取步驟(p, "銷貨明細").value(0)))
                        << 說明(q.sql, p);
                }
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

// The rankings over the lines (what a run reads under the own-salesperson
// restriction or with a part of the product name, 依明細 here) follow.
//
// The product rankings: a period through the slips' date index, a product
// prefix without a period through the lines' product index, one customer or
// salesperson through its own index.
TEST_P(報表計畫測試, 產品排行依界定範圍的索引讀取) {
    struct 例 {
        const char* 名;
        產品排行輸入 輸入;
        const char* 表;
        const char* 索引;
    };
    const 例 例們[] = {
        {"a year", {.起日 = "1140101", .末日 = "1141231"}, "銷貨資料", "銷貨資料_日期單號"},
        {"a product range in a year", {.起日 = "1140101", .末日 = "1141231", .起產品 = "P1", .末產品 = "P5"},
         "銷貨資料", "銷貨資料_日期單號"},
        {"a product prefix", {.起產品 = "P1", .末產品 = "P1"}, "銷貨明細", "銷貨明細_產品代號"},
        {"a product prefix in a year", {.起日 = "1140101", .末日 = "1141231", .起產品 = "P", .末產品 = "P"},
         "銷貨資料", "銷貨資料_日期單號"},
    };
    for (const 例& e : 例們)
        for (auto 表 : {產品排行表::產品, 產品排行表::產品客戶, 產品排行表::產品業務}) {
            SCOPED_TRACE(std::string(e.名) + " table " + std::to_string(int(表)));
            檢查(產品排行陳述(表, 建立產品排行條件(e.輸入, 表), true).查詢語法(), "銷貨", e.表,
                 e.索引);
        }
    產品排行輸入 一位{.起日 = "1140101", .末日 = "1141231", .起客戶 = "C1", .末客戶 = "C1"};
    檢查(產品排行陳述(產品排行表::產品客戶, 建立產品排行條件(一位, 產品排行表::產品客戶), true)
             .查詢語法(),
         "銷貨", "銷貨資料", "銷貨資料_客戶日期單號");
    產品排行輸入 一員{.起日 = "1140101", .末日 = "1141231", .起業務 = "E1", .末業務 = "E1"};
    檢查(產品排行陳述(產品排行表::產品業務, 建立產品排行條件(一員, 產品排行表::產品業務), true)
             .查詢語法(),
         "銷貨", "銷貨資料", "銷貨資料_業務員日期");
}

// A ranking from the kept monthly sums reads the lines of its partial
// months only: their slips through the slips' date index, each slip's
// lines by its number; within one year the whole months through the sums'
// month index.
TEST_P(報表計畫測試, 月計排行的零頭月經日期索引讀取) {
    const 語法 例們[] = {
        產品排行陳述(產品排行表::產品, 建立產品排行條件({.起日 = "1140115", .末日 = "1141215"}, 產品排行表::產品))
            .查詢語法(),
        產品排行陳述(產品排行表::產品, 建立產品排行條件({.起日 = "1100115", .末日 = "1141215"}, 產品排行表::產品))
            .查詢語法(),
        營業額排行陳述(營業額排行表::客戶, {.起日 = "1140115", .末日 = "1141215"}).查詢語法(),
        營業額排行陳述(營業額排行表::客戶業務, {.起日 = "1100115", .末日 = "1141215"}).查詢語法(),
        業務排行陳述(建立業務排行條件("1140115", "1141215", {}, {}, 業務排行::業務客戶, {})).查詢語法(),
        業務排行陳述(建立業務排行條件("", "", {}, {}, 業務排行::業務客戶, {})).查詢語法(),
        產品排行陳述(產品排行表::產品, 建立產品排行條件({}, 產品排行表::產品)).查詢語法(),
    };
    for (const 語法& q : 例們) {
        const QStringList p = 計畫(q);
        ASSERT_TRUE(q.sql.contains("銷貨排行月計")) << 說明(q.sql, p);
        EXPECT_TRUE(經索引讀取(p, "銷貨資料", "銷貨資料_日期單號")) << 說明(q.sql, p);
        EXPECT_TRUE(不掃描(p, "銷貨資料") && 不掃描(p, "銷貨明細")) << 說明(q.sql, p);
        // Over every date no month is read by an open range of the month
        // index (the product's years come from the years' table).
        EXPECT_FALSE(p.join(u'\n').contains("(年月>?)")) << 說明(q.sql, p);
        if (q.參數.value(0).toString().left(3) == q.參數.value(1).toString().left(3)) {
            EXPECT_FALSE(p.join(u'\n').contains("SCAN TABLE 銷貨排行月計")) << 說明(q.sql, p);
        }
    }
}

// The turnover rankings of every customer over a year read the year's
// slips; one customer's its own.
TEST_P(報表計畫測試, 營業額排行依期間或一位客戶讀取) {
    for (auto 表 : {營業額排行表::客戶, 營業額排行表::客戶產品, 營業額排行表::客戶業務}) {
        SCOPED_TRACE(int(表));
        營業額排行條件 c{.起日 = "1140101", .末日 = "1141231"};
        檢查(營業額排行陳述(表, c, true).查詢語法(), "銷貨", "銷貨資料", "銷貨資料_日期單號",
             {"銷貨資料_客戶日期單號"});
        c.起客戶 = c.末客戶 = "C1";
        檢查(營業額排行陳述(表, c, true).查詢語法(), "銷貨", "銷貨資料", "銷貨資料_客戶日期單號");
    }
}

// Table 2 of the salesperson rankings per salesperson and by customer over
// every date or years reads the slips through their narrow index in the
// order of the groups (by customer a salesperson at a time, each part by
// its code): nothing read from the slips' table, no sort of the slips into
// groups.
TEST_P(報表計畫測試, 業務排行表二長期經窄索引依業務讀取) {
    for (const auto 排行 : {業務排行::業務成本, 業務排行::客戶成本}) {
        for (const QStringList& 期 : {QStringList{"", ""}, QStringList{"1050115", "1141215"}}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(排行)).arg(期[0]).toStdString());
            const 彙總陳述 s = 業務排行陳述(建立業務排行條件(期[0], 期[1], {}, {}, 排行, {}));
            const 語法 q = 排行 == 業務排行::客戶成本 ? s.分段->分段({QStringLiteral("E01")}) : s.查詢語法();
            const QStringList p = 計畫(q);
            EXPECT_TRUE(讀取步驟(p, "銷貨資料").value(0).contains("USING COVERING INDEX 銷貨資料_業務員客戶金額"))
                << 說明(q.sql, p);
            if (排行 == 業務排行::客戶成本) {
                EXPECT_TRUE(讀取步驟(p, "銷貨資料").value(0).contains("(業務員代號=?)")) << 說明(q.sql, p);
            }
            EXPECT_FALSE(p.join(u'\n').contains("USE TEMP B-TREE FOR GROUP BY")) << 說明(q.sql, p);
        }
    }
}

// Table 2 by product reads a salesperson at a time: the salesperson's slips
// in date order from the narrow index 銷貨資料_業務員日期成本, and each
// slip's lines by its number from the narrow index 銷貨明細_單號序成本 in
// the key's order, no slip or line fetched from its table.
TEST_P(報表計畫測試, 業務排行表二依產品經窄明細讀取) {
    for (const QStringList& 期 : {QStringList{"", ""}, QStringList{"1050115", "1141215"},
                                  QStringList{"1140315", "1140815"}}) {
        SCOPED_TRACE(期.join(u'-').toStdString());
        const 彙總陳述 s = 業務排行陳述(建立業務排行條件(期[0], 期[1], {}, {}, 業務排行::產品成本, {}));
        ASSERT_TRUE(s.分段);
        const 語法 q = s.分段->分段({QStringLiteral("E01")});
        const QStringList p = 計畫(q);
        EXPECT_TRUE(讀取步驟(p, "銷貨資料").value(0).contains(
            "USING COVERING INDEX 銷貨資料_業務員日期成本 (業務員代號=? AND 異動日期>? AND 異動日期<?)"))
            << 說明(q.sql, p);
        EXPECT_TRUE(讀取步驟(p, "銷貨明細").value(0).contains(
            "USING COVERING INDEX 銷貨明細_單號序成本 (銷貨單號=?)"))
            << 說明(q.sql, p);
        EXPECT_LT(p.indexOf(讀取步驟(p, "銷貨資料").value(0)), p.indexOf(讀取步驟(p, "銷貨明細").value(0)))
            << 說明(q.sql, p);
    }
}

// The salesperson rankings (every kind) of a year, and of one salesperson.
TEST_P(報表計畫測試, 業務排行依期間或一位業務讀取) {
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const auto 排行 = static_cast<業務排行>(k);
        檢查(
            業務排行陳述(建立業務排行條件("1140101", "1141231", {}, {}, 排行, {}), true).查詢語法(),
            "銷貨", "銷貨資料", "銷貨資料_日期單號", {"銷貨資料_業務員日期"});
        // (table 2 by product of one salesperson reads its narrow indexes:
        // salesrank/業務排行計畫測試.cpp)
        if (排行 == 業務排行::產品成本) continue;
        檢查(業務排行陳述(建立業務排行條件("1140101", "1141231", "E1", "E1", 排行, {}), true)
                 .查詢語法(),
             "銷貨", "銷貨資料", "銷貨資料_業務員日期");
    }
}

// The rankings over every date and every code read each line once through
// the rankings' covering indexes, in the order of their groups: the
// product ranking the lines in product order (銷貨明細_產品名稱單號金額),
// each line's slip by its number through 銷貨資料_單號屬性; the customer and salesperson rankings
// their slips in the order of the customer or salesperson and each slip's
// lines through 銷貨明細_單號金額產品. No step sorts the lines into groups
// (only the groups are sorted by their sums), and no line is fetched from
// its table.
TEST_P(報表計畫測試, 全期排行依群組順序經排行索引讀取) {
    auto 無分組排序 = [](const QStringList& p) {
        return !p.join(u'\n').contains("USE TEMP B-TREE FOR GROUP BY");
    };
    auto 涵蓋 = [](const QStringList& p, const QString& 索引) {
        return 讀取步驟(p, "銷貨明細").value(0).contains("USING COVERING INDEX " + 索引 + " ");
    };
    for (bool 依代號 : {false, true}) {
        產品排行輸入 in;
        in.依代號 = 依代號;
        const 語法 q =
            產品排行陳述(產品排行表::產品, 建立產品排行條件(in, 產品排行表::產品), true).查詢語法();
        const QStringList p = 計畫(q);
        EXPECT_TRUE(涵蓋(p, "銷貨明細_產品名稱單號金額")) << 說明(q.sql, p);
        EXPECT_TRUE(讀取步驟(p, "銷貨明細").value(0).startsWith("SEARCH")) << 說明(q.sql, p);
        EXPECT_LT(p.indexOf(讀取步驟(p, "銷貨明細").value(0)), p.indexOf(讀取步驟(p, "銷貨資料").value(0)))
            << 說明(q.sql, p);
        EXPECT_TRUE(讀取步驟(p, "銷貨資料").value(0).contains("USING COVERING INDEX 銷貨資料_單號屬性 (銷貨單號=?)"))
            << 說明(q.sql, p);
        EXPECT_TRUE(無分組排序(p)) << 說明(q.sql, p);
    }
    struct 例 {
        const char* 名;
        語法 q;
        QStringList 單據索引;  // the slips' index, in the group's order
        bool 依群組 = true;
    };
    const 例 例們[] = {
        {"customers",
         營業額排行陳述(營業額排行表::客戶, {}, true).查詢語法(),
         {"銷貨資料_客戶日期單號", "銷貨資料_客戶請款年月", "銷貨資料_未結客戶"}},
        {"salespeople",
         業務排行陳述(建立業務排行條件({}, {}, {}, {}, 業務排行::業務, {}), true).查詢語法(),
         {"銷貨資料_業務員日期", "銷貨資料_業務員客戶日期單號"}},
        {"salespeople by customer",
         業務排行陳述(建立業務排行條件({}, {}, {}, {}, 業務排行::業務客戶, {}), true).查詢語法(),
         {"銷貨資料_業務員客戶日期單號"}},
        // by product the products within a salesperson are sorted
        {"salespeople by product",
         業務排行陳述(建立業務排行條件({}, {}, {}, {}, 業務排行::業務產品, {}), true).查詢語法(),
         {"銷貨資料_業務員日期", "銷貨資料_業務員客戶日期單號"},
         false},
    };
    for (const 例& e : 例們) {
        SCOPED_TRACE(e.名);
        const QStringList p = 計畫(e.q);
        bool 經 = false;
        for (const QString& i : e.單據索引) 經 = 經 || 經索引讀取(p, "銷貨資料", i);
        EXPECT_TRUE(經) << 說明(e.q.sql, p);
        EXPECT_TRUE(讀取步驟(p, "銷貨資料").value(0).startsWith("SEARCH")) << 說明(e.q.sql, p);
        EXPECT_TRUE(涵蓋(p, "銷貨明細_單號金額產品")) << 說明(e.q.sql, p);
        EXPECT_TRUE(讀取步驟(p, "銷貨明細").value(0).contains("(銷貨單號=?)")) << 說明(e.q.sql, p);
        if (e.依群組) {
            EXPECT_TRUE(無分組排序(p)) << 說明(e.q.sql, p);
        }
    }
}

// The cost list and the margin analyses of a month.
TEST_P(報表計畫測試, 成本毛利依期間讀取) {
    for (bool 依業務 : {false, true}) {
        const 銷貨成本條件 c = 建立銷貨成本條件({.起日 = "1141101", .末日 = "1141130", .依業務 = 依業務});
        檢查(銷貨成本陳述(c).查詢語法(), "銷貨", "銷貨資料", "銷貨資料_日期單號");
    }
    for (auto 依 : {毛利分析依::客戶, 毛利分析依::業務}) {
        const 毛利分析條件 c = 建立毛利分析條件(依, {.起日 = "1141101", .末日 = "1141130"});
        檢查(毛利分析陳述(c).查詢語法(), "銷貨", "銷貨資料", "銷貨資料_日期單號",
             {"銷貨資料_客戶日期單號", "銷貨資料_業務員日期"});
    }
}

// Read at once, the margins work out each line's code and figures apart
// from the grouping (its rows stepped one at a time, never merged into it),
// so SQLite's sort of the groups holds those alone, not every column of the
// slip and the line they come from. Over every date, on a file without
// statistics (as every firm's is), the lines are read as they lie and each
// one's slip by its number: the order the grouping read them in when it
// read the view itself, so every sum adds its lines in the same order.
TEST_P(報表計畫測試, 毛利分析一次讀取的分組只排每行的代號與金額) {
    for (auto 依 : {毛利分析依::客戶, 毛利分析依::業務})
        for (const 毛利分析輸入& in :
             {毛利分析輸入{}, 毛利分析輸入{.起日 = "1140101", .末日 = "1141231"}}) {
            const 彙總陳述 s = 毛利分析陳述(建立毛利分析條件(依, in));
            if (s.分段) continue;  // a part's lines come in its code's order
            const QStringList p = 計畫(s.查詢語法());
            EXPECT_TRUE(p.contains("SCAN SUBQUERY 1 AS 銷售毛利分析")) << 說明(s.查詢語法().sql, p);
            if (in.起日.isEmpty() && !GetParam()) {
                EXPECT_EQ(讀取步驟(p, "銷貨明細").value(0), "SCAN TABLE 銷貨明細 AS d")
                    << 說明(s.查詢語法().sql, p);
                EXPECT_TRUE(經索引讀取(p, "銷貨資料", "sqlite_autoindex_銷貨資料_1"))
                    << 說明(s.查詢語法().sql, p);
            }
        }
}

// The purchase reports: the detail list of a month, of one vendor, of a
// product prefix; the outstanding list; both rankings of a year.
TEST_P(報表計畫測試, 進貨報表依界定範圍的索引讀取) {
    const 進貨報表輸入 月{.起日 = "1141101", .末日 = "1141130"};
    for (int 排序 : {0, 1}) {
        SCOPED_TRACE(排序);
        進貨報表輸入 in = 月;
        in.排序 = 排序;
        // read in the printed order: by date or by vendor through its index
        const QString 序索引 = 排序 == 1 ? "進貨資料_廠商日期單號" : "進貨資料_日期單號";
        for (const 進貨報表輸入& 範圍 : {in, 進貨報表輸入{.排序 = 排序},
                                        進貨報表輸入{.起日 = "1050101", .末日 = "1141231", .排序 = 排序}}) {
            const 語法 q = 進貨明細陳述(建立進貨明細條件(範圍)).查詢語法();
            檢查(q, "進貨", "進貨資料", 序索引);
            EXPECT_FALSE(計畫(q).join(u'\n').contains("USE TEMP B-TREE FOR ORDER BY")) << 說明(q.sql, 計畫(q));
        }
        in.起廠商 = in.末廠商 = "V1";
        檢查(進貨明細陳述(建立進貨明細條件(in)).查詢語法(), "進貨", "進貨資料", "進貨資料_廠商日期單號");
        in = {.起產品 = "P1", .末產品 = "P1", .排序 = 排序};
        檢查(進貨明細陳述(建立進貨明細條件(in)).查詢語法(), "進貨", "進貨明細", "進貨明細_產品代號");
    }
    檢查(未到料陳述(建立未到料條件(月)).查詢語法(), "進貨", "進貨資料", "進貨資料_日期單號");
    for (bool 第二 : {false, true})
        for (int 排序 : {0, 1}) {
            SCOPED_TRACE(std::to_string(第二) + std::to_string(排序));
            const 進貨報表輸入 年{.起日 = "1140101", .末日 = "1141231", .排序 = 排序, .明細排行 = 第二};
            檢查(產品排行陳述(建立產品排行條件(年)).查詢語法(), "進貨", "進貨資料", "進貨資料_日期單號");
            檢查(廠商排行陳述(建立廠商排行條件(年)).查詢語法(), "進貨", "進貨資料", "進貨資料_日期單號",
                 {"進貨資料_廠商日期單號"});
        }
}

INSTANTIATE_TEST_SUITE_P(統計, 報表計畫測試, ::testing::Bool(), 統計參數名稱);

}  // namespace
