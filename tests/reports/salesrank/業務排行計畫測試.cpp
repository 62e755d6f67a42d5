// The plans of the salesperson rankings of one salesperson, on a file
// without statistics (as every firm's file is) and with a ten-year firm's.
#include "reports/salesrank/業務排行條件.h"
#include "support/十年統計計畫.h"

namespace {

class 業務排行計畫測試 : public 十年統計計畫 {};

// Table 2 by product of one code or of the own salesperson, with a period
// or without, reads as each part of the run of every salesperson: the
// salesperson's slips in date order from the narrow index
// 銷貨資料_業務員日期成本 and nothing else of the slips (no list of the
// period's slip numbers, which would come in number order), each slip's
// lines after it, in 序 order, from 銷貨明細_單號序成本; no slip or line
// fetched from its table but by the sign look-up of a slip whose kind tells
// neither 銷貨 nor 退貨 (data/銷貨單別.h, its tables under 單別頭 and 單別行),
// which reads only such a slip, by its key.
TEST_P(業務排行計畫測試, 一位業務表二依產品經窄明細依日期讀取) {
    struct 例 {
        const char *名, *起業務, *末業務;
        bool 本人;
    };
    const 例 例們[] = {{"one code", "E01", "E01", false},
                       {"own salesperson", "", "", true},
                       {"own salesperson, one code", "E03", "E03", true},
                       {"own salesperson, a range", "E01", "E05", true}};
    const QList<QStringList> 期們 = {{"", ""},
                                     {"1050115", "1141215"},
                                     {"1140101", "1141231"},
                                     {"1140315", "1140815"},
                                     {"", "1141215"}};
    for (const 例& e : 例們)
        for (const QStringList& 期 : 期們) {
            // A range of codes over every date stays on the wide view (below).
            if (e.本人 && QString(e.起業務) != e.末業務 && 期[0].isEmpty() && 期[1].isEmpty())
                continue;
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(e.名, 期.join(u'-')).toStdString());
            業務排行條件 c =
                建立業務排行條件(期[0], 期[1], e.起業務, e.末業務, 業務排行::產品成本, {});
            if (e.本人) c.本人 = {true, QStringLiteral("E03")};
            const 彙總陳述 s = 業務排行陳述(c);
            ASSERT_FALSE(s.分段);
            const 語法 q = s.查詢語法();
            const QStringList p = 查詢計畫(cn, q.sql, q.參數);
            QStringList 單 = 讀取步驟(p, "銷貨資料"), 明 = 讀取步驟(p, "銷貨明細");
            for (QStringList* 步們 : {&單, &明})
                步們->removeIf([&](const QString& 步) {
                    const bool 查號 = 步.contains(u" AS 單別頭 ") || 步.contains(u" AS 單別行 ");
                    if (查號)
                        EXPECT_TRUE(步.startsWith(u"SEARCH") && 步.endsWith(u"(銷貨單號=?)"))
                            << 步.toStdString();
                    return 查號;
                });
            EXPECT_EQ(單,
                      QStringList{
                          "SEARCH TABLE 銷貨資料 AS h USING COVERING INDEX 銷貨資料_業務員日期成本 "
                          "(業務員代號=? AND 異動日期>? AND 異動日期<?)"})
                << 說明(q.sql, p);
            EXPECT_EQ(
                明,
                QStringList{"SEARCH TABLE 銷貨明細 AS d USING COVERING INDEX 銷貨明細_單號序成本 "
                            "(銷貨單號=?)"})
                << 說明(q.sql, p);
            EXPECT_LT(p.indexOf(單.value(0)), p.indexOf(明.value(0))) << 說明(q.sql, p);
        }
}

// A part of table 2 by product (of the run of every salesperson, or of one
// salesperson) works each line's figures out as it is read, in a subquery
// stepped as a co-routine, and sorts only those rows into groups: the
// grouping never reads the slips and lines themselves.
TEST_P(業務排行計畫測試, 表二依產品每段只排序各行數字) {
    const 彙總陳述 全 = 業務排行陳述(建立業務排行條件({}, {}, {}, {}, 業務排行::產品成本, {}));
    ASSERT_TRUE(全.分段);
    業務排行條件 本人 = 建立業務排行條件("1050115", "1141215", {}, {}, 業務排行::產品成本, {});
    本人.本人 = {true, QStringLiteral("E03")};
    for (const 語法& q :
         {全.分段->分段({QStringLiteral("E01")}),
          業務排行陳述(建立業務排行條件({}, {}, "E01", "E01", 業務排行::產品成本, {})).查詢語法(),
          業務排行陳述(本人).查詢語法()}) {
        const QStringList p = 查詢計畫(cn, q.sql, q.參數);
        const int 子 = p.indexOf(QStringLiteral("SCAN SUBQUERY 1 AS 銷貨排行成本明細"));
        EXPECT_GE(子, 0) << 說明(q.sql, p);
        EXPECT_GT(p.indexOf(QStringLiteral("USE TEMP B-TREE FOR GROUP BY")), 子) << 說明(q.sql, p);
        EXPECT_LT(p.indexOf(讀取步驟(p, "銷貨明細").value(0)), 子) << 說明(q.sql, p);
    }
}

