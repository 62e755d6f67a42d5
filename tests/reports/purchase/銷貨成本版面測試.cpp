// The sales cost layouts through the page model: a line's cost, margin and
// rate (a return's cost negative), a slip's rate from its sums, the count
// of slips, and by salesperson the pages numbered per salesperson with the
// salesperson in the heading.
#include <QDateTime>

#include "platform/reporting/報表文件.h"
#include "platform/system/系統.h"
#include "reports/costmargin/rpt銷貨成本表.h"
#include "reports/版面測試工具.h"
#include "reports/銷貨明細測試資料.h"

namespace {

class 銷貨成本版面測試 : public 銷貨明細資料 {
  protected:
    void SetUp() override {
        確保圖形程式();
        銷貨明細資料::SetUp();
        系統時鐘::固定(QDateTime(QDate(2025, 3, 31), QTime(9, 0)));
    }
    void TearDown() override { 系統時鐘::解除固定(); }
    static 銷貨成本條件 條件(bool 依業務 = false) {
        銷貨成本輸入 in;
        in.依業務 = 依業務;
        return 建立銷貨成本條件(in);
    }
};

TEST(成本毛利率文字測試, 兩位小數且金額零為零) {
    struct 例 {
        double 毛利, 金額;
        const char* 文字;
    };
    for (const 例& e : {例{400, 1000, "40.00"}, 例{-200, -500, "40.00"}, 例{150, 1100, "13.64"},
                        例{-10, 0, "0.00"}, 例{4.995, 100, "5.00"}, 例{30000, 1000, "3,000.00"}})
        EXPECT_EQ(成本毛利率文字(e.毛利, e.金額), QString::fromUtf8(e.文字)) << e.毛利 << "/" << e.金額;
}

TEST_F(銷貨成本版面測試, 依單號行與單據毛利率) {
    加單("S01", "1140315", "C1", "E1", {{.小計 = "1000", .成本 = 900}, {.產品代號 = "P2", .小計 = "100", .成本 = 50}});
    加單("S02", "1140316", "C2", "E2", {{.小計 = "500", .成本 = 300}}, "退貨");
    加單("S03", "1140317", "C2", "E2", {{.小計 = "1000", .成本 = 600}}, "銷貨", "N", "樣品");
    rpt銷貨成本表 版面(條件(), "測試公司", db.連線字串());
    const 報表文件& d = 版面.執行();
    EXPECT_EQ(版面.頁面().紙張, 紙張代碼::Letter);
    EXPECT_EQ(名為(d, "txt銷貨單號"), (QStringList{"S01", "", "S02", "S03"}));
    EXPECT_EQ(名為(d, "txt業務員名稱"), (QStringList{"王", "", "李", "李"}));
    EXPECT_EQ(名為(d, "txt成本"), (QStringList{"900", "50", "-300", "600"}));
    EXPECT_EQ(名為(d, "txt銷貨毛利"), (QStringList{"100", "50", "-200", "400"}));
    EXPECT_EQ(名為(d, "txt毛利率"), (QStringList{"10.00", "50.00", "40.00", "40.00"}));
    // S01: 150 over 1,100 is 13.64, not the mean of 10 and 50.
    EXPECT_EQ(名為(d, "txt毛利率2"), (QStringList{"13.64", "40.00", "40.00"}));
    EXPECT_EQ(名為(d, "txt應收小計2"), (QStringList{"1,100", "-500", "1,000"}));
    EXPECT_EQ(名為(d, "txt筆數"), QStringList{"3"});
    EXPECT_EQ(名為(d, "txt應收小計1"), QStringList{"1,600"});
    EXPECT_EQ(名為(d, "txt成本1"), QStringList{"1,250"});
    EXPECT_EQ(名為(d, "txt毛利率1"), QStringList{"21.88"});
}

TEST_F(銷貨成本版面測試, 金額為零的行與合計毛利率為零) {
    加單("S01", "1140315", "C1", "E1", {{.小計 = "0", .成本 = 30}});
    rpt銷貨成本表 版面(條件(), "測試公司", db.連線字串());
    const 報表文件& d = 版面.執行();
    EXPECT_EQ(名為(d, "txt毛利率"), QStringList{"0.00"});
    EXPECT_EQ(名為(d, "txt毛利率1"), QStringList{"0.00"});
    EXPECT_EQ(名為(d, "txt銷貨毛利1"), QStringList{"-30"});
}

TEST_F(銷貨成本版面測試, 空白片段不排除無業務員的行) {
    // A slip without a salesperson (and of an unknown customer) is listed
    // and counted when the fragments are empty.
    加單("S01", "1140315", "C9", QString(), {{.小計 = "200", .成本 = 50}});
    加單("S02", "1140316", "C1", "E1", {{}});
    rpt銷貨成本表 版面(條件(), "測試公司", db.連線字串());
    const 報表文件& d = 版面.執行();
    EXPECT_EQ(名為(d, "txt銷貨單號"), (QStringList{"S01", "S02"}));
    EXPECT_EQ(名為(d, "txt應收小計1"), QStringList{"300"});
    EXPECT_EQ(名為(d, "txt筆數"), QStringList{"2"});
}

TEST_F(銷貨成本版面測試, 依業務每人從第一頁起並印業務員) {
    加單("S01", "1140315", "C1", "E1", QVector<測試行>(45));
    加單("S02", "1140316", "C2", "E2", {{}});
    rpt銷貨成本表_業務 版面(條件(true), "測試公司", db.連線字串());
    const 報表文件& d = 版面.執行();
    const QStringList 頁次 = 名為(d, "txt頁次");
    ASSERT_GE(頁次.size(), 3);
    EXPECT_EQ(頁次.first(), "1");
    EXPECT_EQ(頁次.value(1), "2");
    EXPECT_EQ(頁次.last(), "1");
    EXPECT_EQ(名為(d, "Field1").first(), "王");
    EXPECT_EQ(名為(d, "Field1").last(), "李");
    EXPECT_EQ(名為(d, "txt異動日期").first(), "03/15");
    // Each salesperson's own total, no grand total.
    EXPECT_EQ(名為(d, "txt應收小計1"), (QStringList{"4,500", "100"}));
    EXPECT_EQ(名為(d, "txt筆數"), (QStringList{"1", "1"}));
}

}  // namespace
