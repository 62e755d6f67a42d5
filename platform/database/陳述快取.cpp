// The prepared statements a handle keeps for reuse, and a statement taken
// for one use from them or prepared for it alone.
#include <cstring>

#include "platform/database/資料庫內部.h"

namespace 資料庫內部 {

陳述快取::~陳述快取() { 清空(); }

// Compares the statement's column names with the bytes kept from the last call and rebuilds the
// QString list only when the count or a name differs, so unchanged names cost no conversion. The
// names lie end to end in 原文_, each with its NUL: "a" and "bc" take 5 bytes.
const QStringList& 欄名::讀取(sqlite3_stmt* st) {
    const int n = sqlite3_column_count(st);
    auto 名 = [&](int i) {
        const char* c = sqlite3_column_name(st, i);
        return c ? c : "";
    };
    if (n == 數_) {
        const char* p = 原文_.constData();
        int i = 0;
        for (; i < n; ++i, p += strlen(p) + 1)
            if (strcmp(名(i), p) != 0) break;
        if (i == n) return 名稱_;
    }
    原文_.clear();
    名稱_.clear();
    名稱_.reserve(n);
    for (int i = 0; i < n; ++i) {
        const char* c = 名(i);
        原文_.append(c, qsizetype(strlen(c)) + 1);
        名稱_ << QString::fromUtf8(c);
    }
    數_ = n;
    return 名稱_;
}

// 項_ keeps no entry without an idle statement, so back() is valid here; taking the last one
// removes the entry.
sqlite3_stmt* 陳述快取::取出(const QString& sql, 欄名* 名) {
    auto it = 項_.find(sql);
    if (it == 項_.end()) return nullptr;
    sqlite3_stmt* st = it->閒置.back().st;
    *名 = std::move(it->閒置.back().名);
    it->閒置.pop_back();
    if (it->閒置.empty()) 項_.erase(it);
    --閒置數_;
    ++借出數_;
    return st;
}

void 陳述快取::歸還(const QString& sql, sqlite3_stmt* st, 欄名&& 名, quint64 世代, bool 保留) {
    --借出數_;
    // A statement borrowed before 清空 carries an older 世代 and is finalized rather than kept.
    if (!保留 || 世代 != 世代_) {
        sqlite3_finalize(st);
        return;
    }
    // The reset's code repeats the last step's error, which was reported then.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    項& e = 項_[sql];
    e.閒置.push_back({st, std::move(名)});
    e.最近 = ++時鐘_;
    ++閒置數_;
    while (閒置數_ > k快取上限) 淘汰最舊();
}

// Drops the least recently returned text with all its idle statements, so 閒置數_ may fall by more
// than one.
void 陳述快取::淘汰最舊() {
    auto 最舊 = 項_.begin();
    for (auto it = 項_.begin(); it != 項_.end(); ++it)
        if (it->最近 < 最舊->最近) 最舊 = it;
    if (最舊 == 項_.end()) return;
    for (const 閒置陳述& x : 最舊->閒置) sqlite3_finalize(x.st);
    閒置數_ -= static_cast<int>(最舊->閒置.size());
    項_.erase(最舊);
}

void 陳述快取::清空() {
    for (const 項& e : 項_)
        for (const 閒置陳述& x : e.閒置) sqlite3_finalize(x.st);
    項_.clear();
    閒置數_ = 0;
    ++世代_;
}

// The cache is released first so that, if this was its last owner, its statements are finalized
// before the handle closes; sqlite3_close_v2 defers the close while any statement remains.
void 關閉連線(sqlite3* db, std::shared_ptr<陳述快取> 快取) {
    快取.reset();
    sqlite3_close_v2(db);
}

sqlite3_stmt* 準備單一陳述(sqlite3* db, const QString& sql, bool* 有效) {
    const QByteArray u = sql.toUtf8();
    const char* tail = nullptr;
    sqlite3_stmt* st = nullptr;
    const int rc = sqlite3_prepare_v2(db, u.constData(), u.size(), &st, &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        if (損壞(rc) && 有效) *有效 = false;
        拋出(db, rc);
    }
    // The rest is prepared to see whether it holds a statement: a trailing space or comment yields
    // none and passes, while "SELECT 1; SELECT 2" throws.
    if (tail && *tail) {
        陳述 rest;
        const int rc2 = sqlite3_prepare_v2(db, tail, -1, &rest.st, nullptr);
        if (rc2 != SQLITE_OK || rest.st) {
            sqlite3_finalize(st);
            拋出其他(QStringLiteral("一次只能執行一個 SQL 陳述式: ") + sql);
        }
    }
    return st;
}

借用陳述::借用陳述(sqlite3* db, 陳述快取* 快取, const QString& sql, bool* 有效) : 快取_(nullptr) {
    if (快取) {
        世代_ = 快取->世代();
        st_ = 快取->取出(sql, &名_);
        if (st_) {
            快取_ = 快取;
            sql_ = sql;
            return;
        }
    }
    st_ = 準備單一陳述(db, sql, 有效);
    if (快取 && st_) {
        // 取出 found nothing and counted nothing, so the loan is counted here to balance the
        // decrement in 歸還.
        快取->借出();
        快取_ = 快取;
        sql_ = sql;
    }
}

借用陳述::~借用陳述() {
    if (快取_)
        快取_->歸還(sql_, st_, std::move(名_), 世代_, 保留_);
    else
        sqlite3_finalize(st_);
}

bool 改變結構(sqlite3_stmt* st) {
    const char* s = sqlite3_sql(st);
    if (!s) return false;
    while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r') ++s;
    for (const char* k : {"CREATE", "DROP", "ALTER"})
        if (sqlite3_strnicmp(s, k, static_cast<int>(strlen(k))) == 0) return true;
    return false;
}

}  // namespace 資料庫內部
