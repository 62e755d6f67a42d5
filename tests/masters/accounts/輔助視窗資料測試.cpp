// The rows of the account and summary-text pick-lists: the filter (contains
// against begins with), the order, and the whole table for an empty key or a
// key that matches nothing.

#include <gtest/gtest.h>

#include <memory>

#include "masters/accounts/摘要資料.h"
#include "masters/accounts/會計科目資料.h"
#include "masters/accounts/輔助視窗資料.h"
#include "support/暫存資料庫.h"

namespace {

// Adds to the supplied chart one code with 41 in its middle and one with an underscore, giving 17
// accounts, and four texts, of which 代收帳款 contains 收 without beginning with it.
std::unique_ptr<暫存資料庫> 建立() {
    auto db = std::make_unique<暫存資料庫>();
    const QString cs = db->連線字串();
    會計科目資料::新增(cs, {"1410", "預付款", "11", "流動資產", "借方"});
    會計科目資料::新增(cs, {"1_01", "底線", "11", "流動資產", "借方"});
    摘要資料::新增(cs, {"00001", "收帳款", "甲"});
    摘要資料::新增(cs, {"00002", "付帳款", ""});
    摘要資料::新增(cs, {"00003", "收利息", ""});
    摘要資料::新增(cs, {"00004", "代收帳款", ""});
    return db;
}

// One listing: 科目 picks the accounts or the texts, 預期 holds the codes in order. The single entry
// *全部 stands for the whole table.
struct 例 {
    bool 科目;
    QString 鍵;
    QStringList 預期;
};

// The database is built once for all the cases, which works because they only read it.
class 輔助視窗表 : public ::testing::TestWithParam<例> {
  protected:
    static inline std::unique_ptr<暫存資料庫> db;
    static void SetUpTestSuite() { db = 建立(); }
    static void TearDownTestSuite() { db.reset(); }
};

TEST_P(輔助視窗表, 篩選與次序) {
    const 例& e = GetParam();
    資料庫連線 cn(db->連線字串());
    const 資料集 rs = e.科目 ? 輔助視窗資料::取得所有會計目科資料(cn, e.鍵)
                             : 輔助視窗資料::取得所有摘要資料(cn, e.鍵);
    QStringList 代號;
    for (const auto& r : rs.全部列()) 代號 << r[0].toString();
    // For the whole table only the number of rows is compared, not their order.
    if (e.預期.size() == 1 && e.預期[0] == "*全部")
        EXPECT_EQ(代號.size(), e.科目 ? 17 : 4);
    else
        EXPECT_EQ(代號, e.預期);
}

// The underscore is a wildcard in SQL LIKE, so getting 1_01 alone proves it is matched literally.
// 帳 occurs inside three texts but begins none, so all four are listed. The last case spells out
// its codes to check the order by text over the whole table.
INSTANTIATE_TEST_SUITE_P(鍵, 輔助視窗表,
                         ::testing::Values(
                             // Accounts: the code contains the key, by code.
                             例{true, "41", {"1410", "4101", "4102"}}, 例{true, "_", {"1_01"}},
                             例{true, "", {"*全部"}}, 例{true, "X9", {"*全部"}},
                             // Texts: begins with, by text.
                             例{false, "收", {"00003", "00001"}}, 例{false, "帳", {"*全部"}},
                             例{false, "", {"00002", "00004", "00003", "00001"}}));

TEST(輔助視窗資料測試, 欄位次序與寬度) {
    auto db = 建立();
    資料庫連線 cn(db->連線字串());
    const 資料集 a = 輔助視窗資料::取得所有會計目科資料(cn, "4101");
    EXPECT_EQ(a.欄位名稱(), QStringList({"會計科目", "科目名稱", "分類代號", "科目分類", "借貸"}));
    ASSERT_EQ(a.RecordCount(), 1);
    EXPECT_EQ(a.文字(3), "營業收入");
    // Only 00001 begins with 收帳; 代收帳款 merely contains it.
    const 資料集 m = 輔助視窗資料::取得所有摘要資料(cn, "收帳");
    EXPECT_EQ(m.欄位名稱(), QStringList({"代號", "摘要說明", "備註"}));
    EXPECT_EQ(m.文字(2), "甲");
    // One width per column, in the order of the names above; the pick-list hides the columns of
    // width 0 but still returns their values.
    EXPECT_EQ(輔助視窗資料::會計科目欄寬(), QVector<int>({1500, 3500, 0, 0, 0}));
    EXPECT_EQ(輔助視窗資料::摘要欄寬(), QVector<int>({1200, 3800, 0}));
}

}  // namespace
