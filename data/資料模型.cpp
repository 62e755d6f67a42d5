#include "data/資料模型.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include "data/代號改號.h"
#include "data/分錄月計填入.h"
#include "data/排行月計填入.h"
#include "platform/database/資料庫.h"

static void 初始化資源() { Q_INIT_RESOURCE(migrations); }

namespace 資料模型 {

QList<遷移> 全部遷移() {
    static QList<遷移> 清單 = [] {
        初始化資源();
        QList<遷移> r;
        QRegularExpression re(QStringLiteral("^(\\d{4})_(.+)\\.sql$"));
        QDirIterator it(QStringLiteral(":/migrations"), QDir::Files);
        while (it.hasNext()) {
            it.next();
            auto m = re.match(it.fileName());
            if (!m.hasMatch()) continue;
            QFile f(it.filePath());
            if (!f.open(QIODevice::ReadOnly)) continue;
            r.append({m.captured(1).toInt(), m.captured(2), QString::fromUtf8(f.readAll())});
        }
        std::sort(r.begin(), r.end(), [](const 遷移& a, const 遷移& b) { return a.版本 < b.版本; });
        return r;
    }();
    return 清單;
}

int 目前版本() {
    auto all = 全部遷移();
    return all.isEmpty() ? 0 : all.last().版本;
}

void 檢查遷移清單(const QList<遷移>& 清單) {
    int 前 = 0;
    for (const 遷移& m : 清單) {
        if (m.版本 <= 前)
            throw 資料庫錯誤(
                錯誤種類::其他, 0,
                QStringLiteral("資料庫結構版本 %1 (%2) 重複或次序錯誤").arg(m.版本).arg(m.名稱));
        前 = m.版本;
    }
}

QString 版本過新訊息(int 檔案版本) { return 版本過新訊息(檔案版本, 目前版本()); }

QString 版本過新訊息(int 檔案版本, int 程式版本) {
    return QStringLiteral("資料庫檔案的版本 (%1) 比本程式 (%2) 新, 請使用較新版的程式開啟!")
        .arg(檔案版本)
        .arg(程式版本);
}

void 建立空資料庫(const QString& 檔案, const QString& 密碼) {
    if (密碼.isEmpty()) throw 資料庫錯誤(錯誤種類::其他, 0, QStringLiteral("資料庫密碼不可空白!"));
    if (QFileInfo::exists(檔案))
        throw 資料庫錯誤(錯誤種類::其他, 0, QStringLiteral("檔案已存在: ") + 檔案);
    // Made first with the access of its folder: the engine would make it
    // readable by everyone the process's mask allows.
    資料庫::建立資料庫檔(檔案);
    sqlite3* db = nullptr;
    QByteArray path = QFile::encodeName(檔案);
    int rc =
        sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        QByteArray key = 密碼.toUtf8();
        rc = sqlite3_key(db, key.constData(), key.size());
    }
    if (rc == SQLITE_OK) {
        // Writing the schema cookie makes the file exist with its key.
        rc = sqlite3_exec(db, "PRAGMA user_version = 0; CREATE TABLE __init(x); DROP TABLE __init;",
                          nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        QString m = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        QFile::remove(檔案);
        throw 資料庫錯誤(錯誤種類::一般錯誤, rc, m);
    }
    rc = sqlite3_close(db);
    if (rc != SQLITE_OK) {
        QFile::remove(檔案);
        throw 資料庫錯誤(錯誤種類::一般錯誤, rc, QString::fromUtf8(sqlite3_errstr(rc)));
    }
}

namespace {

bool 銷貨表(const char* 名) {
    return 名 && (std::strcmp(名, "銷貨明細") == 0 || std::strcmp(名, "銷貨資料") == 0);
}

// While a migration script runs: it may not end or split the upgrade's
// transaction, attach other files or leave the rollback journal. A
// statement that may change a sales slip or line (a trigger's included),
// drop or alter the slips' or lines' table, or make a temporary table or
// view of their name (which the fill's read would find first) drops the
// history's sums a fill kept (總計留存 at 留存, when given). A script's own
// work tables (a temporary table of trimmed codes made and dropped) leave
// them kept.
int 遷移授權(void* 留存, int 動作, const char* a, const char* b, const char*, const char*) {
    if (留存) {
        bool 動銷貨 = false;
        switch (動作) {
            case SQLITE_INSERT:
            case SQLITE_UPDATE:
            case SQLITE_DELETE:
            case SQLITE_DROP_TABLE:
            case SQLITE_DROP_TEMP_TABLE:
            case SQLITE_CREATE_TEMP_TABLE:
            case SQLITE_CREATE_TEMP_VIEW:
                動銷貨 = 銷貨表(a);
                break;
            case SQLITE_ALTER_TABLE:  // the database, then the table
                動銷貨 = 銷貨表(b);
                break;
            default:
                break;
        }
        if (動銷貨) static_cast<總計留存*>(留存)->有效 = false;
    }
    switch (動作) {
        case SQLITE_TRANSACTION:
        case SQLITE_SAVEPOINT:
        case SQLITE_ATTACH:
        case SQLITE_DETACH:
            return SQLITE_DENY;
        case SQLITE_PRAGMA:
            return a && (qstricmp(a, "journal_mode") == 0 || qstricmp(a, "user_version") == 0)
                       ? SQLITE_DENY
                       : SQLITE_OK;
        default:
            return SQLITE_OK;
    }
}

struct 遷移授權範圍 {
    sqlite3* db;
    遷移授權範圍(sqlite3* d, 總計留存* 留存) : db(d) { sqlite3_set_authorizer(db, 遷移授權, 留存); }
    ~遷移授權範圍() { sqlite3_set_authorizer(db, nullptr, nullptr); }
};

int 讀取版本(資料庫連線& cn) { return cn.單值(QStringLiteral("PRAGMA user_version")).toInt(); }

// How far an upgrade is, in one total fixed before its first script runs:
// each script that is to run has its share of it, and the commit the last.
// A script that calls 排行月計填入 (排行月計填入.h) has the lines once for
// the read and once for each table it may fill (each argument that is not
// a literal 0), and moves through its share as the fill counts its rows;
// any other script, and the commit, has a quarter of the lines (at least
// 1), and moves through it as the engine steps through the script's
// statements, never to its end before the script is done. The figure only
// rises: a share not used up is passed over when its script ends.
//
// One step of the engine may run for seconds (the sort of an index on the
// lines, the commit) and moves nothing: through it the heartbeat (心跳,
// another thread) moves the figure through the running share instead, a
// twentieth of what is left of it each time nothing was told for half a
// second, never to its end. Every member is used under 鎖. A report that
// throws is not let through the engine: what it threw is kept (待拋), stops
// the running statement and fails the upgrade.
struct 進度計數 {
    std::mutex 鎖;
    const 更新進度* 進度 = nullptr;
    std::chrono::steady_clock::time_point 告知時 = std::chrono::steady_clock::now();
    std::exception_ptr 待拋;
    QList<qint64> 份額;  // each script's share, in the order they run
    qint64 總數 = 0, 位置 = 0, 已告知 = -1;
    qint64 段起 = 0, 段長 = 0;
    bool 填入段 = false;
    qint64 填入預計 = 0, 填入完成 = 0, 指令 = 0;
    // The history's sums of one fill for a later one (排行月計填入.h).
    總計留存 留存;

