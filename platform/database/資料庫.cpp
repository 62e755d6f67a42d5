/*
 * Runs SQL on pooled SQLite handles. A connection takes an idle handle for its connection string
 * or opens one, sends its single statements through 執行陳述 (bind, step, collect rows) and gives the
 * handle back on destruction if nothing is left open on it. The pool is shared, so it is touched
 * under its lock. 交易開始_ remembers that a transaction was begun, which lets later calls notice that
 * the engine has rolled it back. 交易 wraps this in a scope that undoes its work unless 認可 was
 * called.
 */
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "platform/database/資料庫內部.h"

namespace 資料庫內部 {

namespace {
// A text value's UTF-8 written at 到 (room for three bytes per UTF-16 unit);
// its length. An ASCII text byte by byte, any other as QString::toUtf8 has it.
qsizetype 寫入UTF8(const QString& t, char* 到) {
    const ushort* u = t.utf16();
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i) {
        // One byte per unit holds just for ASCII. At the first other character the whole text is
        // encoded again from its start, over the bytes already written.
        if (u[i] >= 0x80) {
            const QByteArray b = t.toUtf8();
            memcpy(到, b.constData(), size_t(b.size()));
            return b.size();
        }
        到[i] = char(u[i]);
    }
    return n;
}
}  // namespace

// With 區 the texts are bound in place, so 區 must stay alive and unchanged while the statement can
// still run. Without it SQLite copies each text.
void 繫結(sqlite3* db, sqlite3_stmt* st, const QVariantList& 參數, 文字區* 區) {
    const int 需要 = sqlite3_bind_parameter_count(st);
    if (需要 != 參數.size())
        拋出其他(
            QStringLiteral("SQL 參數個數不符: 需要 %1 個, 收到 %2 個").arg(需要).arg(參數.size()));
    // The room every text may take, set once: what is bound never moves.
    if (區) {
        // An upper bound, not the exact size: "中a" has 2 units and reserves 6 bytes, but uses 4.
        qsizetype 需 = 0;
        for (const QVariant& v : 參數)
            if (v.typeId() == QMetaType::QString)
                需 += 3 * static_cast<const QString*>(v.constData())->size();
        區->resize(需);
    }
    qsizetype 用 = 0;
    for (int i = 0; i < 參數.size(); ++i) {
        const QVariant& v = 參數[i];
        int rc;
        const int n = i + 1;
        // A text, the usual value, bound where the run keeps its UTF-8 (a
        // null variant of the type, QVariant(QMetaType::fromType<QString>()),
        // is NULL as below).
        if (區 && v.typeId() == QMetaType::QString && !v.isNull()) {
            char* 到 = 區->data() + 用;
            const qsizetype 長 = 寫入UTF8(*static_cast<const QString*>(v.constData()), 到);
            用 += 長;
            rc = sqlite3_bind_text(st, n, 到, int(長), SQLITE_STATIC);
            if (rc != SQLITE_OK) 拋出(db, rc);
            continue;
        }
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(st, n);
        } else {
            switch (v.typeId()) {
                case QMetaType::Bool:
                case QMetaType::Int:
                case QMetaType::UInt:
                case QMetaType::Long:
                case QMetaType::LongLong:
                case QMetaType::ULong:
                case QMetaType::ULongLong:
                case QMetaType::Short:
                case QMetaType::UShort:
                    rc = sqlite3_bind_int64(st, n, v.toLongLong());
                    break;
                case QMetaType::Double:
                case QMetaType::Float:
                    rc = sqlite3_bind_double(st, n, v.toDouble());
                    break;
                case QMetaType::QByteArray: {
                    QByteArray b = v.toByteArray();
                    // b ends with this case, so SQLite has to take its own copy.
                    rc = sqlite3_bind_blob(st, n, b.constData(), b.size(), SQLITE_TRANSIENT);
                    break;
                }
                // Other types, such as dates, are stored as the text QVariant makes of them.
                // Strings come here as well when no 區 was given.
                default: {
                    QByteArray u = v.toString().toUtf8();
                    rc = sqlite3_bind_text(st, n, u.constData(), u.size(), SQLITE_TRANSIENT);
                }
            }
        }
        if (rc != SQLITE_OK) 拋出(db, rc);
    }
}

