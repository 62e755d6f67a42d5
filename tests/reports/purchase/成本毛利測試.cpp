// The sales cost list and the gross-margin analyses: the view 銷售毛利分析,
// the margin rate in C++ and in SQL, the criteria and the statements with
// their fragments, sign filter, rate bounds, orders and the own-salesperson
// restriction.
#include "reports/costmargin/成本毛利條件.h"
#include "reports/costmargin/毛利率.h"
#include "reports/costmargin/銷貨成本活頁簿.h"
#include "reports/銷貨明細測試資料.h"
#include "查詢列.h"

namespace {

class 成本毛利測試 : public 銷貨明細資料 {
  protected:
    void SetUp() override {
        銷貨明細資料::SetUp();
        cn.執行(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C3', '丙'), ('C4', '丁'), "
            "('C5', '戊')");
    }

    QStringList 列(const 語法& q, const QStringList& 欄) { return 查詢列(cn, q, 欄); }

    // Rates by customer: C1 15, C2 -30 (amount 200), C3 -5, C4 all sums 0,
    // C5 a return only (amount -100: rate 0); a sample of C1 never counts.
    void 毛利帳() {
        加單("S01", "1140301", "C1", "E1", {{.成本 = 85}});
        加單("S02", "1140302", "C2", "E2", {{.單價 = "200", .小計 = "200", .成本 = 260}});
        加單("S03", "1140303", "C3", "E1", {{.成本 = 105}});
        加單("S04", "1140304", "C4", "E2", {{.成本 = 50}});
        加單("S05", "1140305", "C4", "E2", {{.成本 = 50}}, "退貨");
        加單("S06", "1140306", "C5", "E1", {{.成本 = 60}}, "退貨");
        加單("S07", "1140307", "C1", "E1", {{.小計 = "1000", .成本 = 0}}, "銷貨", "N", "樣品");
    }

    // A user (not the administrator) restricted to his own sales.
    static void 受限使用者() {
        g().g使用者 = QStringLiteral("小王");
        g().g銷貨作業細部 = QStringLiteral("00000001");
    }

    QStringList 游標列(const 彙總陳述& s, const QStringList& 欄) { return ::游標列(cn, s, 欄); }
    // The same statement read at once.
    QStringList 一次列(彙總陳述 s, const QStringList& 欄) {
        s.分段.reset();
        return 游標列(s, 欄);
    }

    毛利分析條件 條件(毛利分析輸入 in, 毛利分析依 依 = 毛利分析依::客戶) {
        if (in.名次.isEmpty()) in.名次 = QStringLiteral("30");
        return 建立毛利分析條件(依, in);
    }
};

TEST_F(成本毛利測試, 銷售毛利分析排除樣品且帶正負號) {
    毛利帳();
    EXPECT_EQ(
        列({"SELECT * FROM 銷售毛利分析 WHERE 客戶代號 IN ('C1', 'C5') ORDER BY 銷貨單號", {}},
           {"銷貨單號", "序", "客戶簡稱", "業務員名稱", "金額", "成本", "毛利"}),
        (QStringList{"S01|1|甲|王|100|85|15", "S06|1|戊|王|-100|-60|-40"}));
}

TEST(毛利率測試, 四捨五入到兩位且金額非正為零) {
    struct 例 {
        double 毛利, 金額, 率;
    };
    const QVector<例> 例們 = {
        {15, 100, 15},  {4.995, 100, 5},    {-4.995, 100, -5}, {49.96, 1000, 5},
        {3, 22, 13.64}, {1, 3, 33.33},      {-2, 3, -66.67},   {40, 0, 0},
        {-40, -100, 0}, {0.125, 100, 0.13}, {30, 75, 40},
    };
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};
    const QString sql = QStringLiteral("SELECT ") + 毛利率運算式("?", "?");
    for (const 例& e : 例們) {
        EXPECT_DOUBLE_EQ(毛利率(e.毛利, e.金額), e.率) << e.毛利 << "/" << e.金額;
        EXPECT_DOUBLE_EQ(cn.單值(sql, {e.金額, e.毛利, e.金額}).toDouble(), e.率)
            << e.毛利 << "/" << e.金額;
    }
}

