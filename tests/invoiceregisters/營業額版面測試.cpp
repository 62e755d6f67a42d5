// The turnover summary layouts through the page model: one summary with its
// count and sums; by period, each period's own count and sums on pages of
// its own, the page numbers running on.

#include <gtest/gtest.h>

#include <QApplication>

#include "core/工作階段.h"
#include "invoiceregisters/rpt發票營業額總表.h"
#include "platform/reporting/報表頁.h"
#include "版面文字.h"

namespace {

// Tax is fixed at 5 and the net is derived, so 1050 gives 1045 + 5. The period is appended only
// when given, and the heading list must then have its ninth column too.
QVector<QVariant> 列(const QString& 客戶, double 總計, const QString& 期別 = {}) {
    QVector<QVariant> r{客戶, "12345678", "簡" + 客戶, "87654321", "02-1", 總計 - 5, 5.0, 總計};
    if (!期別.isEmpty()) r << 期別;
    return r;
}

const QStringList 欄名{"客戶代號", "客戶統編", "客戶簡稱", "統一編號", "電話1", "合計", "稅額", "總計"};

// The total of 1050 + 205 = 1,255 crosses a thousand and so checks the grouping as well.
TEST(營業額版面, 單一總表計件與合計) {
    g().g公司名稱 = "公司";
    rpt發票營業額總表 v("114-05-01", "114-05-31");
    v.載入();
    v.取得欲列印陣列資料(列印陣列::由列建立({列("C1", 1050), 列("C2", 205)}, 欄名));
    auto& d = v.執行();
    ASSERT_EQ(d.頁數(), 1);
    EXPECT_EQ(文字們(d, "txt客戶代號"), (QStringList{"C1", "C2"}));
    EXPECT_EQ(文字們(d, "txt總計"), (QStringList{"1,050", "205"}));
    EXPECT_EQ(d.文字(0, "txt總計1"), "1,255");
    EXPECT_EQ(d.文字(0, "txt筆數"), "2");
    EXPECT_EQ(d.文字(0, "txt日期2"), "114-05-31");
    EXPECT_EQ(d.文字(0, "txt公司名稱"), "公司");
}

// C1 occurs in both periods, so its 50 must not join the first page's 100 + 200 = 300. Rows of one
// period stand together in the input.
TEST(營業額版面, 依期別每期新頁且頁次接續) {
    QStringList 名 = 欄名;
    名 << "發票月份";
    rpt發票營業額總表1 v("114-01-01", "114-05-31");
    v.載入();
    v.取得欲列印陣列資料(列印陣列::由列建立(
        {列("C1", 100, "1140102"), 列("C2", 200, "1140102"), 列("C1", 50, "1140304")}, 名));
    auto& d = v.執行();
    ASSERT_EQ(d.頁數(), 2);
    EXPECT_EQ(d.文字(0, "txt發票月份"), "1140102");
    EXPECT_EQ(d.文字(1, "txt發票月份"), "1140304");
    EXPECT_EQ(d.文字(0, "txt總計1"), "300");
    EXPECT_EQ(d.文字(1, "txt總計1"), "50");
    EXPECT_EQ(d.文字(0, "txt筆數"), "2");
    EXPECT_EQ(d.文字(1, "txt筆數"), "1");
    // The sums restart with the period but the page number does not.
    EXPECT_EQ(d.文字(1, "txt頁次"), "2");
}

}  // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is constructed, which is when Qt picks its platform plugin;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
