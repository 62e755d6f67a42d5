// The product ranking workbooks by option, saved and read back: the table
// of options, ranks or none in code order, 35/36 lines a page, a product
// named on its first line only (also past a page break), two names under
// one code counted as two products, the quantities from the same lines,
// the purchase tables' words and figures.
#include "reports/productrank/產品排行活頁簿.h"
#include "reports/活頁簿讀回.h"
#include "reports/銷貨明細測試資料.h"

#include <QDateTime>

#include "platform/system/系統.h"

namespace {

// Each test adds slips to the fixture book, has a workbook filled from the session's criteria and
// checks cell text at fixed rows. A page's heading takes rows 1 to 5 and its lines start at row 6.
class 產品排行活頁簿測試 : public 銷貨明細資料 {
  protected:
    void SetUp() override {
        銷貨明細資料::SetUp();
        // Pinned because the heading prints today's date: 2025-03-05 reads 114/3/5, the year less
        // 1911. TearDown releases the clock so that later tests don't inherit it.
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
        g().g公司名稱 = QStringLiteral("測試公司");
        // Only the first day is given; the open end shows in the heading as 999/99/99. Tests of a
        // customer or salesperson table write the criteria again for that table.
        寫入產品排行條件({.起日 = "0990101"}, 產品排行表::產品, g());
    }
    void TearDown() override { 系統時鐘::解除固定(); }

    // Looks the writer up by option and returns the workbook as read back after saving, so
    // expectations are on displayed text such as 1,000. It expects data, so a test of the empty
    // case must call the writer itself.
    讀回工作表 寫(int 選項, int* 筆數 = nullptr, const QString& 名稱 = {}) {
        const 產品排行活頁簿* 說明 = 產品排行活頁簿之(選項);
        EXPECT_NE(說明, nullptr);
        Excel活頁簿 簿;
        const 排行活頁簿結果 r = 說明->寫入(cn, g(), 名稱, 簿);
        EXPECT_TRUE(r.有資料);
        if (筆數) *筆數 = r.筆數;
        return 存後讀回(簿);
    }
    // Takes one letter per column, so it cannot address columns past Z. An empty cell leaves an
    // empty field, which is how a blank product name shows up as "||".
    static QString 列(const 讀回工作表& t, int r, const QString& 欄 = "ABCDEFG") {
        QStringList f;
        for (QChar c : 欄) f << t.文字(QString(c) + QString::number(r));
        return f.join(u'|');
    }
    // n products P01.. with falling amounts.
    void 多產品(int n, const QString& 客戶 = QStringLiteral("C1")) {
        // Codes are padded to two digits and amounts fall from 999, so code order and amount order
        // agree. The customer is part of the slip number, which lets a second call for another
        // customer add slips without a clash.
        for (int i = 1; i <= n; ++i) {
            const QString p = QStringLiteral("P%1").arg(i, 2, 10, QChar(u'0'));
            const QString 金額 = QString::number(1000 - i);
            加單("A" + p + 客戶, "1140301", 客戶, "E1", {{.產品代號 = p, .單價 = 金額, .小計 = 金額}});
        }
    }
};

TEST_F(產品排行活頁簿測試, 選項表) {
    struct 例 { int 選項; QString 說明, 檔名, 名稱; };
    // Options 1 and 4 share their description and file name; only the last field, 表一 or 表四, tells
    // them apart.
    for (const 例& e : QVector<例>{{1, "將產品排行榜轉成Excel檔格式", "產品排行榜", "表一"},
                                   {2, "將產品客戶排行榜轉成Excel檔格式", "產品客戶排行榜", "表二"},
                                   {3, "將產品業務排行榜轉成Excel檔格式", "產品業務排行榜", "表三"},
                                   {4, "將產品排行榜轉成Excel檔格式", "產品排行榜", "表四"},
                                   {5, "將產品廠商排行榜轉成Excel檔格式", "產品廠商排行榜", "表五"}}) {
        const 產品排行活頁簿* b = 產品排行活頁簿之(e.選項);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->說明 + b->檔名 + b->名稱, e.說明 + e.檔名 + e.名稱);
    }
    EXPECT_EQ(產品排行活頁簿之(0), nullptr);
    EXPECT_EQ(產品排行活頁簿之(6), nullptr);
}

