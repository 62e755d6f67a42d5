#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <iterator>
#include <shapefil.h>

#include "DBF測試檔.h"
#include "core/安裝設定.h"
#include "masters/convert/舊檔讀取.h"
#include "platform/system/系統.h"

using namespace 舊檔;

namespace {

// "中文" and "客戶" in Big5.
const QByteArray 中文 = QByteArray::fromHex("a4a4a4e5");
const QByteArray 客戶 = QByteArray::fromHex("abc8a4e1");
const QByteArray 壞位元組 = QByteArray::fromHex("ff41");

class 舊檔測試 : public ::testing::Test {
  protected:
    QTemporaryDir 目錄;

    struct DBF記錄 {
        QByteArray 代號, 名稱, 日期;
        bool 刪除 = false;
    };
    // A table CUST (C 10), NAME (C 20), AMT (N 12.2), DAY (D) through
    // shapelib itself.
    QString 寫DBF(const QVector<DBF記錄>& 記錄們, const QString& 名 = "cust.dbf") {
        const QString p = 目錄.filePath(名);
        DBFHandle h = DBFCreateEx(QFile::encodeName(p).constData(), "");
        EXPECT_NE(h, nullptr);
        DBFAddField(h, "CUST", FTString, 10, 0);
        DBFAddField(h, "NAME", FTString, 20, 0);
        DBFAddField(h, "AMT", FTDouble, 12, 2);
        DBFAddNativeFieldType(h, "DAY", 'D', 8, 0);
        for (int i = 0; i < 記錄們.size(); ++i) {
            const DBF記錄& e = 記錄們[i];
            DBFWriteStringAttribute(h, i, 0, e.代號.constData());
            DBFWriteStringAttribute(h, i, 1, e.名稱.constData());
            DBFWriteDoubleAttribute(h, i, 2, 1234.5 + i);
            if (e.日期.isEmpty())
                DBFWriteNULLAttribute(h, i, 3);
            else
                DBFWriteAttributeDirectly(h, i, 3, const_cast<char*>(e.日期.constData()));
            if (e.刪除) DBFMarkRecordDeleted(h, i, 1);
        }
        DBFClose(h);
        return p;
    }
    QString 寫檔(const QByteArray& 內容, const QString& 名 = "客戶.txt") {
        const QString p = 目錄.filePath(名);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(內容);
        return p;
    }
    QByteArray 讀(const QString& p) {
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

TEST_F(舊檔測試, DBF記錄依檔案順序略過刪除者) {
    const QString p = 寫DBF({{"C2", 中文, "20240305"},
                            {"C1", 客戶, "", true},
                            {"C3", 客戶, "20241399"},
                            {"C4", 壞位元組, "20240101"},
                            {"C5", "", ""}});
    const 讀取結果 r = 讀取DBF(p);
    ASSERT_TRUE(r.成功()) << r.說明.toStdString();
    EXPECT_EQ(r.欄位, QStringList({"CUST", "NAME", "AMT", "DAY"}));
    EXPECT_EQ(r.欄位索引("day"), 3);
    EXPECT_EQ(r.欄位索引("TEL1"), -1);
    EXPECT_EQ(r.型別.value(3), 'D');
    ASSERT_EQ(r.列.size(), 4);
    QStringList 代號;
    for (const 讀取列& l : r.列) 代號 << l.值[0].toString();
    EXPECT_EQ(代號, QStringList({"C2", "C3", "C4", "C5"}));
    EXPECT_EQ(r.列[0].序號, 1);
    EXPECT_EQ(r.列[1].序號, 3);
    EXPECT_EQ(r.列[0].值[1].toString(), "中文");
    EXPECT_EQ(r.列[0].原始[1], 中文);
    EXPECT_EQ(r.列[0].值[2].toString(), "1234.50");
    EXPECT_EQ(r.列[0].值[3].toDate(), QDate(2024, 3, 5));
    // A date the file holds but that is no date stays a date, not an empty
    // value (which the conversions would take for today).
    EXPECT_EQ(r.列[1].值[3].typeId(), QMetaType::QDate);
    EXPECT_FALSE(r.列[1].值[3].isNull());
    EXPECT_FALSE(r.列[1].值[3].toDate().isValid());  // 13th month
    EXPECT_EQ(r.列[2].拒絕原因, "NAME（FF 41）文字無法以 Big5 解讀");
    EXPECT_TRUE(r.列[0].拒絕原因.isEmpty());
    EXPECT_TRUE(r.列[3].值[1].isNull());
    EXPECT_TRUE(r.列[3].值[3].isNull());
}

// Damaged or foreign files end in a failure that says what, never a crash.
TEST_F(舊檔測試, DBF損毀) {
    const QString 好 = 寫DBF({{"C1", 中文, ""}, {"C2", 中文, ""}, {"C3", 中文, ""}});
    const QByteArray 原 = 讀(好);
    const int 表頭長 = quint8(原[8]) | (quint8(原[9]) << 8);
    const int 記錄長 = quint8(原[10]) | (quint8(原[11]) << 8);
    auto 改 = [&](int 位置, quint8 值) {
        QByteArray b = 原;
        b[位置] = char(值);
        return b;
    };
    QFile(目錄.filePath("資料夾.dbf")).remove();
    QDir(目錄.path()).mkdir("資料夾.dbf");
    struct 例 {
        const char* 名;
        QByteArray 內容;
        失敗 種類;
        QString 說明;
    } 例表[] = {
        {"cut1", 原.left(表頭長 + 記錄長 * 2 - 3), 失敗::損毀, "第 1 筆之後的資料不完整"},
        {"cut0", 原.left(表頭長 + 5), 失敗::損毀, "第 0 筆之後的資料不完整"},
        {"reclen", 改(10, quint8(記錄長 + 1)), 失敗::損毀, "不是 DBF 檔"},
        {"hdrlen", 改(9, 0x7f), 失敗::損毀, "不是 DBF 檔"},
        {"short", 原.left(20), 失敗::損毀, "不是 DBF 檔"},
        {"empty", {}, 失敗::損毀, "不是 DBF 檔"},
        {"text", QByteArray("CUST,NAME\r\nC1,x\r\n").repeated(4), 失敗::損毀, "不是 DBF 檔"},
    };
    for (const 例& e : 例表) {
        const 讀取結果 r = 讀取DBF(寫檔(e.內容, QString::fromUtf8(e.名) + ".dbf"));
        EXPECT_EQ(r.種類, e.種類) << e.名;
        // Every refusal names the file.
        EXPECT_EQ(r.說明, "「" + QString::fromUtf8(e.名) + ".dbf」" + e.說明) << e.名;
        EXPECT_TRUE(r.列.isEmpty());
    }
    EXPECT_EQ(讀取DBF(目錄.filePath("無此檔.dbf")).種類, 失敗::無法開啟);
    EXPECT_EQ(讀取DBF(目錄.filePath("資料夾.dbf")).種類, 失敗::無法開啟);
}

TEST_F(舊檔測試, 文字檔) {
    const QByteArray BOM = "\xEF\xBB\xBF";
    struct 例 {
        const char* 名;
        QByteArray 內容;
        QStringList 欄位;
        QVector<QStringList> 列;
        QVector<int> 行;
        QStringList 拒絕;
    } 例表[] = {
        {"big5 crlf", "CODE,NAME\r\nC1," + 中文 + "\r\n\r\nC2," + 客戶 + "\r\n",
         {"CODE", "NAME"}, {{"C1", "中文"}, {"C2", "客戶"}}, {2, 4}, {"", ""}},
        {"utf8 lf, missing values", "CODE,NAME,TEL\nC1,中文\n\nC2\n", {"CODE", "NAME", "TEL"},
         {{"C1", "中文", ""}, {"C2", "", ""}}, {2, 4}, {"", ""}},
        {"bom", BOM + "CODE,NAME\nC1,x", {"CODE", "NAME"}, {{"C1", "x"}}, {2}, {""}},
        {"quotes", "A,B,C\n\"a,1\",\"say \"\"hi\"\"\",\"two\r\nlines\"\nx,y,z\n", {"A", "B", "C"},
         {{"a,1", "say \"hi\"", "two\r\nlines"}, {"x", "y", "z"}}, {2, 4}, {"", ""}},
        {"bad big5 line", "A,B\nC1," + 壞位元組 + "\nC2," + 中文 + "\n", {"A", "B"},
         {{"C1", ""}, {"C2", "中文"}}, {2, 3}, {"B（FF 41）文字無法以 Big5 解讀", ""}},
        // Lines ended by a CR alone are lines, never one record of the whole file.
        {"cr only", "A,B\rC1,x\r\rC2,\"two\rlines\"\rC3,z", {"A", "B"},
         {{"C1", "x"}, {"C2", "two\rlines"}, {"C3", "z"}}, {2, 4, 6}, {"", "", ""}},
        // A last value never keeps a stray CR; CRs before an LF end one line.
        {"cr cr lf", "A,B\r\r\nC1,x\r\r\nC2,y\r", {"A", "B"}, {{"C1", "x"}, {"C2", "y"}}, {2, 3},
         {"", ""}},
    };
    for (const 例& e : 例表) {
        SCOPED_TRACE(e.名);
        const 讀取結果 r = 讀取文字檔(寫檔(e.內容));
        ASSERT_TRUE(r.成功()) << r.說明.toStdString();
        EXPECT_EQ(r.欄位, e.欄位);
        ASSERT_EQ(r.列.size(), e.列.size());
        for (int i = 0; i < r.列.size(); ++i) {
            EXPECT_EQ(r.列[i].序號, e.行[i]);
            EXPECT_EQ(r.列[i].拒絕原因, e.拒絕[i]);
            if (!e.拒絕[i].isEmpty()) continue;
            QStringList 值;
            for (const QVariant& v : r.列[i].值) 值 << v.toString();
            EXPECT_EQ(值, e.列[i]);
        }
    }
}

TEST_F(舊檔測試, 文字檔損毀與過大) {
    QByteArray 長行 = "A,B\nC1,";
    長行 += QByteArray(2 * 1024 * 1024, 'x');
    struct 例 {
        const char* 名;
        QByteArray 內容;
        失敗 種類;
        QString 說明;
    } 例表[] = {
        {"unclosed", "A,B\nC1,x\nC2,\"open\nmore\n", 失敗::損毀, "第 3 行的引號未結束"},
        {"long line", 長行, 失敗::過大, "第 2 行超過 1 MiB"},
        {"long quoted", "A\n\"" + QByteArray(2 * 1024 * 1024, 'y') + "\"\n", 失敗::過大, "第 2 行超過 1 MiB"},
        {"bad heading", 壞位元組 + ",B\nC1,x\n", 失敗::損毀, "第 1 行文字無法以 Big5 解讀"},
    };
    for (const 例& e : 例表) {
        const 讀取結果 r = 讀取文字檔(寫檔(e.內容));
        EXPECT_EQ(r.種類, e.種類) << e.名;
        EXPECT_EQ(r.說明, "「客戶.txt」" + e.說明) << e.名;
    }
    EXPECT_EQ(讀取文字檔(目錄.filePath("無此檔.txt")).種類, 失敗::無法開啟);
}

// Row by row in the order of a field's raw bytes: deleted records skipped,
// equal keys in file order, the count known before the first row.
TEST_F(舊檔測試, DBF依鍵逐列) {
    const QString p = 寫DBF({{"C3", "a", ""},
                             {"C1", "b", ""},
                             {"C2", "c", "", true},
                             {"C1", "d", ""},
                             {"", "e", ""},
                             {"C10", "f", ""}});
    逐列來源 來源 = 開啟DBF(p, "cust");
    ASSERT_TRUE(來源.成功()) << 來源.表頭.說明.toStdString();
    EXPECT_EQ(來源.表頭.總列數, 5);
    EXPECT_TRUE(來源.表頭.列.isEmpty());
    QStringList 名, 序;
    讀取列 列;
    while (來源.下一列(列)) {
        名 << 列.值[1].toString();
        序 << QString::number(列.序號);
    }
    EXPECT_EQ(名, QStringList({"e", "b", "d", "f", "a"}));
    EXPECT_EQ(序, QStringList({"5", "2", "4", "6", "1"}));
    EXPECT_FALSE(來源.下一列(列));
    EXPECT_EQ(開啟DBF(p, "CODE").表頭.種類, 失敗::無此欄位);
}

// A header that claims more records than a conversion takes is refused by
// the file's name before any record is read: the file (sparse, so it costs
// no disk) passes every other check of the header.
TEST_F(舊檔測試, DBF筆數過多) {
    const qint64 筆數 = 3000000;
    QByteArray 頭(65, '\0');
    頭[0] = 0x03;
    for (int i = 0; i < 4; ++i) 頭[4 + i] = char((筆數 >> (8 * i)) & 0xff);
    頭[8] = 65;
    頭[10] = 18;  // the deletion mark and one field of 17
    頭.replace(32, 4, "CUST");
    頭[32 + 11] = 'C';
    頭[32 + 16] = 17;
    頭[64] = 0x0D;
    const QString p = 寫檔(頭, "big.dbf");
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(65 + 筆數 * 18));
    }
    const QString 說明 = "「big.dbf」有 3000000 筆資料，超過轉檔上限 1000000 筆";
    for (const 逐列來源& 來源 : {開啟DBF(p), 開啟DBF(p, "CUST")}) {
        EXPECT_EQ(來源.表頭.種類, 失敗::過大);
        EXPECT_EQ(來源.表頭.說明, 說明);
    }
    const 讀取結果 r = 讀取DBF(p);
    EXPECT_EQ(r.種類, 失敗::過大);
    EXPECT_TRUE(r.列.isEmpty());
}

// A record's commas count toward its bytes, and its values are bounded: a
// line made only of commas is refused, not split into millions of values.
TEST_F(舊檔測試, 文字檔逗號行) {
    struct 例 {
        const char* 名;
        QByteArray 內容;
        QString 說明;
    } 例表[] = {
        {"commas", "A,B\n" + QByteArray(2 * 1024 * 1024, ',') + "\n", "第 2 行超過 4096 欄"},
        {"commas after a long value",
         "A,B\n" + QByteArray(1024 * 1024 - 10, 'x') + QByteArray(20, ',') + "\n",
         "第 2 行超過 1 MiB"},
        {"many values", "A,B\nC1,x\n" + QByteArray(欄數上限, ',') + "\n", "第 3 行超過 4096 欄"},
        {"many headings", QByteArray(欄數上限 + 5, ',') + "\nC1\n", "第 1 行超過 4096 欄"},
    };
    for (const 例& e : 例表) {
        const 讀取結果 r = 讀取文字檔(寫檔(e.內容));
        EXPECT_EQ(r.種類, 失敗::過大) << e.名;
        EXPECT_EQ(r.說明, "「客戶.txt」" + e.說明) << e.名;
        EXPECT_TRUE(r.列.isEmpty()) << e.名;
    }
    // Just within both bounds: read.
    const 讀取結果 r = 讀取文字檔(寫檔("A,B\nC1," + QByteArray(欄數上限 - 2, ',') + "\n"));
    ASSERT_TRUE(r.成功()) << r.說明.toStdString();
    ASSERT_EQ(r.列.size(), 1);
    EXPECT_EQ(r.列[0].值.size(), 2);
}

// The text file row by row: the count before the first row, the same rows
// as the whole reading; a file with too many records refused by name.
TEST_F(舊檔測試, 文字檔逐列) {
    const QString p = 寫檔("CODE,NAME\r\nC1,\"a\r\nb\"\r\n\r\nC2,y\r\nC3\r\n");
    逐列來源 來源 = 開啟文字檔(p);
    ASSERT_TRUE(來源.成功()) << 來源.表頭.說明.toStdString();
    EXPECT_EQ(來源.表頭.欄位, QStringList({"CODE", "NAME"}));
    EXPECT_EQ(來源.表頭.總列數, 3);
    QStringList 值;
    QVector<int> 行;
    讀取列 列;
    while (來源.下一列(列)) {
        值 << 列.值[0].toString() + "=" + 列.值[1].toString();
        行 << 列.序號;
    }
    EXPECT_EQ(值, QStringList({"C1=a\r\nb", "C2=y", "C3="}));
    EXPECT_EQ(行, QVector<int>({2, 5, 6}));

    QByteArray 多 = "A\n";
    多 += QByteArray("x\n").repeated(int(筆數上限) + 1);
    const 逐列來源 過多 = 開啟文字檔(寫檔(多, "多.txt"));
    EXPECT_EQ(過多.表頭.種類, 失敗::過大);
    EXPECT_EQ(過多.表頭.說明, "「多.txt」的資料超過轉檔上限 1000000 筆");
}

// A dBase file as it lies: the header's 32 bytes, one field CODE (C 4), the
// terminator, then records of a mark and four bytes, built byte by byte.
QByteArray DBF位元組(quint32 表頭筆數, const QVector<QByteArray>& 記錄們,
                     const QByteArray& 結尾 = "\x1A") {
    QByteArray 頭(65, '\0');
    頭[0] = 0x03;
    for (int i = 0; i < 4; ++i) 頭[4 + i] = char((表頭筆數 >> (8 * i)) & 0xff);
    頭[8] = 65;
    頭[10] = 5;
    頭.replace(32, 4, "CODE");
    頭[32 + 11] = 'C';
    頭[32 + 16] = 4;
    頭[64] = 0x0D;
    for (const QByteArray& r : 記錄們) 頭 += r;
    return 頭 + 結尾;
}

// The records read are those the file holds, whatever its header counts,
// and the difference is said; a record with a mark that is neither a blank
// nor "*" is refused on its own.
TEST_F(舊檔測試, DBF依檔案實有筆數) {
    const QVector<QByteArray> 三筆 = {" P1  ", " P2  ", " P3  "};
    struct 例 {
        const char* 名;
        quint32 表頭筆數;
        QVector<QByteArray> 記錄;
        QStringList 代號;
        QStringList 拒絕;
        QStringList 附註;
        QByteArray 結尾 = "\x1A";
    } 例表[] = {
        {"header behind", 2, 三筆, {"P1", "P2", "P3"}, {"", "", ""},
         {"「behind.dbf」的表頭記載 2 筆，檔案中有 3 筆完整的記錄，已依檔案讀取 3 筆"}},
        {"header zero", 0, 三筆, {"P1", "P2", "P3"}, {"", "", ""},
         {"「behind.dbf」的表頭記載 0 筆，檔案中有 3 筆完整的記錄，已依檔案讀取 3 筆"}},
        {"header right", 3, 三筆, {"P1", "P2", "P3"}, {"", "", ""}, {}},
        {"marks", 4, {" P1  ", "*P2  ", "xP3  ", QByteArray("\0P4  ", 5)}, {"P1", "P3", "P4"},
         {"", "刪除記號錯誤", "刪除記號錯誤"}, {}},
        // Read to the end mark: what a writer pads the file with after it
        // (to a block of 512 bytes) is no record, nor what else follows it.
        {"zeros after the mark", 3, 三筆, {"P1", "P2", "P3"}, {"", "", ""}, {},
         "\x1A" + QByteArray(512 - 65 - 15 - 1, '\0')},
        {"end marks after the mark", 3, 三筆, {"P1", "P2", "P3"}, {"", "", ""}, {},
         QByteArray(512 - 65 - 15, '\x1A')},
        {"blanks after the mark", 3, 三筆, {"P1", "P2", "P3"}, {"", "", ""}, {},
         "\x1A" + QByteArray(512 - 65 - 15 - 1, ' ')},
        {"stale header, padded", 2, 三筆, {"P1", "P2", "P3"}, {"", "", ""},
         {"「behind.dbf」的表頭記載 2 筆，檔案中有 3 筆完整的記錄，已依檔案讀取 3 筆"},
         "\x1A" + QByteArray(40, '\0')},
        {"a record after the mark", 3, 三筆, {"P1", "P2", "P3"}, {"", "", ""},
         {"「behind.dbf」在第 3 筆之後的結束記號後還有資料，未讀取"}, "\x1A P4  \x1A"},
        // A file of exactly the header's count of records: a 0x1A that
        // begins a counted record is its deletion mark, not the end.
        {"a counted record begun by 0x1A", 4, {" P1  ", "\x1AP2  ", " P3  ", " P4  "},
         {"P1", "P2", "P3", "P4"}, {"", "刪除記號錯誤", "", ""}, {}},
        {"the same without an end mark", 4, {" P1  ", " P2  ", " P3  ", "\x1AP4  "},
         {"P1", "P2", "P3", "P4"}, {"", "", "", "刪除記號錯誤"}, {}, ""},
        // The header's count and the record length say where records lie:
        // a 0x1A that begins a counted record is no end, also when more
        // records follow than the header counts.
        {"a counted record begun by 0x1A, header behind", 3,
         {" P1  ", " P2  ", "\x1AP3  ", " P4  "}, {"P1", "P2", "P3", "P4"},
         {"", "", "刪除記號錯誤", ""},
         {"「behind.dbf」的表頭記載 3 筆，檔案中有 4 筆完整的記錄，已依檔案讀取 4 筆"}},
        {"the same padded to a block", 3, {" P1  ", " P2  ", "\x1AP3  ", " P4  "},
         {"P1", "P2", "P3", "P4"}, {"", "", "刪除記號錯誤", ""},
         {"「behind.dbf」的表頭記載 3 筆，檔案中有 4 筆完整的記錄，已依檔案讀取 4 筆"},
         "\x1A" + QByteArray(40, '\0')},
        // Without a mark: whole records past the header's count that are
        // only padding are no records; a record cut short is said.
        {"zeros without a mark", 3, 三筆, {"P1", "P2", "P3"}, {"", "", ""}, {},
         QByteArray(5 * 5 + 2, '\0')},
        {"last record cut", 3, 三筆, {"P1", "P2", "P3"}, {"", "", ""},
         {"「behind.dbf」最後一筆（第 4 筆）不完整，只有 3 個位元組，未讀取"}, " P4"},
        {"stale header, last record cut", 1, 三筆, {"P1", "P2", "P3"}, {"", "", ""},
         {"「behind.dbf」的表頭記載 1 筆，檔案中有 3 筆完整的記錄，已依檔案讀取 3 筆",
          "「behind.dbf」最後一筆（第 4 筆）不完整，只有 3 個位元組，未讀取"},
         " P4"},
    };
    for (const 例& e : 例表) {
        SCOPED_TRACE(e.名);
        const QString p = 寫檔(DBF位元組(e.表頭筆數, e.記錄, e.結尾), "behind.dbf");
        逐列來源 來源 = 開啟DBF(p, "CODE");
        ASSERT_TRUE(來源.成功()) << 來源.表頭.說明.toStdString();
        EXPECT_EQ(來源.表頭.總列數, e.代號.size());
        EXPECT_EQ(來源.表頭.附註, e.附註);
        const 讀取結果 r = 讀取DBF(p);
        ASSERT_TRUE(r.成功());
        QStringList 代號, 拒絕;
        for (const 讀取列& l : r.列) 代號 << l.值[0].toString(), 拒絕 << l.拒絕原因;
        EXPECT_EQ(代號, e.代號);
        EXPECT_EQ(拒絕, e.拒絕);
    }
    // A header counting more than the file holds is still refused, also
    // when records stand after its end mark.
    EXPECT_EQ(讀取DBF(寫檔(DBF位元組(4, 三筆), "ahead.dbf")).說明,
              "「ahead.dbf」第 3 筆之後的資料不完整");
    EXPECT_EQ(讀取DBF(寫檔(DBF位元組(4, 三筆, "\x1A" + QByteArray(40, '\0')), "ahead.dbf")).說明,
              "「ahead.dbf」第 3 筆之後的資料不完整");
    // What follows the 0x1A is a whole record where the header counts one:
    // that record, its mark refused.
    const 讀取結果 四 = 讀取DBF(寫檔(DBF位元組(4, 三筆, "\x1A P4  "), "ahead.dbf"));
    ASSERT_TRUE(四.成功()) << 四.說明.toStdString();
    ASSERT_EQ(四.列.size(), 4);
    EXPECT_EQ(四.列[3].拒絕原因, "刪除記號錯誤");
}

// The encoding is told record by record over the whole file. A record that
// reads both ways is read in the encoding the other records prove when it
// leans that way (its UTF-8 reading is Chinese or Latin words; Big5 pairs
// that are valid UTF-8 read as stray letters: 蘇 C4 AC is "Ĭ"); otherwise it
// waits for the answer and is refused until one is given, and a file whose
// records prove both is judged 不一致 (its rows read in the one encoding
// each reads in).
TEST_F(舊檔測試, 文字檔編碼逐筆判定) {
    using 文字編碼::編碼;
    const QByteArray 蘇 = Big5::編碼("蘇"), 羅簡 = Big5::編碼("羅簡");
    ASSERT_EQ(蘇, QByteArray::fromHex("c4ac"));  // "Ĭ" read as UTF-8
    const QByteArray 貿業 = QString("貿業").toUtf8();  // "鞎踵平" read as Big5
    struct 例 {
        const char* 名;
        QByteArray 內容;
        編碼 答;
        QStringList 名稱;
        QStringList 拒絕;
        qint64 疑問 = 0;
        bool 不一致 = false;
    } 例表[] = {
        {"big5 that is also utf-8, unanswered", "CODE,NAME\nC1," + 蘇 + "\nC2," + 羅簡 + "\n",
         編碼::未定, {"", ""}, {編碼未定, 編碼未定}, 2},
        {"big5 that is also utf-8, answered", "CODE,NAME\nC1," + 蘇 + "\nC2," + 羅簡 + "\n",
         編碼::Big5, {"蘇", "羅簡"}, {"", ""}, 2},
        {"big5 proven by a pair", "CODE,NAME\nC1," + 蘇 + "\nC2," + 中文 + "\n", 編碼::未定,
         {"蘇", "中文"}, {"", ""}},
        {"utf-8 chinese", "CODE,NAME\nC1,蘇\nC2,羅簡\n", 編碼::未定, {"蘇", "羅簡"}, {"", ""}},
        {"utf-8 chinese that is also big5", "CODE,NAME\nC1,中大\n", 編碼::UTF8, {"中大"}, {""}, 1},
        {"utf-8 latin that is also big5", "CODE,NAME\nC1,José\nC2,Müller\n", 編碼::UTF8,
         {"José", "Müller"}, {"", ""}, 2},
        {"utf-8 latin read as big5 when so answered", "CODE,NAME\nC1,José\n", 編碼::Big5,
         {"Jos矇"}, {""}, 1},
        // A UTF-8 file with one Big5 record that UTF-8 reads too, and the
        // other way round: the record waits for its answer.
        {"utf-8 file, one big5 record", "CODE,NAME\nC1,中文\nC2," + 蘇 + "\nC3,羅\n", 編碼::未定,
         {"中文", "", "羅"}, {"", 編碼未定, ""}, 1},
        {"utf-8 file, one big5 record answered", "CODE,NAME\nC1,中文\nC2," + 蘇 + "\nC3,羅\n",
         編碼::Big5, {"中文", "蘇", "羅"}, {"", "", ""}, 1},
        {"big5 file, one utf-8 record", "CODE,NAME\nC1," + 中文 + "\nC2," + 貿業 + "\n",
         編碼::UTF8, {"中文", "貿業"}, {"", ""}, 1},
        // One bad line: the encoding that reads the others, that line refused.
        {"utf-8 with one bad line", "CODE,NAME\nC1,蘇\nC2,羅\nC3," + 壞位元組 + "\n", 編碼::未定,
         {"蘇", "羅", ""}, {"", "", "NAME（FF 41）文字無法以 UTF-8 解讀"}},
        // A BOM over Big5 bytes: the records disagree with the file's word.
        {"bom over big5", "\xEF\xBB\xBF" "CODE,NAME\nC1," + 蘇 + "\nC2," + 中文 + "\n",
         編碼::未定, {"", "中文"}, {編碼未定, ""}, 1, true},
        {"utf-8 and big5 proven", "CODE,NAME\nC1,中文\nC2," + 中文 + "\n", 編碼::未定,
         {"中文", "中文"}, {"", ""}, 0, true},
    };
    for (const 例& e : 例表) {
        SCOPED_TRACE(e.名);
        const 逐列來源 來源 = 開啟文字檔(寫檔(e.內容));
        ASSERT_TRUE(來源.成功()) << 來源.表頭.說明.toStdString();
        ASSERT_TRUE(來源.表頭.編碼);
        EXPECT_TRUE(來源.表頭.附註.isEmpty());
        EXPECT_EQ(來源.表頭.編碼->疑問筆數(), e.疑問);
        EXPECT_EQ(來源.表頭.編碼->不一致(), e.不一致);
        來源.表頭.編碼->設答(e.答);
        const 讀取結果 r = 全部讀取(來源);
        ASSERT_TRUE(r.成功());
        QStringList 名稱, 拒絕;
        for (const 讀取列& l : r.列) {
            名稱 << (l.拒絕原因.isEmpty() ? l.值[1].toString() : QString());
            拒絕 << l.拒絕原因;
            // A value that is not read is no text of wrong letters.
            if (!l.拒絕原因.isEmpty()) {
                EXPECT_TRUE(l.值[1].isNull());
            }
        }
        EXPECT_EQ(名稱, e.名稱);
        EXPECT_EQ(拒絕, e.拒絕);
    }
}

// What bytes read as, one value beside a record that proves the file's
// encoding (or proves none), through the text reader, the dBase reader (the
// value filling its field) and the settings reader: read, refused with its
// bytes or line named, asked (with the default answer: the file's
// encoding), or the file refused as mixed. A character cut at a dBase
// field's width is read to the one before it and said by record, field and
// bytes; a text file's value or a settings line that does not decode whole
// is refused.
TEST_F(舊檔測試, 位元組讀作) {
    using 文字編碼::編碼;
    const QByteArray 台北市中山區大 = QString("台北市中山區大").toUtf8().left(20);
    const QByteArray 台北商 = QString("台北商").toUtf8().left(8);
    const QByteArray 璉一 = QByteArray::fromHex("e6a3a440"), Amy羅 = QByteArray::fromHex("416d79c3b9");
    const QByteArray 銝汕 = QByteArray::fromHex("e4b8a6c2");
    const QString 截 = "「t.dbf」有 1 個欄位值的最後一個字被欄寬截斷，只讀到前一個字：\n";
    const QString 截20 = 截 + "第 2 筆 NAME 截去 E5 A4，讀作「台北市中山區」";
    const QString 不是UTF8 = "拒:第 5 行不是 UTF-8 文字";
    const QString 兩可 = "拒:第 5 行以 UTF-8 或 Big5 都能讀取";
    struct 例 {
        const char* 名;
        編碼 檔;  // what the other record proves
        QByteArray 值;
        QString 文字檔, DBF, 設定;
    } 例表[] = {
        {"utf-8 cut at byte 20", 編碼::UTF8, 台北市中山區大,
         "拒:NAME（E5 8F B0 E5 8C 97 E5 B8 82 E4 B8 AD E5 B1 B1 E5 …）文字無法以 UTF-8 解讀",
         "=台北市中山區 註:" + 截20, 不是UTF8},
        {"utf-8 cut to 8 bytes", 編碼::UTF8, 台北商,
         "拒:NAME（E5 8F B0 E5 8C 97 E5 95）文字無法以 UTF-8 解讀",
         "=台北 註:" + 截 + "第 2 筆 NAME 截去 E5 95，讀作「台北」", 不是UTF8},
        {"utf-8 cut, nothing proven", 編碼::未定, 台北市中山區大,
         "拒:NAME（E5 8F B0 E5 8C 97 E5 B8 82 E4 B8 AD E5 B1 B1 E5 …）文字無法以 Big5 解讀",
         "=台北市中山區 註:" + 截20, 不是UTF8},
        {"big5 銝汕 in a utf-8 file", 編碼::UTF8, 銝汕, "不一致", "問UTF-8", 不是UTF8},
        {"big5 銝汕 in a big5 file", 編碼::Big5, 銝汕, "=銝汕", "=銝汕", "=銝汕"},
        {"A and a lone lead byte in a big5 file", 編碼::Big5, QByteArray::fromHex("41c4"),
         "拒:NAME（41 C4）文字無法以 Big5 解讀", "=A 註:" + 截 + "第 2 筆 NAME 截去 C4，讀作「A」",
         不是UTF8},
        {"big5 台北市 cut in a big5 file", 編碼::Big5, QByteArray::fromHex("a578a55fa5"),
         "拒:NAME（A5 78 A5 5F A5）文字無法以 Big5 解讀",
         "=台北 註:" + 截 + "第 2 筆 NAME 截去 A5，讀作「台北」", 不是UTF8},
        // A settings file is one writer's: a line that reads both ways is
        // read as the lines that prove say.
        {"big5 璉一 in a utf-8 file", 編碼::UTF8, 璉一, "問UTF-8", "問UTF-8", "=棤@"},
        {"big5 璉一 in a big5 file", 編碼::Big5, 璉一, "=璉一", "=璉一", "=璉一"},
        {"big5 璉一, nothing proven", 編碼::未定, 璉一, "問Big5", "問Big5", 兩可},
        {"big5 Amy羅 in a utf-8 file", 編碼::UTF8, Amy羅, "問UTF-8", "問UTF-8", "=Amyù"},
        {"big5 Amy羅 in a big5 file", 編碼::Big5, Amy羅, "=Amy羅", "=Amy羅", "=Amy羅"},
        {"big5 Amy羅, nothing proven", 編碼::未定, Amy羅, "問Big5", "問Big5", 兩可},
        {"utf-8 Сабина in a utf-8 file", 編碼::UTF8, QString("Сабина").toUtf8(), "問UTF-8",
         "問UTF-8", "=Сабина"},
        {"utf-8 Сабина, nothing proven", 編碼::未定, QString("Сабина").toUtf8(), "問Big5",
         "問Big5", 兩可},
        {"utf-8 JoséMaría in a utf-8 file", 編碼::UTF8, QString("JoséMaría").toUtf8(), "問UTF-8",
         "問UTF-8", "=JoséMaría"},
        {"utf-8 José in a utf-8 file", 編碼::UTF8, QString("José").toUtf8(), "=José", "=José",
         "=José"},
        {"utf-8 José, nothing proven", 編碼::未定, QString("José").toUtf8(), "問UTF-8", "問UTF-8",
         兩可},
        {"utf-8 貿業 in a big5 file", 編碼::Big5, QString("貿業").toUtf8(), "問Big5", "問Big5",
         "=鞎踵平"},
    };
    // "=text", "拒:reason", "問" and the default answer, or "不一致"; a
    // note after " 註:".
    const auto 結果 = [](逐列來源 來源) -> QString {
        if (!來源.成功()) return "失敗:" + 來源.表頭.說明;
        const 文字編碼::判定& 判 = *來源.表頭.編碼;
        if (判.不一致()) return "不一致";
        if (判.疑問筆數() > 0) return "問" + 文字編碼::名稱(判.建議());
        const 讀取結果 r = 全部讀取(來源);
        if (r.列.size() != 2) return "列數 " + QString::number(r.列.size());
        const 讀取列& l = r.列[1];
        QString t = l.拒絕原因.isEmpty() ? "=" + l.值[1].toString() : "拒:" + l.拒絕原因;
        if (!r.附註.isEmpty()) t += " 註:" + r.附註.join('\n');
        return t;
    };
    for (const 例& e : 例表) {
        SCOPED_TRACE(e.名);
        const QByteArray 證 = e.檔 == 編碼::UTF8 ? QString("中文").toUtf8()
                             : e.檔 == 編碼::Big5 ? 中文
                                                  : QByteArray("abc");
        const QString 文 = 寫檔("CODE,NAME,NOTE\nC1,," + 證 + "\nC2," + e.值 + ",\n", "t.txt");
        EXPECT_EQ(結果(開啟文字檔(文)), e.文字檔);
        const QString 表 = 目錄.filePath("t.dbf");
        QFile::remove(表);
        ASSERT_TRUE(寫DBF檔(表, {{"CODE", 4}, {"NAME", int(e.值.size())}, {"NOTE", 10}},
                            {{"C1", "", 證}, {"C2", e.值}}));
        EXPECT_EQ(結果(開啟DBF(表)), e.DBF);
        const QString 設 =
            寫檔("[Database]\nPassword=k1\n[Company]\nNote=" + 證 + "\nName=" + e.值 + "\n", "t.ini");
        try {
            EXPECT_EQ("=" + 安裝設定::讀取(設).公司名稱, e.設定);
        } catch (const 安裝設定錯誤& x) {
            EXPECT_TRUE(e.設定.startsWith("拒:") && x.訊息().contains(e.設定.mid(2)))
                << x.訊息().toStdString();
        }
    }
}

// A dBase file's texts are Big5 or UTF-8 by the same judgement: a UTF-8
// file reads whole, its records that read both ways too; a Big5 file with
// one UTF-8 record waits for the answer on it.
TEST_F(舊檔測試, DBF編碼逐筆判定) {
    const QByteArray 貿業 = QString("貿業").toUtf8();
    {
        const QString p = 寫DBF({{"C1", "中文", ""}, {"C2", 貿業, ""}, {"C3", "José", ""}});
        const 讀取結果 r = 讀取DBF(p);
        ASSERT_TRUE(r.成功());
        EXPECT_EQ(r.編碼->疑問筆數(), 0);
        QStringList 名稱;
        for (const 讀取列& l : r.列) 名稱 << l.值[1].toString() + l.拒絕原因;
        EXPECT_EQ(名稱, QStringList({"中文", "貿業", "José"}));
    }
    const QString p = 寫DBF({{"C1", 中文, ""}, {"C2", 貿業, ""}});
    逐列來源 來源 = 開啟DBF(p, "CUST");
    ASSERT_TRUE(來源.成功());
    EXPECT_EQ(來源.表頭.記錄單位, "筆");
    ASSERT_EQ(來源.表頭.編碼->疑問筆數(), 1);
    EXPECT_EQ(來源.表頭.編碼->疑問樣本().value(0).序號, 2);
    讀取結果 r = 全部讀取(來源);
    EXPECT_EQ(r.列[1].拒絕原因, 編碼未定);
    EXPECT_TRUE(r.列[1].值[1].isNull());
    EXPECT_EQ(r.列[1].原始[1], 貿業);
    來源 = 開啟DBF(p, "CUST");
    來源.表頭.編碼->設答(文字編碼::編碼::UTF8);
    r = 全部讀取(來源);
    EXPECT_EQ(r.列[0].值[1].toString(), "中文");
    EXPECT_EQ(r.列[1].值[1].toString(), "貿業");
    EXPECT_EQ(r.列[1].拒絕原因, "");
}

}  // namespace

