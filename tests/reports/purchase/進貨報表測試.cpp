// The purchase reports over 廠商應付明細: the view's vendor short name, the
// criteria's open ends and the statements of the detail, outstanding and
// ranking reports on a small book of purchase slips and returns.
#include <gtest/gtest.h>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "reports/purchase/排行名次.h"
#include "reports/purchase/進貨報表條件.h"
#include "support/暫存資料庫.h"

#include "查詢列.h"

namespace {

// Stores small sets of purchase slips, builds criteria from a 進貨報表輸入, turns them into a statement
// and compares the rows it returns as joined texts. The path is the same for the detail,
// outstanding and ranking reports: input, 建立…條件, …陳述, 查詢語法, then 列. A 進貨行 describes one slip line
// with usable defaults, so a test names just the fields that matter to it. Returns are lines with
// negative quantity and amount.
struct 進貨行 {
    QString 產品代號 = QStringLiteral("P1");
    // A QVariant rather than a QString, so that {} can store a null name; some cases depend on
    // null being different from an empty text.
    QVariant 產品名稱 = QStringLiteral("螺絲");
    QString 數量 = QStringLiteral("1");
    QString 小計 = QStringLiteral("100");
};

class 進貨報表測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    // Built from db's connection string, so it has to come after db in the class.
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜) VALUES "
                "('V1', '大同', '大同公司'), ('V2', '東元', '東元公司'), ('V3', NULL, '無名')");
    }

    // A slip with its lines; 帳款確認 filled when received (請款年月 kept).
    void 加單(const QString& 單號, const QString& 日期, const QString& 廠商,
              const QVector<進貨行>& 行, bool 已收 = true) {
        // 請款年月 takes the first five digits of the date, 1140301 giving 11403, even for a slip not
        // yet received. What marks such a slip in the table is the null 帳款確認.
        cn.執行("INSERT INTO 進貨資料 (進貨單號, 異動日期, 廠商代號, 帳款確認, 請款年月) "
                "VALUES (?, ?, ?, ?, ?)",
                {單號, 日期, 廠商, 已收 ? QVariant(QStringLiteral("Y")) : QVariant(),
                 日期.left(5)});
        int 序 = 1;
        for (const 進貨行& l : 行)
            cn.執行("INSERT INTO 進貨明細 (進貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計) "
                    "VALUES (?, ?, ?, ?, ?, '個', '100', ?)",
                    {單號, 序++, l.產品代號, l.產品名稱, l.數量, l.小計});
    }

    QStringList 列(const 語法& q, const QStringList& 欄) { return 查詢列(cn, q, 欄); }
};

TEST_F(進貨報表測試, 廠商應付明細帶廠商簡稱未收貨無年月) {
    加單("B01", "1140301", "V1", {{}});
    // V9 is not among the vendors, yet the slip must still appear, with an empty short name. Its
    // stored 11403 must come out empty too, because the view shows the month of received slips.
    加單("B02", "1140302", "V9", {{}}, false);
    EXPECT_EQ(列({"SELECT * FROM 廠商應付明細 ORDER BY 進貨單號", {}}, {"進貨單號", "廠商簡稱", "請款年月"}),
              (QStringList{"B01|大同|11403", "B02||"}));
}

TEST_F(進貨報表測試, 明細條件的開放端點) {
    進貨報表輸入 in;
    // The blanks count towards the 15 characters: four typed, eleven added. The dates, in
    // contrast, are trimmed.
    in.末產品 = QStringLiteral(" AB ");
    in.起日 = QStringLiteral(" 1140301 ");
    進貨報表條件 c = 建立進貨明細條件(in);
    EXPECT_EQ(c.起日, "1140301");
    EXPECT_EQ(c.末日, "9999999");
    EXPECT_EQ(c.末單號, QString(10, u'z'));
    EXPECT_EQ(c.末廠商, QString(10, u'z'));
    // The last product code as typed, blanks and all, padded to 15 with "z".
    EXPECT_EQ(c.末產品, " AB " + QString(11, u'z'));
    EXPECT_EQ(建立產品排行條件(in).末產品, " AB " + QString(11, u'z'));
    EXPECT_EQ(建立進貨明細條件({}).末產品, QString(15, u'z'));

    // The product-vendor ranking widens the vendor range only when one end
    // is given; the product ranking keeps the last vendor as typed.
    EXPECT_TRUE(建立產品排行條件({}).末廠商.isEmpty());
    進貨報表輸入 v;
    v.起廠商 = QStringLiteral("V2");
    EXPECT_TRUE(建立產品排行條件(v).末廠商.isEmpty());
    // The same lone first vendor now opens the range, since 明細排行 turns the report into the product
    // and vendor ranking.
    v.明細排行 = true;
    EXPECT_EQ(建立產品排行條件(v).末廠商, QString(10, u'z'));
    v.明細排行 = false;
    // The vendor ranking widens an empty last vendor and date.
    const 進貨報表條件 r = 建立廠商排行條件({});
    EXPECT_EQ(r.末廠商, QString(10, u'z'));
    EXPECT_EQ(r.末日, "9999999");

    // A local session receives the values, so the test leaves the program's shared one alone.
    工作階段 s;
    寫入廠商排行(r, s);
    EXPECT_EQ(s.g列印參數2, QString(10, u'z'));
    EXPECT_EQ(s.g列印參數6, "9999999");
    EXPECT_EQ(s.g列印選項, 4);
}

