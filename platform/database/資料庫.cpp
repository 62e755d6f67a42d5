#include "platform/database/資料庫.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

int g忙碌逾時毫秒 = 10000;

struct 連線池 {
    std::mutex 鎖;
    QHash<QString, std::vector<sqlite3*>> 閒置;
};

連線池& 池() {
    static 連線池 p;
    return p;
}

QString 錯誤文字(sqlite3* db, int rc) {
    const char* m = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return QString::fromUtf8(m ? m : sqlite3_errstr(rc));
}

[[noreturn]] void 拋出(sqlite3* db, int rc, const QString& 附註 = {}) {
    int ext = db ? sqlite3_extended_errcode(db) : rc;
    int primary = rc & 0xff;
    錯誤種類 k = 錯誤種類::其他;
    QString text = 錯誤文字(db, rc);
    if (ext == SQLITE_CONSTRAINT_PRIMARYKEY || ext == SQLITE_CONSTRAINT_UNIQUE) {
        k = 錯誤種類::重複鍵;
    } else if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ||
               primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) {
        k = 錯誤種類::一般錯誤;
    } else if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        k = 錯誤種類::忙碌;
        text = QStringLiteral("資料庫正由其他工作站使用中, 請稍後再試!");
    }
    if (!附註.isEmpty()) text += QStringLiteral("\n") + 附註;
    throw 資料庫錯誤(k, ext, text);
}

// ---- SQL functions the saved queries use ----

QString 參數文字(sqlite3_value* v) {
    if (sqlite3_value_type(v) == SQLITE_NULL) return {};
    const unsigned char* t = sqlite3_value_text(v);
    return QString::fromUtf8(reinterpret_cast<const char*>(t), sqlite3_value_bytes(v));
}

void 函式_val(sqlite3_context* ctx, int, sqlite3_value** argv) {
    switch (sqlite3_value_type(argv[0])) {
        case SQLITE_INTEGER: sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0])); return;
        case SQLITE_FLOAT: sqlite3_result_double(ctx, sqlite3_value_double(argv[0])); return;
        case SQLITE_NULL: sqlite3_result_int(ctx, 0); return;
        default: break;
    }
    double d = 資料庫::val(參數文字(argv[0]));
    if (d == std::floor(d) && std::fabs(d) < 9.0e15)
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(d));
    else
        sqlite3_result_double(ctx, d);
}

bool 為真(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL: return false;
        case SQLITE_INTEGER: return sqlite3_value_int64(v) != 0;
        case SQLITE_FLOAT: return sqlite3_value_double(v) != 0.0;
        default: return 資料庫::val(參數文字(v)) != 0.0;
    }
}

void 函式_iif(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_result_value(ctx, 為真(argv[0]) ? argv[1] : argv[2]);
}

void 函式_nz(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL)
        sqlite3_result_value(ctx, argv[0]);
    else if (argc > 1)
        sqlite3_result_value(ctx, argv[1]);
    else
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}

void 結果文字(sqlite3_context* ctx, const QString& s) {
    QByteArray u = s.toUtf8();
    sqlite3_result_text(ctx, u.constData(), u.size(), SQLITE_TRANSIENT);
}

void 函式_left(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    結果文字(ctx, 參數文字(argv[0]).left(std::max(0, sqlite3_value_int(argv[1]))));
}

void 函式_right(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    結果文字(ctx, 參數文字(argv[0]).right(std::max(0, sqlite3_value_int(argv[1]))));
}

void 函式_mid(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    int start = std::max(1, sqlite3_value_int(argv[1]));
    int n = argc > 2 ? std::max(0, sqlite3_value_int(argv[2])) : -1;
    結果文字(ctx, 參數文字(argv[0]).mid(start - 1, n));
}

void 函式_cstr(sqlite3_context* ctx, int, sqlite3_value** argv) {
    結果文字(ctx, 參數文字(argv[0]));
}