    void 告知() {
        if (進度 && *進度 && 位置 != 已告知 && !待拋) {
            已告知 = 位置;
            告知時 = std::chrono::steady_clock::now();
            try {
                (*進度)(位置, 總數);
            } catch (...) {
                待拋 = std::current_exception();
            }
        }
    }
    // A twentieth of what is left of a share the engine moves (not a fill's)
    // when nothing was told for half a second.
    void 心跳() {
        if (填入段 || 已告知 < 0 || std::chrono::steady_clock::now() - 告知時 < std::chrono::milliseconds(500))
            return;
        const qint64 餘 = 段起 + 段長 - 位置;
        if (餘 < 2) return;
        位置 += qMax<qint64>(1, 餘 / 20);
        告知();
    }
    void 拋出待拋() {
        if (待拋) std::rethrow_exception(待拋);
    }
    // To p within the running share, never back; told when it has moved a
    // thousandth of the whole, or to the share's end.
    void 移到(qint64 p) {
        p = qMin(p, 段起 + 段長);
        if (p <= 位置) return;
        位置 = p;
        if (位置 == 段起 + 段長 || 位置 - 已告知 >= qMax<qint64>(1, 總數 / 1000)) 告知();
    }
    void 開始段(int i, bool 填入) {
        段長 = i < 份額.size() ? 份額[i] : 0;
        段起 = 位置;
        填入段 = 填入;
        填入預計 = 填入完成 = 指令 = 0;
    }
    void 結束段() { 移到(段起 + 段長); }
    void 預計(qint64 n) { 填入預計 += qMax<qint64>(0, n); }
    void 前進(qint64 n) {
        填入完成 += n;
        if (填入預計 > 0) 移到(段起 + qMin(填入完成, 填入預計) * 段長 / 填入預計);
    }
    // Every thousand steps of the engine in a script without the fill: half
    // the share after 50 steps a unit of it, and ever closer to its end.
    void 步進() {
        if (填入段) return;
        指令 += 1000;
        const double T = 50.0 * double(段長);
        移到(段起 + qint64(double(段長) * (double(指令) / (double(指令) + T))));
    }
};

// The tables a script's call of 排行月計填入 may fill: its arguments that are
// not a literal 0 (-1 when the script does not call it).
int 填入表數(const QString& 腳本) {
    static const QRegularExpression 註解(QStringLiteral("--[^\\n]*"));
    static const QRegularExpression 呼叫(QStringLiteral("排行月計填入\\s*\\("));
    QString s = 腳本;
    s.remove(註解);
    int 表數 = -1;
    for (auto it = 呼叫.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        int 深 = 1;
        QString 參數;
        QStringList 參數們;
        for (qsizetype i = m.capturedEnd(); i < s.size() && 深 > 0; ++i) {
            const QChar c = s[i];
            if (c == u'(') ++深;
            if (c == u')') --深;
            if ((c == u',' && 深 == 1) || 深 == 0) {
                參數們 << 參數.trimmed();
                參數.clear();
            } else {
                參數 += c;
            }
        }
        表數 = qMax(表數, 0);
        for (const QString& a : 參數們)
            if (a != QLatin1String("0")) ++表數;
    }
    return 表數;
}

// Each share of an upgrade from 版本 by 清單, then the commit's.
// The lines are taken as many as their highest row number (deleted lines
// leave theirs unused): one seek, where a count walked every line before the
// first figure could be shown (seconds on a ten-year firm's file).
QList<qint64> 升級份額(資料庫連線& cn, const QList<遷移>& 清單, int 版本) {
    qint64 明細數 = 0;
    if (cn.資料表存在(QStringLiteral("銷貨明細")))
        明細數 = cn.單值(QStringLiteral("SELECT max(rowid) FROM 銷貨明細")).toLongLong();
    const qint64 其他 = qMax<qint64>(1, 明細數 / 4);
    QList<qint64> 份額;
    for (const 遷移& m : 清單) {
        if (m.版本 <= 版本) continue;
        const int 表數 = 填入表數(m.腳本);
        份額 << (表數 >= 0 ? qMax<qint64>(1, 明細數 * (1 + 表數)) : 其他);
    }
    份額 << 其他;
    return 份額;
}

int 步進處理(void* p) {
    auto* c = static_cast<進度計數*>(p);
    const std::lock_guard<std::mutex> g(c->鎖);
    c->步進();
    return c->待拋 ? 1 : 0;
}

// The heartbeat of an upgrade's progress: ten times a second 進度計數::心跳,
// until it is stopped (when it leaves scope).
class 進度心跳 {
  public:
    explicit 進度心跳(進度計數& c) : c_(c), t_([this] { 跳(); }) {}
    ~進度心跳() {
        {
            const std::lock_guard<std::mutex> g(m_);
            停_ = true;
        }
        cv_.notify_all();
        t_.join();
    }
    進度心跳(const 進度心跳&) = delete;
    進度心跳& operator=(const 進度心跳&) = delete;