TEST_F(產品排行活頁簿測試, 表一名次分頁與合計) {
    // Ties share a rank, the next one follows; a huge amount ranks 1.
    加單("S1", "1140301", "C1", "E1", {{.產品代號 = "K1", .數量 = "5", .單價 = "1", .小計 = "1000000000"}});
    // A return slip is entered with a positive quantity and comes out as -2. Its amount of 0
    // leaves K1's turnover whole.
    加單("R1", "1140302", "C1", "E1", {{.產品代號 = "K1", .數量 = "2", .單價 = "1", .小計 = "0"}}, "退貨");
    加單("S2", "1140301", "C1", "E1", {{.產品代號 = "K2", .單價 = "300", .小計 = "300"}});
    加單("S3", "1140301", "C1", "E1", {{.產品代號 = "K3", .單價 = "300", .小計 = "300"}});
    加單("S4", "1140301", "C1", "E1", {{.產品代號 = "K4", .單價 = "100", .小計 = "100"}});
    struct 例 { qint16 排序; QStringList 列; };
    // Both orders list K1 to K4 alike here, as the ties already stand in code order, so the rank
    // column alone differs: 1, 2, 2, 3 against blanks.
    for (const 例& e : QVector<例>{
             {1, {"K1|螺絲|5|-2|3|1,000,000,000|1", "K2|螺絲|1|0|1|300|2", "K3|螺絲|1|0|1|300|2",
                  "K4|螺絲|1|0|1|100|3"}},
             {2, {"K1|螺絲|5|-2|3|1,000,000,000|", "K2|螺絲|1|0|1|300|", "K3|螺絲|1|0|1|300|",
                  "K4|螺絲|1|0|1|100|"}}}) {
        g().g排序方式 = e.排序;
        const 讀回工作表 t = 寫(1);
        EXPECT_EQ((QStringList{列(t, 6), 列(t, 7), 列(t, 8), 列(t, 9)}), e.列) << e.排序;
        // 5+1+1+1 = 8 sold, 2 returned, 6 net.
        EXPECT_EQ(列(t, 10, "ACDEF"), "合　　計：  4  件|8|-2|6|1,000,000,700");
        EXPECT_EQ(t.文字("A2"), "產品排行榜");
        EXPECT_EQ(t.文字("A4"), "銷貨日期：99/01/01 ～ 999/99/99");
        EXPECT_EQ(t.文字("F4"), "印表日期：114/3/5");
        EXPECT_EQ(列(t, 5), "產品代號|產品名稱|銷貨數量|退貨數量|總數量|營業額|名次");
    }
}

TEST_F(產品排行活頁簿測試, 表一三十五與三十六筆) {
    多產品(35);
    int 筆數 = 0;
    讀回工作表 t = 寫(1, &筆數);
    EXPECT_EQ(筆數, 35);
    // Lines fill rows 6 to 40, so the 35th still leaves row 41 for the total and no second page
    // begins.
    EXPECT_EQ(t.文字("A40"), "P35");
    EXPECT_EQ(t.文字("A41"), "合　　計：  35  件");
    EXPECT_EQ(t.文字("A42"), "");
    多產品(36, QStringLiteral("C2"));  // P36 joins (P01–P35 now sold twice)
    t = 寫(1, &筆數);
    EXPECT_EQ(筆數, 36);
    EXPECT_EQ(t.文字("F44"), "頁　　次：2");
    EXPECT_EQ(t.文字("A45"), "銷貨日期：99/01/01 ～ 999/99/99");
    EXPECT_EQ(t.文字("A46"), "產品代號");
    // The second page repeats the layout 41 rows down, so its first line is 6+41 = 47. P36 sold
    // once for 964, below P35's doubled 1,930, hence rank 36.
    EXPECT_EQ(t.文字("A47") + "|" + t.文字("G47"), "P36|36");
    EXPECT_EQ(t.文字("A48"), "合　　計：  36  件");
}

TEST_F(產品排行活頁簿測試, 表二產品只在首行且跨頁不重寫) {
    // P01–P34 one customer each, then P90 with two customers (the second
    // on the next page), then P91 under two names.
    多產品(34);
    加單("B1", "1140301", "C1", "E1", {{.產品代號 = "P90", .數量 = "5", .單價 = "10", .小計 = "50"}});
    加單("B2", "1140302", "C1", "E1", {{.產品代號 = "P90", .數量 = "2", .單價 = "10", .小計 = "20"}}, "退貨");
    加單("B3", "1140301", "C2", "E2", {{.產品代號 = "P90", .數量 = "1", .單價 = "10", .小計 = "10"}});
    加單("B4", "1140301", "C1", "E1", {{.產品代號 = "P91", .產品名稱 = "甲", .小計 = "10"}});
    加單("B5", "1140301", "C1", "E1", {{.產品代號 = "P91", .產品名稱 = "乙", .小計 = "10"}});
    寫入產品排行條件({.起日 = "0990101"}, 產品排行表::產品客戶, g());
    int 筆數 = 0;
    const 讀回工作表 t = 寫(2, &筆數);
    // The count is of products, not lines: 38 lines are written, P90 taking two of them.
    EXPECT_EQ(筆數, 37);  // products: 34 + P90 + P91 甲 + P91 乙
    EXPECT_EQ(t.文字("A2"), "產品客戶排行榜");
    EXPECT_EQ(列(t, 5), "產品代號|產品名稱|客戶|銷貨數量|退貨數量|總數量|營業額");
    EXPECT_EQ(列(t, 40), "P90|螺絲|甲|5|-2|3|30");
    EXPECT_EQ(列(t, 47), "||乙|1|0|1|10");
    // The two P91 groups tie at 10, and 乙 sorts before 甲 by code point.
    EXPECT_EQ(列(t, 48, "ABC"), "P91|乙|甲");
    EXPECT_EQ(列(t, 49, "ABC"), "P91|甲|甲");
    // 999 down to 966 sum to 33,405; P90 adds 30+10 and the two P91 groups 10 each.
    EXPECT_EQ(列(t, 50, "ADEFG"), "合　　計：  37  件|42|-2|40|33,465");
}