void 註冊函式(sqlite3* db) {
    const int f = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(db, "val", 1, f, nullptr, 函式_val, nullptr, nullptr);
    sqlite3_create_function(db, "cdbl", 1, f, nullptr, 函式_val, nullptr, nullptr);
    sqlite3_create_function(db, "iif", 3, f, nullptr, 函式_iif, nullptr, nullptr);
    sqlite3_create_function(db, "nz", 1, f, nullptr, 函式_nz, nullptr, nullptr);
    sqlite3_create_function(db, "nz", 2, f, nullptr, 函式_nz, nullptr, nullptr);
    sqlite3_create_function(db, "left", 2, f, nullptr, 函式_left, nullptr, nullptr);
    sqlite3_create_function(db, "right", 2, f, nullptr, 函式_right, nullptr, nullptr);
    sqlite3_create_function(db, "mid", 2, f, nullptr, 函式_mid, nullptr, nullptr);
    sqlite3_create_function(db, "mid", 3, f, nullptr, 函式_mid, nullptr, nullptr);
    sqlite3_create_function(db, "cstr", 1, f, nullptr, 函式_cstr, nullptr, nullptr);
}

void 繫結(sqlite3* db, sqlite3_stmt* st, const QVariantList& 參數) {
    for (int i = 0; i < 參數.size(); ++i) {
        const QVariant& v = 參數[i];
        int rc;
        const int n = i + 1;
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(st, n);
        } else {
            switch (v.typeId()) {
                case QMetaType::Bool:
                case QMetaType::Int:
                case QMetaType::UInt:
                case QMetaType::Long:
                case QMetaType::LongLong:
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
                    rc = sqlite3_bind_blob(st, n, b.constData(), b.size(), SQLITE_TRANSIENT);
                    break;
                }
                default: {
                    QByteArray u = v.toString().toUtf8();
                    rc = sqlite3_bind_text(st, n, u.constData(), u.size(), SQLITE_TRANSIENT);
                }
            }
        }
        if (rc != SQLITE_OK) 拋出(db, rc);
    }
}

QVariant 讀欄(sqlite3_stmt* st, int c) {
    switch (sqlite3_column_type(st, c)) {
        case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_column_int64(st, c)));
        case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, c));
        case SQLITE_BLOB:
            return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, c)),
                                       sqlite3_column_bytes(st, c)));
        case SQLITE_NULL: return QVariant();
        default:
            return QVariant(QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                sqlite3_column_bytes(st, c)));
    }
}

struct 陳述 {
    sqlite3_stmt* st = nullptr;
    ~陳述() { sqlite3_finalize(st); }
};

}  // namespace

// ---------------------------------------------------------------------------

資料庫錯誤::資料庫錯誤(錯誤種類 種類, int 原生碼, const QString& 訊息)
    : std::runtime_error(訊息.toStdString()), 種類_(種類), 原生碼_(原生碼), 訊息_(訊息) {}

連線設定 連線設定::解析(const QString& 連線字串) {
    連線設定 r;
    for (const QString& part : 連線字串.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        int eq = part.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        QString k = part.left(eq).trimmed().toLower();
        QString v = part.mid(eq + 1);
        if (k == QLatin1String("data source"))
            r.檔案 = v.trimmed();
        else if (k == QLatin1String("password") || k == QLatin1String("jet oledb:database password"))
            r.密碼 = v;
    }
    return r;
}

QString 連線設定::組成(const QString& 檔案, const QString& 密碼) {
    return QStringLiteral("Data Source=%1;Password=%2").arg(檔案, 密碼);
}

資料集::資料集(QStringList 欄位, QVector<QVector<QVariant>> 列)
    : 欄位_(std::move(欄位)), 列_(std::move(列)) {}

