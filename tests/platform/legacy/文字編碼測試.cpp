#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringDecoder>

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
        // A Han character right before an ASCII sign that ends a Big5 pair.
        {"big5 璉一", QByteArray::fromHex("e6a3a440"), "棤@", 判讀::兩可似Big5},
        {"big5 璉一 in a name", "A" + QByteArray::fromHex("e6a3a440") + "B", "A棤@B",
         判讀::兩可似Big5},
        // ASCII glued to what a Big5 pair reads as: a Latin-1 letter or sign.
        {"big5 Amy羅", QByteArray::fromHex("416d79c3b9"), "Amyù", 判讀::兩可似Big5},
        {"big5 簡Amy", QByteArray::fromHex("c2b2416d79"), "²Amy", 判讀::兩可似Big5},
        {"big5 K羅", QByteArray::fromHex("4bc3b9"), "Kù", 判讀::兩可似Big5},
        {"big5 3F羅", QByteArray::fromHex("3346c3b9"), "3Fù", 判讀::兩可似Big5},
        {"big5 Amy矇", "Amy" + QByteArray::fromHex("c3a9"), "Amyé", 判讀::兩可似Big5},
        {"big5 Amy簡", "Amy" + QByteArray::fromHex("c2b2"), "Amy²", 判讀::兩可似Big5},
        {"big5 KT矇", "KT" + QByteArray::fromHex("c3a9") + "x", "KTéx", 判讀::兩可似Big5},
        {"big5 Ann瓊", "Ann" + QByteArray::fromHex("c3a3"), "Annã", 判讀::兩可似Big5},
        {"big5 瓊mei", QByteArray::fromHex("c3a3") + "mei", "ãmei", 判讀::兩可似Big5},
        {"big5 Amy禮", "Amy" + QByteArray::fromHex("c2a7"), "Amy§", 判讀::兩可似Big5},
        {"big5 Amy翻", "Amy" + QByteArray::fromHex("c2bd"), "Amy½", 判讀::兩可似Big5},
        {"big5 Amy 簡", "Amy " + QByteArray::fromHex("c2b2"), "Amy ²", 判讀::兩可似Big5},
        {"big5 禮 Amy", QByteArray::fromHex("c2a7") + " Amy", "§ Amy", 判讀::兩可似Big5},
        {"big5 K穢", "K" + QByteArray::fromHex("c2a9"), "K©", 判讀::兩可似Big5},
        {"big5 瞿3F", QByteArray::fromHex("c2a3") + "3F", "£3F", 判讀::兩可似Big5},
        {"big5 鬚Amy", QByteArray::fromHex("c5bd") + "Amy", "ŽAmy", 判讀::兩可似Big5},
        {"big5 Tom羹", "Tom" + QByteArray::fromHex("c3bc"), "Tomü", 判讀::兩可似Big5},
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
        {"utf-8 Novotný", QString("Novotný").toUtf8(), "Novotný", 判讀::兩可似UTF8},
        {"utf-8 Miloš Zoë", QString("Miloš Zoë").toUtf8(), "Miloš Zoë", 判讀::兩可似UTF8},
        {"utf-8 Café 10°C", QString("Café 10°C").toUtf8(), "Café 10°C", 判讀::兩可似UTF8},
        {"utf-8 5 m²", QString("5 m²").toUtf8(), "5 m²", 判讀::兩可似UTF8},
        {"utf-8 Col·legi", QString("Col·legi").toUtf8(), "Col·legi", 判讀::兩可似UTF8},
        {"utf-8 £3 § 12", QString("£3 § 12").toUtf8(), "£3 § 12", 判讀::兩可似UTF8},
        {"utf-8 貿業 A", 貿業 + " A", "貿業 A", 判讀::兩可似UTF8},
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
         編碼::UTF8},
        {"big5 file, one utf-8 record",
         false,
         {{中文Big5}, {"C2", 貿業}},
         false,
         編碼::Big5,
         1,
         {2},
         編碼::Big5},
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
         編碼::UTF8},
        {"both proven", false, {{"中文"}, {中文Big5}}, true, 編碼::UTF8, 0, {}, 編碼::UTF8},
        // The question defaults to what the file's other records prove.
        {"utf-8 file: cyrillic, greek, a lone ½, JoséMaría",
         false,
         {{"中文"}, {"Сабина Яна"}, {"αθηνά"}, {"½"}, {"JoséMaría"}},
         false,
         編碼::UTF8,
         4,
         {2, 3, 4, 5},
         編碼::UTF8},
        {"big5 file: 璉一 and Amy羅 follow it",
         false,
         {{中文Big5}, {QByteArray::fromHex("e6a3a440")}, {QByteArray::fromHex("416d79c3b9")}},
         false,
         編碼::Big5,
         0,
         {},
         編碼::Big5},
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