TEST_F(進貨報表測試, 明細表條件與排序) {
    // The four lines differ on purpose: an amount of 0, a second product, a null name under a Q
    // code, and a return of -100. Date order and vendor order also give different sequences.
    加單("B01", "1140302", "V2", {{.小計 = "0"}, {.產品代號 = "P2", .產品名稱 = "鐵釘"}});
    加單("B02", "1140301", "V1", {{.產品代號 = "Q1", .產品名稱 = {}}});
    加單("B03", "1140303", "V1", {{.數量 = "-1", .小計 = "-100"}});
    struct 例 {
        const char* 名;
        std::function<void(進貨報表輸入&)> 設;
        QStringList 預期;
    };
    // The prefix case works through the padding: a last product P becomes P followed by fourteen
    // z, which takes in P1 and P2 but not Q1. Leaving out amounts of 0 keeps the return, as -100
    // is not 0. A name of one blank counts as no name condition, so the null name of B02 stays.
    const QVector<例> 例們 = {
        {"all, by date", [](進貨報表輸入&) {}, {"B02|1", "B01|1", "B01|2", "B03|1"}},
        {"by vendor", [](進貨報表輸入& i) { i.排序 = 1; }, {"B02|1", "B03|1", "B01|1", "B01|2"}},
        {"amounts of 0 left out", [](進貨報表輸入& i) { i.勾選 = true; }, {"B02|1", "B01|2", "B03|1"}},
        {"last vendor empty opens", [](進貨報表輸入& i) { i.起廠商 = "V2"; }, {"B01|1", "B01|2"}},
        {"product prefix", [](進貨報表輸入& i) { i.起產品 = "P"; i.末產品 = "P"; }, {"B01|1", "B01|2", "B03|1"}},
        {"empty name keeps null names", [](進貨報表輸入& i) { i.產品名稱 = " "; }, {"B02|1", "B01|1", "B01|2", "B03|1"}},
        {"name", [](進貨報表輸入& i) { i.產品名稱 = "釘"; }, {"B01|2"}},
        {"slips, last empty", [](進貨報表輸入& i) { i.起單號 = " B02 "; }, {"B02|1", "B03|1"}},
        {"dates trimmed", [](進貨報表輸入& i) { i.起日 = "1140302 "; i.末日 = " 1140302"; }, {"B01|1", "B01|2"}},
    };
    for (const 例& e : 例們) {
        進貨報表輸入 in;
        e.設(in);
        const 報表陳述 s = 進貨明細陳述(建立進貨明細條件(in));
        EXPECT_EQ(列(s.查詢語法(), {"進貨單號", "序"}), e.預期) << e.名;
        // The quick check for data has to agree with the rows the same statement returns, as both
        // rest on the same conditions.
        EXPECT_EQ(s.有資料(cn), !e.預期.isEmpty()) << e.名;
    }
}

TEST_F(進貨報表測試, 未到料只列未收貨) {
    加單("B01", "1140301", "V1", {{}}, false);
    加單("B02", "1140302", "V2", {{.數量 = "0"}, {}}, false);
    加單("B03", "1140303", "V1", {{}});
    加單("B04", "1140304", "V3", {{}}, false);
    // B04 is now confirmed but has no month, and it is still expected in the list: an empty 請款年月
    // is enough to count as outstanding. B03, confirmed and with a month, is the slip that stays
    // out.
    cn.執行("UPDATE 進貨資料 SET 請款年月 = NULL, 帳款確認 = 'Y' WHERE 進貨單號 = 'B04'");
    struct 例 {
        const char* 名;
        QString 廠商;
        bool 數量;
        QStringList 預期;
    };
    // One text box serves for code and short name: V1 finds its vendor by code, 東 finds 東元 by a
    // part of the name. Empty text sets no condition, so V3, whose short name is null, is listed
    // as well.
    const QVector<例> 例們 = {
        {"every vendor", "", false, {"B01|1", "B02|1", "B02|2", "B04|1"}},
        {"code", "V1", false, {"B01|1"}},
        {"short name", "東", false, {"B02|1", "B02|2"}},
        {"quantities of 0 left out", "", true, {"B01|1", "B02|2", "B04|1"}},
    };
    for (const 例& e : 例們) {
        進貨報表輸入 in;
        in.廠商文字 = e.廠商;
        in.勾選 = e.數量;
        EXPECT_EQ(列(未到料陳述(建立未到料條件(in)).查詢語法(), {"進貨單號", "序"}), e.預期) << e.名;
    }
}