int 資料集::欄位索引(const QString& 名稱) const {
    for (int i = 0; i < 欄位_.size(); ++i)
        if (欄位_[i].compare(名稱, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant 資料集::值(int 欄) const {
    if (bof() || eof() || 欄 < 0 || 欄 >= 欄位_.size()) return {};
    return 列_[位置_][欄];
}

QVariant 資料集::值(const QString& 欄位) const {
    int i = 欄位索引(欄位);
    if (i < 0) throw 資料庫錯誤(錯誤種類::其他, 0, QStringLiteral("找不到欄位: ") + 欄位);
    return 值(i);
}

QString 資料集::文字(int 欄) const {
    QVariant v = 值(欄);
    return v.isNull() ? QString() : v.toString();
}

QString 資料集::文字(const QString& 欄位) const {
    QVariant v = 值(欄位);
    return v.isNull() ? QString() : v.toString();
}

double 資料集::數值(const QString& 欄位) const {
    QVariant v = 值(欄位);
    if (v.isNull()) return 0;
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double) return v.toDouble();
    return 資料庫::val(v.toString());
}

QByteArray 資料集::位元組(const QString& 欄位) const { return 值(欄位).toByteArray(); }

bool 資料集::Find(const QString& 欄位, const QVariant& 值) {
    int c = 欄位索引(欄位);
    if (c < 0) return false;
    const QString want = 值.toString();
    for (int r = std::max(0, 位置_); r < 列_.size(); ++r) {
        if (列_[r][c].toString() == want) {
            位置_ = r;
            return true;
        }
    }
    位置_ = 列_.size();
    return false;
}

// ---------------------------------------------------------------------------

資料庫連線::資料庫連線(const QString& 連線字串) : 字串_(連線字串) {
    {
        std::lock_guard<std::mutex> g(池().鎖);
        auto& v = 池().閒置[字串_];
        if (!v.empty()) {
            db_ = v.back();
            v.pop_back();
            return;
        }
    }
    連線設定 s = 連線設定::解析(連線字串);
    db_ = 資料庫::開啟新連線(s.檔案, s.密碼);
}

資料庫連線::~資料庫連線() {
    if (!db_) return;
    if (交易中()) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (有效_ && !交易中()) {
        std::lock_guard<std::mutex> g(池().鎖);
        池().閒置[字串_].push_back(db_);
    } else {
        sqlite3_close(db_);
    }
}

int 資料庫連線::執行(const QString& sql, const QVariantList& 參數) {
    陳述 s;
    QByteArray u = sql.toUtf8();
    int rc = sqlite3_prepare_v2(db_, u.constData(), u.size(), &s.st, nullptr);
    if (rc != SQLITE_OK) 拋出(db_, rc);
    繫結(db_, s.st, 參數);
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT) 有效_ = false;
        拋出(db_, rc);
    }
    return sqlite3_changes(db_);
}

void 資料庫連線::執行腳本(const QString& sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        QString m = QString::fromUtf8(err ? err : "");
        sqlite3_free(err);
        拋出(db_, rc, m);
    }
}

資料集 資料庫連線::查詢(const QString& sql, const QVariantList& 參數) {
    陳述 s;
    QByteArray u = sql.toUtf8();
    int rc = sqlite3_prepare_v2(db_, u.constData(), u.size(), &s.st, nullptr);
    if (rc != SQLITE_OK) 拋出(db_, rc);
    繫結(db_, s.st, 參數);
    QStringList cols;
    const int n = sqlite3_column_count(s.st);
    for (int i = 0; i < n; ++i) cols << QString::fromUtf8(sqlite3_column_name(s.st, i));
    QVector<QVector<QVariant>> rows;
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
        QVector<QVariant> r(n);
        for (int i = 0; i < n; ++i) r[i] = 讀欄(s.st, i);
        rows.append(std::move(r));
    }
    if (rc != SQLITE_DONE) {
        if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT) 有效_ = false;
        拋出(db_, rc);
    }
    return 資料集(cols, std::move(rows));
}

QVariant 資料庫連線::單值(const QString& sql, const QVariantList& 參數) {
    資料集 rs = 查詢(sql, 參數);
    if (rs.空的() || rs.欄位數() == 0) return {};
    return rs.值(0);
}

