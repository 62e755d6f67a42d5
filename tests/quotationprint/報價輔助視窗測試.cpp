// The quotation item pick window through its real widgets: every item by
// code whatever gPickKey held (emptied), the five columns returned with the
// hidden remark, and an empty table that returns nothing.
#include "core/表單交接.h"
#include "picklists/視窗測試工具.h"
#include "quotationprint/frm報價輔助視窗.h"

namespace {

class 報價輔助視窗測試 : public 視窗測試 {};

TEST_F(報價輔助視窗測試, 全部品項依代號且鍵被清空) {
    cn.執行("INSERT INTO 報價資料 VALUES ('B1', '乙', '20', '個', '乙的備註'), "
            "('A1', '甲', '10', '片', '甲的備註')");
    交接區().gPickKey = "B";
    QStringList 列出;
    在模態視窗中<frm報價輔助視窗>([&](frm報價輔助視窗& w) {
        EXPECT_EQ(w.windowTitle(), "報價輔助視窗");
        for (int r = 1; r <= w.MSHFlexGrid1->列數(); ++r) 列出 << w.MSHFlexGrid1->文字(r, 0);
        EXPECT_TRUE(w.MSHFlexGrid1->isColumnHidden(4));
        按鍵(w.MSHFlexGrid1, Qt::Key_Down);
        按鍵(w.MSHFlexGrid1, Qt::Key_Return);
    });
    const 挑選結果 r = 開啟報價輔助視窗();
    EXPECT_EQ(列出, (QStringList{"A1", "B1"}));  // the key narrowed nothing
    EXPECT_EQ(交接區().gPickKey, "");
    EXPECT_EQ(結果文字(r), (QStringList{"B1", "乙", "20", "個", "乙的備註"}));
}

TEST_F(報價輔助視窗測試, 沒有品項時只有標題列選取傳回空的) {
    在模態視窗中<frm報價輔助視窗>([](frm報價輔助視窗& w) {
        EXPECT_EQ(w.MSHFlexGrid1->列數(), 0);
        按鍵(w.MSHFlexGrid1, Qt::Key_Return);
    });
    EXPECT_TRUE(全空(開啟報價輔助視窗()));
}

}  // namespace
