#pragma once
// What the upgrade's fills (排行月計填入, 分錄月計填入) share: a group's
// values held as one byte string in SQLite's own terms (storage class and
// bytes), compared in SQLite's order and bound back as they were read, and
// a prepared statement that fails with the engine's message.

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace 資料模型::填入鍵值 {

// A group's values as one key: for each value its storage class, then for
// text and blobs the length (4 bytes) and the bytes, for a number its 8
// bytes. Two keys are equal exactly when GROUP BY puts their rows in one
// group as long as they hold no numbers (1 and 1.0 are one group there, two
// keys here): the fills read columns of text affinity and text expressions
// (trim, substr, literals), so text, blobs or NULL, compared byte for byte
// (BINARY).
inline void 附加值(std::string& 鍵, sqlite3_stmt* st, int i) {
    // The value's own calls, which, unlike the statement's, take no lock.
    sqlite3_value* v = sqlite3_column_value(st, i);
    const int 型 = sqlite3_value_type(v);
    鍵.push_back(static_cast<char>(型));
    switch (型) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 x = sqlite3_value_int64(v);
            鍵.append(reinterpret_cast<const char*>(&x), sizeof x);
            break;
        }
        case SQLITE_FLOAT: {
            const double x = sqlite3_value_double(v);
            鍵.append(reinterpret_cast<const char*>(&x), sizeof x);
            break;
        }
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const void* p = 型 == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(v))
                                              : sqlite3_value_blob(v);
            const std::uint32_t n = static_cast<std::uint32_t>(sqlite3_value_bytes(v));
            鍵.append(reinterpret_cast<const char*>(&n), sizeof n);
            if (n) 鍵.append(static_cast<const char*>(p), n);
            break;
        }
        default:
            break;
    }
}

// One value of a key, read back from position 位 on.
struct 欄值 {
    int 型 = SQLITE_NULL;
    const char* p = nullptr;
    std::uint32_t n = 0;
    sqlite3_int64 整數 = 0;
    double 實數 = 0;
};

inline 欄值 讀值(const std::string& 鍵, std::size_t& 位) {
    欄值 v;
    v.型 = static_cast<unsigned char>(鍵[位++]);
    switch (v.型) {
        case SQLITE_INTEGER:
            std::memcpy(&v.整數, 鍵.data() + 位, sizeof v.整數);
            位 += sizeof v.整數;
            break;
        case SQLITE_FLOAT:
            std::memcpy(&v.實數, 鍵.data() + 位, sizeof v.實數);
            位 += sizeof v.實數;
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            std::memcpy(&v.n, 鍵.data() + 位, sizeof v.n);
            位 += sizeof v.n;
            v.p = 鍵.data() + 位;
            位 += v.n;
            break;
        default:
            break;
    }
    return v;
}

// SQLite's order of two values (NULL, numbers, text, blobs; text and blobs
// byte by byte): the order rows go into the tables' indexes.
inline int 比較值(const 欄值& a, const 欄值& b) {
    auto 類 = [](int 型) {
        switch (型) {
            case SQLITE_NULL:
                return 0;
            case SQLITE_INTEGER:
            case SQLITE_FLOAT:
                return 1;
            case SQLITE_TEXT:
                return 2;
            default:
                return 3;
        }
    };
    if (類(a.型) != 類(b.型)) return 類(a.型) < 類(b.型) ? -1 : 1;
    switch (類(a.型)) {
        case 0:
            return 0;
        case 1: {
            const double x = a.型 == SQLITE_INTEGER ? static_cast<double>(a.整數) : a.實數;
            const double y = b.型 == SQLITE_INTEGER ? static_cast<double>(b.整數) : b.實數;
            return x < y ? -1 : x > y ? 1 : 0;
        }
        default: {
            const int c = std::memcmp(a.p, b.p, std::min(a.n, b.n));
            if (c) return c;
            return a.n < b.n ? -1 : a.n > b.n ? 1 : 0;
        }
    }
}

inline int 比較鍵(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const int c = 比較值(讀值(a, i), 讀值(b, j));
        if (c) return c;
    }
    return i < a.size() ? 1 : j < b.size() ? -1 : 0;
}

// The distinct keys of one kind (a month, a kind, a product with its name,
// ...) by number, and each number's place in SQLite's order.
struct 鍵表 {
    std::unordered_map<std::string, std::uint32_t> 號;
    std::vector<const std::string*> 鍵;
    std::vector<std::uint32_t> 序;

    std::uint32_t 取號(const std::string& k) {
        auto it = 號.find(k);
        if (it != 號.end()) return it->second;
        const auto n = static_cast<std::uint32_t>(鍵.size());
        auto r = 號.emplace(k, n);
        鍵.push_back(&r.first->first);
        return n;
    }
    void 排序() {
        std::vector<std::uint32_t> 號們(鍵.size());
        for (std::uint32_t i = 0; i < 號們.size(); ++i) 號們[i] = i;
        std::sort(號們.begin(), 號們.end(),
                  [&](std::uint32_t a, std::uint32_t b) { return 比較鍵(*鍵[a], *鍵[b]) < 0; });
        序.assign(鍵.size(), 0);
        for (std::uint32_t i = 0; i < 號們.size(); ++i) 序[號們[i]] = i;
    }
};

struct 錯誤 {
    QString 文字;
};

[[noreturn]] inline void 失敗(sqlite3* db) { throw 錯誤{QString::fromUtf8(sqlite3_errmsg(db))}; }

struct 陳述 {
    sqlite3* db;
    sqlite3_stmt* st = nullptr;
    陳述(sqlite3* d, const char* sql) : db(d) {
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) 失敗(db);
    }
    ~陳述() { sqlite3_finalize(st); }
    陳述(const 陳述&) = delete;
    陳述& operator=(const 陳述&) = delete;
};

// Binds the values of key k from parameter 起 on; the key outlives the step.
inline int 綁定(sqlite3_stmt* st, int 起, const std::string& k) {
    std::size_t 位 = 0;
    int i = 起;
    while (位 < k.size()) {
        const 欄值 v = 讀值(k, 位);
        switch (v.型) {
            case SQLITE_INTEGER:
                sqlite3_bind_int64(st, i, v.整數);
                break;
            case SQLITE_FLOAT:
                sqlite3_bind_double(st, i, v.實數);
                break;
            case SQLITE_TEXT:
                sqlite3_bind_text(st, i, v.p, static_cast<int>(v.n), SQLITE_STATIC);
                break;
            case SQLITE_BLOB:
                sqlite3_bind_blob(st, i, v.p, static_cast<int>(v.n), SQLITE_STATIC);
                break;
            default:
                sqlite3_bind_null(st, i);
                break;
        }
        ++i;
    }
    return i;
}

}  // namespace 資料模型::填入鍵值
