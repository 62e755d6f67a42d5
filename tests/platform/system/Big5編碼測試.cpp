// Big5 encoding and lenient decoding: a text that converts whole, one with
// something Big5 lacks ("?" for that character only), bytes that are not
// Big5, and the converters used from several threads at once.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/system/系統.h"

namespace {

TEST(Big5編碼, 無法編碼的字只換成問號) {
    struct 例 {
        const char* 名;
        QString 文字;
        QByteArray 位元組;
    } 表[] = {
        {"empty", {}, {}},
        {"ASCII", "AB 12", "AB 12"},
        {"names", "王小明", QByteArray::fromHex("a4fda470a9fa")},
        {"mixed", "李小Jo", QByteArray::fromHex("a7f5a4704a6f")},
        {"emoji between", "王😀明", QByteArray::fromHex("a4fd3fa9fa")},
        {"lone surrogate", QString(QChar(0xD800)) + "A", "?A"},
        {"simplified only", "王们A", QByteArray::fromHex("a4fd3f41")},
    };
    for (const 例& e : 表) {
        SCOPED_TRACE(e.名);
        EXPECT_EQ(Big5::編碼(e.文字), e.位元組);
    }
    EXPECT_EQ(Big5::位元組數("王😀A"), 4);
    EXPECT_EQ(Big5::截取("王😀小明", 5), "王😀小");
}

TEST(Big5編碼, 寬鬆解碼只把讀不出的字換成問號) {
    struct 例 {
        const char* 名;
        QByteArray 位元組;
        QString 文字;
    } 表[] = {
        {"empty", {}, {}},
        {"names and ASCII", QByteArray::fromHex("a4fda470a9fa") + "Jo", "王小明Jo"},
        {"a single byte above ASCII", QByteArray::fromHex("a44080"), QStringLiteral("一\u0080")},
        {"a lead byte at the end", QByteArray("A") + char(0xA4), "A?"},
        {"a lead byte with a trail outside the range", QByteArray::fromHex("a43f41"), "?A"},
        {"0xFF then Big5", QByteArray::fromHex("ffa4fd"), "?王"},
    };
    for (const 例& e : 表) {
        SCOPED_TRACE(e.名);
        EXPECT_EQ(Big5::解碼(e.位元組), e.文字);
    }
}

// Each thread converts with its own converters: the results never mix.
TEST(Big5編碼, 多個執行緒同時轉換) {
    const QString 名 = QStringLiteral("歐陽美玲"), 壞 = QStringLiteral("王😀");
    const QByteArray 碼 = QByteArray::fromHex("bcdab6a7acfcacc2");
    std::vector<int> 錯(4, 0);
    std::vector<std::thread> 緒;
    for (int t = 0; t < 4; ++t)
        緒.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) {
                if (Big5::編碼(名) != 碼 || Big5::解碼(碼) != 名) ++錯[t];
                if (Big5::編碼(壞) != QByteArray::fromHex("a4fd3f")) ++錯[t];
                if (!Big5::嚴格解碼(碼).完整 || Big5::嚴格解碼("\xa4").完整) ++錯[t];
            }
        });
    for (auto& x : 緒) x.join();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(錯[t], 0) << t;
}

}  // namespace
