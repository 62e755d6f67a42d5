// The workbook's parts deflated in pieces on several threads: every entry
// must be one standard deflate stream that any zip reader inflates to what
// the writer wrote (its CRC and size right), at the fastest level; a failed
// write must fail the save; saves may run at once; no worker outlives a save.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <xlsxwriter/third_party/zip.h>
#include <zip.h>
#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <random>
#include <thread>

#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/xlsx部件壓縮.h"

namespace {

using xlsx部件壓縮::區塊位元組;

struct 條目 {
    QString 名稱;
    QByteArray 資料;  // inflated by libzip, read to its end (the CRC checked there)
    QByteArray 原始;  // the deflated bytes as stored
    quint64 壓縮大小 = 0;
    quint32 crc = 0;
    int 方法 = -1;
};

// Every entry of the zip, read through libzip; a failure is the test's.
QVector<條目> 讀出條目(const QString& 路徑) {
    int 錯 = 0;
    zip_t* z = zip_open(QFile::encodeName(路徑).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &錯);
    if (!z) {
        ADD_FAILURE() << "zip_open " << 錯;
        return {};
    }
    QVector<條目> 結果;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, i, 0, &st);
        條目 e;
        e.名稱 = QString::fromUtf8(st.name);
        e.壓縮大小 = st.comp_size;
        e.crc = st.crc;
        e.方法 = st.comp_method;
        for (const zip_flags_t 旗 : {zip_flags_t{0}, zip_flags_t{ZIP_FL_COMPRESSED}}) {
            QByteArray& 出 = 旗 ? e.原始 : e.資料;
            zip_file_t* f = zip_fopen_index(z, i, 旗);
            if (!f) {
                ADD_FAILURE() << e.名稱.toStdString() << ": " << zip_strerror(z);
                continue;
            }
            char 緩衝[65536];
            zip_int64_t n;
            while ((n = zip_fread(f, 緩衝, sizeof 緩衝)) > 0) 出.append(緩衝, n);
            if (n < 0) ADD_FAILURE() << e.名稱.toStdString() << ": " << zip_file_strerror(f);
            zip_fclose(f);
        }
        EXPECT_EQ(quint64(e.資料.size()), st.size) << e.名稱.toStdString();
        EXPECT_EQ(quint64(e.原始.size()), st.comp_size) << e.名稱.toStdString();
        結果.append(e);
    }
    zip_discard(z);
    return 結果;
}

// zlib's own inflate of the stored bytes as one raw deflate stream, which
// must end exactly where the entry ends.
QByteArray 直接解壓(const QByteArray& 原始, bool* 完整) {
    z_stream s{};
    *完整 = false;
    if (inflateInit2(&s, -MAX_WBITS) != Z_OK) return {};
    QByteArray 出;
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(原始.constData()));
    s.avail_in = static_cast<uInt>(原始.size());
    int r = Z_OK;
    while (r == Z_OK) {
        char 緩衝[65536];
        s.next_out = reinterpret_cast<Bytef*>(緩衝);
        s.avail_out = sizeof 緩衝;
        r = inflate(&s, Z_NO_FLUSH);
        出.append(緩衝, static_cast<qsizetype>(sizeof 緩衝 - s.avail_out));
    }
    *完整 = r == Z_STREAM_END && s.avail_in == 0;
    inflateEnd(&s);
    return 出;
}

