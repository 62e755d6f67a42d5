// Older Jet databases read through libmdb in a child process.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDataStream>
#include <QFile>
#include <QPoint>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "Jet測試檔.h"
#include "masters/convert/Jet資料庫.h"
#include "masters/convert/舊資料庫.h"

using namespace 舊檔;

namespace {

// Whatever the child does, the caller gets its answer or nothing, in time.
TEST(Jet子程序, 答覆或失敗) {
    struct 例 {
        const char* 名;
        std::function<QByteArray()> 工作;
        bool 有答;
    } 例表[] = {
        {"answers", [] { return QByteArray("甲乙").repeated(100000); }, true},
        {"empty answer", [] { return QByteArray(); }, true},
        {"crashes", []() -> QByteArray { std::abort(); }, false},
        {"throws", []() -> QByteArray { throw std::bad_alloc(); }, false},
        {"exits", []() -> QByteArray { ::_exit(3); }, false},
        {"hangs",
         []() -> QByteArray {
             ::pause();
             return {};
         },
         false},
    };
    for (const 例& e : 例表) {
        const std::optional<QByteArray> r = 在子程序執行(e.工作, 300);
        EXPECT_EQ(r.has_value(), e.有答) << e.名;
        if (r && e.有答) {
            EXPECT_EQ(*r, e.工作());
        }
    }
}

// The parent reads the child's pieces as it would a file: a count larger
// than its piece, a row of another width or a value of a kind the child
// never sends is refused before anything is reserved or handed on.
TEST(Jet塊, 不信任子程序送來的塊) {
    讀取結果 頭;
    頭.欄位 = {"代號", "名稱"};
    頭.型別 = {'C', 'B'};
    頭.總列數 = 2;
    讀取列 甲;
    甲.序號 = 1;
    甲.值 = {QVariant(QString("P1")), QVariant(QByteArray("\x01\x02"))};
    讀取列 乙;
    乙.序號 = 2;
    乙.值 = {QVariant(), QVariant(QString(""))};
    乙.拒絕原因 = "文字無法以 Big5 解讀";
    // Pieces written byte by byte as a hostile child would.
    const auto 塊 = [](auto&&... 欄) {
        QByteArray b;
        QDataStream s(&b, QIODevice::WriteOnly);
        (s << ... << 欄);
        return b;
    };
    const QByteArray 好頭 = Jet塊::表頭(頭);
    struct 例 {
        const char* 名;
        QVector<QByteArray> 塊們;
        bool 全收;
    } 例表[] = {
        {"good", {好頭, Jet塊::列批({甲, 乙}), Jet塊::結尾(失敗::無, {})}, true},
        {"heading counts 2^31 names", {塊(qint8(1), quint32(0x7fffffff), QString("a"))}, false},
        {"kinds not one per column",
         {塊(qint8(1), quint32(2), QString("a"), QString("b"), QByteArray("C"), qint64(0))}, false},
        {"rows before the heading", {Jet塊::列批({甲})}, false},
        {"a batch larger than the child sends", {好頭, 塊(qint8(2), qint32(批次列數 + 1))}, false},
        {"a row counting 2^31 values",
         {好頭, 塊(qint8(2), qint32(1), qint32(1), quint32(0x7fffffff), quint8(0))}, false},
        {"a row of three values",
         {好頭, 塊(qint8(2), qint32(1), qint32(1), quint32(3), quint8(0), quint8(0), quint8(0),
                  QString())},
         false},
        {"a value of another kind",
         {好頭, 塊(qint8(2), qint32(1), qint32(1), quint32(2), quint8(0), quint8(7),
                  QVariant(QPoint(1, 2)), QString())},
         false},
        {"bytes after the rows", {好頭, Jet塊::列批({甲}) + "x"}, false},
        {"a second heading", {好頭, 好頭}, false},
    };
    for (const 例& e : 例表) {
        SCOPED_TRACE(e.名);
        QVector<讀取列> 列們;
        bool 有頭 = false;
        Jet塊::解讀 解(
            [&](const 讀取結果&) { return 有頭 = true; },
            [&](讀取列& 列) {
                列們 << 列;
                return true;
            });
        bool 全收 = true;
        for (const QByteArray& b : e.塊們) 全收 = 全收 && 解.收到(b);
        EXPECT_EQ(全收, e.全收);
        if (!e.全收) continue;
        EXPECT_TRUE(有頭);
        EXPECT_EQ(解.頭.欄位, 頭.欄位);
        EXPECT_EQ(解.頭.型別, 頭.型別);
        ASSERT_EQ(列們.size(), 2);
        EXPECT_EQ(列們[0].值, 甲.值);
        EXPECT_EQ(列們[0].值[1].typeId(), QMetaType::QByteArray);
        EXPECT_TRUE(列們[1].值[0].isNull());
        EXPECT_EQ(列們[1].值[1].typeId(), QMetaType::QString);
        EXPECT_EQ(列們[1].拒絕原因, 乙.拒絕原因);
        EXPECT_TRUE(解.有尾);
    }
}

// Pieces reach the parent in order as the child sends them; the parent can
// stop the child early or throw, and no child is left behind either way.
TEST(Jet子程序, 分塊送達與提早停止) {
    const auto 送五塊 = [](const 送出函式& 送出) {
        for (int i = 1; i <= 5; ++i)
            if (!送出(QByteArray::number(i).repeated(i * 30000))) return false;
        return true;
    };
    struct 例 {
        const char* 名;
        std::function<bool(const 送出函式&)> 工作;
        int 收到幾塊停;  // 0: never stops
        bool 丟出;
        子程序結果 期望;
        int 期望塊數;
    } 例表[] = {
        {"all pieces", 送五塊, 0, false, 子程序結果::完成, 5},
        {"stopped after two", 送五塊, 2, false, 子程序結果::停止, 2},
        {"crashes after two",
         [](const 送出函式& 送出) {
             送出("a");
             送出("b");
             std::abort();
             return true;
         },
         0, false, 子程序結果::失敗, 2},
        {"reports failure", [](const 送出函式& 送出) { return 送出("a") && false; }, 0, false,
         子程序結果::失敗, 1},
    };
    for (const 例& e : 例表) {
        int 塊數 = 0;
        const 子程序結果 r = 在子程序串流(
            e.工作,
            [&](const QByteArray& 塊) {
                ++塊數;
                if (塊.size() > 1) {
                    EXPECT_EQ(塊, QByteArray::number(塊數).repeated(塊數 * 30000)) << e.名;
                }
                return 塊數 != e.收到幾塊停;
            },
            2000);
        EXPECT_EQ(r, e.期望) << e.名;
        EXPECT_EQ(塊數, e.期望塊數) << e.名;
    }
    // What the parent throws passes on once the child is ended.
    EXPECT_THROW(
        在子程序串流(
            送五塊, [](const QByteArray&) -> bool { throw std::runtime_error("停"); }, 2000),
        std::runtime_error);
    errno = 0;
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

class Jet測試 : public ::testing::Test {
  protected:
    QTemporaryDir 目錄;
    QString 寫檔(const QString& 名, const QByteArray& 內容) {
        const QString p = 目錄.filePath(名);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(內容);
        return p;
    }
};

// A file that only looks like a Jet database ends in the damaged-file
// refusal, whatever libmdb makes of it.
TEST_F(Jet測試, 損毀的檔案) {
    QByteArray 頭(4096, '\0');
    頭.replace(4, 15, "Standard Jet DB");
    QByteArray 版本4 = 頭;
    版本4[0x14] = 1;
    QByteArray 亂碼;
    for (int i = 0; i < 4096 * 8; ++i) 亂碼 += char((i * 7919) >> 3);
    struct 例 {
        const char* 名;
        QByteArray 內容;
    } 例表[] = {
        {"signature only", 頭.left(40)},
        {"header page only", 頭},
        {"version 4 header, no catalogue", 版本4},
        {"version 4 header, noise after", 版本4 + 亂碼},
        {"unknown version", QByteArray(頭).replace(0x14, 1, "\x09") + 亂碼},
    };
    for (const 例& e : 例表) {
        const QString p = 寫檔(QStringLiteral("壞.mdb"), e.內容);
        ASSERT_TRUE(是Jet檔(p)) << e.名;
        const 讀取結果 r =
            讀取舊資料表(p, {}, QStringLiteral("客戶資料"), QStringLiteral("客戶代號"));
        EXPECT_EQ(r.種類, 失敗::損毀) << e.名;
        EXPECT_EQ(r.說明, 舊資料庫損毀) << e.名;
        EXPECT_EQ(讀取Jet資料表名稱(p).種類, 失敗::損毀) << e.名;
    }
    EXPECT_EQ(讀取Jet資料表(目錄.filePath("無.mdb"), "T", "K").種類, 失敗::無法開啟);
    EXPECT_FALSE(QFile::exists(目錄.filePath("無.mdb")));
}

TEST_F(Jet測試, 讀回各種欄位) {
    using namespace Jet測試檔;
    表 客戶{QStringLiteral("客戶資料"),
            {{QStringLiteral("客戶代號"), MDB_TEXT},
             {QStringLiteral("備註"), MDB_MEMO},
             {QStringLiteral("結帳日"), MDB_INT},
             {QStringLiteral("額度"), MDB_LONGINT},
             {QStringLiteral("單價"), MDB_DOUBLE},
             {QStringLiteral("建檔日期"), MDB_DATETIME},
             {QStringLiteral("停用"), MDB_BOOL},
             {QStringLiteral("圖"), MDB_BINARY},
             {QStringLiteral("照片"), MDB_OLE}},
            {{QStringLiteral("C2"), QStringLiteral("經驗傳承"), 31, 123456, 0.125,
              QDateTime(QDate(2024, 3, 5), QTime(13, 4, 5)), true, QByteArray("\x01\x00\xff", 3),
              QByteArray("OLE")},
             {QStringLiteral("C1"), QVariant(), QVariant(), -7, 12345678901.0, QDate(1998, 12, 31),
              false, QVariant(), QVariant()}}};
    const QString p = 寫檔(QStringLiteral("舊.mdb"), 寫Jet4({客戶}));
    const 讀取結果 名 = 讀取Jet資料表名稱(p);
    ASSERT_TRUE(名.成功()) << 名.說明.toStdString();
    EXPECT_EQ(名.欄位, QStringList{QStringLiteral("客戶資料")});
    const 讀取結果 r = 讀取舊資料表(p, {}, QStringLiteral("客戶資料"), QStringLiteral("客戶代號"));
    ASSERT_TRUE(r.成功()) << r.說明.toStdString();
    EXPECT_EQ(r.欄位, QStringList({"客戶代號", "備註", "結帳日", "額度", "單價", "建檔日期", "停用",
                                   "圖", "照片"}));
    EXPECT_EQ(QByteArray(r.型別.constData(), r.型別.size()), QByteArray("CMNNNDLBB"));
    ASSERT_EQ(r.列.size(), 2);
    // Ordered by the code: C1 first.
    const QVector<QVariant> 一 = r.列[0].值, 二 = r.列[1].值;
    EXPECT_EQ(一[0].toString(), "C1");
    EXPECT_TRUE(一[1].isNull());
    EXPECT_TRUE(一[2].isNull());
    EXPECT_EQ(一[3].toString(), "-7");
    EXPECT_EQ(一[4].toString(), "12345678901");
    EXPECT_EQ(一[5].toString(), "1998/12/31");
    EXPECT_EQ(一[6].toString(), "0");
    EXPECT_TRUE(一[7].isNull());
    EXPECT_TRUE(一[8].isNull());
    EXPECT_EQ(二[0].toString(), "C2");
    EXPECT_EQ(二[1].toString(), QStringLiteral("經驗傳承"));
    EXPECT_EQ(二[2].toString(), "31");
    EXPECT_EQ(二[3].toString(), "123456");
    EXPECT_EQ(二[4].toString(), "0.125");
    EXPECT_EQ(二[5].toString(), "2024/03/05 13:04:05");
    EXPECT_EQ(二[6].toString(), "1");
    EXPECT_EQ(二[7].toByteArray(), QByteArray("\x01\x00\xff", 3));
    EXPECT_EQ(二[8].toByteArray(), QByteArray("OLE"));
}

// Memos far past 16 KiB, on long-value pages of their own, come back whole,
// in both versions; a version-4 memo stored compressed (one byte a
// character between the zero bytes that switch) is read as Access shows it.
TEST_F(Jet測試, 長備註整段讀回) {
    using namespace Jet測試檔;
    const QString 中文 = QStringLiteral("經驗傳承").repeated(3000);  // 12,000 characters
    const QString 英文 = QStringLiteral("abcdefghij").repeated(2500);
    QByteArray 壓縮("\xff\xfe", 2);
    QString 壓縮文;
    for (int i = 0; i < 1500; ++i) {
        壓縮 += QByteArray("0123456789ab") + QByteArray("\x00\x2d\x4e\x00", 4);
        壓縮文 += QStringLiteral("0123456789ab中");
    }
    struct 例 {
        const char* 名;
        bool 版本3;
        QVariant 存;
        QString 讀;
    } 例表[] = {
        {"v4 CJK", false, 中文, 中文},
        {"v4 ASCII", false, 英文, 英文},
        {"v4 compressed", false, 壓縮, 壓縮文},
        {"v4 short compressed", false,
         QByteArray("\xff\xfe"
                    "ab\x00\x2d\x4e\x00"
                    "c",
                    9),
         QStringLiteral("ab中c")},
        {"v3 Big5", true, 中文, 中文},
    };
    for (const 例& e : 例表) {
        表 t{QStringLiteral("產品資料"),
             {{QStringLiteral("產品代號"), MDB_TEXT}, {QStringLiteral("備註"), MDB_MEMO}},
             {{QStringLiteral("P1"), e.存}, {QStringLiteral("P2"), QStringLiteral("短")}}};
        const QString p = 寫檔(QStringLiteral("長.mdb"), e.版本3 ? 寫Jet3({t}) : 寫Jet4({t}));
        const 讀取結果 r = 讀取Jet資料表(p, QStringLiteral("產品資料"), QStringLiteral("產品代號"));
        ASSERT_TRUE(r.成功()) << e.名 << r.說明.toStdString();
        ASSERT_EQ(r.列.size(), 2) << e.名;
        const QString 讀到 = r.列[0].值[1].toString();
        EXPECT_EQ(讀到.size(), e.讀.size()) << e.名;
        EXPECT_EQ(讀到, e.讀) << e.名;
        EXPECT_EQ(r.列[1].值[1].toString(), QStringLiteral("短")) << e.名;
    }
}

// Bytes changed anywhere in the definitions, the catalogue or the rows: the
// program gets rows or a refusal, never a crash of its own.
TEST_F(Jet測試, 改壞的位元組不會拖垮程式) {
    using namespace Jet測試檔;
    表 t{QStringLiteral("客戶資料"),
         {{QStringLiteral("客戶代號"), MDB_TEXT},
          {QStringLiteral("備註"), MDB_MEMO},
          {QStringLiteral("額度"), MDB_LONGINT}},
         {}};
    for (int i = 0; i < 40; ++i)
        t.列們 << QVector<QVariant>{QStringLiteral("C%1").arg(i), QStringLiteral("說明%1").arg(i),
                                    i};
    const QByteArray 好 = 寫Jet4({t});
    quint32 亂 = 12345;
    for (int k = 0; k < 40; ++k) {
        QByteArray 壞 = 好;
        for (int j = 0; j < 8; ++j) {
            亂 = 亂 * 1103515245u + 12345u;
            // Pages 1 to 5: usage maps, catalogue, the table's definition and rows.
            const int 位 = 4096 + int((亂 >> 8) % quint32(壞.size() - 4096));
            壞[位] = char(亂 >> 24);
        }
        const 讀取結果 r = 讀取舊資料表(寫檔(QStringLiteral("改.mdb"), 壞), {},
                                        QStringLiteral("客戶資料"), QStringLiteral("客戶代號"));
        if (!r.成功()) {
            EXPECT_TRUE(r.種類 == 失敗::損毀 || r.種類 == 失敗::無此資料表 ||
                        r.種類 == 失敗::無此欄位)
                << k;
        }
    }
}

// Version 3 (Access 97) keeps Big5 bytes: read strictly, a row with bytes
// that are no Big5 is refused on its own, nothing becomes "?".
TEST_F(Jet測試, 版本3的Big5文字) {
    using namespace Jet測試檔;
    表 t{QStringLiteral("客戶資料"),
         {{QStringLiteral("客戶代號"), MDB_TEXT},
          {QStringLiteral("客戶全銜"), MDB_TEXT},
          {QStringLiteral("結帳日"), MDB_INT},
          {QStringLiteral("建檔日期"), MDB_DATETIME},
          {QStringLiteral("經驗傳承"), MDB_MEMO}},
         {{QStringLiteral("K1"), QStringLiteral("台灣貿易股份有限公司"), 25, QDate(1999, 1, 2),
           QStringLiteral("老客戶，\n月底結帳")},
          {QStringLiteral("K2"), QByteArray::fromHex("a4a4ff41"), 5, {}, {}},
          {QStringLiteral("K3"), QStringLiteral("許功蓋"), {}, {}, {}},  // second bytes that are
                                                                         // ASCII "\"
          {QStringLiteral("K4"), QStringLiteral("好"), {}, {}, QByteArray::fromHex("a4a4a4")}}};
    const QString p = 寫檔(QStringLiteral("97.mdb"), 寫Jet3({t}));
    const 讀取結果 r = 讀取舊資料表(p, {}, QStringLiteral("客戶資料"), QStringLiteral("客戶代號"));
    ASSERT_TRUE(r.成功()) << r.說明.toStdString();
    EXPECT_EQ(r.欄位, QStringList({"客戶代號", "客戶全銜", "結帳日", "建檔日期", "經驗傳承"}));
    ASSERT_EQ(r.列.size(), 4);
    EXPECT_EQ(r.列[0].值[4].toString(), QStringLiteral("老客戶，\n月底結帳"));
    EXPECT_EQ(r.列[3].拒絕原因, "經驗傳承（A4 A4 A4）" + 無法解讀);  // a memo cut inside a character
    EXPECT_EQ(r.列[0].值[1].toString(), QStringLiteral("台灣貿易股份有限公司"));
    EXPECT_EQ(r.列[0].值[2].toString(), "25");
    EXPECT_EQ(r.列[0].值[3].toString(), "1999/01/02");
    EXPECT_TRUE(r.列[0].拒絕原因.isEmpty());
    EXPECT_EQ(r.列[1].值[0].toString(), "K2");  // the rest of the row stays for the listing
    EXPECT_EQ(r.列[1].拒絕原因, "客戶全銜（A4 A4 FF 41）" + 無法解讀);
    EXPECT_FALSE(r.列[1].值[1].toString().contains(u'?'));
    EXPECT_EQ(r.列[2].值[1].toString(), QStringLiteral("許功蓋"));
    EXPECT_TRUE(r.列[2].拒絕原因.isEmpty());
}

// Many rows over several data pages come back whole and in key order; the
// same file cut short is refused, not read in part.
TEST_F(Jet測試, 多頁與截斷) {
    using namespace Jet測試檔;
    表 t{QStringLiteral("產品資料"),
         {{QStringLiteral("產品代號"), MDB_TEXT}, {QStringLiteral("產品名稱"), MDB_TEXT}},
         {}};
    for (int i = 600; i >= 1; --i)
        t.列們 << QVector<QVariant>{QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')),
                                    QStringLiteral("第%1號產品的名稱").arg(i)};
    const QByteArray 檔 = 寫Jet4({t});
    ASSERT_GT(檔.size(), 4096 * 7);  // several data pages
    const 讀取結果 r = 讀取舊資料表(寫檔(QStringLiteral("全.mdb"), 檔), {},
                                    QStringLiteral("產品資料"), QStringLiteral("產品代號"));
    ASSERT_TRUE(r.成功()) << r.說明.toStdString();
    ASSERT_EQ(r.列.size(), 600);
    for (int i = 0; i < 600; ++i) {
        EXPECT_EQ(r.列[i].值[0].toString(),
                  QStringLiteral("P%1").arg(i + 1, 4, 10, QLatin1Char('0')));
        EXPECT_EQ(r.列[i].值[1].toString(), QStringLiteral("第%1號產品的名稱").arg(i + 1));
    }
    for (const qsizetype 長 : {檔.size() - 4096, 檔.size() - 100, qsizetype(4096 * 3)}) {
        const 讀取結果 短 = 讀取舊資料表(寫檔(QStringLiteral("短.mdb"), 檔.left(長)), {},
                                         QStringLiteral("產品資料"), QStringLiteral("產品代號"));
        EXPECT_EQ(短.種類, 失敗::損毀) << 長;
        EXPECT_EQ(短.說明, 舊資料庫損毀) << 長;
    }
    // A table or key the file lacks.
    const QString p = 寫檔(QStringLiteral("全.mdb"), 檔);
    EXPECT_EQ(讀取舊資料表(p, {}, QStringLiteral("客戶資料"), QStringLiteral("客戶代號")).種類,
              失敗::無此資料表);
    const 讀取結果 無欄 = 讀取舊資料表(p, {}, QStringLiteral("產品資料"), QStringLiteral("條碼"));
    EXPECT_EQ(無欄.種類, 失敗::無此欄位);
    EXPECT_EQ(無欄.說明, QStringLiteral("條碼"));
    // Table names compare without case, as Jet's.
    EXPECT_TRUE(讀取Jet資料表(p, QStringLiteral("產品資料"), QStringLiteral("產品代號")).成功());
}

}  // namespace
