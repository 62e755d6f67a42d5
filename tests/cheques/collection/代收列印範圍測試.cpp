// The printout's criteria from the print panel's choice, read back through
// the printout's statement on saved slips: the slip shown, every slip, a
// range of numbers typed with spaces around them.

#include "cheques/collection/代收查詢.h"
#include "代收測試資料.h"

namespace {

class 代收列印範圍測試 : public 代收測試 {
  protected:
    QString 甲, 乙;
    void SetUp() override {
        代收測試::SetUp();
        const auto a = 存(新單(勾({"R1"})));
        const auto b = 存(新單(勾({"R2", "R3"})));
        ASSERT_TRUE(a.成功 && b.成功);
        甲 = a.單號;
        乙 = b.單號;
    }
    QStringList 印出的單號(const 代收查詢::列印條件& c) {
        const 語法 q = 代收查詢::列印語法(c);
        const auto rs = cn.查詢("SELECT 代收單號, 銷帳單號 FROM (" + q.sql + ")", q.參數);
        QStringList 列;
        for (const auto& x : rs.全部列()) 列 << x[0].toString() + "/" + x[1].toString();
        列.sort();
        return 列;
    }
};

TEST_F(代收列印範圍測試, 單筆全部與範圍各得其單) {
    const auto 單筆 = 代收查詢::列印範圍(0, 乙, "x", "y");
    EXPECT_EQ(單筆.參數1, "-8");
    EXPECT_EQ(單筆.參數2, 乙);
    EXPECT_EQ(印出的單號(單筆), QStringList({乙 + "/R2", 乙 + "/R3"}));

    const auto 全部 = 代收查詢::列印範圍(1, 乙, "x", "y");
    EXPECT_EQ(全部.參數1, "-9");
    EXPECT_TRUE(全部.參數2.isEmpty());
    EXPECT_EQ(印出的單號(全部).size(), 3);

    const auto 範圍 = 代收查詢::列印範圍(2, 乙, "  " + 甲 + " ", " " + 甲);
    EXPECT_EQ(範圍.參數1, 甲);
    EXPECT_EQ(範圍.參數2, 甲);
    EXPECT_EQ(印出的單號(範圍), QStringList({甲 + "/R1"}));
}

}  // namespace