TEST_F(進貨報表測試, 產品排行的數量與金額) {
    加單("B01", "1140301", "V1", {{.數量 = "5", .小計 = "500"}, {.產品代號 = "P2", .產品名稱 = "鐵釘", .數量 = "2", .小計 = "300"}});
    加單("B02", "1140302", "V2", {{.數量 = "3", .小計 = "300"}});
    加單("B03", "1140303", "V1", {{.數量 = "-2", .小計 = "-200"}});
    // Bought and returned to nothing: left out.
    加單("B04", "1140304", "V2", {{.產品代號 = "P3", .產品名稱 = "木板", .數量 = "1", .小計 = "50"}});
    加單("B05", "1140305", "V2", {{.產品代號 = "P3", .產品名稱 = "木板", .數量 = "-1", .小計 = "-50"}});
    // A line without a product name: an empty name fragment matches every
    // name that is not null, so it is never counted.
    加單("B06", "1140306", "V3", {{.產品代號 = "P4", .產品名稱 = {}, .數量 = "1", .小計 = "10"}});
    加單("B07", "1140307", "V3", {{.產品代號 = "P5", .產品名稱 = "鐵板", .數量 = "1", .小計 = "20"}});
    const QStringList 欄 = {"產品代號", "產品名稱", "數量", "金額", "進貨數量", "退貨數量"};

    進貨報表輸入 in;
    // P1 collects three slips: 5 + 3 bought and 2 returned give 8, -2 and a net 6, with 500 + 300
    // - 200 = 600 as the amount.
    EXPECT_EQ(列(產品排行陳述(建立產品排行條件(in)).查詢語法(), 欄),
              (QStringList{"P1|螺絲|6|600|8|-2", "P2|鐵釘|2|300|2|0", "P5|鐵板|1|20|1|0"}));
    in.排序 = 1;
    EXPECT_EQ(列(產品排行陳述(建立產品排行條件(in)).查詢語法(), {"產品代號"}),
              (QStringList{"P1", "P2", "P5"}));

    // Product and vendor: the product first, then the vendors by amount.
    in = {};
    in.明細排行 = true;
    // PKEY is the product code followed by its name. Under P1 both vendors reach 300, V1 through
    // 500 - 200, and the tie is expected in vendor code order.
    EXPECT_EQ(列(產品排行陳述(建立產品排行條件(in)).查詢語法(), {"PKEY", "廠商代號", "廠商簡稱", "金額"}),
              (QStringList{"P1螺絲|V1|大同|300", "P1螺絲|V2|東元|300", "P2鐵釘|V1|大同|300",
                           "P5鐵板|V3||20"}));
    in.起廠商 = QStringLiteral("V2");
    // The lone first vendor V2 leaves the end open, so V3 remains; P2 drops out because it was
    // bought from V1 alone.
    EXPECT_EQ(列(產品排行陳述(建立產品排行條件(in)).查詢語法(), {"PKEY", "廠商代號"}),
              (QStringList{"P1螺絲|V2", "P5鐵板|V3"}));
}

TEST_F(進貨報表測試, 廠商排行) {
    加單("B01", "1140301", "V1", {{.數量 = "5", .小計 = "500"}});
    加單("B02", "1140302", "V2", {{.數量 = "3", .小計 = "300"}, {.產品代號 = "P2", .產品名稱 = "鐵釘", .數量 = "2", .小計 = "400"}});
    加單("B03", "1140303", "V3", {{.數量 = "1", .小計 = "100"}});
    加單("B04", "1140304", "V3", {{.數量 = "-1", .小計 = "-100"}});
    進貨報表輸入 in;
    // V3 bought and returned the same line, which nets to nothing, so it is missing here and also
    // in the range from V2 below.
    EXPECT_EQ(列(廠商排行陳述(建立廠商排行條件(in)).查詢語法(), {"廠商代號", "廠商全銜", "金額"}),
              (QStringList{"V2|東元公司|700", "V1|大同公司|500"}));
    in.起廠商 = QStringLiteral("V2");
    in.排序 = 1;
    EXPECT_EQ(列(廠商排行陳述(建立廠商排行條件(in)).查詢語法(), {"廠商代號"}), (QStringList{"V2"}));

    in = {};
    in.明細排行 = true;
    // Vendors come in code order here, V1 ahead of V2 although V2 has the larger total of 700; the
    // amount decides just within a vendor, 400 before 300.
    EXPECT_EQ(列(廠商排行陳述(建立廠商排行條件(in)).查詢語法(), {"廠商代號", "產品代號", "金額"}),
              (QStringList{"V1|P1|500", "V2|P2|400", "V2|P1|300"}));
    EXPECT_FALSE(廠商排行陳述(建立廠商排行條件({.起日 = "1140305"})).有資料(cn));
}

TEST(排行名次測試, 相同金額同名次下一名接續) {
    排行名次 r;
    QList<long long> 名;
    // The object keeps its state from one call to the next, so the amounts must arrive in ranking
    // order and a new ranking needs a new object. After the two equal 500s the next rank is 3, not
    // 4.
    for (double v : {900.0, 500.0, 500.0, 100.0}) 名 << r.名次(v);
    EXPECT_EQ(名, (QList<long long>{1, 2, 2, 3}));
}

}  // namespace