// The own salesperson under a range of codes over every date reads the wide
// view as before: without statistics its slips come through
// 銷貨資料_業務員客戶日期單號, customer by customer (the range, not the
// period, bounds that run), so the lines are summed in another order than
// the narrow part's.
TEST_P(業務排行計畫測試, 本人業務代號範圍全期依客戶讀取寬表) {
    業務排行條件 c =
        建立業務排行條件({}, {}, "E01", "E05", 業務排行::產品成本, {true, QStringLiteral("E03")});
    const 語法 q = 業務排行陳述(c).查詢語法();
    EXPECT_TRUE(q.sql.contains(" FROM 銷貨明細表 ")) << q.sql.toStdString();
    if (GetParam()) return;
    const QStringList p = 查詢計畫(cn, q.sql, q.參數);
    EXPECT_EQ(讀取步驟(p, "銷貨資料").value(0),
              "SEARCH TABLE 銷貨資料 AS h USING INDEX 銷貨資料_業務員客戶日期單號 (業務員代號=?)")
        << 說明(q.sql, p);
}

// Table 1 of the own salesperson over a period reads his slips (of the
// period: one range of 銷貨資料_業務員日期, his code and the dates) and each
// slip's lines from the rankings' narrow index, not every slip of the
// period with its lines to keep his.
TEST_P(業務排行計畫測試, 本人期間表一經業務員日期讀取) {
    const QList<QStringList> 期們 = {
        {"1050115", "1141215"}, {"1140101", "1141231"}, {"1140315", "1140815"}, {"", "1141215"}};
    for (業務排行 排行 : {業務排行::業務, 業務排行::業務客戶, 業務排行::業務產品})
        for (const QStringList& 期 : 期們)
            for (const QStringList& 碼 : {QStringList{"", ""}, QStringList{"E01", "E05"}}) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                                 .arg(static_cast<int>(排行))
                                 .arg(期.join(u'-'), 碼.join(u'-'))
                                 .toStdString());
                const 業務排行條件 c = 建立業務排行條件(期[0], 期[1], 碼[0], 碼[1], 排行,
                                                        {true, QStringLiteral("E03")});
                const 語法 q = 業務排行陳述(c).查詢語法();
                const QStringList p = 查詢計畫(cn, q.sql, q.參數);
                const QStringList 單 = 讀取步驟(p, "銷貨資料"), 明 = 讀取步驟(p, "銷貨明細");
                // By customer, without statistics, the planner may take his
                // slips in customer order (銷貨資料_業務員客戶日期單號), which
                // gives the groups in order: his slips still, every date.
                const QString 日期 = QStringLiteral(
                    "SEARCH TABLE 銷貨資料 AS h USING INDEX 銷貨資料_業務員日期 "
                    "(業務員代號=? AND 異動日期>? AND 異動日期<?)");
                const QString 客戶 = QStringLiteral(
                    "SEARCH TABLE 銷貨資料 AS h USING INDEX 銷貨資料_業務員客戶日期單號 (業務員代號=?)");
                EXPECT_TRUE(單 == QStringList{日期} ||
                            (排行 == 業務排行::業務客戶 && 單 == QStringList{客戶}))
                    << 說明(q.sql, p);
                EXPECT_EQ(明, QStringList{"SEARCH TABLE 銷貨明細 AS d USING COVERING INDEX "
                                          "銷貨明細_單號金額產品 (銷貨單號=?)"})
                    << 說明(q.sql, p);
                EXPECT_LT(p.indexOf(單.value(0)), p.indexOf(明.value(0))) << 說明(q.sql, p);
            }
}

INSTANTIATE_TEST_SUITE_P(統計, 業務排行計畫測試, ::testing::Bool(), 統計參數名稱);

}  // namespace
