// The salesperson rankings' statements: the six rankings over one small
// book (returns netting to 0, a negative salesperson, a sample slip), the
// code range, the own-salesperson restriction, the margin text, and each
// statement reaching the slips through an index.
#include "reports/salesrank/業務排行條件.h"
#include "reports/銷貨明細測試資料.h"

#include "core/使用者權限.h"
#include "reports/purchase/查詢列.h"
#include "support/查詢計畫.h"

namespace {

class 業務排行測試 : public 銷貨明細資料 {
  protected:
    void SetUp() override {
        銷貨明細資料::SetUp();
        cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E3', '張'), ('E4', '陳'), "
                "('E5', '林')");
        // E1 500 (C1 300 + C2 200, products P1, P2), E2 300, E3 300; E4 sells
        // 100 and takes it back (amount 0, cost 60 - 40); E5 a return of 50;
        // a sample slip of E1 that never counts.
        加單("S01", "1140301", "C1", "E1", {{.數量 = "3", .單價 = "100", .小計 = "300", .成本 = 150}});
        加單("S02", "1140302", "C2", "E1", {{.產品代號 = "P2", .產品名稱 = "螺帽", .單價 = "200", .小計 = "200", .成本 = 50}});
        加單("S03", "1140303", "C2", "E2", {{.單價 = "300", .小計 = "300", .成本 = 100}});
        加單("S04", "1140304", "C1", "E3", {{.單價 = "300", .小計 = "300", .成本 = 100}});
        加單("S05", "1140305", "C1", "E4", {{.成本 = 60}});
        加單("S06", "1140306", "C1", "E4", {{.成本 = 40}}, "退貨");
        加單("S07", "1140307", "C2", "E5", {{.單價 = "50", .小計 = "50", .成本 = 20}}, "退貨");
        加單("S08", "1140308", "C1", "E1", {{.單價 = "1000", .小計 = "1000", .成本 = 1}}, "銷貨",
             "N", "樣品");
    }

    QStringList 列(業務排行 排行, const 本人業務限制& 本人 = {}, const QString& 起 = {},
                   const QString& 末 = {}) {
        const 業務排行條件 c = 建立業務排行條件({}, {}, 起, 末, 排行, 本人);
        QStringList 欄{"業務員代號"};
        switch (排行) {
            case 業務排行::業務: 欄 << "金額"; break;
            case 業務排行::業務客戶: 欄 << "客戶代號" << "金額"; break;
            case 業務排行::業務產品: 欄 << "產品代號" << "金額"; break;
            case 業務排行::業務成本: 欄 << "成本" << "合計" << "稅額" << "利潤"; break;
            case 業務排行::客戶成本: 欄 << "客戶代號" << "合計" << "利潤"; break;
            case 業務排行::產品成本: 欄 << "產品代號" << "成本" << "合計" << "利潤"; break;
        }
        const 彙總陳述 s = 業務排行陳述(c);
        const QStringList 全 = 查詢列(cn, s.查詢語法(), 欄);
        // Read as the layouts and workbooks read it (a salesperson at a time
        // where the statement says so): the same rows.
        彙總陳述 一次 = s;
        一次.分段.reset();
        EXPECT_EQ(游標列(cn, s, 欄), 游標列(cn, 一次, 欄)) << static_cast<int>(排行);
        return 全;
    }
};

TEST_F(業務排行測試, 六種排行的群組保留與順序) {
    struct 例 {
        業務排行 排行;
        QStringList 列;
    };
    const QVector<例> 例們 = {
        // Table 1: E4 nets to 0 and is left out; E5's return comes last.
        {業務排行::業務, {"E1|500", "E2|300", "E3|300", "E5|-50"}},
        {業務排行::業務客戶, {"E1|C1|300", "E1|C2|200", "E2|C2|300", "E3|C1|300", "E5|C2|-50"}},
        {業務排行::業務產品, {"E1|P1|300", "E1|P2|200", "E2|P1|300", "E3|P1|300", "E5|P1|-50"}},
        // Table 2: E4 stays, its cost and profit are not 0.
        {業務排行::業務成本,
         {"E1|200|500|25|300", "E2|100|300|15|200", "E3|100|300|15|200", "E4|20|0|0|-20",
          "E5|-20|-50|-3|-30"}},
        {業務排行::客戶成本,
         {"E1|C1|300|150", "E1|C2|200|150", "E2|C2|300|200", "E3|C1|300|200", "E4|C1|0|-20",
          "E5|C2|-50|-30"}},
        {業務排行::產品成本,
         {"E1|P1|150|300|150", "E1|P2|50|200|150", "E2|P1|100|300|200", "E3|P1|100|300|200",
          "E4|P1|20|0|-20", "E5|P1|-20|-50|-30"}},
    };
    for (const 例& e : 例們)
        EXPECT_EQ(列(e.排行), e.列) << static_cast<int>(e.排行);
}

