// The next proposed codes of the chart of accounts and of the summary texts,
// as a table of stored codes and the proposal.

#include <gtest/gtest.h>

#include <memory>

#include "masters/accounts/摘要資料.h"
#include "masters/accounts/會計科目資料.h"
#include "support/暫存資料庫.h"

namespace {

struct 例 {
    bool 科目;
    QStringList 代號;
    QString 預期;  // empty: refused as wider than 寬度
    int 寬度 = 0;  // the code box's length
};

class 下一代號表 : public ::testing::TestWithParam<例> {};

TEST_P(下一代號表, 提議) {
    const 例& e = GetParam();
    暫存資料庫 db;
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("DELETE FROM 會計科目資料");
    }
    for (const QString& c : e.代號) {
        if (e.科目)
            會計科目資料::新增(db.連線字串(), {c, "名", "11", "流動資產", "借方"});
        else
            摘要資料::新增(db.連線字串(), {c, "文", ""});
    }
    const auto 下一 = [&] {
        return e.科目 ? 會計科目資料::下一代號(db.連線字串(), e.寬度) : 摘要資料::下一代號(db.連線字串(), e.寬度);
    };
    if (e.預期.isEmpty()) {
        EXPECT_THROW(下一(), 資料庫錯誤) << e.代號.join(',').toStdString();
        return;
    }
    EXPECT_EQ(下一(), e.預期) << e.代號.join(',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(代號, 下一代號表,
                         ::testing::Values(例{true, {}, "0001"}, 例{true, {"1101", "8105"}, "8106"},
                                           例{true, {"A09"}, "A10"}, 例{true, {"0999"}, "1000"},
                                           例{true, {"9999"}, "10000"}, 例{true, {"AB"}, "AB"},
                                           // By number, not by text: after "9" and "10" comes "11".
                                           例{true, {"9", "10"}, "11"}, 例{false, {}, "00001"},
                                           例{false, {"00001", "00009"}, "00010"},
                                           例{false, {"A0099"}, "A0100"},
                                           例{false, {"99999"}, "100000"},
                                           例{false, {"AB07"}, "AB08"}, 例{false, {"X"}, "X"},
                                           // Never wider than the code box.
                                           例{false, {"99999"}, "", 5}, 例{false, {"99998"}, "99999", 5},
                                           例{true, {"9999999999"}, "", 10},
                                           例{true, {"999999999"}, "1000000000", 10}));

}  // namespace
