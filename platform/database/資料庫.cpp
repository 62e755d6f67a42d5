#include "platform/database/資料庫.h"
#include "platform/database/錯誤說明.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

std::atomic<int> g忙碌逾時毫秒{10000};

// At most this many idle handles are kept per connection string.
constexpr std::size_t k閒置上限 = 16;

struct 檔案識別 {
    quint64 裝置 = 0;
    quint64 節點 = 0;
    bool 有效 = false;
    bool operator==(const 檔案識別& o) const {
        return 有效 == o.有效 && 裝置 == o.裝置 && 節點 == o.節點;
    }
};

// Which file a path names now: a compacted copy renamed over the database is
// another file, and a handle opened on the old one must not be reused.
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

struct 閒置連線 {
    sqlite3* db;
    檔案識別 檔;
};

struct 池項目 {
    QString 檔案;  // from the connection string, parsed once
    quint64 世代 = 0;
    std::vector<閒置連線> 閒置;
};

struct 連線池 {
    std::mutex 鎖;
    QHash<QString, 池項目> 項目;
    QHash<sqlite3*, 檔案識別> 使用中;  // the file each handle in use was opened on
    quint64 下一世代 = 1;

    池項目& 取得(const QString& 連線字串) {
        auto it = 項目.find(連線字串);
        if (it == 項目.end()) {
            池項目 n;
            n.檔案 = 連線設定::解析(連線字串).檔案;
            n.世代 = 下一世代++;
            it = 項目.insert(連線字串, n);
        }
        return it.value();
    }
};

// Never destroyed: a connection released during static destruction still
// finds its pool. Idle handles hold no lock, so leaving them to the end of
// the process loses nothing.
連線池& 池() {
    static 連線池* p = new 連線池;
    return *p;
}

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

[[noreturn]] void 拋出(sqlite3* db, int rc, const QString& 附註 = {}) {
    int ext = db ? sqlite3_extended_errcode(db) : rc;
    if ((ext & 0xff) != (rc & 0xff)) ext = rc;  // the handle's code is from another call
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

// ---- SQL functions the saved queries use ----

bool 是空值(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

// A value as text, the way the old runtime turned it into a string.
QString 參數文字(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_FLOAT:
            return 資料庫::數字文字(sqlite3_value_double(v));
        default:
            break;
    }
    const unsigned char* t = sqlite3_value_text(v);
    return QString::fromUtf8(reinterpret_cast<const char*>(t), sqlite3_value_bytes(v));
}

// A value as a number: numbers as they are, text read through val, NULL as 0.
double 參數數值(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            return 0;
        case SQLITE_INTEGER:
            return static_cast<double>(sqlite3_value_int64(v));
        case SQLITE_FLOAT:
            return sqlite3_value_double(v);
        default:
            return 資料庫::val(參數文字(v));
    }
}

// A whole number as an integer result, a number out of the integer range as
// a real.
void 結果數字(sqlite3_context* ctx, double d) {
    if (d == std::floor(d) && std::fabs(d) < 9.0e15)
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(d));
    else
        sqlite3_result_double(ctx, d);
}

void 函式_val(sqlite3_context* ctx, int, sqlite3_value** argv) {
    switch (sqlite3_value_type(argv[0])) {
        case SQLITE_INTEGER:
            sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
            return;
        case SQLITE_FLOAT:
            sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
            return;
        default:
            結果數字(ctx, 參數數值(argv[0]));
    }
}

bool 為真(sqlite3_value* v) { return 參數數值(v) != 0.0; }

void 函式_iif(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_result_value(ctx, 為真(argv[0]) ? argv[1] : argv[2]);
}

