#include "core/修復資料庫.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QVector>

#include "core/資料庫使用鎖.h"
#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"

namespace {

struct 修復失敗 {
    QString 訊息;
};

// The caller keeps the busy pointer up through the repair and the check that
// follows it; a failure is read under the normal pointer all the same, and
// the caller's pointers are back in place afterwards.
void 以一般游標顯示錯誤(const QString& 內容, const QString& 標題) {
    QList<QCursor> 暫停;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        while (const QCursor* c = QGuiApplication::overrideCursor()) {
            暫停.prepend(*c);
            QGuiApplication::restoreOverrideCursor();
        }
    }
    錯誤訊息(內容, 標題);
    for (const QCursor& c : 暫停) QGuiApplication::setOverrideCursor(c);
}

// A stale compaction file may be the only copy left by an earlier run that
// was cut off: it is moved aside under a name of its own, never deleted.
void 移開舊暫存檔(const QString& 暫存) {
    if (!QFileInfo::exists(暫存)) return;
    const QFileInfo fi(暫存);
    const QString 時戳 = 系統時鐘::現在().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 0; n < 1000; ++n) {
        QString 新名 = fi.dir().filePath(
            QStringLiteral("Tmp-%1%2.mdb").arg(時戳, n ? QStringLiteral("-%1").arg(n) : QString()));
        if (QFileInfo::exists(新名)) continue;
        if (QFile::rename(暫存, 新名)) return;
        break;
    }
    throw 修復失敗{QStringLiteral("無法移開舊的暫存檔 %1").arg(暫存)};
}

QString 識別名(const QString& 名稱) {
    return QLatin1Char('"') + QString(名稱).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

// The copy of the rescue: every table's rows read through the table itself and
// the indexes built anew in the new file. A plain export copies the indexes as
// they are, so damage in an index would stop it.
class 逐表複製 {
  public:
    逐表複製(const QString& 來源, const QString& 目標, const QString& 密碼) : 目標_(目標) {
        try {
            資料模型::建立空資料庫(目標, 密碼);
            db_ = 資料庫::開啟新連線(目標, 密碼);
        } catch (const 資料庫錯誤& e) {
            QFile::remove(目標);
            throw 修復失敗{e.訊息()};
        }
        附加(來源, 密碼);
        執行(QStringLiteral("BEGIN"));
        QVector<QPair<QString, QString>> 資料表, 其他;  // name, sql
        {
            sqlite3_stmt* st = 準備(QStringLiteral(
                "SELECT type, name, sql FROM 來源.sqlite_master WHERE sql IS NOT NULL AND "
                "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY CASE type WHEN 'table' THEN 0 "
                "WHEN 'index' THEN 1 WHEN 'view' THEN 2 ELSE 3 END"));
            int rc;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                const QString 種類 = 文字(st, 0), 名稱 = 文字(st, 1), sql = 文字(st, 2);
                (種類 == QLatin1String("table") ? 資料表 : 其他).append({名稱, sql});
            }
            sqlite3_finalize(st);
            if (rc != SQLITE_DONE) 失敗();
        }
        for (const auto& t : 資料表) 執行(t.second);
        // "WHERE 1" keeps SQLite from copying the source's index pages as they are.
        for (const auto& t : 資料表)
            執行(QStringLiteral("INSERT INTO main.%1 SELECT * FROM 來源.%1 WHERE 1")
                     .arg(識別名(t.first)));
        if (有表(QStringLiteral("來源")) && 有表(QStringLiteral("main")))
            執行(
                QStringLiteral("DELETE FROM main.sqlite_sequence; INSERT INTO main.sqlite_sequence "
                               "SELECT * FROM 來源.sqlite_sequence"));
        for (const auto& o : 其他) 執行(o.second);
        sqlite3_stmt* st = 準備(QStringLiteral("PRAGMA 來源.user_version"));
        const int 版本 = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
        sqlite3_finalize(st);
        執行(QStringLiteral("PRAGMA main.user_version = %1").arg(版本));
        執行(QStringLiteral("COMMIT"));
        執行(QStringLiteral("DETACH DATABASE 來源"));
        sqlite3_close(db_);
        db_ = nullptr;
    }
    ~逐表複製() {
        if (db_) sqlite3_close(db_);
    }

  private:
    static QString 文字(sqlite3_stmt* st, int c) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                 sqlite3_column_bytes(st, c));
    }
    [[noreturn]] void 失敗() {
        const QString m = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
        QFile::remove(目標_);
        throw 修復失敗{m};
    }
    sqlite3_stmt* 準備(const QString& sql) {
        sqlite3_stmt* st = nullptr;
        const QByteArray u = sql.toUtf8();
        if (sqlite3_prepare_v2(db_, u.constData(), u.size(), &st, nullptr) != SQLITE_OK) 失敗();
        return st;
    }
    void 執行(const QString& sql) {
        if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            失敗();
    }
    bool 有表(const QString& 結構) {
        sqlite3_stmt* st = 準備(QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master WHERE "
                                               "name = 'sqlite_sequence'")
                                    .arg(結構));
        const bool 有 = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) > 0;
        sqlite3_finalize(st);
        return 有;
    }
    void 附加(const QString& 來源, const QString& 密碼) {
        sqlite3_stmt* st = 準備(QStringLiteral("ATTACH DATABASE ? AS 來源 KEY ?"));
        const QByteArray path = QFile::encodeName(來源), key = 密碼.toUtf8();
        sqlite3_bind_text(st, 1, path.constData(), path.size(), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, key.constData(), key.size(), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) 失敗();
    }

    QString 目標_;
    sqlite3* db_ = nullptr;
};