// The bytes deflated as one raw stream at a level, as a reference size.
qsizetype 一次壓縮大小(const QByteArray& 資料, int 等級) {
    z_stream s{};
    deflateInit2(&s, 等級, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray 出(static_cast<qsizetype>(deflateBound(&s, 資料.size())), '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(資料.constData()));
    s.avail_in = static_cast<uInt>(資料.size());
    s.next_out = reinterpret_cast<Bytef*>(出.data());
    s.avail_out = static_cast<uInt>(出.size());
    const int r = deflate(&s, Z_FINISH);
    EXPECT_EQ(r, Z_STREAM_END);
    const qsizetype n = static_cast<qsizetype>(s.total_out);
    deflateEnd(&s);
    return n;
}

// Each entry read back both ways: libzip (CRC checked) and zlib's raw
// inflate agree, and the CRC is the data's.
void 檢查條目(const 條目& e) {
    SCOPED_TRACE(e.名稱.toStdString());
    EXPECT_EQ(e.方法, ZIP_CM_DEFLATE);
    bool 完整 = false;
    EXPECT_EQ(直接解壓(e.原始, &完整), e.資料);
    EXPECT_TRUE(完整) << "the entry is not one deflate stream ending at its end";
    EXPECT_EQ(crc32(0, reinterpret_cast<const Bytef*>(e.資料.constData()), e.資料.size()), e.crc);
}

// A sheet of about 12 MB of XML (a dozen pieces) beside small parts: the
// numbers and texts vary so that the pieces are not alike.
void 填入大表(Excel活頁簿& 簿, int 列數, quint32 種子) {
    std::mt19937 亂(種子);
    Excel工作表& 表 = 簿.工作表();
    for (int r = 1; r <= 列數; ++r) {
        表.寫入數字(r, 1, r);
        表.寫入文字(r, 2, QStringLiteral("產品 %1 型").arg(亂() % 5000));
        表.寫入數字(r, 3, (亂() % 10000000) / 100.0);
        表.寫入文字(r, 4, QStringLiteral("客戶%1").arg(種子 * 1000 + 亂() % 800));
        表.寫入數字(r, 5, 亂() % 1000);
    }
    Excel工作表& 摘要 = 簿.新增工作表(QStringLiteral("摘要"));
    摘要.寫入文字(1, 1, QStringLiteral("合計"));
    摘要.寫入數字(1, 2, 列數);
}

constexpr int 大表列數 = 100000;

QString 存大活頁簿(const QString& 路徑, int 列數 = 大表列數, quint32 種子 = 1) {
    Excel活頁簿 簿;
    簿.預定儲存路徑(路徑);
    填入大表(簿, 列數, 種子);
    QString 錯誤;
    EXPECT_TRUE(簿.儲存(路徑, &錯誤)) << 錯誤.toStdString();
    return 錯誤;
}

// The entries of two saves of one workbook must inflate alike; only the
// times the writer stamps in docProps/core.xml may differ.
void 比較內容(const QVector<條目>& 甲, const QVector<條目>& 乙) {
    ASSERT_EQ(甲.size(), 乙.size());
    const QRegularExpression 時間(QStringLiteral("<dcterms:(created|modified)[^<]*<"));
    for (qsizetype i = 0; i < 甲.size(); ++i) {
        SCOPED_TRACE(甲[i].名稱.toStdString());
        ASSERT_EQ(甲[i].名稱, 乙[i].名稱);
        if (甲[i].名稱 == QStringLiteral("docProps/core.xml"))
            EXPECT_EQ(QString::fromUtf8(甲[i].資料).remove(時間),
                      QString::fromUtf8(乙[i].資料).remove(時間));
        else
            EXPECT_TRUE(甲[i].資料 == 乙[i].資料);
    }
}

const 條目* 找(const QVector<條目>& 們, const QString& 名稱) {
    for (const 條目& e : 們)
        if (e.名稱 == 名稱) return &e;
    return nullptr;
}

int 執行緒總數() { return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).count()) - 2; }

class xlsx部件壓縮測試 : public ::testing::Test {
  protected:
    void TearDown() override {
        xlsx部件壓縮::設定並行(true);
        xlsx部件壓縮::設定執行緒數(0);
        xlsx部件壓縮::設定寫入失敗(0);
        xlsx部件壓縮::設定預壓(true);
        xlsx部件壓縮::設定暫存寫入失敗(0);
    }
    QTemporaryDir 夾;
};