void 函式_nz(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (!是空值(argv[0]))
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

// A count argument: whole, not negative, at most the longest text SQLite keeps.
int 參數個數(sqlite3_value* v) {
    sqlite3_int64 n = sqlite3_value_int64(v);
    if (n < 0) return 0;
    return static_cast<int>(std::min<sqlite3_int64>(n, 1000000000));
}

void 函式_left(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (是空值(argv[0])) return sqlite3_result_null(ctx);
    結果文字(ctx, 參數文字(argv[0]).left(參數個數(argv[1])));
}

void 函式_right(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (是空值(argv[0])) return sqlite3_result_null(ctx);
    結果文字(ctx, 參數文字(argv[0]).right(參數個數(argv[1])));
}

void 函式_mid(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (是空值(argv[0])) return sqlite3_result_null(ctx);
    int start = std::max(1, 參數個數(argv[1]));
    int n = argc > 2 ? 參數個數(argv[2]) : -1;
    結果文字(ctx, 參數文字(argv[0]).mid(start - 1, n));
}

void 函式_len(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (是空值(argv[0])) return sqlite3_result_null(ctx);
    sqlite3_result_int64(ctx, 參數文字(argv[0]).size());
}

// instr(start, s, t): the 1-based position of t in s from start on, 0 when
// absent or when start lies beyond the text; an empty t gives start.
void 函式_instr(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (是空值(argv[1]) || 是空值(argv[2])) return sqlite3_result_null(ctx);
    const sqlite3_int64 start = sqlite3_value_int64(argv[0]);
    if (start < 1) {
        sqlite3_result_error(ctx, "instr: start must be 1 or more", -1);
        return;
    }
    const QString s = 參數文字(argv[1]);
    const QString t = 參數文字(argv[2]);
    if (start > s.size()) return sqlite3_result_int(ctx, 0);
    sqlite3_result_int64(ctx, s.indexOf(t, static_cast<int>(start - 1)) + 1);
}

void 函式_cstr(sqlite3_context* ctx, int, sqlite3_value** argv) {
    結果文字(ctx, 參數文字(argv[0]));
}

void 函式_int(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (是空值(argv[0])) return sqlite3_result_null(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER)
        return sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
    結果數字(ctx, std::floor(參數數值(argv[0])));
}

// Rounds to the nearest whole number, a half to the even one, and checks the
// range of the target type.
template <sqlite3_int64 最小, sqlite3_int64 最大>
void 函式_轉整數(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (是空值(argv[0])) return sqlite3_result_null(ctx);
    double d = std::nearbyint(參數數值(argv[0]));  // the default rounding mode: half to even
    if (!(d >= static_cast<double>(最小) && d <= static_cast<double>(最大))) {
        sqlite3_result_error(ctx, "overflow", -1);
        return;
    }
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(d));
}

void 函式_ucase(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (是空值(argv[0])) return sqlite3_result_null(ctx);
    結果文字(ctx, 參數文字(argv[0]).toUpper());
}

void 函式_lcase(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (是空值(argv[0])) return sqlite3_result_null(ctx);
    結果文字(ctx, 參數文字(argv[0]).toLower());
}

void 函式_space(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (是空值(argv[0])) return sqlite3_result_null(ctx);
    const int n = 參數個數(argv[0]);
    if (n > sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LENGTH, -1)) {
        sqlite3_result_error_toobig(ctx);
        return;
    }
    QByteArray b(n, ' ');
    sqlite3_result_text(ctx, b.constData(), b.size(), SQLITE_TRANSIENT);
}

void 註冊函式(sqlite3* db) {
    using 函式 = void (*)(sqlite3_context*, int, sqlite3_value**);
    struct 定義 {
        const char* 名稱;
        int 參數;
        函式 f;
    };
    static const 定義 全部[] = {
        {"val", 1, 函式_val},
        {"cdbl", 1, 函式_val},
        {"iif", 3, 函式_iif},
        {"nz", 1, 函式_nz},
        {"nz", 2, 函式_nz},
        {"left", 2, 函式_left},
        {"right", 2, 函式_right},
        {"mid", 2, 函式_mid},
        {"mid", 3, 函式_mid},
        {"len", 1, 函式_len},
        {"instr", 3, 函式_instr},
        {"cstr", 1, 函式_cstr},
        {"int", 1, 函式_int},
        {"cint", 1, 函式_轉整數<-32768, 32767>},
        {"clng", 1, 函式_轉整數<-2147483648LL, 2147483647LL>},
        {"ucase", 1, 函式_ucase},
        {"lcase", 1, 函式_lcase},
        {"space", 1, 函式_space},
    };
    const int f = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    for (const 定義& d : 全部) {
        int rc = sqlite3_create_function(db, d.名稱, d.參數, f, nullptr, d.f, nullptr, nullptr);
        if (rc != SQLITE_OK) 關閉並拋出(db, rc);
    }
}

void 繫結(sqlite3* db, sqlite3_stmt* st, const QVariantList& 參數) {
    const int 需要 = sqlite3_bind_parameter_count(st);
    if (需要 != 參數.size())
        拋出其他(
            QStringLiteral("SQL 參數個數不符: 需要 %1 個, 收到 %2 個").arg(需要).arg(參數.size()));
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

struct 陳述 {
    sqlite3_stmt* st = nullptr;
    ~陳述() { sqlite3_finalize(st); }
};

// Runs one statement on a handle outside the checks of 資料庫連線 (opening,
// compaction); throws on failure.
void 直接執行(sqlite3* db, const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) 拋出(db, rc);
}

