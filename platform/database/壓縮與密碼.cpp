// Compacting a copy of the database and changing its password.
#include "platform/database/資料庫內部.h"

#include <QFile>
#include <QFileInfo>

using namespace 資料庫內部;

namespace 資料庫 {

void 壓縮複製(const QString& 來源檔案, const QString& 來源密碼, const QString& 目標檔案,
              const QString& 目標密碼) {
    if (目標密碼.isEmpty()) 拋出其他(QStringLiteral("資料庫密碼不可空白!"));
    sqlite3* db = 開啟新連線(來源檔案, 來源密碼);
    try {
        // The source was opened without the create flag, which ATTACH
        // inherits: an empty file is a valid empty database to attach.
        建立資料庫檔(目標檔案);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    bool 已附加 = false;
    try {
        陳述 s;
        int rc = sqlite3_prepare_v2(db, "ATTACH DATABASE ? AS 壓縮目標 KEY ?", -1, &s.st, nullptr);
        if (rc != SQLITE_OK) 拋出(db, rc);
        QByteArray path = QFile::encodeName(目標檔案);
        QByteArray key = 目標密碼.toUtf8();
        sqlite3_bind_text(s.st, 1, path.constData(), path.size(), SQLITE_TRANSIENT);
        sqlite3_bind_text(s.st, 2, key.constData(), key.size(), SQLITE_TRANSIENT);
        rc = sqlite3_step(s.st);
        if (rc != SQLITE_DONE) 拋出(db, rc);
        已附加 = true;
        // One read transaction over the whole copy: a workstation writing
        // meanwhile waits instead of leaving half its change in the copy.
        直接執行(db, "BEGIN");
        直接執行(db, "SELECT count(*) FROM main.sqlite_master");
        直接執行(db, "SELECT sqlcipher_export('壓縮目標')");
        // sqlcipher_export copies the schema and rows but not the user version.
        const int ver = 直接讀值(db, "PRAGMA main.user_version").toInt();
        直接執行(db,
                 QStringLiteral("PRAGMA 壓縮目標.user_version = %1").arg(ver).toUtf8().constData());
        直接執行(db, "COMMIT");
        直接執行(db, "DETACH DATABASE 壓縮目標");
        已附加 = false;
    } catch (const 資料庫錯誤& e) {
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (已附加) sqlite3_exec(db, "DETACH DATABASE 壓縮目標", nullptr, nullptr, nullptr);
        // sqlcipher_export reports every failure as a plain error: a damaged
        // source is told apart by checking it.
        bool 來源損壞 = false;
        if (e.種類() == 錯誤種類::其他) {
            try {
                來源損壞 = 直接讀值(db, "PRAGMA main.quick_check") != QLatin1String("ok");
            } catch (const 資料庫錯誤& q) {
                來源損壞 = q.種類() == 錯誤種類::一般錯誤;
            }
        }
        sqlite3_close_v2(db);
        QFile::remove(目標檔案);
        if (來源損壞) throw 資料庫錯誤(錯誤種類::一般錯誤, SQLITE_CORRUPT, e.訊息());
        throw;
    }
    sqlite3_close_v2(db);
}

void 變更密碼(const QString& 檔案, const QString& 舊密碼, const QString& 新密碼) {
    if (新密碼.isEmpty()) 拋出其他(QStringLiteral("資料庫密碼不可空白!"));
    清空檔案連線(檔案);
    sqlite3* db = 開啟新連線(檔案, 舊密碼);
    QByteArray key = 新密碼.toUtf8();
    int rc = sqlite3_rekey(db, key.constData(), key.size());
    if (rc != SQLITE_OK) {
        try {
            拋出(db, rc);
        } catch (...) {
            sqlite3_close_v2(db);
            throw;
        }
    }
    sqlite3_close_v2(db);
    清空檔案連線(檔案);
}

}  // namespace 資料庫