// Values decoded whole: a sequence cut short at the end is no character,
// whatever came before it; a value that fills a dBase field may have lost
// its last character's tail to the field's width, and is judged by what
// comes before it.
TEST(文字編碼, 整段解碼與截斷的字) {
    const QByteArray 台北市中山區大 = QString("台北市中山區大").toUtf8().left(20);
    const QByteArray 台北商 = QString("台北商").toUtf8().left(8);
    struct 例 {
        const char* 名;
        QByteArray 位元組;
        bool UTF8好, Big5好;
        判讀 期望;
        qsizetype UTF8完整, Big5完整;  // 完整長度 in each
        判讀 滿欄期望;                 // judged as a value that fills its field
    } 例表[] = {
        {"utf-8 cut at byte 20", 台北市中山區大, false, false, 判讀::皆非, 18, 20, 判讀::只UTF8},
        {"utf-8 cut to 8 bytes", 台北商, false, false, 判讀::皆非, 6, 8, 判讀::只UTF8},
        {"big5 銝汕, utf-8 並 and a lead byte", QByteArray::fromHex("e4b8a6c2"), false, true,
         判讀::只Big5, 3, 4, 判讀::兩可似Big5},
        {"A and a lone lead byte", QByteArray::fromHex("41c4"), false, false, 判讀::皆非, 1, 1,
         判讀::ASCII},
        {"a latin-1 É at the end", "k1" + QByteArray::fromHex("c9"), false, false, 判讀::皆非, 2, 2,
         判讀::ASCII},
        {"utf-8 emoji cut", "A" + QByteArray::fromHex("f09f98"), false, false, 判讀::皆非, 1, 4,
         判讀::只UTF8},
        {"big5 中文 cut", QByteArray::fromHex("a4a4a4"), false, false, 判讀::皆非, 3, 2,
         判讀::只Big5},
        {"not a cut: a bad second byte", QByteArray::fromHex("41e080"), false, false, 判讀::皆非, 3,
         3, 判讀::皆非},
        {"not a cut: a bad byte before it", QByteArray::fromHex("ff41e5a4"), false, false,
         判讀::皆非, 4, 4, 判讀::皆非},
        {"whole utf-8", QString("台北").toUtf8(), true, false, 判讀::只UTF8, 6, 6, 判讀::只UTF8},
        {"whole big5", 中文Big5, false, true, 判讀::只Big5, 4, 4, 判讀::只Big5},
    };
    for (const 例& e : 例表) {
        SCOPED_TRACE(e.名);
        bool u = true, b = true;
        解碼(e.位元組, 編碼::UTF8, &u);
        解碼(e.位元組, 編碼::Big5, &b);
        EXPECT_EQ(u, e.UTF8好);
        EXPECT_EQ(b, e.Big5好);
        EXPECT_EQ(int(判讀文字(e.位元組)), int(e.期望));
        EXPECT_EQ(完整長度(e.位元組, 編碼::UTF8), e.UTF8完整);
        EXPECT_EQ(完整長度(e.位元組, 編碼::Big5), e.Big5完整);
        EXPECT_EQ(int(判讀記錄({"C1", e.位元組}, {false, true})), int(e.滿欄期望));
    }
    // A value that does not fill its field is judged whole.
    EXPECT_EQ(int(判讀記錄({台北市中山區大}, {false})), int(判讀::皆非));
    // A Big5 file with one such value: refused on its own, never proof of UTF-8.
    判定 判;
    for (const QByteArray& v : {中文Big5, QByteArray::fromHex("41c4")})
        判.加入(1, {v}, 判讀文字(v));
    EXPECT_FALSE(判.不一致());
    EXPECT_EQ(int(判.檔案編碼()), int(編碼::Big5));
}