// The type follows the stored value, not the column's declaration, so one column may give
// different types from row to row.
QVariant 讀欄(sqlite3_stmt* st, int c) {
    switch (sqlite3_column_type(st, c)) {
        case SQLITE_INTEGER:
            return QVariant(static_cast<qlonglong>(sqlite3_column_int64(st, c)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(st, c));
        case SQLITE_BLOB:
            return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, c)),
                                       sqlite3_column_bytes(st, c)));
        case SQLITE_NULL:
            return QVariant();
        default:
            return QVariant(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                  sqlite3_column_bytes(st, c)));
    }
}

void 直接執行(sqlite3* db, const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) 拋出(db, rc);
}

QString 直接讀值(sqlite3* db, const char* sql) {
    陳述 s;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s.st, nullptr);
    if (rc != SQLITE_OK) 拋出(db, rc);
    rc = sqlite3_step(s.st);
    if (rc == SQLITE_ROW)
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 0)));
    if (rc != SQLITE_DONE) 拋出(db, rc);
    // No row gives an empty string, and so does a NULL value.
    return {};
}

}  // namespace 資料庫內部

using namespace 資料庫內部;

namespace {

// Splits "k=v;k=v" where a value may stand in double quotes ("" inside).
QList<QPair<QString, QString>> 拆開連線字串(const QString& s) {
    // Data Source="a;b";Password=x gives ("data source", "a;b") and ("password", "x"): names are
    // lowercased, and a quoted semicolon does not end the value.
    QList<QPair<QString, QString>> r;
    int i = 0;
    const int n = s.size();
    while (i < n) {
        int eq = s.indexOf(QLatin1Char('='), i);
        int semi = s.indexOf(QLatin1Char(';'), i);
        if (eq < 0 || (semi >= 0 && semi < eq)) {  // a part without "=": skipped
            if (semi < 0) break;
            i = semi + 1;
            continue;
        }
        QString k = s.mid(i, eq - i).trimmed().toLower();
        int j = eq + 1;
        while (j < n && s[j] == QLatin1Char(' ')) ++j;
        QString v;
        if (j < n && s[j] == QLatin1Char('"')) {
            ++j;
            while (j < n) {
                if (s[j] == QLatin1Char('"')) {
                    if (j + 1 < n && s[j + 1] == QLatin1Char('"')) {
                        v += QLatin1Char('"');
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                v += s[j++];
            }
            // Whatever stands between the closing quote and the next semicolon is dropped. A value
            // whose quote is not closed runs to the end of the string.
            int end = s.indexOf(QLatin1Char(';'), j);
            i = end < 0 ? n : end + 1;
        } else {
            int end = s.indexOf(QLatin1Char(';'), eq + 1);
            // Taken from right after the "=", not from j, so leading spaces stay part of an
            // unquoted value such as a password.
            v = s.mid(eq + 1, (end < 0 ? n : end) - eq - 1);
            i = end < 0 ? n : end + 1;
        }
        r.append({k, v});
    }
    return r;
}

QString 引用值(const QString& v) {
    // These are the values 拆開連線字串 could misread or that have spaces at an edge. For example a"b;c
    // is written as "a""b;c" and reads back as a"b;c.
    const bool 需要 = v.contains(QLatin1Char(';')) || v.contains(QLatin1Char('"')) ||
                      (!v.isEmpty() && (v.front().isSpace() || v.back().isSpace()));
    if (!需要) return v;
    QString q = v;
    q.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

}  // namespace

連線設定 連線設定::解析(const QString& 連線字串) {
    連線設定 r;
    // Unknown names are ignored, and a name given twice keeps its last value. The file is trimmed
    // but the password is not, since its spaces count.
    for (const auto& [k, v] : 拆開連線字串(連線字串)) {
        if (k == QLatin1String("data source"))
            r.檔案 = v.trimmed();
        else if (k == QLatin1String("password") ||
                 k == QLatin1String("jet oledb:database password"))
            r.密碼 = v;
        else if (k == QLatin1String("mode"))
            r.唯讀 = v.trimmed().compare(QLatin1String("read"), Qt::CaseInsensitive) == 0;
    }
    return r;
}

QString 連線設定::組成(const QString& 檔案, const QString& 密碼) {
    return QStringLiteral("Data Source=%1;Password=%2").arg(引用值(檔案), 引用值(密碼));
}

QString 連線設定::組成唯讀(const QString& 檔案, const QString& 密碼) {
    return 組成(檔案, 密碼) + QStringLiteral(";Mode=Read");
}

資料庫連線::資料庫連線(const QString& 連線字串) : 字串_(連線字串) {
    QString 檔案;
    檔案識別 id;
    // Tries idle handles, newest first, until one still belongs to the file or none is left. The
    // lock covers just the taking; the file check and the closing run outside it.
    for (;;) {
        閒置連線 c{nullptr, {}, nullptr};
        {
            std::lock_guard<std::mutex> g(池().鎖);
            池項目& e = 池().取得(字串_);
            // Kept for the destructor: if the entry's 世代 has changed by then, the handle is closed
            // instead of pooled.
            世代_ = e.世代;
            檔案 = e.檔案;
            if (e.閒置.empty()) break;
            c = std::move(e.閒置.back());
            e.閒置.pop_back();
        }
        // An open handle stays on the file it opened even when the path now leads to another one,
        // so the identity is compared before reuse.
        if (c.檔 == 識別(檔案)) {
            db_ = c.db;
            id = c.檔;
            快取_ = std::move(c.快取);
            break;
        }
        關閉連線(c.db, std::move(c.快取));  // the file was replaced or removed meanwhile
    }
    if (!db_) {
        const 連線設定 設定 = 連線設定::解析(連線字串);
        db_ =
            設定.唯讀 ? 資料庫::開啟唯讀連線(檔案, 設定.密碼) : 資料庫::開啟新連線(檔案, 設定.密碼);
        id = 識別(檔案);
    }
    {
        std::lock_guard<std::mutex> g(池().鎖);
        // The identity is parked here while the handle is in use; the destructor takes it out
        // again to store it with the idle handle.
        池().使用中.insert(db_, id);
    }
    // Set for reused handles too, so a changed timeout reaches them the next time they are taken.
    sqlite3_busy_timeout(db_, g忙碌逾時毫秒.load());
}

資料庫連線::~資料庫連線() {
    if (!db_) return;
    // The next user of a pooled handle must not inherit an open transaction.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // A statement still open through 原生() would travel with the handle;
    // the idle ones of the cache are meant to.
    int 開啟 = 0;
    for (sqlite3_stmt* st = sqlite3_next_stmt(db_, nullptr); st; st = sqlite3_next_stmt(db_, st))
        ++開啟;
    // With 3 idle statements in the cache, 3 open ones are expected; a fourth is a stray and the
    // handle is closed instead of pooled.
    const bool 乾淨 = 有效_ && sqlite3_get_autocommit(db_) &&
                      開啟 == (快取_ ? 快取_->閒置數() : 0) && (!快取_ || 快取_->借出數() == 0);
    {
        std::lock_guard<std::mutex> g(池().鎖);
        檔案識別 id = 池().使用中.take(db_);
        池項目& e = 池().取得(字串_);
        if (乾淨 && e.世代 == 世代_ && e.閒置.size() < k閒置上限) {
            e.閒置.push_back({db_, id, std::move(快取_)});
            return;
        }
    }
    關閉連線(db_, std::move(快取_));
}

void 資料庫連線::檢查交易狀態(const QString& sql) {
    // A transaction was begun, yet the engine is back in autocommit: it rolled back by itself.
    // Without this stop, the caller's remaining statements would each be committed on their own.
    if (交易開始_ && sqlite3_get_autocommit(db_) &&
        !sql.trimmed().startsWith(QLatin1String("ROLLBACK"), Qt::CaseInsensitive))
        拋出其他(QStringLiteral("交易已因錯誤而中止, 請復原後重新作業!"));
}

// Keeps track of the transaction after a statement: one that began or ended
// it, or an error after which the engine rolled it back on its own.
void 資料庫連線::記錄結果(int rc, bool 之前交易中) {
    const bool 之後交易中 = !sqlite3_get_autocommit(db_);
    // After a success the flag follows the engine, so BEGIN sets it and COMMIT clears it. After an
    // error that left the transaction open it stays as it was.
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW)
        交易開始_ = 之後交易中;
    else if (之前交易中 && !之後交易中)
        交易開始_ = true;  // stays set: later statements are refused until 復原()
    // A handle that reported damage does not go back to the pool.
    if (損壞(rc)) 有效_ = false;
}

int 資料庫連線::執行陳述(const QString& sql, const QVariantList& 參數, 資料集* 結果, bool 用快取) {
    檢查交易狀態(sql);
    // Read before the run: afterwards a transaction the engine dropped looks the same as none at
    // all.
    const bool 之前 = 交易中();
    // The texts bound for this run; it outlives the statement's reset.
    文字區 區;
    借用陳述 s(db_, 用快取 ? &快取() : nullptr, sql, &有效_);
    sqlite3_stmt* st = s.st();
    if (!st) {  // only blanks or comments
        // A missing statement needs 0 parameters, so this call reports the ones given as a
        // mismatch.
        if (!參數.isEmpty()) 繫結(db_, st, 參數);
        if (結果) *結果 = 資料集();
        return 0;
    }
    繫結(db_, st, 參數, &區);
    QStringList cols;
    QVector<QVector<QVariant>> rows;
    int n = -1;
    // The columns are read after the first step: a kept statement the engine
    // prepared again for a changed schema has them as they are now.
    auto 讀欄名 = [&] {
        cols = s.欄位名稱();
        n = cols.size();
    };
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // The statement is still stepped to its end when the caller wants no rows, so that all its
        // work is done.
        if (!結果) continue;
        if (n < 0) 讀欄名();
        QVector<QVariant> r(n);
        for (int i = 0; i < n; ++i) r[i] = 讀欄(st, i);
        rows.append(std::move(r));
    }
    // Must come before 拋出, or a rollback made by the engine would go unrecorded.
    記錄結果(rc, 之前);
    if (rc != SQLITE_DONE) {
        s.作廢();
        拋出(db_, rc);
    }
    // A result without rows still gets its column names.
    if (結果 && n < 0) 讀欄名();
    const bool 唯讀 = sqlite3_stmt_readonly(st);
    // sqlite3_changes keeps the number of the last write, so after a SELECT it would report an
    // older statement's rows.
    const int 變更 = 唯讀 ? 0 : sqlite3_changes(db_);
    if (!唯讀 && 快取_ && 改變結構(st)) 快取_->清空();
    if (結果) *結果 = 資料集(cols, std::move(rows));
    return 變更;
}

int 資料庫連線::執行(const QString& sql, const QVariantList& 參數) {
    return 執行陳述(sql, 參數, nullptr, false);
}

int 資料庫連線::快取執行(const QString& sql, const QVariantList& 參數) {
    return 執行陳述(sql, 參數, nullptr, true);
}

資料集 資料庫連線::快取查詢(const QString& sql, const QVariantList& 參數) {
    資料集 r;
    執行陳述(sql, 參數, &r, true);
    return r;
}

QVariant 資料庫連線::快取單值(const QString& sql, const QVariantList& 參數) {
    資料集 rs = 快取查詢(sql, 參數);
    // No row gives an invalid QVariant, the same as 讀欄 gives for NULL.
    if (rs.空的() || rs.欄位數() == 0) return {};
    return rs.值(0);
}

資料庫內部::陳述快取& 資料庫連線::快取() {
    // Made on first use. A connection that has run no cached statement may have none, hence the
    // null checks elsewhere.
    if (!快取_) 快取_ = std::make_shared<陳述快取>();
    return *快取_;
}

void 資料庫連線::清空陳述快取() {
    if (快取_) 快取_->清空();
}

int 資料庫連線::快取陳述數() const { return 快取_ ? 快取_->閒置數() : 0; }

void 資料庫連線::執行腳本(const QString& sql) {
    檢查交易狀態(sql);
    const bool 之前 = 交易中();
    char* err = nullptr;
    // A script may change the schema: the kept statements go.
    清空陳述快取();
    // The script may hold several statements. If one fails, those before it stay done unless a
    // transaction surrounds them.
    int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err);
    記錄結果(rc, 之前);
    if (rc != SQLITE_OK) {
        // The message is copied first because err is freed before the throw.
        QString m = QString::fromUtf8(err ? err : "");
        sqlite3_free(err);
        拋出(db_, rc, m);
    }
}

