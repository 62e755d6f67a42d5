// The turnover summary layout and the customer ranking by salesperson
// through the page model: the session's years only, "99 年", empty month
// cells, row and grand totals, the customer line only with a code; the
// customer's code on its first line and its subtotal on its last, the
// quantities and the totals.
#include <QDateTime>

#include "platform/reporting/報表文件.h"
#include "platform/system/系統.h"
#include "reports/common/逐筆資料來源.h"
#include "reports/turnover/rpt營業額排行榜_業務.h"
#include "reports/turnover/rpt營業額總表.h"
#include "reports/版面測試工具.h"
#include "reports/銷貨明細測試資料.h"
#include "support/版面檢查.h"

namespace {

class 營業額版面測試 : public 銷貨明細資料 {
  protected:
    void SetUp() override {
        確保圖形程式();
        銷貨明細資料::SetUp();
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
    }
    void TearDown() override { 系統時鐘::解除固定(); }
};

TEST_F(營業額版面測試, 營業額總表) {
    cn.執行(
        "INSERT INTO 營業額總表_暫存 (工作階段, 年度, P01, Q01, P03, Q03) VALUES "
        "('A', '099', 1000, 200, 0, 50), ('A', '110', 0, 0, 0, 0), ('B', '111', 5, 5, 5, 5)");
    struct 例 {
        QString 客戶, 簡稱, 客戶行;
        bool 可見;
    };
    for (const 例& e : QVector<例>{{"", "", "", false}, {"C1", "甲", "C1 甲", true}}) {
        營業額總表條件 c{.依請款年月 = false,
                         .起年度 = "099",
                         .末年度 = "110",
                         .客戶代號 = e.客戶,
                         .客戶簡稱 = e.簡稱};
        rpt營業額總表 r(c, "測試公司", db.連線字串(), "A");
        EXPECT_EQ(r.txt客戶->可見, e.可見);
        const 報表文件& d = r.執行();
        EXPECT_EQ(名為(d, "txt年度"), (QStringList{"99 年", "110 年"}));
        EXPECT_EQ(名為(d, "txtP01"), (QStringList{"1,000", ""}));
        EXPECT_EQ(名為(d, "txtP03"), (QStringList{"", ""}));
        EXPECT_EQ(名為(d, "txtQ03"), (QStringList{"50", ""}));
        EXPECT_EQ(名為(d, "txt總計"), (QStringList{"1,000", "0"}));
        EXPECT_EQ(名為(d, "txt毛利總計"), (QStringList{"250", "0"}));
        EXPECT_EQ(名為(d, "txtP01_S"), QStringList{"1,000"});
        EXPECT_EQ(名為(d, "txtQ03_S"), QStringList{"50"});
        EXPECT_EQ(名為(d, "txtP02_S"), QStringList{""});
        EXPECT_EQ(名為(d, "txt總計_S"), QStringList{"1,000"});
        EXPECT_EQ(名為(d, "txt毛利總計_S"), QStringList{"250"});
        // The heading: the years as stored, the customer only with a code,
        // today through "###/##/##", two rules around the column titles.
        EXPECT_EQ(名為(d, "lbl日期"), QStringList{"銷貨年度："});
        EXPECT_EQ(名為(d, "txt日期_起"), QStringList{"099"});
        EXPECT_EQ(名為(d, "lbl至"), QStringList{"～"});
        EXPECT_EQ(名為(d, "txt日期_末"), QStringList{"110"});
        EXPECT_EQ(名為(d, "txt客戶").join(""), e.客戶行);
        EXPECT_EQ(名為(d, "lbl客戶").join(""), e.可見 ? "客戶名稱：" : "");
        EXPECT_EQ(名為(d, "lbl頁次"), QStringList{"頁　　次："});
        EXPECT_EQ(名為(d, "txt頁次"), QStringList{"1"});
        EXPECT_EQ(名為(d, "lbl印表日期"), QStringList{"印表日期："});
        EXPECT_EQ(名為(d, "txt印表日期"), QStringList{"114/03/05"});
        const 報表頁 p = d.頁(0);
        const int 左 = p.設定.左邊界, 上 = p.設定.上邊界;
        QList<int> 線;
        for (const char* n : {"lin表頭1", "lin表頭2"})
            for (const auto* x : p.尋找(n)) 線 << x->線段.y1() - 上;
        EXPECT_EQ(線, (QList<int>{1710, 2160}));
        EXPECT_EQ(p.尋找("lbl年度").value(0)->區域.top() - 上, 1800);
        EXPECT_EQ(p.尋找("txt日期_起").value(0)->區域.left() - 左, 1350);
        EXPECT_EQ(p.尋找("txt日期_起").value(0)->字型.大小, 12);
        const QStringList 問題 = 頁面問題(p, &d);
        EXPECT_TRUE(問題.isEmpty()) << 問題.join('\n').toStdString();
    }
}

// A month from ten million up is wider than its box at the layout's type:
// it prints whole in a smaller one (not "1,697,286" for 11,697,286), and the
// next year's small month prints at the layout's type again.
TEST_F(營業額版面測試, 八位數金額整個印出) {
    cn.執行(
        "INSERT INTO 營業額總表_暫存 (工作階段, 年度, P12, Q12, P01) VALUES "
        "('A', '113', 11697286, 99999999.5, 0), ('A', '114', 5, 5, 88888888)");
    營業額總表條件 c{.依請款年月 = false, .起年度 = "113", .末年度 = "114"};
    rpt營業額總表 r(c, "測試公司", db.連線字串(), "A");
    const 報表文件& d = r.執行();
    EXPECT_EQ(名為(d, "txtP12"), (QStringList{"11,697,286", "5"}));
    EXPECT_EQ(名為(d, "txtP12_S"), QStringList{"11,697,291"});
    const 報表頁 p = d.頁(0);
    const auto 字級 = [&](const char* n) {
        QList<double> 大小;
        for (const auto* x : p.尋找(n)) 大小 << x->字型.大小;
        return 大小;
    };
    ASSERT_EQ(字級("txtP12").size(), 2);
    EXPECT_LT(字級("txtP12")[0], 11);
    EXPECT_EQ(字級("txtP12")[1], 11);
    const QStringList 問題 = 頁面問題(p, &d);
    EXPECT_TRUE(問題.isEmpty()) << 問題.join('\n').toStdString();
    // The smaller month stands on its row's line, apart from its neighbours.
    const QStringList 缺失 = 文件版面缺失(d);
    EXPECT_TRUE(缺失.isEmpty()) << 缺失.join('\n').toStdString();
}

TEST_F(營業額版面測試, 客戶業務排行榜) {
    cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E3', '張')");
    加單("S1", "1140301", "C1", "E1", {{.數量 = "5", .單價 = "100", .小計 = "500"}});
    加單("S2", "1140302", "C1", "E1", {{.數量 = "2", .單價 = "100", .小計 = "200"}}, "退貨");
    加單("S3", "1140303", "C1", "E2", {{.數量 = "1", .單價 = "400", .小計 = "400"}});
    加單("S4", "1140304", "C1", "E3", {{.數量 = "9", .單價 = "100", .小計 = "900"}}, "銷貨", "N", "樣品");
    加單("S5", "1140305", "C2", "E3", {{.數量 = "1", .單價 = "50", .小計 = "50"}});
    營業額排行條件 c;
    rpt營業額排行榜_業務 r(c, "測試公司", db.連線字串());
    const 報表文件& d = r.執行();
    EXPECT_EQ(名為(d, "lbl標題"), QStringList{"客戶業務排行榜"});
    EXPECT_EQ(名為(d, "txt業務員代號"), (QStringList{"E2", "E1", "E3"}));
    EXPECT_EQ(名為(d, "txt客戶代號"), (QStringList{"C1", "", "C2"}));
    EXPECT_EQ(名為(d, "txt銷貨數量"), (QStringList{"1", "5", "1"}));
    EXPECT_EQ(名為(d, "txt退貨數量"), (QStringList{"0", "-2", "0"}));
    EXPECT_EQ(名為(d, "txt數量"), (QStringList{"1", "3", "1"}));
    EXPECT_EQ(名為(d, "txt客戶小計"), (QStringList{"700", "50"}));
    EXPECT_EQ(名為(d, "lin客戶").size(), 2);
    EXPECT_EQ(名為(d, "txt銷貨數量1"), QStringList{"7"});
    EXPECT_EQ(名為(d, "txt退貨數量1"), QStringList{"-2"});
    EXPECT_EQ(名為(d, "txt數量1"), QStringList{"5"});
    EXPECT_EQ(名為(d, "Field1"), QStringList{"750"});
    // The dialog's check keeps the first row; the layout takes it (the
    // statement runs once) and prints the same.
    const 預讀首筆::範圍 範圍;
    const 彙總陳述 s = 營業額排行陳述(營業額排行表::客戶業務, c);
    const QString 鍵 = 預讀首筆::鍵(db.連線字串(), s.查詢語法());
    ASSERT_TRUE(預讀首筆::執行(鍵, 彙總資料來源(db.連線字串(), s)));
    rpt營業額排行榜_業務 r2(c, "測試公司", db.連線字串());
    const 報表文件& d2 = r2.執行();
    EXPECT_FALSE(預讀首筆::取出(鍵));
    for (const char* 名 : {"txt業務員代號", "txt客戶代號", "txt金額", "txt客戶小計", "Field1"})
        EXPECT_EQ(名為(d2, 名), 名為(d, 名)) << 名;
}

// The customer ranking by salesperson in both orders, with a customer and
// a salesperson of twelve-character names and 240,000,000 of turnover: the
// boxed title's rules stay clear of "頁次：1", and every text prints whole,
// apart and off the rules.
TEST_F(營業額版面測試, 客戶業務排行榜大額長名也印得清楚) {
    cn.執行("UPDATE 客戶資料 SET 客戶簡稱 = '大同世界科技股份有限公司' WHERE 客戶代號 = 'C1'");
    cn.執行("UPDATE 業務資料 SET 業務員名稱 = '歐陽大同世界科技股份有限' WHERE 業務員代號 = 'E1'");
    加單("S1", "1140301", "C1", "E1", {{.數量 = "1000000", .單價 = "240", .小計 = "240000000"}});
    加單("S2", "1140302", "C1", "E2", {{.數量 = "1", .單價 = "400", .小計 = "400"}});
    for (const qint16 排序 : {1, 2}) {
        SCOPED_TRACE(排序);
        營業額排行條件 c;
        c.排序方式 = 排序;
        rpt營業額排行榜_業務 r(c, "大同世界科技股份有限公司", db.連線字串());
        const 報表文件& d = r.執行();
        ASSERT_GE(d.頁數(), 1);
        const QStringList 缺失 = 文件版面缺失(d);
        EXPECT_TRUE(缺失.isEmpty()) << 缺失.join('\n').toStdString();
    }
}

}  // namespace
