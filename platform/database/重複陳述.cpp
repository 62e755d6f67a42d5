/*
 * Keeps one prepared statement for the object's life; each run resets it, binds fresh values and
 * steps it once.
 */
#include "platform/database/重複陳述.h"

#include "platform/database/資料庫.h"
#include "platform/database/資料庫內部.h"

using namespace 資料庫內部;

重複陳述::重複陳述(資料庫連線& cn, const QString& sql) : cn_(cn) {
    sqlite3* db = cn_.原生();
    const QByteArray u = sql.toUtf8();
    const char* 餘 = nullptr;
    const int rc = sqlite3_prepare_v2(db, u.constData(), u.size(), &st_, &餘);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st_);
        st_ = nullptr;
        拋出(db, rc);
    }
    // Empty SQL gives no statement, and anything after the first semicolon, even a space, is
    // refused.
    if (!st_ || (餘 && *餘)) {
        sqlite3_finalize(st_);
        st_ = nullptr;
        拋出其他(QStringLiteral("一次只能執行一個 SQL 陳述式: ") + sql);
    }
}

重複陳述::~重複陳述() { sqlite3_finalize(st_); }

int 重複陳述::執行(const QVariantList& 參數) {
    sqlite3* db = cn_.原生();
    // A run that threw left it stepped, and SQLite refuses new bindings until a reset.
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
    繫結(db, st_, 參數);
    const int rc = sqlite3_step(st_);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) 拋出(db, rc);  // reset by the next run
    sqlite3_reset(st_);
    return sqlite3_changes(db);
}