// The first column of the first row of a statement without parameters.
QString 直接讀值(sqlite3* db, const char* sql) {
    陳述 s;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s.st, nullptr);
    if (rc != SQLITE_OK) 拋出(db, rc);
    rc = sqlite3_step(s.st);
    if (rc == SQLITE_ROW)
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 0)));
    if (rc != SQLITE_DONE) 拋出(db, rc);
    return {};
}

}  // namespace

// ---------------------------------------------------------------------------

資料庫錯誤::資料庫錯誤(錯誤種類 種類, int 原生碼, const QString& 訊息)
    : std::runtime_error(訊息.toStdString()), 種類_(種類), 原生碼_(原生碼), 訊息_(訊息) {}

namespace {

// Splits "k=v;k=v" where a value may stand in double quotes ("" inside).
QList<QPair<QString, QString>> 拆開連線字串(const QString& s) {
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
            int end = s.indexOf(QLatin1Char(';'), j);
            i = end < 0 ? n : end + 1;
        } else {
            int end = s.indexOf(QLatin1Char(';'), eq + 1);
            v = s.mid(eq + 1, (end < 0 ? n : end) - eq - 1);
            i = end < 0 ? n : end + 1;
        }
        r.append({k, v});
    }
    return r;
}

QString 引用值(const QString& v) {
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
    for (const auto& [k, v] : 拆開連線字串(連線字串)) {
        if (k == QLatin1String("data source"))
            r.檔案 = v.trimmed();
        else if (k == QLatin1String("password") ||
                 k == QLatin1String("jet oledb:database password"))
            r.密碼 = v;
    }
    return r;
}

QString 連線設定::組成(const QString& 檔案, const QString& 密碼) {
    return QStringLiteral("Data Source=%1;Password=%2").arg(引用值(檔案), 引用值(密碼));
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

namespace {
QString 值的文字(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return 資料庫::數字文字(v.toDouble());
    return v.toString();
}
}  // namespace

QString 資料集::文字(int 欄) const { return 值的文字(值(欄)); }

QString 資料集::文字(const QString& 欄位) const { return 值的文字(值(欄位)); }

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
    const QString want = 值的文字(值);
    for (int r = std::max(0, 位置_); r < 列_.size(); ++r) {
        if (值的文字(列_[r][c]) == want) {
            位置_ = r;
            return true;
        }
    }
    位置_ = 列_.size();
    return false;
}

// ---------------------------------------------------------------------------

資料庫連線::資料庫連線(const QString& 連線字串) : 字串_(連線字串) {
    QString 檔案;
    檔案識別 id;
    for (;;) {
        閒置連線 c{nullptr, {}};
        {
            std::lock_guard<std::mutex> g(池().鎖);
            池項目& e = 池().取得(字串_);
            世代_ = e.世代;
            檔案 = e.檔案;
            if (e.閒置.empty()) break;
            c = e.閒置.back();
            e.閒置.pop_back();
        }
        if (c.檔 == 識別(檔案)) {
            db_ = c.db;
            id = c.檔;
            break;
        }
        sqlite3_close_v2(c.db);  // the file was replaced or removed meanwhile
    }
    if (!db_) {
        db_ = 資料庫::開啟新連線(檔案, 連線設定::解析(連線字串).密碼);
        id = 識別(檔案);
    }
    {
        std::lock_guard<std::mutex> g(池().鎖);
        池().使用中.insert(db_, id);
    }
    sqlite3_busy_timeout(db_, g忙碌逾時毫秒.load());
}

資料庫連線::~資料庫連線() {
    if (!db_) return;
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // A statement still open through 原生() would travel with the handle.
    const bool 乾淨 = 有效_ && sqlite3_get_autocommit(db_) && !sqlite3_next_stmt(db_, nullptr);
    {
        std::lock_guard<std::mutex> g(池().鎖);
        檔案識別 id = 池().使用中.take(db_);
        池項目& e = 池().取得(字串_);
        if (乾淨 && e.世代 == 世代_ && e.閒置.size() < k閒置上限) {
            e.閒置.push_back({db_, id});
            return;
        }
    }
    sqlite3_close_v2(db_);
}

void 資料庫連線::檢查交易狀態(const QString& sql) {
    if (交易開始_ && sqlite3_get_autocommit(db_) &&
        !sql.trimmed().startsWith(QLatin1String("ROLLBACK"), Qt::CaseInsensitive))
        拋出其他(QStringLiteral("交易已因錯誤而中止, 請復原後重新作業!"));
}

