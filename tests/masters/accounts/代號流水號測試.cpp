// The next proposed code, as a table of stored codes and the proposal.

#include <gtest/gtest.h>

#include "masters/accounts/代號流水號.h"

namespace {

struct 例 {
    QStringList 代號;
    QString 空表;
    QString 預期;
};

class 下一代號表 : public ::testing::TestWithParam<例> {};

TEST_P(下一代號表, 提議) {
    const 例& e = GetParam();
    EXPECT_EQ(代號流水號::下一代號(e.代號, e.空表), e.預期) << e.代號.join(',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    代號, 下一代號表,
    ::testing::Values(例{{}, "0001", "0001"}, 例{{}, "00001", "00001"},
                      例{{"1101", "8105"}, "0001", "8106"}, 例{{"A09"}, "0001", "A10"},
                      例{{"0999"}, "0001", "1000"}, 例{{"999"}, "0001", "1000"},
                      例{{"9999"}, "0001", "10000"}, 例{{"AB"}, "0001", "AB"},
                      例{{"X"}, "00001", "X"}, 例{{"00001", "00009"}, "00001", "00010"},
                      例{{"A0099"}, "00001", "A0100"}, 例{{"99999"}, "00001", "100000"},
                      例{{"AB07"}, "00001", "AB08"},
                      // By number, not by text: after "9" and "10" comes "11".
                      例{{"9", "10"}, "0001", "11"}, 例{{"C9", "C10"}, "0001", "C11"},
                      // A code without digits does not hide a numbered one.
                      例{{"AB", "0005"}, "0001", "0006"},
                      // Longer than any integer type.
                      例{{"99999999999999999999"}, "0001", "100000000000000000000"},
                      例{{" 0007 "}, "0001", "0008"}));

}  // namespace