TEST_F(xlsx部件壓縮測試, 大活頁簿的每個部件都讀得回且與單執行緒壓縮的內容相同) {
    const QString 並行 = 夾.filePath(QStringLiteral("並行.xlsx"));
    const QString 單一 = 夾.filePath(QStringLiteral("單一.xlsx"));
    xlsx部件壓縮::設定執行緒數(4);
    const int 之前 = 執行緒總數();
    存大活頁簿(並行);
    EXPECT_EQ(執行緒總數(), 之前) << "a worker outlived the save";
    xlsx部件壓縮::設定並行(false);
    存大活頁簿(單一);

    const QVector<條目> 甲 = 讀出條目(並行), 乙 = 讀出條目(單一);
    ASSERT_GE(甲.size(), 9);
    for (const 條目& e : 甲) 檢查條目(e);
    比較內容(甲, 乙);

    const 條目* 表 = 找(甲, QStringLiteral("xl/worksheets/sheet1.xml"));
    ASSERT_TRUE(表);
    EXPECT_GT(表->資料.size(), qsizetype(8 * 區塊位元組)) << "the sheet should take several pieces";
}

// The parts are deflated at the fastest level: the pieces together come to
// within a percent of the whole sheet deflated at level 1 in one stream
// (the last 32 KiB before each piece primes it), well above what the
// default level gives.
TEST_F(xlsx部件壓縮測試, 部件以最快的等級壓縮) {
    const QString 路徑 = 夾.filePath(QStringLiteral("簿.xlsx"));
    存大活頁簿(路徑);
    const QVector<條目> 們 = 讀出條目(路徑);
    const 條目* 表 = 找(們, QStringLiteral("xl/worksheets/sheet1.xml"));
    ASSERT_TRUE(表);
    const double 一級 = 一次壓縮大小(表->資料, 1), 六級 = 一次壓縮大小(表->資料, 6);
    EXPECT_NEAR(表->壓縮大小 / 一級, 1.0, 0.01);
    EXPECT_GT(表->壓縮大小 / 六級, 1.1);
}

// Bytes where each piece's start repeats the bytes just before it at a
// distance under the window: a piece deflated without the right dictionary
// inflates wrong (or, without any, comes out far larger). 段長 as long as
// the bytes: random bytes that do not deflate at all.
QByteArray 重複資料(qsizetype 長度, quint32 種子, qsizetype 段長 = 20011) {
    std::mt19937 亂(種子);
    QByteArray 段(std::max<qsizetype>(段長, 1), '\0');
    for (char& c : 段) c = static_cast<char>(亂());
    QByteArray 出;
    出.reserve(長度);
    while (出.size() < 長度) {
        出.append(段.left(長度 - 出.size()));
        段[static_cast<qsizetype>(亂() % 段.size())] = static_cast<char>(亂());
    }
    return 出;
}

using zipOpen函式 = zipFile (*)(const char*, int);

// Writes one entry as libxlsxwriter does (the default level, not raw) in
// writes of 寫入大小 bytes; the zip's result codes are checked.
void 寫出一個條目(const QString& 路徑, const QByteArray& 資料, qsizetype 寫入大小) {
    static const auto 開 = reinterpret_cast<zipOpen函式>(dlsym(RTLD_DEFAULT, "zipOpen"));
    ASSERT_TRUE(開);
    zipFile z = 開(QFile::encodeName(路徑).constData(), 0);
    ASSERT_TRUE(z);
    zip_fileinfo 資訊{};
    ASSERT_EQ(zipOpenNewFileInZip4_64(z, "part.xml", &資訊, nullptr, 0, nullptr, 0, nullptr,
                                      Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, 8,
                                      Z_DEFAULT_STRATEGY, nullptr, 0, 0, 0, 0),
              ZIP_OK);
    for (qsizetype i = 0; i < 資料.size(); i += 寫入大小) {
        const qsizetype n = std::min(寫入大小, 資料.size() - i);
        ASSERT_EQ(zipWriteInFileInZip(z, 資料.constData() + i, static_cast<unsigned>(n)), ZIP_OK);
    }
    ASSERT_EQ(zipCloseFileInZip(z), ZIP_OK);
    ASSERT_EQ(zipClose(z, nullptr), ZIP_OK);
}