qint64 資料庫連線::最後插入列號() const { return sqlite3_last_insert_rowid(db_); }

void 資料庫連線::開始交易() { 執行(QStringLiteral("BEGIN IMMEDIATE")); }
void 資料庫連線::認可() { 執行(QStringLiteral("COMMIT")); }
void 資料庫連線::復原() {
    if (交易中()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}
bool 資料庫連線::交易中() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

bool 資料庫連線::資料表存在(const QString& 名稱) {
    return 單值(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('table','view') "
                               "AND name = ?"),
                {名稱})
               .toLongLong() > 0;
}

交易::~交易() {
    if (!完成_) cn_.復原();
}

void 交易::認可() {
    cn_.認可();
    完成_ = true;
}

// ---------------------------------------------------------------------------

namespace 資料庫 {

void 設定忙碌逾時(int 毫秒) { g忙碌逾時毫秒 = 毫秒; }
int 忙碌逾時() { return g忙碌逾時毫秒; }

void 清空連線池(const QString& 連線字串) {
    std::lock_guard<std::mutex> g(池().鎖);
    for (auto it = 池().閒置.begin(); it != 池().閒置.end();) {
        if (連線字串.isEmpty() || it.key() == 連線字串) {
            for (sqlite3* db : it.value()) sqlite3_close(db);
            it = 池().閒置.erase(it);
        } else {
            ++it;
        }
    }
}

int 閒置連線數(const QString& 連線字串) {
    std::lock_guard<std::mutex> g(池().鎖);
    auto it = 池().閒置.find(連線字串);
    return it == 池().閒置.end() ? 0 : static_cast<int>(it.value().size());
}

sqlite3* 開啟新連線(const QString& 檔案, const QString& 密碼) {
    if (檔案.isEmpty() || !QFileInfo::exists(檔案))
        throw 資料庫錯誤(錯誤種類::一般錯誤, SQLITE_CANTOPEN,
                         QStringLiteral("無法開啟資料庫檔案: ") + 檔案);
    sqlite3* db = nullptr;
    QByteArray path = QFile::encodeName(檔案);
    int rc = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        QString m = 錯誤文字(db, rc);
        sqlite3_close(db);
        throw 資料庫錯誤(錯誤種類::一般錯誤, rc, m);
    }
    QByteArray key = 密碼.toUtf8();
    sqlite3_key(db, key.constData(), key.size());
    sqlite3_busy_timeout(db, g忙碌逾時毫秒);
    // The key is only checked on the first read.
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        int ext = sqlite3_extended_errcode(db);
        QString m = 錯誤文字(db, rc);
        sqlite3_close(db);
        錯誤種類 k = ((rc & 0xff) == SQLITE_BUSY) ? 錯誤種類::忙碌 : 錯誤種類::一般錯誤;
        throw 資料庫錯誤(k, ext, m);
    }
    註冊函式(db);
    return db;
}