namespace {

// A memo file of dBase III: block 0 its header, each memo from its block
// on, ended by 0x1A 0x1A.
QByteArray 備註檔(const QVector<QByteArray>& 備註們) {
    QByteArray b(512, '\0');
    for (const QByteArray& m : 備註們) {
        QByteArray 區 = m + "\x1A\x1A";
        區.append(QByteArray((512 - 區.size() % 512) % 512, '\0'));
        b += 區;
    }
    return b;
}

}  // namespace

// A memo field's value is the text of its memo in the .DBT beside the table,
// never the block number it holds; a memo that cannot be read refuses its
// record alone, named.
TEST_F(舊檔測試, DBF備註欄) {
    // Block 1 "中文" (dBase III), block 2 one of dBase IV, block 3 a memo cut
    // short (no end mark before the file ends).
    QByteArray 四 = QByteArray::fromHex("ffff0800") + QByteArray(4, '\0') + 客戶;
    qToLittleEndian<quint32>(quint32(8 + 客戶.size()), 四.data() + 4);
    四.append(QByteArray(512 - 四.size(), '\0'));
    const QByteArray 好 = 備註檔({中文}) + 四 + "cut short";
    struct 例 {
        const char* 名;
        QByteArray 指標;
        QString 文字;
        QString 拒絕;
    } 例表[] = {
        {"dBase III", "         1", "中文", ""},
        {"dBase IV", "2", "客戶", ""},
        {"none", "", "", ""},
        {"zero", "0", "", ""},
        {"past end", "99", "", "REM：備註位置超出備註檔「cust.DBT」"},
        {"cut", "3", "", "REM：備註不完整"},
        {"no number", "1x", "", "REM：備註位置錯誤"},
    };
    QVector<QVector<QByteArray>> 列;
    for (const 例& e : 例表) 列 << QVector<QByteArray>{e.名, e.指標};
    const QString 表 = 目錄.filePath("cust.dbf");
    ASSERT_TRUE(寫DBF檔(表, {{"CUST", 10}, {"REM", 10, 'M'}}, 列));
    寫檔(好, "cust.DBT");
    const 讀取結果 r = 讀取DBF(表);
    ASSERT_TRUE(r.成功()) << r.說明.toStdString();
    EXPECT_TRUE(r.附註.isEmpty()) << r.附註.join('\n').toStdString();
    ASSERT_EQ(r.列.size(), std::size(例表));
    for (int i = 0; i < r.列.size(); ++i) {
        SCOPED_TRACE(例表[i].名);
        EXPECT_EQ(r.列[i].拒絕原因, 例表[i].拒絕);
        if (例表[i].拒絕.isEmpty()) {
            EXPECT_EQ(r.列[i].值[1].toString(), 例表[i].文字);
        }
    }

    // Without the memo file: a record pointing to a memo is refused, the
    // others read, and the missing file said.
    QFile::remove(目錄.filePath("cust.DBT"));
    const 讀取結果 無 = 讀取DBF(表);
    ASSERT_TRUE(無.成功()) << 無.說明.toStdString();
    ASSERT_EQ(無.附註.size(), 1);
    EXPECT_TRUE(無.附註[0].startsWith("「cust.dbf」")) << 無.附註[0].toStdString();
    EXPECT_EQ(無.列[0].拒絕原因, "REM：找不到備註檔");
    EXPECT_EQ(無.列[2].拒絕原因, "");
}