TEST_F(xlsx部件壓縮測試, 各種長度的部件都是一個完整的壓縮串流) {
    const qsizetype 塊 = static_cast<qsizetype>(區塊位元組);
    struct 情形 {
        qsizetype 長度, 寫入大小;
        bool 不可壓縮 = false;
    };
    const 情形 情形們[] = {
        {0, 16384},
        {1, 16384},
        {塊 - 1, 16384},
        {塊, 16384},
        {塊, 塊},
        {塊 + 1, 16384},
        {塊 + 1, 塊 + 1},
        {塊 + 1, 1},
        {2 * 塊, 7777},
        {5 * 塊 + 12345, 16384},
        {塊 - 1, 16384, true},
        {3 * 塊 + 5, 16384, true},
    };
    for (const 情形& c : 情形們) {
        SCOPED_TRACE(testing::Message() << c.長度 << " bytes in writes of " << c.寫入大小
                                        << (c.不可壓縮 ? ", random" : ""));
        const QByteArray 資料 =
            重複資料(c.長度, static_cast<quint32>(c.長度), c.不可壓縮 ? c.長度 : 20011);
        QByteArray 上一個原始;
        for (const int 執行緒 : {1, 4}) {
            SCOPED_TRACE(testing::Message() << 執行緒 << " threads");
            xlsx部件壓縮::設定執行緒數(執行緒);
            const QString 路徑 = 夾.filePath(QStringLiteral("%1.zip").arg(執行緒));
            寫出一個條目(路徑, 資料, c.寫入大小);
            const QVector<條目> 們 = 讀出條目(路徑);
            ASSERT_EQ(們.size(), 1);
            檢查條目(們[0]);
            EXPECT_TRUE(們[0].資料 == 資料);
            EXPECT_LE(們[0].壓縮大小, 一次壓縮大小(資料, 1) * 1.02 + 64);
            // The pieces do not depend on who deflated them.
            if (!上一個原始.isNull()) {
                EXPECT_TRUE(們[0].原始 == 上一個原始);
            }
            上一個原始 = 們[0].原始;
        }
    }
}

TEST_F(xlsx部件壓縮測試, 分段寫入失敗時儲存失敗且不留下檔案) {
    // The writes: the small parts before the sheet, then the sheet's pieces
    // (a dozen), then the parts after it.
    for (const int 第幾次 : {1, 6, 12}) {
        SCOPED_TRACE(第幾次);
        const QString 路徑 = 夾.filePath(QStringLiteral("失敗%1.xlsx").arg(第幾次));
        const int 之前 = 執行緒總數();
        Excel活頁簿 簿;
        簿.預定儲存路徑(路徑);
        填入大表(簿, 大表列數, 2);
        xlsx部件壓縮::設定寫入失敗(第幾次);
        QString 錯誤;
        EXPECT_FALSE(簿.儲存(路徑, &錯誤));
        EXPECT_FALSE(錯誤.isEmpty());
        EXPECT_FALSE(QFile::exists(路徑));
        EXPECT_EQ(執行緒總數(), 之前) << "a worker outlived the failed save";
        xlsx部件壓縮::設定寫入失敗(0);
    }
    // What the failures left does not spoil the next save.
    const QString 好 = 夾.filePath(QStringLiteral("好.xlsx"));
    存大活頁簿(好, 大表列數 / 4);
    for (const 條目& e : 讀出條目(好)) 檢查條目(e);
}

TEST_F(xlsx部件壓縮測試, 兩本活頁簿同時儲存各自正確) {
    constexpr int 列數 = 大表列數 / 2;
    const QString 甲 = 夾.filePath(QStringLiteral("甲.xlsx")),
                  乙 = 夾.filePath(QStringLiteral("乙.xlsx"));
    std::thread t甲([&] { 存大活頁簿(甲, 列數, 11); });
    std::thread t乙([&] { 存大活頁簿(乙, 列數, 12); });
    t甲.join();
    t乙.join();
    xlsx部件壓縮::設定並行(false);
    const QString 甲單 = 夾.filePath(QStringLiteral("甲單.xlsx")),
                  乙單 = 夾.filePath(QStringLiteral("乙單.xlsx"));
    存大活頁簿(甲單, 列數, 11);
    存大活頁簿(乙單, 列數, 12);
    const QVector<條目> a = 讀出條目(甲), b = 讀出條目(乙);
    for (const 條目& e : a) 檢查條目(e);
    for (const 條目& e : b) 檢查條目(e);
    比較內容(a, 讀出條目(甲單));
    比較內容(b, 讀出條目(乙單));
    const 條目 *表a = 找(a, QStringLiteral("xl/worksheets/sheet1.xml")),
               *表b = 找(b, QStringLiteral("xl/worksheets/sheet1.xml"));
    ASSERT_TRUE(表a && 表b);
    EXPECT_FALSE(表a->資料 == 表b->資料);
}