資料集 資料庫連線::查詢(const QString& sql, const QVariantList& 參數) {
    資料集 r;
    執行陳述(sql, 參數, &r, false);
    return r;
}

QVariant 資料庫連線::單值(const QString& sql, const QVariantList& 參數) {
    資料集 rs = 查詢(sql, 參數);
    if (rs.空的() || rs.欄位數() == 0) return {};
    return rs.值(0);
}

// The number belongs to the handle, and a pooled handle may still carry one from an earlier user.
// Read it right after the INSERT, on the same connection.
qint64 資料庫連線::最後插入列號() const { return sqlite3_last_insert_rowid(db_); }

// IMMEDIATE takes the write lock at the start, so a wait for another writer happens here and not
// halfway, when a read has to turn into a write.
void 資料庫連線::開始交易() { 執行(QStringLiteral("BEGIN IMMEDIATE")); }

void 資料庫連線::認可() {
    // Tested here because 執行 would refuse the COMMIT and leave the flag set. Clearing it makes the
    // connection usable again without 復原.
    if (交易開始_ && sqlite3_get_autocommit(db_)) {
        交易開始_ = false;
        拋出其他(QStringLiteral("交易已因錯誤而中止, 資料未儲存!"));
    }
    執行(QStringLiteral("COMMIT"));
}

