// Numbers typed through an input method read as ASCII: the one reading the
// boxes, the grid cells and the import share.

#include <gtest/gtest.h>

#include <QString>

#include "platform/formats/半形數字.h"

TEST(半形數字, 全形數字符號與空白照半形讀) {
    struct {
        const char* 文字;
        const char* 讀成;
    } 案例[] = {
        {"０１２３４５６７８９", "0123456789"},
        {"－１，２００．５", "-1,200.5"},
        {"＋７", "+7"},
        {"−3", "-3"},  // the minus sign
        {"５０％", "50%"},
        {"\u3000１２\u3000", " 12 "},  // U+3000 around: blanks
        {"1.5", "1.5"},                // ASCII as it is
        {"十二", "十二"},              // not digits: unchanged, so still no number
        {"Ａ１", "Ａ1"},               // full-width letters stay
        {"", ""},
    };
    for (const auto& c : 案例)
        EXPECT_EQ(半形數字(QString::fromUtf8(c.文字)), QString::fromUtf8(c.讀成)) << c.文字;
}

TEST(半形數字, 單一字元) {
    EXPECT_EQ(半形數字字元(0xFF15), '5');
    EXPECT_EQ(半形數字字元(0xFF0E), '.');
    EXPECT_EQ(半形數字字元(0x3000), ' ');
    EXPECT_EQ(半形數字字元('a'), 'a');
    EXPECT_EQ(半形數字字元(0x4E00), 0x4E00);
}
