#include <gtest/gtest.h>

#include "platform/legacy/文字編碼.h"
#include "platform/system/系統.h"

using namespace 文字編碼;

namespace {

const QByteArray 蘇 = QByteArray::fromHex("c4ac");        // Big5; "Ĭ" in UTF-8
const QByteArray 羅簡 = QByteArray::fromHex("c3b9c2b2");  // Big5; "ù²" in UTF-8
const QByteArray 中文Big5 = QByteArray::fromHex("a4a4a4e5");
const QByteArray 貿業 = QString("貿業").toUtf8();  // "鞎踵平" in Big5

TEST(文字編碼, 判讀一筆記錄) {
    ASSERT_EQ(QString::fromUtf8(蘇), "Ĭ");
    bool 好 = true;
    ASSERT_EQ(解碼(貿業, 編碼::Big5, &好), "鞎踵平");
    ASSERT_TRUE(好);
    struct 例 {
        const char* 名;
        QVector<QByteArray> 值;
        判讀 期望;
    } 例表[] = {
        {"ascii", {"C1", "Main St"}, 判讀::ASCII},
        {"big5 that is two-byte utf-8", {"C1", 蘇}, 判讀::兩可似Big5},
        {"big5 pairs as stray letters", {羅簡, 蘇}, 判讀::兩可似Big5},
        {"big5 beside ascii words", {蘇 + " Co"}, 判讀::兩可似Big5},
        {"utf-8 chinese that is big5", {"C1", 貿業}, 判讀::兩可似UTF8},
        {"utf-8 latin words", {"José", "Müller GmbH"}, 判讀::兩可似UTF8},
        {"big5 only", {中文Big5}, 判讀::只Big5},
        {"utf-8 only", {"中文"}, 判讀::只UTF8},
        {"one value of each", {"中文", 中文Big5}, 判讀::皆非},
        {"neither", {QByteArray::fromHex("ff41")}, 判讀::皆非},
    };
    for (const 例& e : 例表) EXPECT_EQ(int(判讀記錄(e.值)), int(e.期望)) << e.名;
}

// Bytes that read both ways, and which reading each leans to: the UTF-8
// reading leans to UTF-8 only when it looks written (Chinese that Big5 has,
// Latin letters in words, signs beside what they mark).
TEST(文字編碼, 兩種讀法的傾向) {
    struct 例 {
        const char* 名;
        QByteArray 位元組;
        QString UTF8讀作;
        判讀 期望;
    } 例表[] = {
        // Big5 whose UTF-8 reading is another script or a stray letter.
        {"big5 鈺大", QByteArray::fromHex("e0b1a46a"), "౤j", 判讀::兩可似Big5},
        {"big5 耤大: a han character big5 lacks", QByteArray::fromHex("e3a1a46a"), "㡤j",
         判讀::兩可似Big5},
        {"big5 蘇K Trading", QByteArray::fromHex("c4ac4b") + " Trading", "ĬK Trading",
         判讀::兩可似Big5},
        {"big5 羅K: small letter before a capital", QByteArray::fromHex("c3b94b"), "ùK",
         判讀::兩可似Big5},
        {"big5 訄 beside a latin letter: cyrillic", "A" + QByteArray::fromHex("d0b0"), "Aа",
         判讀::兩可似Big5},
        {"big5 簧 alone: a sign beside nothing", QByteArray::fromHex("c2ae"), "®",
         判讀::兩可似Big5},
        // UTF-8 as it is written.
        {"utf-8 José", QString("José").toUtf8(), "José", 判讀::兩可似UTF8},
        {"utf-8 Müller GmbH", QString("Müller GmbH").toUtf8(), "Müller GmbH", 判讀::兩可似UTF8},
        {"utf-8 Garçon Søn", QString("Garçon Søn").toUtf8(), "Garçon Søn",
         判讀::兩可似UTF8},
        {"utf-8 Acme®", QString("Acme®").toUtf8(), "Acme®", 判讀::兩可似UTF8},
        {"utf-8 10°", QString("10°").toUtf8(), "10°", 判讀::兩可似UTF8},
        {"utf-8 ±5", QString("±5").toUtf8(), "±5", 判讀::兩可似UTF8},
        {"utf-8 © 2020", QString("© 2020").toUtf8(), "© 2020", 判讀::兩可似UTF8},
        {"utf-8 貿業", 貿業, "貿業", 判讀::兩可似UTF8},
    };
    for (const 例& e : 例表) {
        SCOPED_TRACE(e.名);
        bool 好 = true;
        EXPECT_EQ(解碼(e.位元組, 編碼::UTF8, &好), e.UTF8讀作);
        EXPECT_TRUE(好);
        EXPECT_TRUE(Big5::嚴格解碼(e.位元組).完整);
        EXPECT_EQ(int(判讀文字(e.位元組)), int(e.期望));
    }
    // Every value of a record must look written for the record to lean to UTF-8.
    EXPECT_EQ(int(判讀記錄({貿業, QByteArray::fromHex("e0b1a46a")})), int(判讀::兩可似Big5));
    // A Big5 record standing alone is asked with Big5 as the default.
    判定 判;
    判.加入(1, {QByteArray::fromHex("e0b1a46a")}, 判讀文字(QByteArray::fromHex("e0b1a46a")));
    EXPECT_EQ(int(判.建議()), int(編碼::Big5));
}

// What a file's records say together: a record is read in the encoding it
// alone reads in, or in the file's when it leans that way; the others wait
// for an answer.
TEST(文字編碼, 整個檔案的判定) {
    struct 例 {
        const char* 名;
        bool BOM;
        QVector<QVector<QByteArray>> 記錄;
        bool 不一致;
        編碼 檔案;
        qint64 疑問;
        QVector<int> 疑問序號;
        編碼 建議;
    } 例表[] = {
        {"utf-8 file, one big5 record",
         false,
         {{"中文"}, {"C2", 蘇}, {"甲乙"}},
         false,
         編碼::UTF8,
         1,
         {2},
         編碼::Big5},
        {"big5 file, one utf-8 record",
         false,
         {{中文Big5}, {"C2", 貿業}},
         false,
         編碼::Big5,
         1,
         {2},
         編碼::UTF8},
        {"big5 file, a record leaning to it",
         false,
         {{中文Big5}, {蘇}},
         false,
         編碼::Big5,
         0,
         {},
         編碼::UTF8},
        {"utf-8 file, chinese reading both ways",
         false,
         {{"中文"}, {貿業}},
         false,
         編碼::UTF8,
         0,
         {},
         編碼::Big5},
        {"nothing proves: all in doubt",
         false,
         {{"José"}, {"A"}, {蘇}},
         false,
         編碼::未定,
         2,
         {1, 3},
         編碼::UTF8},
        {"bom over big5", true, {{中文Big5}, {蘇}}, true, 編碼::UTF8, 1, {2}, 編碼::Big5},
        {"bom, a record leaning to big5",
         true,
         {{"José"}, {蘇}},
         false,
         編碼::UTF8,
         1,
         {2},
         編碼::Big5},
        {"both proven", false, {{"中文"}, {中文Big5}}, true, 編碼::UTF8, 0, {}, 編碼::UTF8},
    };
    for (const 例& e : 例表) {
        SCOPED_TRACE(e.名);
        判定 判(e.BOM);
        for (int i = 0; i < e.記錄.size(); ++i) 判.加入(i + 1, e.記錄[i], 判讀記錄(e.記錄[i]));
        EXPECT_EQ(判.不一致(), e.不一致);
        EXPECT_EQ(int(判.檔案編碼()), int(e.檔案));
        EXPECT_EQ(判.疑問筆數(), e.疑問);
        QVector<int> 序號;
        for (const 樣本& s : 判.疑問樣本()) 序號 << s.序號;
        EXPECT_EQ(序號, e.疑問序號);
        if (e.疑問 > 0) {
            EXPECT_EQ(int(判.建議()), int(e.建議));
        }
    }
    // A doubtful record waits for the answer; the others never do.
    判定 判;
    for (const QVector<QByteArray>& v : {QVector<QByteArray>{"中文"}, {蘇}, {貿業}})
        判.加入(1, v, 判讀記錄(v));
    EXPECT_EQ(int(判.記錄編碼(判讀::兩可似Big5)), int(編碼::未定));
    EXPECT_EQ(int(判.記錄編碼(判讀::兩可似UTF8)), int(編碼::UTF8));
    EXPECT_EQ(int(判.記錄編碼(判讀::只Big5)), int(編碼::Big5));
    判.設答(編碼::Big5);
    EXPECT_EQ(int(判.記錄編碼(判讀::兩可似Big5)), int(編碼::Big5));
    EXPECT_EQ(int(判.記錄編碼(判讀::兩可似UTF8)), int(編碼::UTF8));
    EXPECT_EQ(十六進位(蘇 + "A"), "C4 AC 41");
}

}  // namespace