// Keeps track of the transaction after a statement: one that began or ended
// it, or an error after which the engine rolled it back on its own.
void 資料庫連線::記錄結果(int rc, bool 之前交易中) {
    const bool 之後交易中 = !sqlite3_get_autocommit(db_);
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW)
        交易開始_ = 之後交易中;
    else if (之前交易中 && !之後交易中)
        交易開始_ = true;  // stays set: later statements are refused until 復原()
    if (損壞(rc)) 有效_ = false;
}

int 資料庫連線::執行陳述(const QString& sql, const QVariantList& 參數, 資料集* 結果) {
    檢查交易狀態(sql);
    const bool 之前 = 交易中();
    陳述 s;
    QByteArray u = sql.toUtf8();
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db_, u.constData(), u.size(), &s.st, &tail);
    if (rc != SQLITE_OK) {
        if (損壞(rc)) 有效_ = false;
        拋出(db_, rc);
    }
    if (tail && *tail) {
        陳述 rest;
        int rc2 = sqlite3_prepare_v2(db_, tail, -1, &rest.st, nullptr);
        if (rc2 != SQLITE_OK || rest.st)
            拋出其他(QStringLiteral("一次只能執行一個 SQL 陳述式: ") + sql);
    }
    if (!s.st) {  // only blanks or comments
        if (!參數.isEmpty()) 繫結(db_, s.st, 參數);
        if (結果) *結果 = 資料集();
        return 0;
    }
    繫結(db_, s.st, 參數);
    QStringList cols;
    QVector<QVector<QVariant>> rows;
    const int n = 結果 ? sqlite3_column_count(s.st) : 0;
    for (int i = 0; i < n; ++i) cols << QString::fromUtf8(sqlite3_column_name(s.st, i));
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
        if (!結果) continue;
        QVector<QVariant> r(n);
        for (int i = 0; i < n; ++i) r[i] = 讀欄(s.st, i);
        rows.append(std::move(r));
    }
    記錄結果(rc, 之前);
    if (rc != SQLITE_DONE) 拋出(db_, rc);
    if (結果) *結果 = 資料集(cols, std::move(rows));
    return sqlite3_stmt_readonly(s.st) ? 0 : sqlite3_changes(db_);
}

int 資料庫連線::執行(const QString& sql, const QVariantList& 參數) {
    return 執行陳述(sql, 參數, nullptr);
}

void 資料庫連線::執行腳本(const QString& sql) {
    檢查交易狀態(sql);
    const bool 之前 = 交易中();
    char* err = nullptr;
    int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err);
    記錄結果(rc, 之前);
    if (rc != SQLITE_OK) {
        QString m = QString::fromUtf8(err ? err : "");
        sqlite3_free(err);
        拋出(db_, rc, m);
    }
}

資料集 資料庫連線::查詢(const QString& sql, const QVariantList& 參數) {
    資料集 r;
    執行陳述(sql, 參數, &r);
    return r;
}

QVariant 資料庫連線::單值(const QString& sql, const QVariantList& 參數) {
    資料集 rs = 查詢(sql, 參數);
    if (rs.空的() || rs.欄位數() == 0) return {};
    return rs.值(0);
}

qint64 資料庫連線::最後插入列號() const { return sqlite3_last_insert_rowid(db_); }

void 資料庫連線::開始交易() { 執行(QStringLiteral("BEGIN IMMEDIATE")); }

void 資料庫連線::認可() {
    if (交易開始_ && sqlite3_get_autocommit(db_)) {
        交易開始_ = false;
        拋出其他(QStringLiteral("交易已因錯誤而中止, 資料未儲存!"));
    }
    執行(QStringLiteral("COMMIT"));
}

void 資料庫連線::復原() {
    if (交易中()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    交易開始_ = false;
}

bool 資料庫連線::交易中() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

bool 資料庫連線::資料表存在(const QString& 名稱) {
    return 單值(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('table','view') "
                               "AND name = ?"),
                {名稱})
               .toLongLong() > 0;
}

// ---------------------------------------------------------------------------

namespace {
const QString k儲存點 = QStringLiteral("SAVEPOINT 巢狀交易");
}

交易::交易(資料庫連線& cn) : cn_(cn) {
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
        sqlite3_exec(db, "ROLLBACK TO 巢狀交易; RELEASE 巢狀交易", nullptr, nullptr, nullptr);
    }
}

void 交易::認可() {
    if (巢狀_)
        cn_.執行(QStringLiteral("RELEASE 巢狀交易"));
    else
        cn_.認可();
    完成_ = true;
}

// ---------------------------------------------------------------------------