TEST_F(成本毛利測試, 符號與毛利率範圍) {
    毛利帳();
    struct 例 {
        int 選項;
        const char *下限, *上限;
        QStringList 預期;
    };
    const QVector<例> 例們 = {
        {0, "", "", {"C1", "C2", "C3", "C5"}},
        {1, "", "", {"C2", "C3"}},
        {2, "", "", {"C1", "C5"}},
        {0, "10", "", {"C1"}},
        {0, "", "25", {"C1", "C2", "C3", "C5"}},
        // A lone upper bound keeps the rates at or below it, a negative one
        // too; two typed negative bounds trade places.
        {0, "", "-6", {"C2"}},
        {1, "", "-6", {"C2"}},
        {1, "", " -5", {"C2", "C3"}},
        {2, "", "-6", {}},
        {0, "-6", "", {"C1", "C3", "C5"}},
        {0, "-10", "-50", {"C2"}},
        {1, "-10", "-50", {"C2"}},
        {0, "-50", "-10", {}},
        {2, "-10", "-50", {}},
        {2, "-10", "20", {"C1", "C5"}},
        {1, "-1", "1", {}},
        {0, "-1", "1", {"C5"}},
        {0, "+14.5x", "15", {"C1"}},
    };
    for (const 例& e : 例們) {
        const 毛利分析條件 c = 條件({.下限 = e.下限, .上限 = e.上限, .排序 = 2, .選項 = e.選項});
        const 彙總陳述 s = 毛利分析陳述(c);
        EXPECT_EQ(列(s.查詢語法(), {"客戶代號"}), e.預期) << e.選項 << e.下限 << "/" << e.上限;
        EXPECT_EQ(s.有資料(cn), !e.預期.isEmpty()) << e.選項 << e.下限 << "/" << e.上限;
    }
}

TEST_F(成本毛利測試, 排序合計與名次) {
    毛利帳();
    EXPECT_EQ(
        列(毛利分析陳述(條件({})).查詢語法(), {"客戶代號", "總金額", "總成本", "毛利", "毛利率"}),
        (QStringList{"C1|100|85|15|15", "C5|-100|-60|-40|0", "C3|100|105|-5|-5",
                     "C2|200|260|-60|-30"}));
    EXPECT_EQ(列(毛利分析陳述(條件({.排序 = 1})).查詢語法(), {"客戶代號"}),
              (QStringList{"C2", "C1", "C3", "C5"}));
    // The fragment looks in the code and the short name.
    EXPECT_EQ(列(毛利分析陳述(條件({.文字 = " 丙 "})).查詢語法(), {"客戶代號"}),
              (QStringList{"C3"}));

    // By salesperson: equal rates in code order.
    EXPECT_EQ(列(毛利分析陳述(條件({}, 毛利分析依::業務)).查詢語法(),
                 {"業務員代號", "業務員名稱", "總金額", "毛利率"}),
              (QStringList{"E1|王|100|-30", "E2|李|200|-30"}));

    for (const char* 名 : {"0", "", "abc", " 0 "})
        EXPECT_EQ(建立毛利分析條件(毛利分析依::客戶, {.名次 = 名}).名次數(), 0) << 名;
    EXPECT_EQ(建立毛利分析條件(毛利分析依::客戶, {.名次 = " 12x"}).名次數(), 12);
}

