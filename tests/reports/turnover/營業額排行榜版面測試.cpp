// The customer turnover ranking layouts through the page model: ranks with
// ties and none in code order, the count and total; the breakdown by
// product with the customer on its first line only, a long name split, the
// quantities from the same lines on every line, the totals, a rule after
// each customer.
#include <QDateTime>

#include "platform/reporting/報表文件.h"
#include "platform/system/系統.h"
#include "reports/turnover/rpt營業額排行榜.h"
#include "reports/版面測試工具.h"
#include "reports/銷貨明細測試資料.h"

namespace {

class 營業額排行榜版面測試 : public 銷貨明細資料 {
  protected:
    void SetUp() override {
        確保圖形程式();
        銷貨明細資料::SetUp();
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
    }
    void TearDown() override { 系統時鐘::解除固定(); }
};

TEST_F(營業額排行榜版面測試, 客戶名次與合計) {
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜) VALUES ('C3', '丙', '丙公司')");
    加單("S1", "1140301", "C1", "E1", {{.單價 = "300", .小計 = "300"}});
    加單("S2", "1140301", "C2", "E1", {{.單價 = "1000000000", .小計 = "1000000000"}});
    加單("S3", "1140301", "C3", "E1", {{.單價 = "300", .小計 = "300"}});
    struct 例 { qint16 排序; QStringList 代號, 名次; };
    for (const 例& e : QVector<例>{{1, {"C2", "C1", "C3"}, {"1", "2", "2"}},
                                   {2, {"C1", "C2", "C3"}, {"", "", ""}}}) {
        營業額排行條件 c;
        c.排序方式 = e.排序;
        rpt營業額排行榜 r(c, "測試公司", db.連線字串());
        const 報表文件& d = r.執行();
        EXPECT_EQ(名為(d, "lbl標題"), QStringList{"營業額排行榜"});
        EXPECT_EQ(名為(d, "txt客戶代號"), e.代號);
        EXPECT_EQ(名為(d, "txt名次"), e.名次);
        EXPECT_EQ(名為(d, "txt筆數"), QStringList{"3"});
        EXPECT_EQ(名為(d, "Field1"), QStringList{"1,000,000,600"});
        EXPECT_EQ(r.Field1->字型.大小, 14);
    }
}

TEST_F(營業額排行榜版面測試, 客戶產品分組與數量) {
    const QString 長名 = QString(20, QChar(u'鋼'));
    加單("S1", "1140301", "C1", "E1", {{.產品代號 = "P1", .數量 = "5", .單價 = "10", .小計 = "50"}});
    加單("R1", "1140302", "C1", "E1", {{.產品代號 = "P1", .數量 = "2", .單價 = "10", .小計 = "20"}}, "退貨");
    加單("S2", "1140301", "C1", "E1", {{.產品代號 = "P2", .產品名稱 = 長名, .單價 = "90", .小計 = "90"}});
    加單("X1", "1140301", "C1", "E1", {{.產品代號 = "P2", .數量 = "4", .小計 = "400"}}, "銷貨", "N", "樣品");
    加單("S3", "1140301", "C2", "E2", {{.產品代號 = "P1", .單價 = "10", .小計 = "10"}});
    營業額排行條件 c;
    rpt營業額排行榜_產品 r(c, "測試公司", db.連線字串());
    const 報表文件& d = r.執行();
    EXPECT_EQ(名為(d, "txt客戶簡稱"), (QStringList{"甲", "", "乙"}));
    EXPECT_EQ(名為(d, "txt產品代號"), (QStringList{"P2", "P1", "P1"}));
    EXPECT_EQ(名為(d, "txt產品名稱")[0], QString(17, QChar(u'鋼')) + " " + QString(3, QChar(u'鋼')));
    EXPECT_EQ(名為(d, "txt銷貨數量"), (QStringList{"1", "5", "1"}));
    EXPECT_EQ(名為(d, "txt退貨數量"), (QStringList{"0", "-2", "0"}));
    EXPECT_EQ(名為(d, "txt數量"), (QStringList{"1", "3", "1"}));
    EXPECT_EQ(名為(d, "lin客戶").size(), 2);
    EXPECT_EQ(名為(d, "txt銷貨數量1") + 名為(d, "txt退貨數量1") + 名為(d, "txt數量1") + 名為(d, "Field1"),
              (QStringList{"7", "-2", "5", "130"}));
    EXPECT_TRUE(名為(d, "txt客戶小計").isEmpty());
}

}  // namespace
