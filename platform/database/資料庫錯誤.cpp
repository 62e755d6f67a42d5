// The layer's errors: their kind, the engine's code and the text shown.
#include "platform/database/資料庫內部.h"
#include "platform/database/錯誤說明.h"

namespace 資料庫內部 {

QString 錯誤文字(sqlite3* db, int rc) {
    const char* m = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return QString::fromUtf8(m ? m : sqlite3_errstr(rc));
}

錯誤種類 分類(int rc, int ext) {
    const int primary = rc & 0xff;
    if (ext == SQLITE_CONSTRAINT_PRIMARYKEY || ext == SQLITE_CONSTRAINT_UNIQUE)
        return 錯誤種類::重複鍵;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_CANTOPEN ||
        primary == SQLITE_IOERR)
        return 錯誤種類::一般錯誤;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return 錯誤種類::忙碌;
    return 錯誤種類::其他;
}

// Errors after which a handle is not trusted again.
bool 損壞(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_IOERR ||
           primary == SQLITE_CANTOPEN;
}

[[noreturn]] void 拋出(sqlite3* db, int rc, const QString& 附註) {
    int ext = db ? sqlite3_extended_errcode(db) : rc;
    // The handle's code is from another call (a cursor's read-ahead thread
    // may have stepped its statement since), and so is its text.
    if ((ext & 0xff) != (rc & 0xff)) {
        ext = rc;
        db = nullptr;
    }
    錯誤種類 k = 分類(rc, ext);
    QString text = 錯誤文字(db, rc);
    if (k == 錯誤種類::忙碌) text = 資料庫::忙碌訊息();
    text = 錯誤說明::加上說明(text, ext, db ? sqlite3_system_errno(db) : 0);
    if (!附註.isEmpty() && 附註 != text) text += QStringLiteral("\n") + 附註;
    throw 資料庫錯誤(k, ext, text);
}

[[noreturn]] void 拋出其他(const QString& 訊息) { throw 資料庫錯誤(錯誤種類::其他, 0, 訊息); }

// A handle that failed to open: closes it and throws.
[[noreturn]] void 關閉並拋出(sqlite3* db, int rc) {
    int ext = db ? sqlite3_extended_errcode(db) : rc;
    if ((ext & 0xff) != (rc & 0xff)) ext = rc;
    QString m = 錯誤說明::加上說明(錯誤文字(db, rc), ext, db ? sqlite3_system_errno(db) : 0);
    sqlite3_close_v2(db);
    錯誤種類 k = 分類(rc, ext);
    if (k == 錯誤種類::忙碌)
        m = 資料庫::忙碌訊息();
    else
        k = 錯誤種類::一般錯誤;  // whatever keeps a file from opening sends it to repair
    throw 資料庫錯誤(k, ext, m);
}

}  // namespace 資料庫內部

資料庫錯誤::資料庫錯誤(錯誤種類 種類, int 原生碼, const QString& 訊息)
    : std::runtime_error(訊息.toStdString()), 種類_(種類), 原生碼_(原生碼), 訊息_(訊息) {}