// A workbook written out row by row over four sheets: a long one (many
// pieces, merges, a text over the writer's limit, rows past the band and
// the band's rows at the save), a short one written out, one whose rows all
// wait for the save, and one left empty.
void 填入逐列活頁簿(Excel活頁簿& 簿, const QString& 路徑, int 長列數) {
    簿.預定儲存路徑(路徑);
    簿.設定保留列數(64);
    Excel工作表& 長 = 簿.工作表();
    Excel工作表& 短 = 簿.新增工作表(QStringLiteral("短"));
    Excel工作表& 待 = 簿.新增工作表(QStringLiteral("待"));
    簿.新增工作表(QStringLiteral("空"));
    std::mt19937 亂(7);
    for (int r = 1; r <= 長列數; ++r) {
        長.寫入數字(r, 1, r);
        長.寫入文字(r, 2, QStringLiteral("品名 <%1> & 型").arg(亂() % 9000));
        長.寫入數字(r, 3, (亂() % 1000000) / 100.0);
        if (r % 50 == 0) 長.範圍(r, 4, r, 6).合併();
        if (r == 長列數 / 2) 長.寫入文字(r, 7, QString(40000, QChar(u'長')));
        if (r <= 300) 短.寫入文字(r, 1, QStringLiteral("短 %1").arg(r));
    }
    for (int r = 1; r <= 10; ++r) 待.寫入數字(r, 1, r * 1.5);
}

QVector<條目> 存逐列活頁簿(const QString& 路徑, int 長列數, QString* 錯誤 = nullptr,
                           const std::function<void()>& 存之前 = {}) {
    Excel活頁簿 簿;
    填入逐列活頁簿(簿, 路徑, 長列數);
    EXPECT_TRUE(簿.逐列寫出中());
    if (存之前) 存之前();
    QString 原因;
    const bool 成功 = 簿.儲存(路徑, &原因);
    if (錯誤) *錯誤 = 原因;
    if (!錯誤) {
        EXPECT_TRUE(成功) << 原因.toStdString();
    }
    return 成功 ? 讀出條目(路徑) : QVector<條目>{};
}

int 資料夾檔數(const QTemporaryDir& 夾) {
    return static_cast<int>(QDir(夾.path()).entryList(QDir::Files | QDir::Hidden).size());
}

// The rows deflated while the sheets fill come out as the same parts as
// rows copied from the writer's file and deflated at the save: one stream
// each, ending at the entry's end, its CRC and size right.
TEST_F(xlsx部件壓縮測試, 逐列寫出時先壓縮的工作表與儲存時才壓縮的內容相同) {
    for (const int 長列數 : {200, 120000}) {
        SCOPED_TRACE(長列數);
        const QString 先壓 = 夾.filePath(QStringLiteral("先壓%1.xlsx").arg(長列數));
        const QString 後壓 = 夾.filePath(QStringLiteral("後壓%1.xlsx").arg(長列數));
        const int 之前 = 執行緒總數(), 檔數 = 資料夾檔數(夾);
        const QVector<條目> 甲 = 存逐列活頁簿(先壓, 長列數);
        EXPECT_EQ(執行緒總數(), 之前) << "a worker outlived the save";
        EXPECT_EQ(資料夾檔數(夾), 檔數 + 1) << "a temporary file was left";
        xlsx部件壓縮::設定預壓(false);
        const QVector<條目> 乙 = 存逐列活頁簿(後壓, 長列數);
        xlsx部件壓縮::設定預壓(true);
        ASSERT_GE(甲.size(), 12);
        for (const 條目& e : 甲) 檢查條目(e);
        比較內容(甲, 乙);
        const 條目* 長 = 找(甲, QStringLiteral("xl/worksheets/sheet1.xml"));
        const 條目* 空 = 找(甲, QStringLiteral("xl/worksheets/sheet4.xml"));
        ASSERT_TRUE(長 && 空);
        EXPECT_TRUE(空->資料.contains("<sheetData/>"));
        EXPECT_TRUE(長->資料.contains("<mergeCells"));
        // The rows were deflated apart from the sheet's head: other bytes.
        EXPECT_FALSE(長->原始 == 找(乙, QStringLiteral("xl/worksheets/sheet1.xml"))->原始);
        if (長列數 > 200) {
            EXPECT_GT(長->資料.size(), qsizetype(4 * 區塊位元組)) << "the sheet should take pieces";
        }
    }
}