// Over every date or years the margins by customer are read a customer at
// a time and their groups put in the run's order: the rows, figures and
// order are the one statement's, for every order, sign filter and bound,
// equal rates (a rate of 0 for an amount of 0 or less beside a computed
// 0.00) in code order, and a slip without a salesperson. Within a year, and
// by salesperson, the statement is read at once.
TEST_F(成本毛利測試, 逐組讀取與一次讀取同列同序) {
    毛利帳();
    加單("S09", "1130301", "C0", "E1", {{.成本 = 100}});
    加單("S10", "1140309", "C3", "", {{.成本 = 10}});
    const QStringList 欄{"客戶代號", "總金額", "總成本", "毛利", "毛利率"};
    struct 例 {
        毛利分析輸入 in;
        毛利分析依 依 = 毛利分析依::客戶;
    };
    const QVector<例> 例們 = {
        {{}},
        {{.排序 = 1}},
        {{.排序 = 2}},
        {{.起日 = "1130101", .末日 = "1140331"}},
        {{.下限 = "-10", .上限 = "20", .選項 = 0}},
        {{.選項 = 1}},
        {{.選項 = 2}},
        {{.文字 = "丙"}},
        {{}, 毛利分析依::業務},
        {{.排序 = 1}, 毛利分析依::業務},
        {{.排序 = 2}, 毛利分析依::業務},
    };
    for (const 例& e : 例們) {
        const 毛利分析條件 c = 條件(e.in, e.依);
        const 彙總陳述 s = 毛利分析陳述(c);
        // by customer a customer at a time; by salesperson at once
        ASSERT_EQ(s.分段.has_value(), e.依 == 毛利分析依::客戶);
        const QStringList 欄們 =
            e.依 == 毛利分析依::客戶
                ? 欄
                : QStringList{"業務員代號", "業務員名稱", "總金額", "總成本", "毛利率"};
        const QStringList 一次 = 一次列(s, 欄們);
        EXPECT_EQ(游標列(s, 欄們), 一次) << e.in.排序 << e.in.選項;
        EXPECT_EQ(s.有資料(cn), !一次.isEmpty());
    }
    // C0's computed 0.00 and C5's 0 are equal: code order.
    EXPECT_EQ(游標列(毛利分析陳述(條件({})), {"客戶代號"}),
              (QStringList{"C3", "C1", "C0", "C5", "C2"}));
    EXPECT_FALSE(毛利分析陳述(條件({.起日 = "1140101", .末日 = "1141231"})).分段.has_value());
}

// The sales cost workbook by slip reads a slip at a time: the lines and
// their order are the one statement's.
TEST_F(成本毛利測試, 銷貨成本逐單讀取與一次讀取同列同序) {
    加單("S02", "1140302", "C2", "E1", {{.產品代號 = "B1"}, {.產品代號 = "A1"}}, "退貨");
    加單("S01", "1140301", "C1", "E2",
         {{.產品代號 = "A12", .產品名稱 = "鋼管"}, {.產品代號 = "B1", .產品名稱 = "木12"}});
    加單("S03", "1140303", "C1", QString(), {{}}, "銷貨", "N", "樣品");
    加單("S10", "1130303", "C1", "E1", {{}, {}, {}});
    const QStringList 欄{"銷貨單號", "產品代號", "應收未稅", "應收成本"};
    for (const 銷貨成本輸入& in : QVector<銷貨成本輸入>{
             {}, {.產品 = "12"}, {.起日 = "1140302", .末日 = ""}, {.依業務 = true}}) {
        const 彙總陳述 s = 銷貨成本活頁簿陳述(建立銷貨成本條件(in));
        ASSERT_TRUE(s.分段.has_value());
        const QStringList 一次 = 一次列(s, 欄);
        EXPECT_FALSE(一次.isEmpty());
        EXPECT_EQ(游標列(s, 欄), 一次) << in.產品.toStdString() << in.起日.toStdString();
    }
}