bool 可開啟(const QString& 檔案, const QString& 密碼, QString* 錯誤文字) {
    try {
        sqlite3* db = 開啟新連線(檔案, 密碼);
        int rc = sqlite3_exec(db, "PRAGMA quick_check", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        if (rc != SQLITE_OK) {
            if (錯誤文字) *錯誤文字 = QStringLiteral("資料庫檔案已損壞");
            return false;
        }
        return true;
    } catch (const 資料庫錯誤& e) {
        if (錯誤文字) *錯誤文字 = e.訊息();
        return false;
    }
}

void 壓縮複製(const QString& 來源檔案, const QString& 來源密碼, const QString& 目標檔案,
              const QString& 目標密碼) {
    if (QFileInfo::exists(目標檔案))
        throw 資料庫錯誤(錯誤種類::其他, 0, QStringLiteral("目標檔案已存在: ") + 目標檔案);
    sqlite3* db = 開啟新連線(來源檔案, 來源密碼);
    {
        // The source was opened without the create flag, which ATTACH
        // inherits: an empty file is a valid empty database to attach.
        QFile f(目標檔案);
        if (!f.open(QIODevice::WriteOnly)) {
            sqlite3_close(db);
            throw 資料庫錯誤(錯誤種類::其他, 0, QStringLiteral("無法建立檔案: ") + 目標檔案);
        }
    }
    sqlite3_stmt* st = nullptr;
    auto 收尾 = [&](int rc) {
        QString m = 錯誤文字(db, rc);
        int ext = sqlite3_extended_errcode(db);
        sqlite3_finalize(st);
        sqlite3_exec(db, "DETACH DATABASE 壓縮目標", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        QFile::remove(目標檔案);
        錯誤種類 k = ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB ||
                      (rc & 0xff) == SQLITE_IOERR)
                         ? 錯誤種類::一般錯誤
                         : 錯誤種類::其他;
        throw 資料庫錯誤(k, ext, m);
    };
    int rc = sqlite3_prepare_v2(db, "ATTACH DATABASE ? AS 壓縮目標 KEY ?", -1, &st, nullptr);
    if (rc != SQLITE_OK) 收尾(rc);
    QByteArray path = QFile::encodeName(目標檔案);
    QByteArray key = 目標密碼.toUtf8();
    sqlite3_bind_text(st, 1, path.constData(), path.size(), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, key.constData(), key.size(), SQLITE_TRANSIENT);
    rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) 收尾(rc);
    sqlite3_finalize(st);
    st = nullptr;
    rc = sqlite3_exec(db, "SELECT sqlcipher_export('壓縮目標')", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) 收尾(rc);
    // sqlcipher_export copies the schema and rows but not the user version.
    int ver = 0;
    rc = sqlite3_prepare_v2(db, "PRAGMA main.user_version", -1, &st, nullptr);
    if (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) ver = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    st = nullptr;
    QByteArray setver = QStringLiteral("PRAGMA 壓縮目標.user_version = %1").arg(ver).toUtf8();
    rc = sqlite3_exec(db, setver.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) 收尾(rc);
    rc = sqlite3_exec(db, "DETACH DATABASE 壓縮目標", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) 收尾(rc);
    sqlite3_close(db);
}

void 變更密碼(const QString& 檔案, const QString& 舊密碼, const QString& 新密碼) {
    sqlite3* db = 開啟新連線(檔案, 舊密碼);
    QByteArray key = 新密碼.toUtf8();
    int rc = sqlite3_rekey(db, key.constData(), key.size());
    if (rc != SQLITE_OK) {
        QString m = 錯誤文字(db, rc);
        sqlite3_close(db);
        throw 資料庫錯誤(錯誤種類::其他, rc, m);
    }
    sqlite3_close(db);
}

double val(const QString& 文字) {
    int i = 0;
    const int n = 文字.size();
    auto 空白 = [&](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') ||
                                      c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
    while (i < n && 空白(文字[i])) ++i;
    QString num;
    if (i < n && (文字[i] == QLatin1Char('-') || 文字[i] == QLatin1Char('+'))) num += 文字[i++];
    bool digits = false;
    while (i < n && 文字[i].isDigit() && 文字[i].unicode() < 128) { num += 文字[i++]; digits = true; }
    if (i < n && 文字[i] == QLatin1Char('.')) {
        num += 文字[i++];
        while (i < n && 文字[i].isDigit() && 文字[i].unicode() < 128) { num += 文字[i++]; digits = true; }
    }
    if (!digits) return 0;
    if (i < n && (文字[i] == QLatin1Char('e') || 文字[i] == QLatin1Char('E'))) {
        int j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < n && (文字[j] == QLatin1Char('-') || 文字[j] == QLatin1Char('+'))) exp += 文字[j++];
        bool ed = false;
        while (j < n && 文字[j].isDigit() && 文字[j].unicode() < 128) { exp += 文字[j++]; ed = true; }
        if (ed) num += exp;
    }
    bool ok = false;
    double d = num.toDouble(&ok);
    return ok ? d : 0;
}

}  // namespace 資料庫
