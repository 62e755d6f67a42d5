#pragma once
// A database file made for a slip-kit test (without the schema, or with the
// program's when asked) and the record forms' environment on it, for as long
// as it lives.

#include "platform/forms/主檔表單.h"
#include "support/暫存資料庫.h"

struct 單據測試環境 {
    暫存資料庫 db;
    explicit 單據測試環境(bool 含結構 = false) : db(含結構) {
        記錄表單環境 e;
        e.連線字串 = [this] { return db.連線字串(); };
        設定記錄表單環境(e);
    }
    ~單據測試環境() { 設定記錄表單環境({}); }
    單據測試環境(const 單據測試環境&) = delete;
    單據測試環境& operator=(const 單據測試環境&) = delete;
};