TEST_F(成本毛利測試, 條件交給工作階段再讀回) {
    const 毛利分析條件 c = 條件({.末日 = " ", .下限 = " 10 ", .排序 = 2, .選項 = 1});
    EXPECT_EQ(c.末日, "9999999");
    EXPECT_EQ(c.上限, "9999999999");
    受限使用者();
    g().g業務員代號 = QStringLiteral("E1");
    EXPECT_EQ(c.排序, "3");
    EXPECT_EQ(c.符號, "2");
    寫入毛利分析(c, g());
    EXPECT_EQ(g().g列印參數6, "9999999");
    const 毛利分析條件 r = 讀取毛利分析(毛利分析依::客戶, g(), c.排序, c.符號);
    EXPECT_EQ(r.下限, "10");
    EXPECT_EQ(r.上限, "9999999999");
    EXPECT_EQ(r.排序, "3");
    EXPECT_TRUE(r.本人.限制);
    EXPECT_EQ(r.本人.業務員代號, "E1");
    const 毛利分析條件 u = 條件({.上限 = "5"});
    EXPECT_EQ(u.下限, "-9999999999");
}

TEST_F(成本毛利測試, 本人限制只算自己的業務) {
    毛利帳();
    受限使用者();
    g().g業務員代號 = QStringLiteral("E2");
    寫入毛利分析(條件({.排序 = 2}), g());
    const 毛利分析條件 c = 讀取毛利分析(毛利分析依::客戶, g(), "3", "1");
    EXPECT_EQ(列(毛利分析陳述(c).查詢語法(), {"客戶代號"}), (QStringList{"C2"}));
    // A restricted user without a salesperson code sees the lines without one.
    g().g業務員代號.clear();
    加單("S08", "1140308", "C3", "", {{.成本 = 10}});
    EXPECT_EQ(
        列(毛利分析陳述(讀取毛利分析(毛利分析依::客戶, g(), "3", "1")).查詢語法(), {"客戶代號"}),
        (QStringList{"C3"}));
}

TEST_F(成本毛利測試, 銷貨成本表片段與排序) {
    加單("S01", "1140301", "C1", "E2",
         {{.產品代號 = "A12", .產品名稱 = "鋼管"}, {.產品代號 = "B1", .產品名稱 = "木12"}});
    加單("S02", "1140302", "C2", "E1", {{}}, "退貨");
    加單("S03", "1140303", "C1", QString(), {{}}, "銷貨", "N", "樣品");
    struct 例 {
        const char* 名;
        銷貨成本輸入 in;
        QStringList 預期;
    };
    const QVector<例> 例們 = {
        {"every line, samples and no salesperson too", {}, {"S01|1", "S01|2", "S02|1", "S03|1"}},
        {"product in code or name", {.產品 = "12"}, {"S01|1", "S01|2"}},
        {"customer short name", {.客戶 = "乙"}, {"S02|1"}},
        {"salesperson name", {.業務 = " 李 "}, {"S01|1", "S01|2"}},
        {"by salesperson", {.依業務 = true}, {"S03|1", "S02|1", "S01|1", "S01|2"}},
        {"dates", {.起日 = "1140302", .末日 = ""}, {"S02|1", "S03|1"}},
    };
    for (const 例& e : 例們) {
        const 報表陳述 s = 銷貨成本陳述(建立銷貨成本條件(e.in));
        EXPECT_EQ(列(s.查詢語法(), {"銷貨單號", "序"}), e.預期) << e.名;
    }
    // The return's cost is read negative through 應收成本.
    EXPECT_EQ(列(銷貨成本陳述(建立銷貨成本條件({.客戶 = "C2"})).查詢語法(),
                 {"應收小計", "應收成本", "利潤"}),
              (QStringList{"-100|-60|-40"}));

    受限使用者();
    g().g業務員代號 = QStringLiteral("E1");
    銷貨成本條件 c = 建立銷貨成本條件({});
    c.本人 = 銷貨本人限制(g());
    EXPECT_EQ(列(銷貨成本陳述(c).查詢語法(), {"銷貨單號"}), (QStringList{"S02"}));
    工作階段 s;
    寫入銷貨成本(建立銷貨成本條件({.末日 = "", .業務 = " E1", .依業務 = true}), s);
    EXPECT_EQ(s.g列印參數6, "9999999");
    EXPECT_EQ(s.g列印參數3, "E1");
    EXPECT_EQ(s.g排序方式, 2);
}

}  // namespace
