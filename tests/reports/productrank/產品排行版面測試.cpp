// The product ranking layouts through the page model: ranks with ties and
// none in code order, a long name split, the quantities and totals; the
// breakdowns with the product on its first line only (also past a page
// break), a rule after each product, two names under one code counted as
// two products.
#include <QDateTime>

#include "platform/reporting/報表文件.h"
#include "platform/system/系統.h"
#include "reports/common/逐筆資料來源.h"
#include "reports/productrank/rpt產品排行榜.h"
#include "reports/版面測試工具.h"
#include "reports/銷貨明細測試資料.h"

namespace {

class 產品排行版面測試 : public 銷貨明細資料 {
  protected:
    void SetUp() override {
        確保圖形程式();
        銷貨明細資料::SetUp();
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
    }
    void TearDown() override { 系統時鐘::解除固定(); }
};

TEST_F(產品排行版面測試, 產品排行榜名次與合計) {
    const QString 長名 = QString(20, QChar(u'鋼'));
    加單("S1", "1140301", "C1", "E1", {{.產品代號 = "K1", .數量 = "5", .單價 = "100", .小計 = "500"}});
    加單("R1", "1140302", "C1", "E1", {{.產品代號 = "K1", .數量 = "2", .單價 = "0", .小計 = "0"}}, "退貨");
    加單("S2", "1140301", "C1", "E1", {{.產品代號 = "K2", .產品名稱 = 長名, .單價 = "300", .小計 = "300"}});
    加單("S3", "1140301", "C2", "E2", {{.產品代號 = "K3", .單價 = "300", .小計 = "300"}});
    加單("S4", "1140301", "C2", "E2", {{.產品代號 = "K4", .單價 = "100", .小計 = "100"}});
    struct 例 { qint16 排序; QStringList 代號, 名次; };
    for (const 例& e : QVector<例>{{1, {"K1", "K2", "K3", "K4"}, {"1", "2", "2", "3"}},
                                   {2, {"K1", "K2", "K3", "K4"}, {"", "", "", ""}}}) {
        產品排行條件 c;
        c.排序方式 = e.排序;
        rpt產品排行榜 r(c, "測試公司", db.連線字串());
        const 報表文件& d = r.執行();
        EXPECT_EQ(名為(d, "lbl標題"), QStringList{"產品排行榜"});
        EXPECT_EQ(名為(d, "txt產品代號"), e.代號);
        EXPECT_EQ(名為(d, "txt名次"), e.名次);
        EXPECT_EQ(名為(d, "txt產品名稱")[1], QString(18, QChar(u'鋼')) + " " + QString(2, QChar(u'鋼')));
        EXPECT_EQ(名為(d, "txt銷貨數量"), (QStringList{"5", "1", "1", "1"}));
        EXPECT_EQ(名為(d, "txt退貨數量"), (QStringList{"-2", "0", "0", "0"}));
        EXPECT_EQ(名為(d, "txt筆數"), QStringList{"4"});
        EXPECT_EQ(名為(d, "txt銷貨數量1") + 名為(d, "txt退貨數量1") + 名為(d, "txt數量1") + 名為(d, "txt金額1"),
                  (QStringList{"8", "-2", "6", "1,200"}));
    }
}

TEST_F(產品排行版面測試, 產品客戶與業務之分組) {
    // P1 to three customers; P2 under two names; P3 sold by E2 only.
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C3', '丙')");
    加單("S1", "1140301", "C1", "E1", {{.產品代號 = "P1", .單價 = "100", .小計 = "100"}});
    加單("S2", "1140301", "C2", "E1", {{.產品代號 = "P1", .單價 = "300", .小計 = "300"}});
    加單("S3", "1140301", "C3", "E2", {{.產品代號 = "P1", .數量 = "2", .單價 = "100", .小計 = "200"}});
    加單("S4", "1140301", "C1", "E1", {{.產品代號 = "P2", .產品名稱 = "甲", .小計 = "10"}});
    加單("S5", "1140301", "C1", "E1", {{.產品代號 = "P2", .產品名稱 = "乙", .小計 = "20"}});
    加單("S6", "1140301", "C2", "E2", {{.產品代號 = "P3", .小計 = "5"}});
    {
        rpt產品排行榜_客戶 r(產品排行條件{}, "測試公司", db.連線字串());
        const 報表文件& d = r.執行();
        EXPECT_EQ(名為(d, "lbl標題"), QStringList{"產品客戶排行榜"});
        EXPECT_EQ(名為(d, "txt客戶簡稱"), (QStringList{"乙", "丙", "甲", "甲", "甲", "乙"}));
        EXPECT_EQ(名為(d, "txt產品代號"), (QStringList{"P1", "", "", "P2", "P2", "P3"}));
        EXPECT_EQ(名為(d, "txt產品名稱"), (QStringList{"螺絲", "", "", "乙", "甲", "螺絲"}));
        EXPECT_EQ(名為(d, "txt銷貨數量"), (QStringList{"1", "2", "1", "1", "1", "1"}));
        EXPECT_EQ(名為(d, "lin產品").size(), 4);
        EXPECT_EQ(名為(d, "txt筆數"), QStringList{"4"});
        EXPECT_EQ(名為(d, "Field1"), QStringList{"635"});
        EXPECT_TRUE(名為(d, "txt產品小計").isEmpty());
    }
    {
        產品排行條件 c;
        c.排序方式 = 2;
        c.起業務 = "E2";
        c.末業務 = "E2";
        rpt產品排行榜_業務 r(c, "測試公司", db.連線字串());
        const 報表文件& d = r.執行();
        EXPECT_EQ(名為(d, "txt業務員名稱"), (QStringList{"李", "李"}));
        EXPECT_EQ(名為(d, "txt產品代號"), (QStringList{"P1", "P3"}));
        EXPECT_EQ(名為(d, "txt數量1"), QStringList{"3"});
    }
}

// The dialog's check reads the first row of the layout's source and keeps
// it; the layout bound to the same statement takes it (the statement runs
// once) and prints what it prints without the check. A layout of other
// criteria leaves it; no row keeps nothing.
TEST_F(產品排行版面測試, 查核的首列交給同陳述的版面) {
    加單("S1", "1130301", "C1", "E1", {{.產品代號 = "P1", .單價 = "100", .小計 = "100"}});
    加單("S2", "1140301", "C2", "E2", {{.產品代號 = "P2", .單價 = "300", .小計 = "300"},
                                        {.產品代號 = "P1", .單價 = "50", .小計 = "50"}});
    const 預讀首筆::範圍 範圍;
    for (const 產品排行表 表 : {產品排行表::產品, 產品排行表::產品客戶, 產品排行表::產品業務}) {
        SCOPED_TRACE(int(表));
        auto 版面 = [&](const 產品排行條件& c) -> std::unique_ptr<產品銷售排行版面> {
            if (表 == 產品排行表::產品客戶) return std::make_unique<rpt產品排行榜_客戶>(c, "公司", db.連線字串());
            if (表 == 產品排行表::產品業務) return std::make_unique<rpt產品排行榜_業務>(c, "公司", db.連線字串());
            return std::make_unique<rpt產品排行榜>(c, "公司", db.連線字串());
        };
        const 產品排行條件 c = 建立產品排行條件({}, 表);
        const 彙總陳述 s = 產品排行陳述(表, c);
        // by customer or salesperson over every date: a product at a time
        EXPECT_EQ(s.分段.has_value(), 表 != 產品排行表::產品);
        const QString 鍵 = 預讀首筆::鍵(db.連線字串(), s.查詢語法());
        const QStringList 不查核 = 名為(版面(c)->執行(), "txt產品代號");
        ASSERT_EQ(不查核.size(), 表 == 產品排行表::產品 ? 2 : 3);
        ASSERT_TRUE(預讀首筆::執行(鍵, 彙總資料來源(db.連線字串(), s)));
        EXPECT_EQ(名為(版面(c)->執行(), "txt產品代號"), 不查核);
        EXPECT_FALSE(預讀首筆::取出(鍵));
        // Other criteria: the layout runs its own statement and leaves it.
        ASSERT_TRUE(預讀首筆::執行(鍵, 彙總資料來源(db.連線字串(), s)));
        產品排行條件 另 = c;
        另.起日 = QStringLiteral("1140101");
        EXPECT_EQ(名為(版面(另)->執行(), "txt產品代號").size(), 表 == 產品排行表::產品 ? 2 : 2);
        EXPECT_TRUE(預讀首筆::取出(鍵));
        // No row: nothing kept.
        產品排行條件 無 = c;
        無.起日 = QStringLiteral("1150101");
        const 彙總陳述 空 = 產品排行陳述(表, 無);
        const QString 空鍵 = 預讀首筆::鍵(db.連線字串(), 空.查詢語法());
        EXPECT_FALSE(預讀首筆::執行(空鍵, 彙總資料來源(db.連線字串(), 空)));
        EXPECT_FALSE(預讀首筆::取出(空鍵));
    }
}

TEST_F(產品排行版面測試, 分組跨頁不重印產品) {
    // One product bought by 60 customers runs over a page: code on its
    // first line only.
    QStringList 值;
    for (int i = 1; i <= 60; ++i) 值 << QStringLiteral("('K%1', '客%1')").arg(i, 2, 10, QChar(u'0'));
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES " + 值.join(", "));
    for (int i = 1; i <= 60; ++i)
        加單(QStringLiteral("S%1").arg(i), "1140301", QStringLiteral("K%1").arg(i, 2, 10, QChar(u'0')), "E1",
             {{.產品代號 = "P1", .小計 = QString::number(1000 - i)}});
    rpt產品排行榜_客戶 r(產品排行條件{}, "測試公司", db.連線字串());
    const 報表文件& d = r.執行();
    ASSERT_GT(d.頁數(), 1);
    const QStringList 代號 = 名為(d, "txt產品代號");
    EXPECT_EQ(代號.size(), 60);
    EXPECT_EQ(代號.count("P1"), 1);
    EXPECT_EQ(名為(d, "txt筆數"), QStringList{"1"});
}

}  // namespace
