// The yearly turnover summary workbook, saved and read back: only the
// session's rows, two rows a year, 18 years a page with the heading again
// for the 19th, the month sums and grand totals, the year basis, the
// customer of a one-customer summary on the heading.
#include "reports/turnover/營業額總表活頁簿.h"
#include "reports/活頁簿讀回.h"

#include <QDateTime>

#include "platform/database/資料庫.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"

namespace {

class 營業額總表活頁簿測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};
    void SetUp() override { 系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0))); }
    void TearDown() override { 系統時鐘::解除固定(); }

    // Years 起.. (n of them) for session A: P01 = 1000, Q01 = 200, P03 = -0.5.
    void 年(int 起, int n) {
        for (int y = 起; y < 起 + n; ++y)
            cn.執行("INSERT INTO 營業額總表_暫存 (工作階段, 年度, P01, Q01, P03) VALUES ('A', ?, 1000, 200, -0.5)",
                    {QStringLiteral("%1").arg(y, 3, 10, QChar(u'0'))});
    }
    營業額總表活頁簿結果 寫(const 營業額總表條件& c, 讀回工作表* t) {
        Excel活頁簿 簿;
        const 營業額總表活頁簿結果 r = 填入營業額總表活頁簿(cn, c, "測試公司", "A", 簿);
        if (r.有資料) *t = 存後讀回(簿);
        return r;
    }
};

TEST_F(營業額總表活頁簿測試, 每年兩列與總計) {
    年(99, 2);
    cn.執行("INSERT INTO 營業額總表_暫存 (工作階段, 年度, P01) VALUES ('B', '111', 5)");
    讀回工作表 t;
    const 營業額總表活頁簿結果 r =
        寫({.依請款年月 = true, .起年度 = "099", .末年度 = "100"}, &t);
    ASSERT_TRUE(r.有資料);
    EXPECT_EQ(r.年數, 2);
    EXPECT_EQ(t.文字("A1"), "測試公司");
    EXPECT_EQ(t.文字("A2"), "營業額總表");
    EXPECT_EQ(t.文字("A3"), "請款年度：099 ～ 100");
    EXPECT_EQ(t.文字("F3"), "");
    EXPECT_EQ(t.文字("M3"), "印表日期：114/3/5");
    EXPECT_EQ(t.文字("A4") + t.文字("L4") + t.文字("N4"), "年度十一月總 計");
    EXPECT_EQ(t.文字("A5") + "|" + t.文字("B5") + "|" + t.文字("C5") + "|" + t.文字("D5") + "|" + t.文字("N5"),
              "99年|1,000|0|-1|1,000");
    EXPECT_EQ(t.文字("A6") + "|" + t.文字("B6") + "|" + t.文字("N6"), "(毛利)|200|200");
    EXPECT_EQ(t.文字("A7"), "100年");
    EXPECT_EQ(t.文字("A9") + "|" + t.文字("B9") + "|" + t.文字("D9") + "|" + t.文字("N9"), "總計|2,000|-1|1,999");
    EXPECT_EQ(t.文字("A10") + "|" + t.文字("B10") + "|" + t.文字("N10"), "(毛利)|400|400");
}

// A year's amount row has no bottom edge, its "(毛利)" row a thin one; of
// the closing rows 總計 none and its "(毛利)" a medium one.
TEST_F(營業額總表活頁簿測試, 毛利列下框) {
    年(99, 2);
    Excel活頁簿 簿;
    ASSERT_TRUE(填入營業額總表活頁簿(cn, {.起年度 = "099", .末年度 = "100"}, "測試公司", "A", 簿).有資料);
    const Excel工作表& 表 = 簿.工作表();
    struct 例 {
        int 列;
        std::optional<Excel框線> 下框;
    };
    for (const 例& e : QVector<例>{{5, std::nullopt},
                                   {6, Excel框線::細},
                                   {7, std::nullopt},
                                   {8, Excel框線::細},
                                   {9, std::nullopt},
                                   {10, Excel框線::中}})
        for (int 欄 = 1; 欄 <= 14; ++欄) EXPECT_EQ(表.格式(e.列, 欄).下框, e.下框) << e.列 << "," << 欄;
}

TEST_F(營業額總表活頁簿測試, 十八與十九年) {
    struct 例 { int 年數; QString 總計列, 第二頁年; };
    for (const 例& e : QVector<例>{{18, "A41", ""}, {19, "A48", "A46"}}) {
        cn.執行("DELETE FROM 營業額總表_暫存");
        年(90, e.年數);
        讀回工作表 t;
        ASSERT_TRUE(寫({.依請款年月 = false, .起年度 = "090", .末年度 = "120", .客戶代號 = "C1", .客戶簡稱 = "甲"}, &t)
                        .有資料);
        EXPECT_EQ(t.文字("A39"), "107年") << e.年數;
        EXPECT_EQ(t.文字(e.總計列), "總計") << e.年數;
        EXPECT_EQ(t.文字("F3"), "客戶名稱：C1 甲");
        if (!e.第二頁年.isEmpty()) {
            EXPECT_EQ(t.文字("A44"), "銷貨年度：090 ～ 120");
            EXPECT_EQ(t.文字("F44"), "客戶名稱：C1 甲");
            EXPECT_EQ(t.文字("A45"), "年度");
            EXPECT_EQ(t.文字(e.第二頁年), "108年");
        } else {
            EXPECT_EQ(t.文字("A42"), "(毛利)");
        }
    }
}

TEST_F(營業額總表活頁簿測試, 他人之列不寫) {
    cn.執行("INSERT INTO 營業額總表_暫存 (工作階段, 年度, P01) VALUES ('B', '111', 5)");
    讀回工作表 t;
    EXPECT_FALSE(寫({}, &t).有資料);
}

}  // namespace
