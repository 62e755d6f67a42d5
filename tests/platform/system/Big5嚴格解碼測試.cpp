#include <gtest/gtest.h>

#include "platform/system/系統.h"

namespace {

// "中文" in Big5.
const QByteArray 中文 = QByteArray::fromHex("a4a4a4e5");

TEST(Big5嚴格解碼, 完整或拒絕) {
    struct 例 {
        QByteArray 位元組;
        bool 完整;
        QString 文字;
    } 例表[] = {
        {中文 + "AB", true, QStringLiteral("中文AB")},
        {{}, true, {}},
        {QByteArray::fromHex("ff41"), false, {}},  // 0xFF leads no Big5 character
        {中文.left(3), false, {}},                 // a lead byte without its second byte
        {QByteArray::fromHex("a43f"), false, {}},  // a lead byte with a trail outside the range
    };
    for (const 例& e : 例表) {
        const Big5::嚴格結果 r = Big5::嚴格解碼(e.位元組);
        EXPECT_EQ(r.完整, e.完整) << e.位元組.toHex().constData();
        if (e.完整) {
            EXPECT_EQ(r.文字, e.文字);
        }
        EXPECT_FALSE(r.文字.contains(u'?'));
    }
}

// The lenient decoder beside it keeps going and marks what it cannot read.
TEST(Big5嚴格解碼, 寬鬆解碼以問號代替) {
    EXPECT_EQ(Big5::解碼(QByteArray::fromHex("ff41")), QStringLiteral("?A"));
    EXPECT_EQ(Big5::解碼(中文), QStringLiteral("中文"));
}

}  // namespace