  private:
    void 跳() {
        std::unique_lock<std::mutex> l(m_);
        while (!cv_.wait_for(l, std::chrono::milliseconds(100), [this] { return 停_; })) {
            const std::lock_guard<std::mutex> g(c_.鎖);
            c_.心跳();
        }
    }
    進度計數& c_;
    std::mutex m_;
    std::condition_variable cv_;
    bool 停_ = false;
    std::thread t_;
};

// A fill function's result: 1, or the statement failed with what failed
// (and so the upgrade).
void 填入結果(sqlite3_context* ctx, const QString& 錯誤) {
    if (錯誤.isEmpty()) return sqlite3_result_int(ctx, 1);
    const QByteArray u = 錯誤.toUtf8();
    sqlite3_result_error(ctx, u.constData(), u.size());
}

// 排行月計填入(月, 年, 客戶業務[, 總計]): fills the sums' tables whose
// argument is true; fails the statement (and so the upgrade) with what
// failed.
void 排行月計填入函式(sqlite3_context* ctx, int n, sqlite3_value** v) {
    auto* c = static_cast<進度計數*>(sqlite3_user_data(ctx));
    排行月計待填 待填;
    待填.產品月 = sqlite3_value_int64(v[0]) != 0;
    待填.產品年 = sqlite3_value_int64(v[1]) != 0;
    待填.客戶業務 = sqlite3_value_int64(v[2]) != 0;
    待填.產品總計 = n > 3 && sqlite3_value_int64(v[3]) != 0;
    填入結果(ctx, 填入排行月計(sqlite3_context_db_handle(ctx), 待填,
                               {[c](qint64 n) {
                                    const std::lock_guard<std::mutex> g(c->鎖);
                                    c->預計(n);
                                },
                                [c](qint64 n) {
                                    const std::lock_guard<std::mutex> g(c->鎖);
                                    c->前進(n);
                                }},
                               &c->留存));
}

// 分錄月計填入(表頭, 分錄, 寫入): fills a postings' month table from the two
// views the script names (分錄月計填入.h); fails the statement with what
// failed.
void 分錄月計填入函式(sqlite3_context* ctx, int, sqlite3_value** v) {
    auto 文字 = [](sqlite3_value* x) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(x)),
                                 sqlite3_value_bytes(x));
    };
    填入結果(ctx, 填入分錄月計(sqlite3_context_db_handle(ctx), 文字(v[0]), 文字(v[1]), 文字(v[2])));
}