TEST_F(產品排行活頁簿測試, 表三業務員) {
    加單("S1", "1140301", "C1", "E1", {{.產品代號 = "P1", .數量 = "3", .單價 = "100", .小計 = "300"}});
    加單("S2", "1140301", "C1", "E2", {{.產品代號 = "P1", .數量 = "1", .單價 = "500", .小計 = "500"}});
    寫入產品排行條件({.起日 = "0990101"}, 產品排行表::產品業務, g());
    int 筆數 = 0;
    const 讀回工作表 t = 寫(3, &筆數);
    EXPECT_EQ(筆數, 1);
    // Within a product the larger amount leads: 李's 500 for one piece precedes 王's 300 for three.
    EXPECT_EQ(列(t, 6), "P1|螺絲|李|1|0|1|500");
    EXPECT_EQ(列(t, 7), "||王|3|0|3|300");
    EXPECT_EQ(t.文字("C5"), "業務員");
}

TEST_F(產品排行活頁簿測試, 無資料不寫) {
    Excel活頁簿 簿;
    // Called directly for one sales and one purchase table, since each reads its own slips and
    // must report no data by itself.
    EXPECT_FALSE(產品排行活頁簿之(1)->寫入(cn, g(), {}, 簿).有資料);
    EXPECT_FALSE(產品排行活頁簿之(5)->寫入(cn, g(), {}, 簿).有資料);
}

TEST_F(產品排行活頁簿測試, 表四表五採購) {
    cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜) VALUES ('V1', '大同', '大同公司'), "
            "('V2', '東元', '東元公司')");
    // Purchases keep returns as negative quantities and amounts on ordinary slips, unlike sales,
    // which have a return slip type. The tax is 0, so one amount serves as line, subtotal and
    // total.
    auto 進 = [&](const QString& 單號, const QString& 廠商, const QString& 產品, const QString& 名稱,
                  const QString& 數量, const QString& 小計) {
        cn.執行("INSERT INTO 進貨資料 (進貨單號, 異動日期, 廠商代號, 帳款確認, 請款年月, 合計, 稅額, 總計) "
                "VALUES (?, '1140301', ?, 'Y', '11403', ?, '0', ?)",
                {單號, 廠商, 小計, 小計});
        cn.執行("INSERT INTO 進貨明細 (進貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計) "
                "VALUES (?, 1, ?, ?, ?, '個', '10', ?)",
                {單號, 產品, 名稱, 數量, 小計});
    };
    進("I1", "V1", "M1", "鐵", "5", "50");
    進("I2", "V1", "M1", "鐵", "-2", "-20");
    進("I3", "V2", "M1", "鐵", "1", "10");
    進("I4", "V2", "M2", "銅", "1", "100");
    寫入產品排行條件({.起日 = "0990101"}, 產品排行表::產品, g());
    // Set after the criteria are written, because writing them also sets the print option from the
    // table passed.
    g().g列印選項 = 4;
    讀回工作表 t = 寫(4);
    EXPECT_EQ(t.文字("A4"), "採購日期：99/01/01 ～ 999/99/99");
    EXPECT_EQ(列(t, 5), "產品代號|產品名稱|採購數量|退貨數量|總數量|採購額|名次");
    EXPECT_EQ(列(t, 6), "M2|銅|1|0|1|100|1");
    // M1 adds up over both vendors: 5+1 bought, 2 returned, 50-20+10 = 40, so M2's 100 ranks
    // first.
    EXPECT_EQ(列(t, 7), "M1|鐵|6|-2|4|40|2");
    EXPECT_EQ(列(t, 8, "ACDEF"), "合　　計：  2  件|7|-2|5|140");
    // Table 5: the vendor range when given, the product on its first line.
    g().g列印參數3 = "V2";
    // Ten z's serve as an open upper end, so the range runs from V2 on and V1's two slips drop
    // out.
    g().g列印參數4 = QString(10, u'z');
    int 筆數 = 0;
    t = 寫(5, &筆數, "鐵");
    EXPECT_EQ(筆數, 1);
    EXPECT_EQ(t.文字("A2"), "產品廠商排行榜");
    EXPECT_EQ(列(t, 5), "產品代號|產品名稱|廠商|採購數量|退貨數量|總數量|採購額");
    EXPECT_EQ(列(t, 6), "M1|鐵|東元|1|0|1|10");
    EXPECT_EQ(列(t, 7, "A"), "合　　計：  1  件");
    // With both ends empty no vendor is excluded, and V1 returns ahead of V2 with 30 against 10.
    g().g列印參數3.clear();
    g().g列印參數4.clear();
    t = 寫(5, &筆數, "鐵");
    EXPECT_EQ(列(t, 6), "M1|鐵|大同|5|-2|3|30");
    EXPECT_EQ(列(t, 7), "||東元|1|0|1|10");
    EXPECT_EQ(列(t, 8, "ADEFG"), "合　　計：  1  件|6|-2|4|40");
}

}  // namespace
