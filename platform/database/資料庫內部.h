#pragma once
// What the files of the database layer share and nothing outside it uses: the
// pool of open handles, the error helpers and the statement helpers.

#include "platform/database/資料庫.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QHash>
#include <QVarLengthArray>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace 資料庫內部 {

extern std::atomic<int> g忙碌逾時毫秒;

// val's reading of any text, digit by digit (a sign, digits, a decimal
// part, an exponent); 資料庫::val and the SQL function take it for the texts
// their short reading of plain amounts leaves.
double 完整讀數(const QString& 文字);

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

// The column names of a statement as QStrings, kept with a kept statement:
// the next run takes them again while the engine gives the same names (a
// statement the engine prepared again for a changed schema may not).
class 欄名 {
  public:
    // The names of the statement's columns now (read after its first step).
    const QStringList& 讀取(sqlite3_stmt* st);

  private:
    QByteArray 原文_;  // each name as the engine gave it, each ended by '\0'
    QStringList 名稱_;
    int 數_ = -1;
};

// The prepared statements a handle keeps for reuse, keyed by their SQL text;
// it travels with the handle through the pool. A statement is out (in the
// hands of one caller) or idle (reset, bindings cleared); a text in use
// twice at once has two statements. At most k快取上限 idle statements are
// kept, the least recently used finalized first. 清空 finalizes every idle
// statement, and one out at that moment is finalized when it comes back.
class 陳述快取 {
  public:
    陳述快取() = default;
    ~陳述快取();
    陳述快取(const 陳述快取&) = delete;
    陳述快取& operator=(const 陳述快取&) = delete;

    // An idle statement of the text (now out) with its column names, or
    // nullptr.
    sqlite3_stmt* 取出(const QString& sql, 欄名* 名);
    // Counts a statement just prepared for the text as out.
    void 借出() { ++借出數_; }
    // A statement taken out with 取出 or counted by 借出 comes back with its
    // column names: reset, bindings cleared and kept, unless the cache was
    // emptied since 世代 or 保留 is false (it then is finalized).
    void 歸還(const QString& sql, sqlite3_stmt* st, 欄名&& 名, quint64 世代, bool 保留);
    void 清空();
    quint64 世代() const { return 世代_; }
    int 閒置數() const { return 閒置數_; }
    int 借出數() const { return 借出數_; }

  private:
    struct 閒置陳述 {
        sqlite3_stmt* st;
        欄名 名;
    };
    struct 項 {
        std::vector<閒置陳述> 閒置;
        quint64 最近 = 0;
    };
    void 淘汰最舊();
    QHash<QString, 項> 項_;
    int 閒置數_ = 0;
    int 借出數_ = 0;
    quint64 時鐘_ = 0;
    quint64 世代_ = 0;
};

constexpr int k快取上限 = 64;

struct 閒置連線 {
    sqlite3* db;
    檔案識別 檔;
    std::shared_ptr<陳述快取> 快取;  // shared_ptr: QHash copies its values
};

// Closes a handle, its cached statements finalized first.
void 關閉連線(sqlite3* db, std::shared_ptr<陳述快取> 快取);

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

// The UTF-8 of a run's texts, bound where they lie (no copy by the engine):
// sized for every text before the first is written, so no bound byte moves,
// and kept until the statement is reset (declared before the statement).
using 文字區 = QVarLengthArray<char, 4096>;
// Binds the values; with 區 the texts are bound in it, else copied by the
// engine.
void 繫結(sqlite3* db, sqlite3_stmt* st, const QVariantList& 參數, 文字區* 區 = nullptr);
QVariant 讀欄(sqlite3_stmt* st, int c);

struct 陳述 {
    sqlite3_stmt* st = nullptr;
    ~陳述() { sqlite3_finalize(st); }
};

// Prepares one statement of the text; a second statement after it is
// refused (資料庫錯誤 其他). Text of only blanks or comments gives nullptr.
// An engine error throws; a damaging one also marks *有效 false.
sqlite3_stmt* 準備單一陳述(sqlite3* db, const QString& sql, bool* 有效 = nullptr);

// A statement for one use: from the connection's cache when 快取 is given
// (prepared and counted out when none is idle), else prepared for this use
// alone. On leaving scope it goes back to the cache (reset, bindings
// cleared) or is finalized; 作廢() after an error keeps it from the cache.
class 借用陳述 {
  public:
    借用陳述(sqlite3* db, 陳述快取* 快取, const QString& sql, bool* 有效 = nullptr);
    ~借用陳述();
    借用陳述(const 借用陳述&) = delete;
    借用陳述& operator=(const 借用陳述&) = delete;
    sqlite3_stmt* st() const { return st_; }
    void 作廢() { 保留_ = false; }
    // The statement's column names now (after its first step): those of its
    // last run when they are the same.
    const QStringList& 欄位名稱() { return 名_.讀取(st_); }

  private:
    陳述快取* 快取_;
    QString sql_;
    sqlite3_stmt* st_ = nullptr;
    欄名 名_;
    quint64 世代_ = 0;
    bool 保留_ = true;
};

// Whether a statement that changed something changed the schema (CREATE,
// DROP or ALTER): the cached statements are then flushed.
bool 改變結構(sqlite3_stmt* st);

// Runs one statement on a handle outside the checks of 資料庫連線 (opening,
// compaction); throws on failure.
void 直接執行(sqlite3* db, const char* sql);
// The first column of the first row of a statement without parameters.
QString 直接讀值(sqlite3* db, const char* sql);

}  // namespace 資料庫內部