struct 進度函式範圍 {
    sqlite3* db;
    進度計數 計數;
    進度函式範圍(sqlite3* d, const 更新進度* 進度) : db(d) {
        計數.進度 = 進度;
        for (const int n : {3, 4})
            sqlite3_create_function_v2(db, "排行月計填入", n, SQLITE_UTF8, &計數, 排行月計填入函式,
                                       nullptr, nullptr, nullptr);
        sqlite3_create_function_v2(db, "分錄月計填入", 3, SQLITE_UTF8, nullptr, 分錄月計填入函式,
                                   nullptr, nullptr, nullptr);
        if (進度 && *進度) sqlite3_progress_handler(db, 1000, 步進處理, &計數);
    }
    ~進度函式範圍() {
        sqlite3_progress_handler(db, 0, nullptr, nullptr);
        for (const int n : {3, 4})
            sqlite3_create_function_v2(db, "排行月計填入", n, SQLITE_UTF8, nullptr, nullptr,
                                       nullptr, nullptr, nullptr);
        sqlite3_create_function_v2(db, "分錄月計填入", 3, SQLITE_UTF8, nullptr, nullptr, nullptr,
                                   nullptr, nullptr);
    }
};

// The handle's page cache held to 升級頁快取KB through an upgrade, then as it
// was. The changed pages go to the file as the scripts run (with the bar
// moving) instead of waiting in the cache for the commit, one step of the
// engine that moves nothing (64 MB of pages took over a second). The
// scripts take as long either way. (An index build's sort is not bounded by
// it: the cipher keeps the sorter in memory, whole.)
constexpr int 升級頁快取KB = 8 * 1024;
struct 升級快取範圍 {
    資料庫連線& cn;
    const QVariant 原;
    explicit 升級快取範圍(資料庫連線& c) : cn(c), 原(c.單值(QStringLiteral("PRAGMA cache_size"))) {
        cn.執行(QStringLiteral("PRAGMA cache_size = -%1").arg(升級頁快取KB));
    }
    ~升級快取範圍() {
        try {
            cn.執行(QStringLiteral("PRAGMA cache_size = %1").arg(原.toLongLong()));
        } catch (const 資料庫錯誤&) {
        }
    }
};

// The program's own step of a migration, run right after its script inside
// the upgrade's transaction (what SQL alone cannot do): found by the
// script's name, so a list of scripts of its own (a test's) runs it only
// with that script.
using 遷移步驟 = void (*)(資料庫連線&);
遷移步驟 程式步驟(const 遷移& m) {
    if (m.名稱 == QStringLiteral("代號去空白改號"))
        return [](資料庫連線& cn) { 代號去空白改號(cn); };
    return nullptr;
}

