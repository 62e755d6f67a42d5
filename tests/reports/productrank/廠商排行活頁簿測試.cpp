// The vendor tables of the turnover ranking workbooks, saved and read back:
// table 4 ranked (ties share a rank, none in code order) and counted, table
// 5 with the vendor's short name on its first line only (also past a page
// break), the quantities bought and returned from the same lines, the
// totals, the purchase words of the heading.
#include "reports/turnover/廠商排行活頁簿.h"
#include "reports/purchase/進貨測試資料.h"
#include "reports/活頁簿讀回.h"

#include "core/工作階段.h"

namespace {

class 廠商排行活頁簿測試 : public 進貨資料測試 {
  protected:
    void SetUp() override {
        進貨資料測試::SetUp();
        g().g公司名稱 = QStringLiteral("測試公司");
        g().g列印參數5 = QStringLiteral("1140101");
        g().g列印參數6 = QStringLiteral("9999999");
        g().g列印參數1.clear();
        g().g列印參數2 = QString(10, u'z');
        g().g排序方式 = 1;
    }
    static QString 列(const 讀回工作表& t, int r, const QString& 欄) {
        QStringList f;
        for (QChar c : 欄) f << t.文字(QString(c) + QString::number(r));
        return f.join(u'|');
    }
};

TEST_F(廠商排行活頁簿測試, 表四名次與件數) {
    加單("I1", "1140301", "V1", {{.小計 = "300"}});
    加單("I2", "1140301", "V2", {{.小計 = "500"}});
    加單("I3", "1140301", "V3", {{.小計 = "300"}});
    struct 例 { qint16 排序; QStringList 列; };
    for (const 例& e : QVector<例>{{1, {"V2|東元公司|500|1", "V1|大同公司|300|2", "V3|聲寶公司|300|2"}},
                                   {2, {"V1|大同公司|300|", "V2|東元公司|500|", "V3|聲寶公司|300|"}}}) {
        g().g排序方式 = e.排序;
        Excel活頁簿 簿;
        const 排行活頁簿結果 r = 轉出表四(cn, g(), 簿);
        ASSERT_TRUE(r.有資料);
        const 讀回工作表 t = 存後讀回(簿);
        EXPECT_EQ((QStringList{列(t, 6, "ACDE"), 列(t, 7, "ACDE"), 列(t, 8, "ACDE")}), e.列) << e.排序;
        EXPECT_EQ(列(t, 9, "AD"), "合　　計：  3  件|1,100");
        EXPECT_EQ(列(t, 5, "DE"), "採購額|名次");
        EXPECT_EQ(t.文字("A4"), "採購日期：114/01/01 ～ 999/99/99");
    }
    g().g列印參數1 = "V9";
    Excel活頁簿 簿;
    EXPECT_FALSE(轉出表四(cn, g(), 簿).有資料);
}

TEST_F(廠商排行活頁簿測試, 表五廠商只在首行且數量相符) {
    // V1: 35 products, then M9 bought 5 and returned 2 on the next page;
    // V2 one product.
    for (int i = 1; i <= 35; ++i)
        加單(QStringLiteral("A%1").arg(i), "1140301", "V1",
             {{.產品代號 = QStringLiteral("P%1").arg(i, 2, 10, QChar(u'0')), .小計 = QString::number(1000 - i)}});
    加單("B1", "1140301", "V1", {{.產品代號 = "M9", .數量 = "5", .小計 = "50"}});
    加單("B2", "1140302", "V1", {{.產品代號 = "M9", .數量 = "-2", .小計 = "-20"}});
    加單("B3", "1140301", "V2", {{.產品代號 = "M8", .數量 = "1.5", .小計 = "15"}});
    Excel活頁簿 簿;
    const 排行活頁簿結果 r = 轉出表五(cn, g(), 簿);
    ASSERT_TRUE(r.有資料);
    EXPECT_EQ(r.筆數, 37);
    const 讀回工作表 t = 存後讀回(簿);
    EXPECT_EQ(t.文字("A2"), "廠商產品排行榜");
    EXPECT_EQ(t.文字("F4"), "印表日期: 114/3/31");
    EXPECT_EQ(列(t, 5, "ABCDEFG"), "廠商|產品代號|產品名稱|採購數量|退貨數量|總數量|採購額");
    EXPECT_EQ(列(t, 6, "AB"), "大同|P01");
    EXPECT_EQ(t.文字("A7"), "");
    EXPECT_EQ(t.文字("F45"), "印表日期: 114/3/31");
    EXPECT_EQ(列(t, 47, "ABDEFG"), "|M9|5|-2|3|30");
    EXPECT_EQ(列(t, 48, "ABF"), "東元|M8|1.5");
    EXPECT_EQ(列(t, 49, "ADEF"), "合　　計：|41.5|-2|39.5");
}

}  // namespace
