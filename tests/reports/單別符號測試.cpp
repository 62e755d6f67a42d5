// One sign for a slip's kind in every report over the sales: the kind read
// trimmed, "退貨" a return (its cost negative, its quantity returned),
// "銷貨" a sale, and a kind that tells neither (an older or converted file's
// blank, NULL or 退回) as its stored signs read (data/銷貨單別.h). A sale of 1,000 that cost 600 earns 400 (40 %) in the sales cost
// list, the margin analyses and the salesperson rankings over a year and
// over more, and the rankings count its quantity as sold; a padded return
// counts as a return.
#include "reports/costmargin/成本毛利條件.h"
#include "reports/productrank/產品排行陳述.h"
#include "reports/purchase/查詢列.h"
#include "reports/salesrank/業務排行條件.h"
#include "reports/turnover/營業額排行陳述.h"
#include "reports/銷貨明細測試資料.h"

namespace {

class 單別符號測試 : public 銷貨明細資料 {
  protected:
    // One slip S1 of C1 and E1 dated 1140315, one line of 2 × P1 at 1,000
    // costing 600, its 應收 figures negated on a return as the save stores
    // them.
    void 存單(const QVariant& 單別, bool 退貨) {
        cn.執行("DELETE FROM 銷貨明細");
        cn.執行("DELETE FROM 銷貨資料");
        const QString 號 = 退貨 ? QStringLiteral("-") : QString();
        cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 稅率別, 合計, "
                "稅額, 總計, 應收合計, 應收稅額, 應收總計, 成本, 請款) "
                "VALUES ('S1', '1140315', ?, 'C1', 'E1', '外稅', '1000', '50', '1050', ?, ?, ?, "
                "'600', 'N')",
                {單別, 號 + "1000", 號 + "50", 號 + "1050"});
        cn.執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, "
                "成本, 應收數量, 應收小計) "
                "VALUES ('S1', 1, 'P1', '螺絲', '2', '個', '500', '1000', '600', ?, ?)",
                {號 + "2", 號 + "1000"});
    }

    QStringList 業務排行(業務排行 排行, const QString& 起日, const QString& 末日,
                         const QStringList& 欄) {
        return 查詢列(cn,
                      業務排行陳述(建立業務排行條件(起日, 末日, {}, {}, 排行, {})).查詢語法(), 欄);
    }
};

TEST_F(單別符號測試, 單別去空白_不明單別依存檔符號) {
    struct 例 {
        const char* 名;
        QVariant 單別;
        bool 退貨;
    };
    const 例 例們[] = {
        {"銷貨", QStringLiteral("銷貨"), false},    {"銷貨 ", QStringLiteral("銷貨 "), false},
        {"空白", QStringLiteral(""), false},        {"NULL", QVariant(), false},
        {"退貨", QStringLiteral("退貨"), true},     {"退貨 ", QStringLiteral("退貨 "), true},
        {" 退貨", QStringLiteral(" 退貨"), true},
        // a kind that tells neither counts as its stored signs read
        {"空白的退貨", QStringLiteral(""), true},   {"NULL 的退貨", QVariant(), true},
        {"退回", QStringLiteral("退回"), true},      {"退回的銷貨", QStringLiteral("退回"), false},
    };
    for (const 例& e : 例們) {
        SCOPED_TRACE(e.名);
        存單(e.單別, e.退貨);
        const QString 號 = e.退貨 ? QStringLiteral("-") : QString();
        const QString 額 = 號 + "1000", 本 = 號 + "600", 利 = 號 + "400";

        // The lines and the sales cost list over them.
        EXPECT_EQ(查詢列(cn, {"SELECT * FROM 銷貨明細表", {}}, {"應收小計", "應收成本", "利潤"}),
                  QStringList{額 + "|" + 本 + "|" + 利});
        EXPECT_EQ(查詢列(cn, 銷貨成本陳述(建立銷貨成本條件({})).查詢語法(),
                         {"應收未稅", "應收成本", "利潤"}),
                  QStringList{額 + "|" + 本 + "|" + 利});

        // The margin analyses: 40 % of a sale, a return's -400 of -1,000
        // rated as the query rates a negative amount (0).
        const QString 率 = e.退貨 ? QStringLiteral("0") : QStringLiteral("40");
        for (毛利分析依 依 : {毛利分析依::客戶, 毛利分析依::業務})
            EXPECT_EQ(查詢列(cn, 毛利分析陳述(建立毛利分析條件(依, {.名次 = "30"})).查詢語法(),
                             {"總金額", "總成本", "毛利", "毛利率"}),
                      QStringList{額 + "|" + 本 + "|" + 利 + "|" + 率});

        // The salesperson rankings of table 2: within a year over 請款明細1,
        // over every date (more than a year) over the slips' narrow view,
        // by product over the lines: the same figures.
        for (const auto& [起, 末] : {std::pair{"1140101", "1141231"}, std::pair{"", ""},
                                     std::pair{"1130101", "1141231"}}) {
            SCOPED_TRACE(std::string(起) + "~" + 末);
            EXPECT_EQ(業務排行(業務排行::業務成本, 起, 末, {"業務員代號", "成本", "合計", "利潤"}),
                      QStringList{"E1|" + 本 + "|" + 額 + "|" + 利});
            EXPECT_EQ(業務排行(業務排行::客戶成本, 起, 末, {"客戶代號", "成本", "合計", "利潤"}),
                      QStringList{"C1|" + 本 + "|" + 額 + "|" + 利});
            EXPECT_EQ(業務排行(業務排行::產品成本, 起, 末, {"產品代號", "成本", "合計", "利潤"}),
                      QStringList{"P1|" + 本 + "|" + 額 + "|" + 利});
        }

        // The product ranking: a sale's quantity sold, a return's returned,
        // over the lines and over the kept sums alike.
        const QString 量 = e.退貨 ? QStringLiteral("-2|0|-2") : QStringLiteral("2|2|0");
        for (bool 依明細 : {false, true}) {
            SCOPED_TRACE(依明細 ? "lines" : "kept sums");
            EXPECT_EQ(查詢列(cn,
                             產品排行陳述(產品排行表::產品,
                                          建立產品排行條件({}, 產品排行表::產品), 依明細)
                                 .查詢語法(),
                             {"數量", "銷貨數量", "退貨數量"}),
                      QStringList{量});
        }

        // The customers' turnover ranking, over the kept sums and the lines.
        for (bool 依明細 : {false, true})
            for (營業額排行表 表 : {營業額排行表::客戶, 營業額排行表::客戶業務}) {
                SCOPED_TRACE(依明細 ? "turnover over lines" : "turnover over kept sums");
                EXPECT_EQ(查詢列(cn, 營業額排行陳述(表, {}, 依明細).查詢語法(),
                                 {"數量", "銷貨數量", "退貨數量"}),
                          QStringList{量});
            }

        // The sales detail's kind option: the slip under its own kind only.
        for (int 選 : {0, 1}) {
            銷貨明細輸入 in;
            in.單別 = 選;
            const bool 應有 = (選 == 1) == e.退貨;
            for (bool 總表 : {false, true}) {
                in.總表 = 總表;
                const 語法 q = 銷貨明細陳述(銷貨明細依::日期, 建立銷貨明細條件(in)).存在語法();
                EXPECT_EQ(cn.單值(q.sql, q.參數).toInt(), 應有 ? 1 : 0)
                    << "option " << 選 << (總表 ? " slips" : " lines");
            }
        }
    }
}

}  // namespace
