// The six salesperson ranking layouts through the page model: dense place
// numbers, a negative salesperson last, code and name on a salesperson's
// first line and his subtotal on his last (also over a page), the margin
// and the margin of the sums, blocks per salesperson with their own page
// numbers, ranks and counts, and the open last date as 999/99/99.
#include <QDateTime>

#include "platform/reporting/報表文件.h"
#include "platform/reporting/報表版面.h"
#include "platform/system/系統.h"
#include "reports/common/逐筆資料來源.h"
#include "reports/salesrank/rpt業務員排行榜.h"
#include "reports/版面測試工具.h"
#include "reports/銷貨明細測試資料.h"

namespace {

class 業務排行版面測試 : public 銷貨明細資料 {
  protected:
    void SetUp() override {
        確保圖形程式();
        銷貨明細資料::SetUp();
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
        cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E3', '張'), ('E4', '陳')");
    }
    void TearDown() override { 系統時鐘::解除固定(); }

    std::unique_ptr<rpt業務員排行榜> 版面(業務排行 排行) {
        return 建立業務排行版面(建立業務排行條件("1140301", "", "", "", 排行, {}), "測試公司",
                                db.連線字串());
    }
};

TEST_F(業務排行版面測試, 名次相同同名次且負數最後) {
    加單("S1", "1140301", "C1", "E1", {{.單價 = "500", .小計 = "500"}});
    加單("S2", "1140301", "C1", "E2", {{.單價 = "300", .小計 = "300"}});
    加單("S3", "1140301", "C1", "E3", {{.單價 = "300", .小計 = "300"}});
    加單("S4", "1140301", "C1", "E4", {{.單價 = "100", .小計 = "100"}}, "退貨");
    auto r = 版面(業務排行::業務);
    EXPECT_EQ(r->objectName(), "rpt業務員排行榜");
    const 報表文件& d = r->執行();
    EXPECT_EQ(名為(d, "txt業務員代號"), (QStringList{"E1", "E2", "E3", "E4"}));
    EXPECT_EQ(名為(d, "txt名次"), (QStringList{"1", "2", "2", "3"}));
    EXPECT_EQ(名為(d, "txt金額"), (QStringList{"500", "300", "300", "-100"}));
    EXPECT_EQ(名為(d, "txt金額1"), QStringList{"1,000"});
    EXPECT_EQ(名為(d, "lbl日期"), QStringList{"銷貨日期："});
    EXPECT_EQ(名為(d, "txt日期_起"), QStringList{"114/03/01"});
    EXPECT_EQ(名為(d, "txt日期_末"), QStringList{"999/99/99"});
    EXPECT_EQ(名為(d, "lbl標題"), QStringList{"業務員排行榜"});
}

TEST_F(業務排行版面測試, 業務客戶首行代號與末行小計) {
    // E1: three customers, E2 one; E1's last line carries 1,000.
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C3', '丙')");
    加單("S1", "1140301", "C1", "E1", {{.單價 = "500", .小計 = "500"}});
    加單("S2", "1140301", "C2", "E1", {{.單價 = "300", .小計 = "300"}});
    加單("S3", "1140301", "C3", "E1", {{.單價 = "200", .小計 = "200"}});
    加單("S4", "1140301", "C1", "E2", {{.單價 = "400", .小計 = "400"}});
    auto r = 版面(業務排行::業務客戶);
    EXPECT_EQ(r->objectName(), "rpt業務員排行榜_客戶");
    const 報表文件& d = r->執行();
    EXPECT_EQ(名為(d, "txt客戶代號"), (QStringList{"C1", "C2", "C3", "C1"}));
    EXPECT_EQ(名為(d, "txt業務員代號"), (QStringList{"E1", "E2"}));
    EXPECT_EQ(名為(d, "txt業務員名稱"), (QStringList{"王", "李"}));
    EXPECT_EQ(名為(d, "txt業務小計"), (QStringList{"1,000", "400"}));
    EXPECT_EQ(名為(d, "txt金額1"), QStringList{"1,400"});
    EXPECT_EQ(名為(d, "lin業務").size(), 2);
}

TEST_F(業務排行版面測試, 跨頁的業務產品小計) {
    // E1 sells 60 products: his lines run over a page, the subtotal only
    // on his last line, on the second page.
    for (int i = 1; i <= 60; ++i) {
        const QString p = QStringLiteral("P%1").arg(i, 2, 10, QChar(u'0'));
        加單("A" + p, "1140301", "C1", "E1", {{.產品代號 = p, .單價 = "10", .小計 = "10"}});
    }
    auto r = 版面(業務排行::業務產品);
    const 報表文件& d = r->執行();
    ASSERT_GT(d.頁數(), 1);
    EXPECT_EQ(名為(d, "txt產品代號").size(), 60);
    EXPECT_EQ(名為(d, "txt業務小計"), QStringList{"600"});
    EXPECT_EQ(名為(d, "txt業務小計", d.頁數() - 1), QStringList{"600"});
    EXPECT_EQ(名為(d, "txt業務員代號"), QStringList{"E1"});
}

TEST_F(業務排行版面測試, 成本利潤的毛利率) {
    加單("B1", "1140301", "C1", "E1", {{.單價 = "1000", .小計 = "1000", .成本 = 875}});
    加單("B2", "1140301", "C1", "E2", {{.單價 = "3000", .小計 = "3000", .成本 = 3000}});
    加單("B3", "1140301", "C1", "E3", {{.成本 = 60}});
    加單("B4", "1140302", "C1", "E3", {{.成本 = 30}}, "退貨");
    auto r = 版面(業務排行::業務成本);
    EXPECT_EQ(r->objectName(), "rpt業務員排行榜_1");
    const 報表文件& d = r->執行();
    EXPECT_EQ(名為(d, "txt業務員代號"), (QStringList{"E2", "E1", "E3"}));
    EXPECT_EQ(名為(d, "txt毛利率"), (QStringList{"0%", "12.5%", "0%"}));
    EXPECT_EQ(名為(d, "txt名次"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(名為(d, "txt合計1"), QStringList{"4,000"});
    EXPECT_EQ(名為(d, "txt毛利率1"), QStringList{"2.38%"});
}

TEST_F(業務排行版面測試, 每位業務一區塊自第一頁起算) {
    // Three salespeople, three blocks, each on its own page numbered 1.
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜) VALUES ('C3', '丙', '丙公司')");
    加單("S1", "1140301", "C1", "E1", {{.單價 = "500", .小計 = "500"}});
    加單("S2", "1140301", "C2", "E1", {{.單價 = "500", .小計 = "500"}});
    加單("S3", "1140301", "C3", "E1", {{.單價 = "100", .小計 = "100"}});
    加單("S4", "1140301", "C1", "E2", {{.單價 = "200", .小計 = "200"}});
    加單("S5", "1140301", "C2", "E3", {{.單價 = "300", .小計 = "300"}});
    auto r = 版面(業務排行::客戶成本);
    EXPECT_EQ(r->objectName(), "rpt業務員排行榜_客戶1");
    const 報表文件& d = r->執行();
    ASSERT_EQ(d.頁數(), 3);
    EXPECT_EQ(名為(d, "txt頁次"), (QStringList{"1", "1", "1"}));
    EXPECT_EQ(名為(d, "txt業務人員"),
              (QStringList{"E1 王", "E2 李", "E3 張"}));
    EXPECT_EQ(名為(d, "txt名次", 0), (QStringList{"1", "1", "2"}));
    EXPECT_EQ(名為(d, "txt名次", 1), QStringList{"1"});
    EXPECT_EQ(名為(d, "txt筆數"), (QStringList{"3 件", "1 件", "1 件"}));
    EXPECT_EQ(名為(d, "txt合計1"), (QStringList{"1,100", "200", "300"}));
    EXPECT_EQ(名為(d, "txt客戶全銜", 0), (QStringList{"甲公司", "乙公司", "丙公司"}));
}

TEST_F(業務排行版面測試, 產品區塊跨頁續編頁次) {
    for (int i = 1; i <= 70; ++i) {
        const QString p = QStringLiteral("P%1").arg(i, 2, 10, QChar(u'0'));
        加單("A" + p, "1140301", "C1", "E1", {{.產品代號 = p, .單價 = "10", .小計 = "10"}});
    }
    加單("B1", "1140301", "C1", "E2", {{.單價 = "10", .小計 = "10"}});
    auto r = 版面(業務排行::產品成本);
    const 報表文件& d = r->執行();
    const QStringList 頁次 = 名為(d, "txt頁次");
    ASSERT_GE(頁次.size(), 3);
    EXPECT_EQ(頁次.first(), "1");
    EXPECT_EQ(頁次[1], "2");
    EXPECT_EQ(頁次.last(), "1");
    EXPECT_EQ(名為(d, "txt業務人員", 1), QStringList{"E1 王"});
    EXPECT_EQ(名為(d, "txt筆數"), (QStringList{"70 件", "1 件"}));
}

// The dialog's check reads the first row of the layout's source and keeps
// it; every ranking's layout bound to the same statement takes it (the
// statement runs once, a salesperson at a time where it says so) and prints
// what it prints without the check. Other criteria leave it; no row keeps
// nothing.
TEST_F(業務排行版面測試, 查核的首列交給同陳述的版面) {
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜) VALUES ('C3', '丙', '丙公司')");
    加單("S1", "1120301", "C1", "E1",
         {{.產品代號 = "P1", .單價 = "500", .小計 = "500", .成本 = 100}});
    加單("S2", "1130415", "C2", "E1",
         {{.產品代號 = "P2", .單價 = "300", .小計 = "300", .成本 = 50}});
    加單("S3", "1140301", "C3", "E2",
         {{.產品代號 = "P1", .單價 = "200", .小計 = "200", .成本 = 80},
          {.產品代號 = "P3", .單價 = "70", .小計 = "70", .成本 = 10}});
    加單("S4", "1140302", "C1", "E3", {{.產品代號 = "P2", .單價 = "40", .小計 = "40", .成本 = 30}},
         "退貨");
    // every text of every page, in order
    auto 全文 = [](const 報表文件& d) {
        QStringList t;
        for (int 頁 = 0; 頁 < d.頁數(); ++頁)
            for (const QString& 名 :
                 {"txt業務員代號", "txt客戶代號", "txt產品代號", "txt金額", "txt合計", "txt成本",
                  "txt利潤", "txt名次", "txt業務小計", "txt筆數", "txt合計1", "txt金額1"})
                t << 名 + QStringLiteral(":") + 名為(d, 名, 頁).join(u',');
        return t;
    };
    const 預讀首筆::範圍 範圍;
    for (int k = 1; k <= 6; ++k) {
        const auto 排行 = static_cast<業務排行>(k);
        for (const QStringList& 期 : {QStringList{"", ""}, QStringList{"1120315", "1140315"}}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(k).arg(期[0]).toStdString());
            const 業務排行條件 c = 建立業務排行條件(期[0], 期[1], "", "", 排行, {});
            auto 版面 = [&](const 業務排行條件& x) {
                return 建立業務排行版面(x, "測試公司", db.連線字串());
            };
            const 彙總陳述 s = 業務排行陳述(c);
            // the breakdowns of table 2 and by product: a salesperson at a time
            EXPECT_EQ(s.分段.has_value(), 排行 == 業務排行::業務產品 ||
                                              排行 == 業務排行::產品成本 ||
                                              排行 == 業務排行::客戶成本);
            const QString 鍵 = 預讀首筆::鍵(db.連線字串(), s.查詢語法());
            const QStringList 不查核 = 全文(版面(c)->執行());
            ASSERT_TRUE(預讀首筆::執行(鍵, 彙總資料來源(db.連線字串(), s)));
            EXPECT_EQ(全文(版面(c)->執行()), 不查核);
            EXPECT_FALSE(預讀首筆::取出(鍵));
            // Other criteria: the layout runs its own statement and leaves it.
            ASSERT_TRUE(預讀首筆::執行(鍵, 彙總資料來源(db.連線字串(), s)));
            業務排行條件 另 = c;
            另.末業務 = QStringLiteral("E2");
            版面(另)->執行();
            EXPECT_TRUE(預讀首筆::取出(鍵));
            // No row: nothing kept.
            業務排行條件 無 = c;
            無.起日 = QStringLiteral("1150101");
            const 彙總陳述 空 = 業務排行陳述(無);
            const QString 空鍵 = 預讀首筆::鍵(db.連線字串(), 空.查詢語法());
            EXPECT_FALSE(預讀首筆::執行(空鍵, 彙總資料來源(db.連線字串(), 空)));
            EXPECT_FALSE(預讀首筆::取出(空鍵));
        }
    }
}

