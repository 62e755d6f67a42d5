// Older Jet databases read through libmdb in a child process.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <unistd.h>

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
        {"hangs", []() -> QByteArray { ::pause(); return {}; }, false},
    };
    for (const 例& e : 例表) {
        const std::optional<QByteArray> r = 在子程序執行(e.工作, 300);
        EXPECT_EQ(r.has_value(), e.有答) << e.名;
        if (r && e.有答) {
            EXPECT_EQ(*r, e.工作());
        }
    }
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
        const 讀取結果 r = 讀取舊資料表(p, {}, QStringLiteral("客戶資料"), QStringLiteral("客戶代號"));
        EXPECT_EQ(r.種類, 失敗::損毀) << e.名;
        EXPECT_EQ(r.說明, 舊資料庫損毀) << e.名;
        EXPECT_EQ(讀取Jet資料表名稱(p).種類, 失敗::損毀) << e.名;
    }
    EXPECT_EQ(讀取Jet資料表(目錄.filePath("無.mdb"), "T", "K").種類, 失敗::無法開啟);
    EXPECT_FALSE(QFile::exists(目錄.filePath("無.mdb")));
}

}  // namespace
