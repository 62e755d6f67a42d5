// The pick window of 明細新增 as the side declares it: a width for every
// column of the side's list and the record number in the column it hands
// back, under the side's own form name.

#include "cheques/兌現畫面.h"
#include "兌現測試資料.h"

namespace {

TEST_P(兌現測試, 新增視窗每欄有寬且交回登記單號) {
    const 兌現畫面::新增視窗& w = 兌現畫面::新增挑選視窗(s);
    EXPECT_EQ(w.名稱, 應付() ? "frm應付票據兌現_新增輔助視窗" : "frm應收票據兌現_新增輔助視窗");
    EXPECT_EQ(w.寬度, 應付() ? 8130 : 8715);
    const 資料集 r = 兌現畫面::新增清單(cn, s, "台銀", {});
    ASSERT_FALSE(r.全部列().isEmpty());
    EXPECT_EQ(w.欄寬.size(), r.全部列().first().size());
    for (const auto& 列 : r.全部列()) {
        const QString 號 = 列.value(w.單號欄).toString();
        EXPECT_EQ(號, 列.last().toString());
        EXPECT_TRUE(號.startsWith('K')) << 號.toStdString();
    }
}

}  // namespace