// Random values of ASCII, UTF-8 and Big5 characters, cut anywhere and
// joined: the judgement agrees with decoders that take the bytes whole (a
// stateless UTF-8 decoder, which a reading that round-trips confirms, and
// strict Big5), never with one that keeps a cut sequence as state; and a
// value cut to its whole characters decodes whole.
TEST(文字編碼, 隨機位元組的判讀) {
    QRandomGenerator 亂(20261231);
    const QString 字庫 = QStringLiteral("台北市中山區大同貿易蘇羅簡鈺璉一銝汕並éüøšý½°²ÅСаαя");
    const auto 隨機片段 = [&]() -> QByteArray {
        switch (亂.bounded(5)) {
            case 0: {
                QByteArray a;
                for (int i = 亂.bounded(1, 4); i > 0; --i) a += char(0x20 + 亂.bounded(0x5F));
                return a;
            }
            case 1:
                return QString(字庫[亂.bounded(int(字庫.size()))]).toUtf8();
            case 2:
                return Big5::編碼(QString(字庫[亂.bounded(12)]));
            case 3: {
                QByteArray b(2, '\0');
                b[0] = char(0xA1 + 亂.bounded(0xF9 - 0xA1));
                b[1] = char(亂.bounded(2) ? 0x40 + 亂.bounded(0x3F) : 0xA1 + 亂.bounded(0x5E));
                return b;
            }
            default:
                return QByteArray(1, char(0x80 + 亂.bounded(0x80)));
        }
    };
    const auto UTF8整段 = [](const QByteArray& b) { return QString::fromUtf8(b).toUtf8() == b; };
    for (int n = 0; n < 20000; ++n) {
        QByteArray v;
        for (int i = 亂.bounded(1, 5); i > 0; --i) v += 隨機片段();
        if (亂.bounded(3) == 0) v.chop(亂.bounded(1, 3));
        SCOPED_TRACE(十六進位(v).toStdString());
        QStringDecoder 無狀態(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString 整讀 = 無狀態.decode(v);
        const bool u = !無狀態.hasError(), b = Big5::嚴格解碼(v).完整 && !v.isEmpty();
        ASSERT_EQ(u, UTF8整段(v)) << 整讀.toStdString();
        bool 好 = true;
        const QString 讀 = 解碼(v, 編碼::UTF8, &好);
        ASSERT_EQ(好, u);
        if (u) ASSERT_EQ(讀, QString::fromUtf8(v));
        const 判讀 r = 判讀文字(v);
        const bool ascii = std::all_of(v.begin(), v.end(), [](char c) { return quint8(c) < 0x80; });
        if (ascii)
            ASSERT_EQ(int(r), int(判讀::ASCII));
        else if (u && b)
            ASSERT_TRUE(兩可(r)) << int(r);
        else
            ASSERT_EQ(int(r), int(u ? 判讀::只UTF8 : b ? 判讀::只Big5 : 判讀::皆非));
        for (編碼 e : {編碼::UTF8, 編碼::Big5}) {
            const qsizetype 留 = 完整長度(v, e);
            ASSERT_LE(留, v.size());
            const bool 全 = e == 編碼::UTF8 ? u : b;
            if (全) ASSERT_EQ(留, v.size());
            if (留 < v.size()) {
                ASSERT_GE(留, v.size() - 3);
                bool 前好 = true;
                解碼(v.left(留), e, &前好);
                ASSERT_TRUE(前好 || 留 == 0);
                bool 後好 = true;
                解碼(v, e, &後好);
                ASSERT_FALSE(後好);
            }
        }
    }
}

}  // namespace
