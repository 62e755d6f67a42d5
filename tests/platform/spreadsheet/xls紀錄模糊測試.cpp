// The .xls record reader on short and garbled records of every kind it
// walks. Built with the address and undefined-behaviour sanitizers: a read
// past a record's end fails the run even where the stray bytes happen to
// pass as a sound file.

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <functional>

#include "platform/spreadsheet/xls紀錄.h"
#include "測試檔案.h"

namespace {

using 測試xls::u16;
using 測試xls::u32;
using 測試xls::utf16;

// One record of a fixture, and how many of its bytes a reader cannot do
// without: cut below that, the file must be refused.
struct 紀錄項 {
    quint16 型;
    QByteArray 資料;
    qsizetype 必須;  // -1: all of it
    const char* 名稱;
};

QByteArray 位元組(std::initializer_list<int> b) {
    QByteArray r;
    for (const int c : b) r.append(static_cast<char>(c));
    return r;
}

QByteArray 數字位元組(double x) {
    char 位元[8];
    qToLittleEndian(x, 位元);
    return QByteArray(位元, 8);
}

QByteArray 列欄格式(quint16 列, quint16 欄) {
    QByteArray d;
    u16(d, 列), u16(d, 欄), u16(d, 0);
    return d;
}

// A workbook of one sheet holding a record of every kind the reader walks,
// each kind on a row of its own (from the first), in column B.
struct 活頁簿樣本 {
    bool biff8 = true;
    QVector<紀錄項> 全域;
    QVector<紀錄項> 工作表;
    QSet<QString> 有值;  // the cells holding a value, as "列,欄" from 0
};

活頁簿樣本 建立樣本(bool biff8) {
    活頁簿樣本 樣;
    樣.biff8 = biff8;
    QByteArray bof;
    u16(bof, biff8 ? 0x0600 : 0x0500), u16(bof, 0x0005), u16(bof, 0x0DBB), u16(bof, 0x07CC);
    if (biff8) u32(bof, 0), u32(bof, 6);
    樣.全域 << 紀錄項{0x0809, bof, 4, "BOF"};
    QByteArray cp;
    u16(cp, biff8 ? 1200 : 1252);
    樣.全域 << 紀錄項{0x0042, cp, -1, "CODEPAGE"};
    樣.全域 << 紀錄項{0x0022, 位元組({0, 0}), -1, "DATEMODE"};
    QByteArray fmt;
    u16(fmt, 164);
    if (biff8)
        u16(fmt, 3), fmt.append('\0'), fmt.append("000");
    else
        fmt.append('\3'), fmt.append("000");
    樣.全域 << 紀錄項{0x041E, fmt, 3, "FORMAT"};
    for (int i = 0; i < 2; ++i)
        樣.全域 << 紀錄項{0x00E0, QByteArray(biff8 ? 20 : 16, '\0'), 16, "XF"};
    QByteArray bs;
    u32(bs, 0), bs.append('\0'), bs.append('\0'), bs.append('\2');
    if (biff8)
        bs.append('\1'), bs.append(utf16(QStringLiteral("價目")));
    else
        bs.append("PJ");
    樣.全域 << 紀錄項{0x0085, bs, -1, "BOUNDSHEET"};
    if (biff8) {
        // "甲乙", "", and "ABCDEFGH" with its last four characters (one byte
        // each) in a CONTINUE record.
        QByteArray sst;
        u32(sst, 3), u32(sst, 3);
        u16(sst, 2), sst.append('\1'), sst.append(utf16(QStringLiteral("甲乙")));
        u16(sst, 0), sst.append('\0');
        u16(sst, 8), sst.append('\0'), sst.append("ABCD");
        樣.全域 << 紀錄項{0x00FC, sst, -1, "SST"};
        樣.全域 << 紀錄項{0x003C, QByteArray("\0EFGH", 5), -1, "SST CONTINUE"};
    }
    樣.全域 << 紀錄項{0x000A, {}, 0, "EOF"};

    QByteArray sbof = bof;
    qToLittleEndian<quint16>(0x0010, sbof.data() + 2);
    樣.工作表 << 紀錄項{0x0809, sbof, 4, "sheet BOF"};
    樣.工作表 << 紀錄項{0x0081, 位元組({0xC1, 0x04}), 1, "WSBOOL"};
    QByteArray dim;
    if (biff8)
        u32(dim, 0), u32(dim, 13), u16(dim, 0), u16(dim, 3), u16(dim, 0);
    else
        u16(dim, 0), u16(dim, 13), u16(dim, 0), u16(dim, 3), u16(dim, 0);
    樣.工作表 << 紀錄項{0x0200, dim, biff8 ? 12 : 10, "DIMENSIONS"};
    quint16 列 = 0;
    const auto 格 = [&](quint16 型, const QByteArray& 後, qsizetype 必須, const char* 名稱,
                        int 值格數) {
        樣.工作表 << 紀錄項{型, 列欄格式(列, 1) + 後, 必須, 名稱};
        for (int k = 0; k < 值格數; ++k) 樣.有值 << QStringLiteral("%1,%2").arg(列).arg(1 + k);
        ++列;
    };
    格(0x0203, 數字位元組(12.5), -1, "NUMBER", 1);
    格(0x027E, 位元組({0x02, 0x00, 0x00, 0x00}), -1, "RK", 1);  // 0 as an integer
    {
        // B and C: an xf and an RK each, then the last column.
        QByteArray d = 位元組({0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00});
        u16(d, 2);
        格(0x00BD, d, -1, "MULRK", 2);
    }
    if (biff8) {
        QByteArray i0, i1, i2;
        u32(i0, 0), u32(i1, 1), u32(i2, 2);
        格(0x00FD, i0, -1, "LABELSST", 1);
        格(0x00FD, i1, -1, "LABELSST of an empty text", 0);
        格(0x00FD, i2, -1, "LABELSST of a continued text", 1);
    }
    QByteArray label;
    u16(label, 3);
    if (biff8) label.append('\0');
    label.append("abc");
    格(0x0204, label, -1, "LABEL", 1);
    QByteArray rstring = label;
    const qsizetype 文字止 = 6 + rstring.size();  // the runs that follow are not read
    if (biff8)
        u16(rstring, 1), u16(rstring, 0), u16(rstring, 0);
    else
        rstring.append('\1'), rstring.append('\0'), rstring.append('\0');
    格(0x00D6, rstring, 文字止, "RSTRING", 1);
    格(0x0201, {}, -1, "BLANK", 0);
    {
        QByteArray d;
        u16(d, 0), u16(d, 2);
        格(0x00BE, d, -1, "MULBLANK", 0);
    }
    格(0x0205, 位元組({0x01, 0x00}), -1, "BOOLERR", 1);
    // =1 stored with a text result (in a STRING record and its CONTINUE in
    // BIFF8), then with a number.
    QByteArray 式尾;
    u16(式尾, 0), u32(式尾, 0), u16(式尾, 3), 式尾.append(位元組({0x1E, 0x01, 0x00}));
    格(0x0006, 位元組({0, 0, 0, 0, 0, 0, 0xFF, 0xFF}) + 式尾, -1, "FORMULA giving a text", 1);
    QByteArray str;
    u16(str, 5);
    if (biff8) {
        str.append('\1'), str.append(utf16(QStringLiteral("台灣")));
        樣.工作表 << 紀錄項{0x0207, str, -1, "STRING"};
        樣.工作表 << 紀錄項{0x003C, QByteArray("\0xyz", 4), -1, "STRING CONTINUE"};
    } else {
        str.append("Taiwn");
        樣.工作表 << 紀錄項{0x0207, str, -1, "STRING"};
    }
    格(0x0006, 數字位元組(2.5) + 式尾, -1, "FORMULA giving a number", 1);
    樣.工作表 << 紀錄項{0x000A, {}, 0, "sheet EOF"};
    return 樣;
}

// The workbook stream, the sheet's offset in its BOUNDSHEET record. 藏起:
// the sheet's substream inside a record of a kind no reader looks at, where
// a walk of the stream from its start passes over it.
QByteArray 組成(const 活頁簿樣本& 樣, bool 藏起 = false) {
    QByteArray 串流;
    qsizetype 表位置欄 = -1;
    for (const 紀錄項& r : 樣.全域) {
        if (r.型 == 0x0085 && r.資料.size() >= 4) 表位置欄 = 串流.size() + 4;
        測試xls::紀錄(串流, r.型, r.資料);
    }
    QByteArray 表;
    for (const 紀錄項& r : 樣.工作表) 測試xls::紀錄(表, r.型, r.資料);
    const qsizetype 表起 = 串流.size() + (藏起 ? 4 : 0);
    if (藏起)
        測試xls::紀錄(串流, 0x00EF, 表);
    else
        串流 += 表;
    if (表位置欄 >= 0) qToLittleEndian<quint32>(static_cast<quint32>(表起), 串流.data() + 表位置欄);
    return 串流;
}

QSet<QString> 有值格(const xls活頁簿紀錄& r) {
    QSet<QString> 格;
    for (const xls工作表紀錄& 表 : r.工作表)
        for (const quint32 位 : 表.有值格)
            格 << QStringLiteral("%1,%2").arg(位 >> 8).arg(位 & 0xFF);
    return 格;
}

class xls紀錄模糊 : public ::testing::TestWithParam<bool> {};

TEST_P(xls紀錄模糊, 完整樣本讀出每一格有值的儲存格) {
    const 活頁簿樣本 樣 = 建立樣本(GetParam());
    const xls活頁簿紀錄 r = 解析xls串流(組成(樣));
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(r.biff8, GetParam());
    ASSERT_EQ(r.工作表.size(), 1);
    EXPECT_EQ(r.工作表[0].名稱, GetParam() ? QStringLiteral("價目") : QStringLiteral("PJ"));
    EXPECT_EQ(有值格(r), 樣.有值);
    ASSERT_EQ(r.工作表[0].儲存值.size(), 3);  // TRUE and the two formula results
    EXPECT_EQ(r.工作表[0].儲存值[1].文,
              GetParam() ? QStringLiteral("台灣xyz") : QStringLiteral("Taiwn"));
}

// A sheet found inside another record: its records were never checked with
// the rest of the stream. Refused whole, however sound they look.
TEST_P(xls紀錄模糊, 藏在其他紀錄中的工作表拒絕) {
    const xls活頁簿紀錄 r = 解析xls串流(組成(建立樣本(GetParam()), true));
    EXPECT_FALSE(r.成功);
    EXPECT_TRUE(r.損壞);
    EXPECT_TRUE(r.工作表.isEmpty());
}

// Every record cut to every shorter length, the sheet where the walk of the
// stream reaches it and where it does not: no read past the record (the
// sanitizers), and a record cut below what a reader needs is refused.
TEST_P(xls紀錄模糊, 每種紀錄截短到每個長度) {
    const 活頁簿樣本 樣 = 建立樣本(GetParam());
    int 試過 = 0;
    for (const bool 藏起 : {false, true}) {
        for (const bool 在工作表 : {false, true}) {
            const qsizetype 筆數 = 在工作表 ? 樣.工作表.size() : 樣.全域.size();
            for (qsizetype i = 0; i < 筆數; ++i) {
                const 紀錄項& 原 = 在工作表 ? 樣.工作表[i] : 樣.全域[i];
                const qsizetype 必須 = 原.必須 < 0 ? 原.資料.size() : 原.必須;
                for (qsizetype 長 = 0; 長 < 原.資料.size(); ++長) {
                    SCOPED_TRACE(QStringLiteral("%1 cut to %2 bytes%3")
                                     .arg(QString::fromUtf8(原.名稱))
                                     .arg(長)
                                     .arg(藏起 ? QStringLiteral(", sheet hidden") : QString())
                                     .toStdString());
                    活頁簿樣本 改 = 樣;
                    (在工作表 ? 改.工作表[i] : 改.全域[i]).資料.truncate(長);
                    const xls活頁簿紀錄 r = 解析xls串流(組成(改, 藏起));
                    ++試過;
                    if (長 < 必須 || 藏起) {
                        EXPECT_FALSE(r.成功);
                        EXPECT_TRUE(r.工作表.isEmpty());
                    }
                }
            }
        }
    }
    EXPECT_GT(試過, 200);
}

// Random damage where it hurts most: the length of a record, its kind, the
// bytes at its start, the stream cut anywhere. Nothing reads past its record
// (the sanitizers), and what is read comes from the file alone: read twice,
// the same.
TEST_P(xls紀錄模糊, 隨機損壞不越界) {
    const 活頁簿樣本 樣 = 建立樣本(GetParam());
    QRandomGenerator 亂(GetParam() ? 20261219 : 1219);
    for (const bool 藏起 : {false, true}) {
        const QByteArray 好 = 組成(樣, 藏起);
        QVector<qsizetype> 起點;
        for (qsizetype i = 0; i + 4 <= 好.size();
             i += 4 + qFromLittleEndian<quint16>(好.constData() + i + 2))
            起點 << i;
        for (int 次 = 0; 次 < 40000; ++次) {
            QByteArray b = 好;
            const int 處 = 1 + 亂.bounded(3);
            for (int k = 0; k < 處; ++k) {
                const qsizetype 紀 = 起點[亂.bounded(static_cast<int>(起點.size()))];
                if (紀 + 4 > b.size()) continue;  // cut off before
                switch (亂.bounded(4)) {
                    case 0:  // the length
                        qToLittleEndian<quint16>(static_cast<quint16>(亂.bounded(40)),
                                                 b.data() + 紀 + 2);
                        break;
                    case 1:  // the kind
                        qToLittleEndian<quint16>(
                            static_cast<quint16>(亂.bounded(2) ? 亂.bounded(0x300) : 0x0809),
                            b.data() + 紀);
                        break;
                    case 2: {  // a byte of its fields
                        const qsizetype 位 = 紀 + 4 + 亂.bounded(12);
                        if (位 < b.size()) b[位] = static_cast<char>(亂.bounded(256));
                        break;
                    }
                    default:
                        b.truncate(紀 + 亂.bounded(8));
                }
            }
            const xls活頁簿紀錄 r = 解析xls串流(b);
            const xls活頁簿紀錄 再讀 = 解析xls串流(QByteArray(b.constData(), b.size()));
            ASSERT_EQ(r.成功, 再讀.成功);
            ASSERT_EQ(r.損壞, 再讀.損壞);
            if (!r.成功) continue;
            ASSERT_EQ(r.工作表.size(), 再讀.工作表.size());
            for (qsizetype t = 0; t < r.工作表.size(); ++t) {
                ASSERT_EQ(r.工作表[t].名稱, 再讀.工作表[t].名稱);
                ASSERT_EQ(r.工作表[t].有值格, 再讀.工作表[t].有值格);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(兩種版本, xls紀錄模糊, ::testing::Values(true, false),
                         [](const auto& i) { return i.param ? "BIFF8" : "BIFF5"; });

// The compound file around the stream, damaged in its header, its
// allocation table and its directory: nothing read past the file.
TEST(xls複合檔模糊, 檔頭配置表與目錄損壞不越界) {
    const QByteArray 好 = 測試xls::複合檔(組成(建立樣本(true)));
    QTemporaryDir 目錄;
    const QString 路徑 = 目錄.filePath(QStringLiteral("x.xls"));
    ASSERT_TRUE(寫檔(路徑, 好));
    ASSERT_TRUE(讀取xls紀錄(路徑).成功);
    QRandomGenerator 亂(4242);
    for (int 次 = 0; 次 < 1500; ++次) {
        QByteArray b = 好;
        for (int k = 0; k < 1 + 亂.bounded(4); ++k) {
            // The header, the allocation table's sector, the directory.
            const qsizetype 區[] = {0, 512, b.size() - 512};
            const qsizetype 位 = 區[亂.bounded(3)] + 亂.bounded(512);
            if (位 < b.size()) b[位] = static_cast<char>(亂.bounded(2) ? 0xFF : 亂.bounded(256));
        }
        if (亂.bounded(8) == 0) b.truncate(亂.bounded(static_cast<int>(b.size())));
        ASSERT_TRUE(寫檔(路徑, b));
        (void)讀取xls紀錄(路徑);
    }
}

}  // namespace
