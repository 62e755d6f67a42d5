#pragma once
// What the files of the database layer share and nothing outside it uses: the
// pool of open handles, the error helpers and the statement helpers.

#include "platform/database/資料庫.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QHash>
#include <atomic>
#include <mutex>
#include <vector>

namespace 資料庫內部 {

extern std::atomic<int> g忙碌逾時毫秒;

// At most this many idle handles are kept per connection string.
constexpr std::size_t k閒置上限 = 16;

struct 檔案識別 {
    quint64 裝置 = 0;
    quint64 節點 = 0;
    bool 有效 = false;
    bool operator==(const 檔案識別& o) const {
        return 有效 == o.有效 && 裝置 == o.裝置 && 節點 == o.節點;
    }
};

// Which file a path names now: a compacted copy renamed over the database is
// another file, and a handle opened on the old one must not be reused.
檔案識別 識別(const QString& 檔案);

struct 閒置連線 {
    sqlite3* db;
    檔案識別 檔;
};

struct 池項目 {
    QString 檔案;  // from the connection string, parsed once
    quint64 世代 = 0;
    std::vector<閒置連線> 閒置;
};

struct 連線池 {
    std::mutex 鎖;
    QHash<QString, 池項目> 項目;
    QHash<sqlite3*, 檔案識別> 使用中;  // the file each handle in use was opened on
    quint64 下一世代 = 1;

    池項目& 取得(const QString& 連線字串) {
        auto it = 項目.find(連線字串);
        if (it == 項目.end()) {
            池項目 n;
            n.檔案 = 連線設定::解析(連線字串).檔案;
            n.世代 = 下一世代++;
            it = 項目.insert(連線字串, n);
        }
        return it.value();
    }
};

// Never destroyed: a connection released during static destruction still
// finds its pool.
連線池& 池();

QString 錯誤文字(sqlite3* db, int rc);
錯誤種類 分類(int rc, int ext);
// Errors after which a handle is not trusted again.
bool 損壞(int rc);
[[noreturn]] void 拋出(sqlite3* db, int rc, const QString& 附註 = {});
[[noreturn]] void 拋出其他(const QString& 訊息);
// A handle that failed to open: closes it and throws.
[[noreturn]] void 關閉並拋出(sqlite3* db, int rc);

// Registers the SQL functions the saved queries use on a fresh handle.
void 註冊函式(sqlite3* db);

void 繫結(sqlite3* db, sqlite3_stmt* st, const QVariantList& 參數);
QVariant 讀欄(sqlite3_stmt* st, int c);

struct 陳述 {
    sqlite3_stmt* st = nullptr;
    ~陳述() { sqlite3_finalize(st); }
};

// Runs one statement on a handle outside the checks of 資料庫連線 (opening,
// compaction); throws on failure.
void 直接執行(sqlite3* db, const char* sql);
// The first column of the first row of a statement without parameters.
QString 直接讀值(sqlite3* db, const char* sql);

}  // namespace 資料庫內部
