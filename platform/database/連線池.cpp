// The pool of open handles by connection string, and opening a handle.
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>

#include "platform/database/資料庫內部.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace 資料庫內部 {

std::atomic<int> g忙碌逾時毫秒{10000};

檔案識別 識別(const QString& 檔案) {
    檔案識別 r;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(檔案).constData(), &st) == 0) {
        r.裝置 = static_cast<quint64>(st.st_dev);
        r.節點 = static_cast<quint64>(st.st_ino);
        r.有效 = true;
    }
#else
    r.有效 = QFileInfo::exists(檔案);
#endif
    return r;
}

// Never destroyed: a connection released during static destruction still
// finds its pool. Idle handles hold no lock, so leaving them to the end of
// the process loses nothing.
連線池& 池() {
    static 連線池* p = new 連線池;
    return *p;
}

}  // namespace 資料庫內部

using namespace 資料庫內部;

namespace 資料庫 {

void 設定忙碌逾時(int 毫秒) { g忙碌逾時毫秒 = std::max(0, 毫秒); }
int 忙碌逾時() { return g忙碌逾時毫秒; }

QString 忙碌訊息() { return QStringLiteral("資料庫正由其他工作站使用中, 請稍後再試!"); }

namespace {
// Closes the idle handles of the entries that match and makes the handles in
// use of those entries close when they come back.
template <class 條件>
void 清空(條件 符合) {
    std::vector<閒置連線> 關閉;
    {
        std::lock_guard<std::mutex> g(池().鎖);
        for (auto it = 池().項目.begin(); it != 池().項目.end(); ++it) {
            if (!符合(it.key(), it.value())) continue;
            for (閒置連線& c : it.value().閒置) 關閉.push_back(std::move(c));
            it.value().閒置.clear();
            it.value().世代 = 池().下一世代++;
        }
    }
    for (閒置連線& c : 關閉) 關閉連線(c.db, std::move(c.快取));
}

QString 正規路徑(const QString& 檔案) {
    QFileInfo fi(檔案);
    QString c = fi.canonicalFilePath();
    return c.isEmpty() ? fi.absoluteFilePath() : c;
}
}  // namespace

void 清空連線池(const QString& 連線字串) {
    清空([&](const QString& k, const 池項目&) { return 連線字串.isEmpty() || k == 連線字串; });
}

void 清空檔案連線(const QString& 檔案) {
    const QString 目標 = 正規路徑(檔案);
    清空([&](const QString&, const 池項目& e) { return 正規路徑(e.檔案) == 目標; });
}

int 閒置連線數(const QString& 連線字串) {
    std::lock_guard<std::mutex> g(池().鎖);
    auto it = 池().項目.find(連線字串);
    return it == 池().項目.end() ? 0 : static_cast<int>(it.value().閒置.size());
}

namespace {

// The file checked, opened by 名稱 with 旗標 and unlocked by its key (checked
// on the first read).
sqlite3* 開啟並解鎖(const QString& 檔案, const QString& 密碼, const QByteArray& 名稱, int 旗標) {
    QFileInfo fi(檔案);
    if (檔案.isEmpty() || !fi.exists() || !fi.isFile())
        throw 資料庫錯誤(錯誤種類::一般錯誤, SQLITE_CANTOPEN,
                         QStringLiteral("無法開啟資料庫檔案: ") + 檔案);
    // An empty file would open as a new, empty database.
    if (fi.size() == 0)
        throw 資料庫錯誤(錯誤種類::一般錯誤, SQLITE_NOTADB,
                         QStringLiteral("資料庫檔案是空的: ") + 檔案);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(名稱.constData(), &db, 旗標, nullptr);
    if (rc != SQLITE_OK) 關閉並拋出(db, rc);
    QByteArray key = 密碼.toUtf8();
    rc = sqlite3_key(db, key.constData(), key.size());
    if (rc != SQLITE_OK) 關閉並拋出(db, rc);
    sqlite3_busy_timeout(db, g忙碌逾時毫秒.load());
    // The key is only checked on the first read.
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) 關閉並拋出(db, rc);
    return db;
}

// The page cache and the SQL functions of every handle.
sqlite3* 完成開啟(sqlite3* db) {
    try {
        // A negative size is in KiB, whatever the page size.
        直接讀值(db, QStringLiteral("PRAGMA cache_size = %1").arg(-頁快取KB).toUtf8().constData());
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    註冊函式(db);
    return db;
}

}  // namespace

sqlite3* 開啟新連線(const QString& 檔案, const QString& 密碼) {
    sqlite3* db = 開啟並解鎖(檔案, 密碼, QFile::encodeName(檔案), SQLITE_OPEN_READWRITE);
    // Workstations share the file over the network: rollback journal only.
    try {
        if (直接讀值(db, "PRAGMA journal_mode=DELETE")
                .compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
            throw 資料庫錯誤(錯誤種類::一般錯誤, SQLITE_CANTOPEN,
                             QStringLiteral("無法將資料庫設為共用模式: ") + 檔案);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    return 完成開啟(db);
}

sqlite3* 開啟唯讀連線(const QString& 檔案, const QString& 密碼) {
    // Immutable: no lock, no journal and no change of the file. A journal
    // beside it holds pages the file still needs, so then only read-only.
    const QString 絕對 = QFileInfo(檔案).absoluteFilePath();
    const bool 有日誌 = QFileInfo::exists(絕對 + QStringLiteral("-journal")) ||
                        QFileInfo::exists(絕對 + QStringLiteral("-wal"));
    const QByteArray uri =
        QByteArrayLiteral("file:") + QUrl::toPercentEncoding(絕對, "/") +
        (有日誌 ? QByteArrayLiteral("?mode=ro") : QByteArrayLiteral("?immutable=1"));
    return 完成開啟(開啟並解鎖(檔案, 密碼, uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI));
}

bool 可開啟(const QString& 檔案, const QString& 密碼, QString* 錯誤文字) {
    return 可開啟(檔案, 密碼, 錯誤文字, nullptr);
}

bool 可開啟(const QString& 檔案, const QString& 密碼, QString* 錯誤文字, 錯誤種類* 種類) {
    sqlite3* db = nullptr;
    try {
        db = 開啟新連線(檔案, 密碼);
        // quick_check reports damage as rows; only a single "ok" is sound.
        陳述 s;
        int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &s.st, nullptr);
        if (rc != SQLITE_OK) 拋出(db, rc);
        QStringList 結果;
        while ((rc = sqlite3_step(s.st)) == SQLITE_ROW)
            結果 << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 0)));
        if (rc != SQLITE_DONE) 拋出(db, rc);
        if (結果 != QStringList{QStringLiteral("ok")})
            throw 資料庫錯誤(錯誤種類::一般錯誤, SQLITE_CORRUPT,
                             QStringLiteral("資料庫檔案已損壞: ") + 結果.value(0));
        sqlite3_finalize(s.st);
        s.st = nullptr;
        sqlite3_close_v2(db);
        return true;
    } catch (const 資料庫錯誤& e) {
        if (db) sqlite3_close_v2(db);
        if (錯誤文字) *錯誤文字 = e.訊息();
        if (種類) *種類 = e.種類() == 錯誤種類::忙碌 ? 錯誤種類::忙碌 : 錯誤種類::一般錯誤;
        return false;
    }
}

}  // namespace 資料庫