TEST_F(業務排行測試, 業務範圍與本人限制) {
    EXPECT_EQ(列(業務排行::業務, {}, "E2", "E3"), (QStringList{"E2|300", "E3|300"}));
    // An empty last code is open: ten "z".
    EXPECT_EQ(列(業務排行::業務, {}, "E3", ""), (QStringList{"E3|300", "E5|-50"}));
    // The restricted user sees his own salesperson only, whatever the range.
    g().g管理者.clear();
    g().g銷貨作業細部 = QStringLiteral("0000000100");
    g().g業務員代號 = QStringLiteral("E2");
    const 本人業務限制 本人 = 本人業務限制::讀取(g(), g().g銷貨作業細部, 8);
    EXPECT_EQ(列(業務排行::業務, 本人, "E1", "E5"), QStringList{"E2|300"});
    EXPECT_EQ(列(業務排行::客戶成本, 本人), QStringList{"E2|C2|300|200"});
    EXPECT_TRUE(列(業務排行::業務, 本人, "E3", "E5").isEmpty());
}

TEST_F(業務排行測試, 條件與交接) {
    const 業務排行條件 c = 建立業務排行條件(" 1140301 ", "  ", " E1 ", "", 業務排行::客戶成本, {});
    EXPECT_EQ(c.起日, "1140301");
    EXPECT_EQ(c.末日, "9999999");
    EXPECT_EQ(c.起業務, "E1");
    EXPECT_EQ(c.末業務, "zzzzzzzzzz");
    寫入業務排行(c, g());
    EXPECT_EQ(g().g列印選項, 5);
    EXPECT_EQ(g().g列印參數6, "9999999");
    const 業務排行條件 r = 讀取業務排行(g());
    EXPECT_EQ(r.排行, 業務排行::客戶成本);
    EXPECT_EQ(r.末業務, "zzzzzzzzzz");
    // The dialog's choice: 列印客戶 wins over 列印產品.
    EXPECT_EQ(選擇業務排行(false, false, false), 業務排行::業務);
    EXPECT_EQ(選擇業務排行(false, true, true), 業務排行::業務客戶);
    EXPECT_EQ(選擇業務排行(true, false, true), 業務排行::產品成本);
    EXPECT_EQ(選擇業務排行(true, false, false), 業務排行::業務成本);
}

TEST_F(業務排行測試, 毛利率文字) {
    struct 例 {
        double 利潤, 合計;
        QString 文字;
    };
    for (const 例& e : QVector<例>{{125, 1000, "12.5"},
                                   {250, 1000, "25"},
                                   {-35, 1000, "-3.5"},
                                   {5, 0, "0"},
                                   {12345, 1000, "1,234.5"},
                                   {1, 3, "33.33"}})
        EXPECT_EQ(業務毛利率文字(e.利潤, e.合計), e.文字) << e.利潤 << "/" << e.合計;
}

TEST_F(業務排行測試, 每種排行經索引讀取銷貨資料) {
    for (int k = 1; k <= 6; ++k) {
        const 業務排行條件 c = 建立業務排行條件("1140101", "1141231", {}, {}, static_cast<業務排行>(k), {});
        const 語法 q = 業務排行陳述(c).查詢語法();
        const QStringList 計畫 = 查詢計畫(cn, q.sql, q.參數);
        bool 索引 = false;
        for (const QString& s : 計畫)
            if (s.contains(QStringLiteral("銷貨資料")))
                索引 = s.startsWith(QStringLiteral("SEARCH")) && s.contains(QStringLiteral("INDEX"));
        EXPECT_TRUE(索引) << k << 計畫.join(u'\n').toStdString();
    }
}

}  // namespace