void 資料庫連線::復原() {
    // Results are ignored so that this can run in a destructor. Clearing the flag also lets
    // statements through again after a rollback by the engine.
    if (交易中()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    交易開始_ = false;
}

bool 資料庫連線::交易中() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

bool 資料庫連線::資料表存在(const QString& 名稱) {
    // Views count as well. The name is compared with its case, unlike SQLite's own lookup of a
    // table.
    return 單值(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('table','view') "
                               "AND name = ?"),
                {名稱})
               .toLongLong() > 0;
}

// ---------------------------------------------------------------------------

namespace {
// One name serves every depth: SQLite resolves it to the innermost savepoint of that name, which
// fits scopes that end in reverse order.
const QString k儲存點 = QStringLiteral("SAVEPOINT 巢狀交易");
}

交易::交易(資料庫連線& cn) : cn_(cn) {
    // An inner scope becomes a savepoint, as SQLite has no nested BEGIN. After a transaction the
    // engine aborted, the other branch is taken and 開始交易 throws until 復原 is called.
    if (cn_.交易中()) {
        cn_.執行(k儲存點);
        巢狀_ = true;
    } else {
        cn_.開始交易();
    }
}

交易::~交易() {
    if (完成_) return;
    if (!巢狀_) {
        cn_.復原();
    } else if (cn_.交易中()) {
        sqlite3* db = cn_.原生();
        // Run directly because 執行 can throw, which a destructor must not. ROLLBACK TO keeps the
        // savepoint itself, so RELEASE has to follow.
        sqlite3_exec(db, "ROLLBACK TO 巢狀交易; RELEASE 巢狀交易", nullptr, nullptr, nullptr);
    }
}

void 交易::認可() {
    // Releasing only merges the work into the outer transaction; it is lost if that one is rolled
    // back.
    if (巢狀_)
        cn_.執行(QStringLiteral("RELEASE 巢狀交易"));
    else
        cn_.認可();
    // Set last, so that when the commit throws the destructor still rolls back.
    完成_ = true;
}
