// The purchase detail, outstanding and product ranking layouts through the
// page model: a group's fields on its first line only, a slip's totals
// counted once, the counts of slips, vendors, lines and products, the
// quantity with its unit, dense ranks, quantities bought and returned from
// the ranking's own rows, and long names split.

#include <functional>
#include <memory>

#include "platform/reporting/報表文件.h"
#include "reports/purchase/rpt產品排行榜_進貨.h"
#include "reports/purchase/rpt營業額排行榜_進貨.h"
#include "reports/purchase/rpt進貨明細表.h"
#include "reports/版面測試工具.h"
#include "進貨測試資料.h"

namespace {

class 進貨版面測試 : public 進貨資料測試 {
  protected:
    void SetUp() override {
        // Measuring text needs the fonts of a GUI application.
        確保圖形程式();
        進貨資料測試::SetUp();
    }
    static 進貨報表條件 明細(int 排序 = 0, bool 勾選 = false) {
        進貨報表輸入 in;
        in.排序 = 排序;
        in.勾選 = 勾選;
        return 建立進貨明細條件(in);
    }
};

TEST_F(進貨版面測試, 依日期單據首行與單據合計) {
    加單("B01", "1140305", "V1", {{}, {.小計 = "0"}, {.數量 = "1200.5", .單位 = "箱"}});
    加單("B02", "1140306", "V2", {{.數量 = "2"}});
    rpt進貨明細表依日期 版面(明細(), "測試公司", db.連線字串());
    const 報表文件& d = 版面.執行();
    EXPECT_EQ(名為(d, "txt進貨單號"), (QStringList{"B01", "", "", "B02"}));
    EXPECT_EQ(名為(d, "txt異動日期"), (QStringList{"03/05", "", "", "03/06"}));
    EXPECT_EQ(名為(d, "txt廠商簡稱"), (QStringList{"大同", "", "", "東元"}));
    EXPECT_EQ(名為(d, "txt數量"), (QStringList{"1個", "1個", "1,200.5箱", "2個"}));
    EXPECT_EQ(名為(d, "txt單號數量"), (QStringList{"1,202.5", "2"}));
    EXPECT_EQ(名為(d, "txt單號合計"), (QStringList{"200", "100"}));
    EXPECT_EQ(名為(d, "txt單號總計"), (QStringList{"210", "105"}));
    EXPECT_EQ(名為(d, "txt筆數"), QStringList{"2"});
    EXPECT_EQ(名為(d, "txt數量合計"), QStringList{"1,204.5"});
    EXPECT_EQ(名為(d, "txt合計"), QStringList{"300"});
    EXPECT_EQ(名為(d, "txt總計"), QStringList{"315"});

    // Lines of 0 left out; the slip's own totals stay.
    rpt進貨明細表依日期 非零(明細(0, true), "測試公司", db.連線字串());
    const 報表文件& e = 非零.執行();
    EXPECT_EQ(名為(e, "txt進貨單號"), (QStringList{"B01", "", "B02"}));
    EXPECT_EQ(名為(e, "txt單號合計"), (QStringList{"200", "100"}));
}

TEST_F(進貨版面測試, 依廠商廠商首行與廠商數) {
    加單("B01", "1140305", "V1", {{}, {}});
    加單("B02", "1140306", "V1", {{}});
    加單("B03", "1140307", "V2", {{}});
    rpt進貨明細表依廠商 版面(明細(1), "測試公司", db.連線字串());
    const 報表文件& d = 版面.執行();
    EXPECT_EQ(版面.objectName(), "rpt進貨明細表依廠商");
    EXPECT_EQ(名為(d, "txt廠商簡稱"), (QStringList{"大同", "", "", "東元"}));
    EXPECT_EQ(名為(d, "txt進貨單號"), (QStringList{"B01", "B01", "B02", "B03"}));
    EXPECT_EQ(名為(d, "txt廠商合計"), (QStringList{"300", "100"}));
    EXPECT_EQ(名為(d, "txt廠商數量"), (QStringList{"3", "1"}));
    EXPECT_EQ(名為(d, "txt筆數"), QStringList{"2"});
    EXPECT_EQ(名為(d, "txt總計"), QStringList{"420"});
}

TEST_F(進貨版面測試, 未到料首行與行數) {
    加單("B01", "1140305", "V1", {{}, {}, {.數量 = "12", .單位 = "箱"}}, false);
    加單("B02", "1140306", "V2", {{}}, true);
    加單("B03", "1140307", "V2", {{}, {}, {}}, false);
    rpt未到料明細表 版面(建立未到料條件({}), "測試公司", db.連線字串());
    const 報表文件& d = 版面.執行();
    EXPECT_EQ(名為(d, "txt進貨單號"), (QStringList{"B01", "", "", "B03", "", ""}));
    EXPECT_EQ(名為(d, "txt異動日期").value(0), "114/03/05");
    EXPECT_EQ(名為(d, "txt數量").value(2), "12箱");
    EXPECT_EQ(名為(d, "txt筆數"), QStringList{"6"});
    EXPECT_EQ(名為(d, "lin單").size(), 2);
    EXPECT_EQ(名為(d, "lbl日期"), QStringList{"採購日期："});
    EXPECT_EQ(名為(d, "txt日期_起"), QStringList{""});
    EXPECT_EQ(名為(d, "txt日期_末"), QStringList{"999/99/99"});
}

TEST_F(進貨版面測試, 產品排行名次數量與長品名) {
    const QString 十八字 = "一二三四五六七八九十一二三四五六七八";
    加單("B01", "1140305", "V1", {{.產品代號 = "P1", .數量 = "5", .小計 = "500"},
                                  {.產品代號 = "P2", .產品名稱 = 十八字, .數量 = "3", .小計 = "300"},
                                  {.產品代號 = "P3", .產品名稱 = 十八字 + "九", .數量 = "3", .小計 = "300"},
                                  {.產品代號 = "P4", .數量 = "1", .小計 = "100"}});
    加單("B02", "1140306", "V2", {{.產品代號 = "P1", .數量 = "-2", .小計 = "-200"},
                                  {.產品代號 = "P1", .數量 = "2", .小計 = "200"}});
    rpt產品排行榜_進貨 版面(建立產品排行條件({}), "測試公司", db.連線字串());
    const 報表文件& d = 版面.執行();
    EXPECT_EQ(名為(d, "txt產品代號"), (QStringList{"P1", "P2", "P3", "P4"}));
    EXPECT_EQ(名為(d, "txt名次"), (QStringList{"1", "2", "2", "3"}));
    EXPECT_EQ(名為(d, "txt進貨數量"), (QStringList{"7", "3", "3", "1"}));
    EXPECT_EQ(名為(d, "txt退貨數量"), (QStringList{"-2", "0", "0", "0"}));
    EXPECT_EQ(名為(d, "txt數量"), (QStringList{"5", "3", "3", "1"}));
    EXPECT_EQ(名為(d, "txt產品名稱").value(1), 十八字);
    EXPECT_EQ(名為(d, "txt產品名稱").value(2), 十八字 + " 九");
    EXPECT_EQ(名為(d, "txt筆數"), QStringList{"4"});
    EXPECT_EQ(名為(d, "txt進貨數量1"), QStringList{"14"});
    EXPECT_EQ(名為(d, "txt退貨數量1"), QStringList{"-2"});
    EXPECT_EQ(名為(d, "txt數量1"), QStringList{"12"});
    EXPECT_EQ(名為(d, "txt金額1"), QStringList{"1,200"});

    進貨報表輸入 in;
    in.排序 = 1;
    rpt產品排行榜_進貨 依代號(建立產品排行條件(in), "測試公司", db.連線字串());
    EXPECT_EQ(名為(依代號.執行(), "txt名次"), (QStringList{"", "", "", ""}));
}

TEST_F(進貨版面測試, 產品廠商首行與產品數) {
    加單("B01", "1140305", "V1", {{.產品代號 = "P1", .數量 = "5", .小計 = "500"}});
    加單("B02", "1140306", "V2", {{.產品代號 = "P1", .數量 = "3", .小計 = "900"}});
    加單("B03", "1140307", "V3", {{.產品代號 = "P1", .數量 = "-1", .小計 = "-100"}});
    加單("B04", "1140308", "V1", {{.產品代號 = "P2", .產品名稱 = "鐵釘", .數量 = "2", .小計 = "200"}});
    進貨報表輸入 in;
    in.明細排行 = true;
    rpt產品排行榜_進貨廠商 版面(建立產品排行條件(in), "測試公司", db.連線字串());
    const 報表文件& d = 版面.執行();
    // Vendors by amount within a product; products in code order.
    EXPECT_EQ(名為(d, "txt廠商簡稱"), (QStringList{"東元", "大同", "聲寶", "大同"}));
    EXPECT_EQ(名為(d, "txt產品代號"), (QStringList{"P1", "", "", "P2"}));
    EXPECT_EQ(名為(d, "txt產品名稱"), (QStringList{"螺絲", "", "", "鐵釘"}));
    EXPECT_EQ(名為(d, "txt退貨數量"), (QStringList{"0", "0", "-1", "0"}));
    EXPECT_EQ(名為(d, "lin產品").size(), 2);
    EXPECT_EQ(名為(d, "txt筆數"), QStringList{"2"});
    EXPECT_EQ(名為(d, "Field1"), QStringList{"1,500"});
}

// Every purchase layout prints its own heading: the company in 20 points and
// the title in 18, "頁　　次：" apart from the number, the date label with
// the two dates apart around "～", a rule over the captions and each caption
// underlined; and a million pieces at 240, a total of 240,000,000 and a
// vendor and a product of twelve-character names print whole, clear of the
// figures beside them and of the rules, on their rows' baselines.
TEST_F(進貨版面測試, 各版面自有表頭且大數不裁切) {
    const QString 長名 = "大同世界科技股份有限公司";
    cn.執行("UPDATE 廠商資料 SET 廠商簡稱 = ?, 廠商全銜 = ? WHERE 廠商代號 = 'V1'", {長名, 長名});
    加單("B01", "1140305", "V1",
         {{.產品名稱 = 長名, .數量 = "1000000", .小計 = "240000000", .單價 = "240"},
          {.產品代號 = "P2", .數量 = "-2", .小計 = "-200"}},
         false);
    加單("B02", "1140306", "V2", {{.數量 = "100", .小計 = "1000", .單價 = "10"}});
    進貨報表輸入 明細排行;
    明細排行.明細排行 = true;
    struct 例 {
        const char* 名稱;
        std::function<std::unique_ptr<報表頁首版面>()> 建立;
        int 規則上;  // the rule over the captions
    };
    const QString cs = db.連線字串();
    const QVector<例> 例們 = {
        {"rpt進貨明細表依日期", [&] { return std::make_unique<rpt進貨明細表依日期>(明細(), "測試公司", cs); }, 1725},
        {"rpt進貨明細表依廠商", [&] { return std::make_unique<rpt進貨明細表依廠商>(明細(1), "測試公司", cs); }, 1725},
        {"rpt未到料明細表", [&] { return std::make_unique<rpt未到料明細表>(建立未到料條件({}), "測試公司", cs); }, 1815},
        {"rpt產品排行榜_進貨", [&] { return std::make_unique<rpt產品排行榜_進貨>(建立產品排行條件({}), "測試公司", cs); }, 1710},
        {"rpt產品排行榜_進貨廠商",
         [&] { return std::make_unique<rpt產品排行榜_進貨廠商>(建立產品排行條件(明細排行), "測試公司", cs); }, 1710},
        {"rpt營業額排行榜_進貨", [&] { return std::make_unique<rpt營業額排行榜_進貨>(建立廠商排行條件({}), "測試公司", cs); }, 1815},
        {"rpt營業額排行榜_進貨產品",
         [&] { return std::make_unique<rpt營業額排行榜_進貨產品>(建立廠商排行條件(明細排行), "測試公司", cs); }, 1710},
    };
    for (const 例& e : 例們) {
        SCOPED_TRACE(e.名稱);
        std::unique_ptr<報表頁首版面> 版面 = e.建立();
        const 報表文件& d = 版面->執行();
        const 報表頁 頁 = d.頁(0);
        ASSERT_EQ(頁.尋找("txt公司名稱").size(), 1u);
        EXPECT_EQ(頁.尋找("txt公司名稱")[0]->字型.大小, 20);
        ASSERT_EQ(頁.尋找("lbl標題").size(), 1u);
        EXPECT_EQ(頁.尋找("lbl標題")[0]->字型.大小, 18);
        EXPECT_EQ(名為(d, "lbl頁次", 0), QStringList{"頁　　次："});
        EXPECT_EQ(名為(d, "txt頁次", 0), QStringList{"1"});
        EXPECT_EQ(名為(d, "lbl日期", 0), QStringList{"採購日期："});
        EXPECT_EQ(名為(d, "lbl至", 0), QStringList{"～"});
        EXPECT_EQ(名為(d, "txt日期_末", 0), QStringList{"999/99/99"});
        EXPECT_TRUE(名為(d, "txt日期範圍").isEmpty());
        ASSERT_EQ(頁.尋找("lin表頭1").size(), 1u);
        EXPECT_EQ(頁.尋找("lin表頭1")[0]->線段.y1() - 頁.尋找("txt公司名稱")[0]->區域.top(), e.規則上);
        EXPECT_EQ(頁.尋找("lin表頭1")[0]->線段.x2() - 頁.尋找("txt公司名稱")[0]->區域.left(), 10710);
        // Each caption has its rule under it, as wide as the caption.
        int 標題數 = 0;
        const int 頂 = 頁.尋找("txt公司名稱")[0]->區域.top();
        for (const 繪製項& 項 : 頁.項目) {
            const int 上 = 項.區域.top() - 頂;
            if (項.類 != 繪製項::種類::文字 || !項.名稱.startsWith("lbl") || 上 < e.規則上 ||
                上 > e.規則上 + 300)
                continue;
            ++標題數;
            const auto 線 = 頁.尋找("lin" + 項.名稱);
            ASSERT_EQ(線.size(), 1u) << qPrintable(項.名稱);
            EXPECT_EQ(線[0]->線段.x1(), 項.區域.left());
            EXPECT_EQ(線[0]->線段.x2(), 項.區域.right() + 1);
        }
        EXPECT_GE(標題數, 5);
        EXPECT_EQ(裁切文字(d), QStringList{});
        const QStringList 缺失 = 文件版面缺失(d);
        EXPECT_TRUE(缺失.isEmpty()) << 缺失.join('\n').toStdString();
    }
}

}  // namespace