// Applies the scripts above the file's version and sets the new version, all
// in one transaction taken before the version is read again, so that two
// workstations starting at once upgrade the file only once.
準備結果 升級(資料庫連線& cn, const QList<遷移>& 清單, int 目標, bool 新檔, const 更新進度* 進度) {
    const 升級快取範圍 快取(cn);
    交易 t(cn);
    進度函式範圍 計數(cn.原生(), 進度);
    const int 版本 = 讀取版本(cn);
    if (版本 > 目標) throw 資料庫錯誤(錯誤種類::其他, 0, 版本過新訊息(版本, 目標));
    if (版本 == 目標) return 準備結果::已是最新;
    進度計數& c = 計數.計數;
    // Under c.鎖 (the heartbeat's thread reads it too).
    auto 於鎖 = [&c](auto f) {
        const std::lock_guard<std::mutex> g(c.鎖);
        f();
    };
    std::optional<進度心跳> 心跳;
    if (進度 && *進度) {
        const QList<qint64> 份額 = 升級份額(cn, 清單, 版本);
        於鎖([&] {
            c.份額 = 份額;
            for (const qint64 n : c.份額) c.總數 += n;
            c.告知();
        });
        心跳.emplace(c);
    }
    // Which scripts to run call the fill: one that has a later one after it
    // keeps the history's sums for it.
    QList<bool> 有填入;
    for (const 遷移& m : 清單)
        if (m.版本 > 版本) 有填入 << (填入表數(m.腳本) >= 0);
    int 第 = 0;
    for (const 遷移& m : 清單) {
        if (m.版本 <= 版本) continue;
        於鎖([&] {
            c.留存.要留 = 有填入.indexOf(true, 第 + 1) >= 0;
            c.開始段(第, 有填入[第]);
        });
        ++第;
        try {
            遷移授權範圍 g(cn.原生(), &c.留存);
            cn.執行腳本(m.腳本);
            if (const auto 步驟 = 程式步驟(m)) 步驟(cn);
        } catch (const 資料庫錯誤& e) {
            於鎖([&] { c.拋出待拋(); });
            throw 資料庫錯誤(e.種類(), e.原生碼(),
                             QStringLiteral("資料庫結構版本 %1 (%2) 無法套用: %3")
                                 .arg(m.版本)
                                 .arg(m.名稱, e.訊息()));
        }
        於鎖([&] {
            c.結束段();
            c.拋出待拋();
        });
    }
    於鎖([&] { c.開始段(第, false); });
    cn.執行(QStringLiteral("PRAGMA user_version = %1").arg(目標));
    t.認可();
    心跳.reset();
    c.結束段();
    c.告知();
    c.拋出待拋();
    return 新檔 ? 準備結果::已建立 : 準備結果::已升級;
}

}  // namespace

int 檔案版本(const QString& 檔案, const QString& 密碼) {
    if (!QFileInfo::exists(檔案)) return 0;
    資料庫連線 cn(連線設定::組成(檔案, 密碼));
    return 讀取版本(cn);
}

準備結果 準備資料庫(const QString& 檔案, const QString& 密碼) {
    return 準備資料庫(檔案, 密碼, 全部遷移());
}

namespace {
準備結果 準備(const QString& 檔案, const QString& 密碼, const QList<遷移>& 清單,
              const 更新進度* 進度);
}

準備結果 準備資料庫(const QString& 檔案, const QString& 密碼, const 更新進度& 進度) {
    return 準備(檔案, 密碼, 全部遷移(), &進度);
}

準備結果 準備資料庫(const QString& 檔案, const QString& 密碼, const QList<遷移>& 清單,
                    const 更新進度& 進度) {
    return 準備(檔案, 密碼, 清單, &進度);
}

準備結果 準備資料庫(const QString& 檔案, const QString& 密碼, const QList<遷移>& 清單) {
    return 準備(檔案, 密碼, 清單, nullptr);
}

namespace {
準備結果 準備(const QString& 檔案, const QString& 密碼, const QList<遷移>& 清單,
              const 更新進度* 進度) {
    檢查遷移清單(清單);
    const int 目標 = 清單.isEmpty() ? 0 : 清單.last().版本;
    const bool 新檔 = !QFileInfo::exists(檔案);
    if (新檔) 建立空資料庫(檔案, 密碼);
    const QString cs = 連線設定::組成(檔案, 密碼);
    try {
        資料庫連線 cn(cs);
        // Only read a file that is current or newer: no lock, no write.
        const int 版本 = 讀取版本(cn);
        if (版本 > 目標) throw 資料庫錯誤(錯誤種類::其他, 0, 版本過新訊息(版本, 目標));
        if (版本 == 目標 && !新檔) return 準備結果::已是最新;
        準備結果 r = 升級(cn, 清單, 目標, 新檔, 進度);
        return 新檔 && r == 準備結果::已是最新 ? 準備結果::已建立 : r;
    } catch (...) {
        if (新檔) {
            資料庫::清空檔案連線(檔案);
            QFile::remove(檔案);
        }
        throw;
    }
}
}  // namespace

}  // namespace 資料模型
