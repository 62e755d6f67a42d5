// The engine's heap, counted and bounded, while an older database is read:
// a value beyond the bound is judged without the engine holding it twice,
// and an engine out of memory is said as such, never as a damaged file.
// The heap's methods are installed before the engine starts, so this file
// is a test program of its own.
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "masters/convert/客戶轉檔.h"
#include "masters/convert/舊資料庫.h"
#include "platform/database/資料庫.h"
#include "support/測試庫.h"

namespace {

std::atomic<sqlite3_int64> 用量{0};
std::atomic<sqlite3_int64> 上限{0};  // 0: none
constexpr int 頭長 = 16;

void* 配置(int n) {
    const sqlite3_int64 後 = 用量.fetch_add(n) + n;
    if (上限 > 0 && 後 > 上限) {
        用量 -= n;
        return nullptr;
    }
    auto* p = static_cast<char*>(std::malloc(size_t(n) + 頭長));
    if (!p) {
        用量 -= n;
        return nullptr;
    }
    *reinterpret_cast<sqlite3_int64*>(p) = n;
    return p + 頭長;
}
int 大小(void* p) { return int(*reinterpret_cast<sqlite3_int64*>(static_cast<char*>(p) - 頭長)); }
void 釋放(void* p) {
    if (!p) return;
    用量 -= 大小(p);
    std::free(static_cast<char*>(p) - 頭長);
}
void* 重配(void* p, int n) {
    void* q = 配置(n);
    if (!q) return nullptr;
    std::memcpy(q, p, size_t(std::min(n, 大小(p))));
    釋放(p);
    return q;
}
int 取整(int n) { return (n + 7) & ~7; }
int 起始(void*) { return SQLITE_OK; }
void 結束(void*) {}

const bool 已安裝 = [] {
    static const sqlite3_mem_methods 方法{配置, 釋放, 重配, 大小, 取整, 起始, 結束, nullptr};
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &方法) == SQLITE_OK;
}();

// The engine may hold this much more than it holds now, for one reading.
struct 限額 {
    explicit 限額(sqlite3_int64 多) { 上限 = 用量 + 多; }
    ~限額() { 上限 = 0; }
};

class 舊資料庫記憶體測試 : public ::testing::Test {
  protected:
    測試庫 目標, 舊;
    static 連線設定 設定之(const 測試庫& 庫) { return 連線設定::解析(庫.連線字串()); }
    舊檔::讀取結果 讀() {
        return 舊檔::讀取舊資料表(設定之(舊).檔案, 設定之(舊).密碼, QStringLiteral("客戶資料"),
                                  QStringLiteral("客戶代號"));
    }
};

constexpr int MiB = 1 << 20;

// A text of 24 MiB is refused as too large under a heap that holds it once
// (and the reading's page cache) but not twice; a heap too small to hold it
// once stops the reading as memory, and the conversion says so.
TEST_F(舊資料庫記憶體測試, 超過上限的值只讀一次且記憶體不足照實說) {
    ASSERT_TRUE(已安裝);
    舊.執行(
        "INSERT INTO 客戶資料 (客戶代號, 客戶全銜, 經驗傳承) VALUES ('M1', '甲', 'a'), "
        "('M2', '乙', ?), ('M3', '丙', ?)",
        {QString(24 * MiB, u'x'), QByteArray(24 * MiB, 'y')});
    {
        const 限額 限(44 * MiB);
        const 舊檔::讀取結果 r = 讀();
        ASSERT_TRUE(r.成功()) << r.說明.toStdString();
        ASSERT_EQ(r.列.size(), 3);
        EXPECT_EQ(r.列[0].拒絕原因, "");
        EXPECT_EQ(r.列[1].拒絕原因, 舊檔::值過大);
        EXPECT_EQ(r.列[2].拒絕原因, 舊檔::值過大);
    }
    {
        // A blob's size is read without its bytes: a heap of a few MiB will do.
        舊.執行("DELETE FROM 客戶資料 WHERE 客戶代號 = 'M2'");
        const 限額 限(6 * MiB);
        const 舊檔::讀取結果 r = 讀();
        ASSERT_TRUE(r.成功()) << r.說明.toStdString();
        ASSERT_EQ(r.列.size(), 2);
        EXPECT_EQ(r.列[1].拒絕原因, 舊檔::值過大);
    }
    舊.執行("UPDATE 客戶資料 SET 經驗傳承 = ? WHERE 客戶代號 = 'M3'", {QString(24 * MiB, u'z')});
    const QString 說明 = 舊檔::讀取記憶體不足說明(QStringLiteral("客戶資料"));
    {
        const 限額 限(16 * MiB);
        const 舊檔::讀取結果 r = 讀();
        EXPECT_EQ(r.種類, 舊檔::失敗::過大);
        EXPECT_EQ(r.說明, 說明);
    }
    const 連線設定 c = 設定之(目標);
    轉檔::轉檔結果 轉;
    {
        const 限額 限(16 * MiB);
        轉 = 客戶轉檔::匯入客戶MDB資料({設定之(舊).檔案, c.檔案, c.密碼});
    }
    EXPECT_FALSE(轉.完成);
    EXPECT_TRUE(轉.錯誤.startsWith(說明)) << 轉.錯誤.toStdString();
    EXPECT_FALSE(轉.錯誤.contains(舊檔::舊資料庫損毀));
}

}  // namespace