namespace 資料庫 {

void 設定忙碌逾時(int 毫秒) { g忙碌逾時毫秒 = std::max(0, 毫秒); }
int 忙碌逾時() { return g忙碌逾時毫秒; }

QString 忙碌訊息() { return QStringLiteral("資料庫正由其他工作站使用中, 請稍後再試!"); }

namespace {
// Closes the idle handles of the entries that match and makes the handles in
// use of those entries close when they come back.
template <class 條件>
void 清空(條件 符合) {
    std::vector<sqlite3*> 關閉;
    {
        std::lock_guard<std::mutex> g(池().鎖);
        for (auto it = 池().項目.begin(); it != 池().項目.end(); ++it) {
            if (!符合(it.key(), it.value())) continue;
            for (const 閒置連線& c : it.value().閒置) 關閉.push_back(c.db);
            it.value().閒置.clear();
            it.value().世代 = 池().下一世代++;
        }
    }
    for (sqlite3* db : 關閉) sqlite3_close_v2(db);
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

sqlite3* 開啟新連線(const QString& 檔案, const QString& 密碼) {
    QFileInfo fi(檔案);
    if (檔案.isEmpty() || !fi.exists() || !fi.isFile())
        throw 資料庫錯誤(錯誤種類::一般錯誤, SQLITE_CANTOPEN,
                         QStringLiteral("無法開啟資料庫檔案: ") + 檔案);
    // An empty file would open as a new, empty database.
    if (fi.size() == 0)
        throw 資料庫錯誤(錯誤種類::一般錯誤, SQLITE_NOTADB,
                         QStringLiteral("資料庫檔案是空的: ") + 檔案);
    sqlite3* db = nullptr;
    QByteArray path = QFile::encodeName(檔案);
    int rc = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) 關閉並拋出(db, rc);
    QByteArray key = 密碼.toUtf8();
    rc = sqlite3_key(db, key.constData(), key.size());
    if (rc != SQLITE_OK) 關閉並拋出(db, rc);
    sqlite3_busy_timeout(db, g忙碌逾時毫秒.load());
    // The key is only checked on the first read.
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) 關閉並拋出(db, rc);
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
    註冊函式(db);
    return db;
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

void 壓縮複製(const QString& 來源檔案, const QString& 來源密碼, const QString& 目標檔案,
              const QString& 目標密碼) {
    if (目標密碼.isEmpty()) 拋出其他(QStringLiteral("資料庫密碼不可空白!"));
    sqlite3* db = 開啟新連線(來源檔案, 來源密碼);
    {
        // The source was opened without the create flag, which ATTACH
        // inherits: an empty file is a valid empty database to attach.
        // NewOnly: a file that exists (perhaps the only good copy) is never
        // overwritten.
        QFile f(目標檔案);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            sqlite3_close_v2(db);
            拋出其他((QFileInfo::exists(目標檔案) ? QStringLiteral("目標檔案已存在: ")
                                                  : QStringLiteral("無法建立檔案: ")) +
                     目標檔案);
        }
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

QString 數字文字(double 值) {
    if (!std::isfinite(值)) return QString::number(值);
    if (值 == 0) return QStringLiteral("0");
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15G", 值);
    return QString::fromLatin1(buf);
}

double val(const QString& 文字) {
    int i = 0;
    const int n = 文字.size();
    auto 空白 = [&](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
               c == QLatin1Char('\r');
    };
    while (i < n && 空白(文字[i])) ++i;
    QString num;
    if (i < n && (文字[i] == QLatin1Char('-') || 文字[i] == QLatin1Char('+'))) num += 文字[i++];
    bool digits = false;
    while (i < n && 文字[i].isDigit() && 文字[i].unicode() < 128) {
        num += 文字[i++];
        digits = true;
    }
    if (i < n && 文字[i] == QLatin1Char('.')) {
        num += 文字[i++];
        while (i < n && 文字[i].isDigit() && 文字[i].unicode() < 128) {
            num += 文字[i++];
            digits = true;
        }
    }
    if (!digits) return 0;
    if (i < n && (文字[i] == QLatin1Char('e') || 文字[i] == QLatin1Char('E'))) {
        int j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < n && (文字[j] == QLatin1Char('-') || 文字[j] == QLatin1Char('+'))) exp += 文字[j++];
        bool ed = false;
        while (j < n && 文字[j].isDigit() && 文字[j].unicode() < 128) {
            exp += 文字[j++];
            ed = true;
        }
        if (ed) num += exp;
    }
    bool ok = false;
    double d = num.toDouble(&ok);
    return ok ? d : 0;
}

}  // namespace 資料庫