// A sheet's deflated rows that could not be stored fail the save, whether
// the first store or one after many; nothing is left in the folder, no
// worker outlives it, and the next workbook saves whole.
TEST_F(xlsx部件壓縮測試, 先壓縮的列存不進暫存檔時儲存失敗) {
    for (const int 第幾次 : {1, 4}) {
        SCOPED_TRACE(第幾次);
        const QString 路徑 = 夾.filePath(QStringLiteral("失敗.xlsx"));
        const int 之前 = 執行緒總數();
        QString 錯誤;
        {
            Excel活頁簿 簿;
            xlsx部件壓縮::設定暫存寫入失敗(第幾次);
            填入逐列活頁簿(簿, 路徑, 120000);
            EXPECT_FALSE(簿.儲存(路徑, &錯誤));
        }
        xlsx部件壓縮::設定暫存寫入失敗(0);
        EXPECT_FALSE(錯誤.isEmpty());
        EXPECT_FALSE(QFile::exists(路徑));
        EXPECT_EQ(資料夾檔數(夾), 0);
        EXPECT_EQ(執行緒總數(), 之前) << "a worker outlived the failed save";
    }
    const QString 好 = 夾.filePath(QStringLiteral("好.xlsx"));
    for (const 條目& e : 存逐列活頁簿(好, 120000)) 檢查條目(e);
}

// The switches turned between the filling and the save: the rows already
// deflated still go into their parts, and a failed zip write among them
// still fails the save.
TEST_F(xlsx部件壓縮測試, 先壓縮後關掉並行仍存得完整) {
    const QString 參考 = 夾.filePath(QStringLiteral("參考.xlsx"));
    const QString 關掉 = 夾.filePath(QStringLiteral("關掉.xlsx"));
    const QVector<條目> 甲 = 存逐列活頁簿(參考, 120000);
    const QVector<條目> 乙 =
        存逐列活頁簿(關掉, 120000, nullptr, [] { xlsx部件壓縮::設定並行(false); });
    for (const 條目& e : 乙) 檢查條目(e);
    比較內容(甲, 乙);

    xlsx部件壓縮::設定並行(true);
    const QString 失敗 = 夾.filePath(QStringLiteral("失敗.xlsx"));
    QString 錯誤;
    存逐列活頁簿(失敗, 120000, &錯誤, [] { xlsx部件壓縮::設定寫入失敗(5); });
    EXPECT_FALSE(錯誤.isEmpty());
    EXPECT_FALSE(QFile::exists(失敗));
}

// A workbook given up while its rows are being deflated: its workers are
// joined and its temporary files gone.
TEST_F(xlsx部件壓縮測試, 先壓縮中放棄的活頁簿不留執行緒也不留檔) {
    const int 之前 = 執行緒總數();
    {
        Excel活頁簿 簿;
        填入逐列活頁簿(簿, 夾.filePath(QStringLiteral("放棄.xlsx")), 120000);
        ASSERT_TRUE(簿.逐列寫出中());
    }
    EXPECT_EQ(執行緒總數(), 之前);
    EXPECT_EQ(資料夾檔數(夾), 0);
}

}  // namespace
