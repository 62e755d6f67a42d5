// The detail report on the page model over a real database: the number,
// customer and phone on a quotation's first line only, a quotation counted
// once, the summed amounts, and the heading's kind and date range.
#include <QApplication>

#include "core/表單交接.h"
#include "core/工作階段.h"
#include "quotationprint/rpt報價明細表.h"
#include "報價單測試資料.h"

namespace {

QStringList 文字們(const 報表文件& d, const QString& 名稱) {
    QStringList r;
    for (int p = 0; p < d.頁數(); ++p)
        for (const 繪製項* 項 : d.頁(p).尋找(名稱)) r << 項->內容;
    return r;
}

TEST_F(報價單資料, 明細表首行欄位件數與金額合計) {
    加單("Q1", 3);
    加單("Q2", 1);
    加單("Q3", 2, "C1", "Y");
    auto& s = g();
    s.g連線字串 = db.連線字串();
    s.g公司名稱 = "測試公司";
    交接區().g報價明細表種類 = "未成交明細表";
    s.g列印參數5 = "";
    s.g列印參數6 = "9999999";
    s.g列印參數1 = "";
    s.g列印參數2 = "zzzzzzzzzz";
    rpt報價明細表 r;
    r.載入();
    const 報表文件& d = r.執行();
    EXPECT_EQ(文字們(d, "txt報價單號"), (QStringList{"Q1", "", "", "Q2"}));
    EXPECT_EQ(文字們(d, "txt客戶簡稱"), (QStringList{"甲", "", "", "甲"}));
    EXPECT_EQ(文字們(d, "txt聯絡電話"), (QStringList{"02-1234", "", "", "02-1234"}));
    EXPECT_EQ(文字們(d, "txt件數"), QStringList{"2"});
    EXPECT_EQ(文字們(d, "txt金額合計"), QStringList{"70"});  // 10 + 20 + 30 + 10
    EXPECT_EQ(文字們(d, "txt標題").first(), "未成交明細表");
    EXPECT_EQ(文字們(d, "txt起日").first(), "");
    EXPECT_EQ(文字們(d, "txt迄日").first(), "999/99/99");
    EXPECT_EQ(文字們(d, "txt頁次").first(), "1");
}

}  // namespace