// Every ranking prints its own heading (the company in 20 points, the
// title in 18, "頁　　次：" and the dates apart), and amounts in the millions
// print whole on 14-point rows and 16-point totals: no box shorter than its
// line, no figure wider than its box, none run into its neighbour or under a
// rule, with a customer of a twelve-character name.
TEST_F(業務排行版面測試, 各表表頭自有且大數整個印出) {
    cn.執行("UPDATE 客戶資料 SET 客戶簡稱 = '大同世界科技股份有限公司' WHERE 客戶代號 = 'C1'");
    cn.執行("UPDATE 業務資料 SET 業務員名稱 = '王小明' WHERE 業務員代號 = 'E1'");
    加單("S1", "1140301", "C1", "E1", {{.數量 = "1000000", .單價 = "240", .小計 = "240000000"}});
    加單("S2", "1140302", "C2", "E2", {{.數量 = "2", .單價 = "120000", .小計 = "240000"}});
    for (業務排行 k : {業務排行::業務, 業務排行::業務客戶, 業務排行::業務產品, 業務排行::業務成本,
                       業務排行::客戶成本, 業務排行::產品成本}) {
        auto r = 版面(k);
        const 報表文件& d = r->執行();
        SCOPED_TRACE(r->objectName().toStdString());
        const 報表頁 頁 = d.頁(0);
        ASSERT_EQ(頁.尋找("txt公司名稱").size(), 1u);
        EXPECT_EQ(頁.尋找("txt公司名稱")[0]->字型.大小, 20);
        ASSERT_EQ(頁.尋找("lbl標題").size(), 1u);
        EXPECT_EQ(頁.尋找("lbl標題")[0]->字型.大小, 18);
        EXPECT_EQ(名為(d, "lbl頁次", 0), QStringList{"頁　　次："});
        EXPECT_EQ(名為(d, "txt頁次", 0), QStringList{"1"});
        EXPECT_EQ(名為(d, "lbl日期", 0), QStringList{"銷貨日期："});
        EXPECT_EQ(名為(d, "txt日期_末", 0), QStringList{"999/99/99"});
        EXPECT_EQ(裁切文字(d), QStringList{});
        const QStringList 缺失 = 文件版面缺失(d);
        EXPECT_TRUE(缺失.isEmpty()) << 缺失.join('\n').toStdString();
    }
}

}  // namespace