void 壓縮並替換(const QString& 資料庫, const QString& 暫存, const QString& 密碼) {
    移開舊暫存檔(暫存);
    try {
        資料庫::壓縮複製(資料庫, 密碼, 暫存, 密碼);
    } catch (const 資料庫錯誤& e) {
        // A damaged file: rescue what the tables hold (a wrong key fails there
        // too). Any other failure is reported as it is.
        if (e.種類() != 錯誤種類::一般錯誤) throw 修復失敗{e.訊息()};
        // Our own unfinished copy; the original is untouched.
        QFile::remove(暫存);
        逐表複製(資料庫, 暫存, 密碼);
    }
    QString 錯誤;
    if (!資料庫::可開啟(暫存, 密碼, &錯誤)) {
        // The original is still in place, so this failed copy is no loss.
        QFile::remove(暫存);
        throw 修復失敗{錯誤};
    }
    const QByteArray from = QFile::encodeName(暫存), to = QFile::encodeName(資料庫);
    // The workstations of a firm may reach the file under other accounts of one
    // group: the new file keeps the old one's access (and group, where allowed).
    struct stat st {};
    if (::stat(to.constData(), &st) == 0) {
        if (::chown(from.constData(), static_cast<uid_t>(-1), st.st_gid) != 0) {
            // Not a member of that group: the file keeps this account's group.
        }
        if (::chmod(from.constData(), st.st_mode & 07777) != 0) {
            QFile::remove(暫存);
            throw 修復失敗{QStringLiteral("無法設定 %1 的存取權限").arg(暫存)};
        }
    }
    if (std::rename(from.constData(), to.constData()) != 0)
        throw 修復失敗{QStringLiteral("無法以 %1 取代 %2").arg(暫存, 資料庫)};
}

}  // namespace

QString 資料庫檔案路徑(const QString& 程式資料夾) {
    return QDir(程式資料夾).filePath(QStringLiteral("Tallyforge.mdb"));
}

QString 壓縮暫存檔路徑(const QString& 程式資料夾) {
    return QDir(程式資料夾).filePath(QStringLiteral("Tmp.mdb"));
}

int 修復資料庫(const 工作階段& s) {
    const QString 資料庫 = 資料庫檔案路徑(s.g程式資料夾);
    const QString 暫存 = 壓縮暫存檔路徑(s.g程式資料夾);
    // No pooled handle of this program may keep the old file.
    資料庫::清空連線池();
    const bool 原已登記 = 資料庫使用鎖::已登記(資料庫);
    auto 交還鎖 = [&] {
        if (原已登記)
            資料庫使用鎖::恢復共用(資料庫);
        else
            資料庫使用鎖::釋放(資料庫);
    };
    try {
        if (!QFileInfo::exists(資料庫))
            throw 修復失敗{QStringLiteral("找不到資料庫檔案 %1").arg(資料庫)};
        if (!資料庫使用鎖::取得獨佔(資料庫)) {
            交還鎖();
            throw 修復失敗{QStringLiteral("資料庫正由其他工作站使用中, 無法修復!")};
        }
        try {
            壓縮並替換(資料庫, 暫存, s.g資料庫密碼);
        } catch (...) {
            交還鎖();
            throw;
        }
        交還鎖();
    } catch (const 修復失敗& e) {
        以一般游標顯示錯誤(e.訊息, QStringLiteral("修復資料庫錯誤"));
        return 9;
    }
    return 0;
}
