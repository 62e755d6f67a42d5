// Payroll on a generated year: 500 employees paid on 12 pay dates (6,000
// slips) with 30,000 attendance rows. The pay slips filled (employee
// defaults, attendance) and saved through the services; the yearly summary
// and the monthly report through the page model; the bank media file of one
// pay date. Each against raw SQLite stepping the same statements, prepared
// once. 比例 is the service's time over the raw one's; 峰值MB the process's
// peak resident memory after it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/工作階段.h"
#include "data/資料模型.h"
#include "payroll/payslip/發薪計算.h"
#include "payroll/payslip/發薪資料庫.h"
#include "payroll/reports/rpt薪資狀況表.h"
#include "payroll/reports/薪資報表陳述.h"
#include "payroll/reports/薪資轉帳媒體檔.h"
#include "platform/database/資料庫.h"
#include "platform/formats/輸出格式.h"
#include "platform/reporting/報表區段.h"

namespace {

constexpr int 員工數 = 500, 發薪次數 = 12, 每人出勤 = 60;  // 30,000 attendance rows

QString 代號(int i) { return QStringLiteral("E%1").arg(i, 4, 10, QLatin1Char('0')); }
QString 發薪日(int m) { return QStringLiteral("113%1").arg(m * 100 + 5, 4, 10, QLatin1Char('0')); }

// A database with the employees and their attendance; with 含薪資單 also the
// 6,000 slips (for the reports).
struct 基準資料庫 {
    QTemporaryDir 資料夾;
    QString 檔案 = 資料夾.path() + QStringLiteral("/Tallyforge.mdb");
    QString 密碼 = QStringLiteral("bench-key");
    QString 連線字串 = 連線設定::組成(檔案, 密碼);
    explicit 基準資料庫(bool 含薪資單) {
        資料模型::準備資料庫(檔案, 密碼);
        資料庫連線 cn(連線字串);
        cn.開始交易();
        for (int i = 1; i <= 員工數; ++i)
            cn.執行(
                "INSERT INTO 員工資料 (員工代號, 員工姓名, 身份證號, 轉帳帳號, 月薪) VALUES (?, ?, "
                "?, ?, "
                "'36000')",
                {代號(i), QStringLiteral("員工%1").arg(i),
                 QStringLiteral("A1%1").arg(i, 8, 10, QLatin1Char('0')),
                 QStringLiteral("0%1").arg(i, 10, 10, QLatin1Char('0'))});
        for (int i = 1; i <= 員工數; ++i)
            for (int k = 0; k < 每人出勤; ++k)
                cn.執行(
                    "INSERT INTO 加班資料 (加班單號, 員工代號, 發薪月份, 加班時間, 加班時間2) "
                    "VALUES (?, ?, ?, "
                    "'60', '30')",
                    {QStringLiteral("%1-%2").arg(代號(i)).arg(k), 代號(i),
                     發薪日(k % 發薪次數 + 1)});
        if (含薪資單)
            for (int m = 1; m <= 發薪次數; ++m)
                for (int i = 1; i <= 員工數; ++i)
                    cn.執行(
                        "INSERT INTO 發薪資料 (薪資單號, 薪資月份, 員工代號, 本薪, 勞保費, 健保費, "
                        "加項合計, "
                        "減項合計, 實發金額) VALUES (?, ?, ?, '36000', '800', '500', '0', '1300', "
                        "'34700')",
                        {發薪日(m) + 代號(i), 發薪日(m), 代號(i)});
        cn.認可();
    }
};

基準資料庫& 報表資料() {
    static 基準資料庫 d(true);
    return d;
}

double 峰值MB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

// The statements a handle steps: how many ran, and with TALLYFORGE_TRACE set
// each text's runs and its time from the first step to the reset (the
// engine's own profile times in milliseconds), printed when it is taken off.
class 陳述追蹤 {
  public:
    explicit 陳述追蹤(sqlite3* h, const char* 名稱) : h_(h), 名稱_(名稱) {
        詳細_ = qEnvironmentVariableIsSet("TALLYFORGE_TRACE");
        鐘_.start();
        sqlite3_trace_v2(h_,
                         詳細_ ? SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE : SQLITE_TRACE_PROFILE,
                         回呼, this);
    }
    ~陳述追蹤() {
        sqlite3_trace_v2(h_, 0, nullptr, nullptr);
        if (!詳細_) return;
        QVector<QPair<QByteArray, 項>> 列;
        for (auto it = 表_.cbegin(); it != 表_.cend(); ++it) 列.append({it.key(), it.value()});
        std::sort(列.begin(), 列.end(),
                  [](const auto& a, const auto& b) { return a.second.納秒 > b.second.納秒; });
        std::fprintf(stderr, "-- %s: %lld statements, %.3f s stepping\n", 名稱_, 次數_,
                     總納秒_ / 1e9);
        for (const auto& [sql, e] : 列)
            std::fprintf(stderr, "%8lld  %8.3f ms  %6.2f us  %s\n", e.次, e.納秒 / 1e6,
                         e.納秒 / 1e3 / qMax<qint64>(1, e.次), sql.left(160).constData());
    }
    qint64 次數() const { return 次數_; }
    陳述追蹤(const 陳述追蹤&) = delete;
    陳述追蹤& operator=(const 陳述追蹤&) = delete;

  private:
    struct 項 {
        qint64 次 = 0, 納秒 = 0;
    };
    static int 回呼(unsigned 種類, void* ctx, void* p, void*) {
        auto* t = static_cast<陳述追蹤*>(ctx);
        auto* st = static_cast<sqlite3_stmt*>(p);
        if (種類 == SQLITE_TRACE_STMT) {
            if (!t->開始_.contains(st))
                t->開始_.insert(st, t->鐘_.nsecsElapsed());  // not a trigger's
            return 0;
        }
        ++t->次數_;
        if (!t->詳細_) return 0;
        const qint64 ns = t->鐘_.nsecsElapsed() - t->開始_.take(st);
        項& e = t->表_[QByteArray(sqlite3_sql(st))];
        ++e.次;
        e.納秒 += ns;
        t->總納秒_ += ns;
        return 0;
    }
    sqlite3* h_;
    const char* 名稱_;
    bool 詳細_ = false;
    QElapsedTimer 鐘_;
    QHash<sqlite3_stmt*, qint64> 開始_;
    QHash<QByteArray, 項> 表_;
    qint64 次數_ = 0, 總納秒_ = 0;
};

void 綁定(sqlite3_stmt* st, const QVariantList& 參數) {
    sqlite3_reset(st);
    for (int i = 0; i < 參數.size(); ++i) {
        const QByteArray b = 參數[i].toString().toUtf8();
        sqlite3_bind_text(st, i + 1, b.constData(), b.size(), SQLITE_TRANSIENT);
    }
}

qint64 逐列讀完(sqlite3_stmt* st) {
    qint64 n = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c) n += sqlite3_column_bytes(st, c);
    return n;
}

// The statement run on a raw handle: opened, prepared, bound, its rows
// taken by 逐列, timed from the prepare to the finalize.
template <typename F>
double 計時步進(const QString& 檔案, const QString& 密碼, const 語法& q, F 逐列) {
    sqlite3* h = 資料庫::開啟新連線(檔案, 密碼);
    QElapsedTimer t;
    t.start();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, q.sql.toUtf8().constData(), -1, &st, nullptr);
    綁定(st, q.參數);
    benchmark::DoNotOptimize(逐列(st));
    sqlite3_finalize(st);
    const double s = t.nsecsElapsed() / 1e9;
    sqlite3_close(h);
    return s;
}

// The statement stepped on a raw handle, every column read.
double 原始秒(const QString& 檔案, const QString& 密碼, const 語法& q) {
    return 計時步進(檔案, 密碼, q, 逐列讀完);
}

// The floor of a layout over its statement: the statement stepped on a raw
// handle and every value its detail prints made into its text by the one
// formatting module (格式化輸出 with the field's format, a pay date under
// its date format), which the page model must hold, without placing,
// measuring or keeping anything. 頁首 and totals are left out: a few per
// page against a row's 32 fields.
double 格式底線秒(const QString& 檔案, const QString& 密碼, const 語法& q, const 報表區段& 明細) {
    return 計時步進(檔案, 密碼, q, [&](sqlite3_stmt* st) {
        struct 印欄 {
            int 欄;
            QString 格式;
            bool 日期;
        };
        QVector<印欄> 欄;
        for (const 報表控制項* c : 明細.控制項()) {
            const auto* f = dynamic_cast<const 報表欄位*>(c);
            if (!f || f->資料欄位.isEmpty()) continue;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                if (QString::fromUtf8(sqlite3_column_name(st, i)) == f->資料欄位)
                    欄.append({i, f->輸出格式, f->資料欄位 == QStringLiteral("薪資月份")});
        }
        qint64 n = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (const 印欄& e : 欄) {
                const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, e.欄));
                const QString v =
                    p ? QString::fromUtf8(p, sqlite3_column_bytes(st, e.欄)) : QString();
                const QString 格式 = !e.日期                   ? e.格式
                                     : v.trimmed().size() == 5 ? QStringLiteral("###/##")
                                                               : QStringLiteral("###/##/##");
                n += 格式化輸出(p ? QVariant(v) : QVariant(), 格式).size();
            }
        }
        return n;
    });
}

void 記錄(benchmark::State& state, double 服務秒, double 原始) {
    state.counters["服務秒"] = 服務秒;
    state.counters["原始秒"] = 原始;
    state.counters["比例"] = 原始 > 0 ? 服務秒 / 原始 : 0;
    state.counters["峰值MB"] = 峰值MB();
}

void 設定條件(const 基準資料庫& d) {
    auto& s = g();
    s.g連線字串 = d.連線字串;
    s.g公司名稱 = QStringLiteral("公司");
    s.g列印參數5 = 發薪日(1);
    s.g列印參數6 = 發薪日(發薪次數);
    s.g列印參數1.clear();
    s.g列印參數2 = QString(10, QLatin1Char('z'));
}

template <typename 版面>
void 狀況版面基準(benchmark::State& state, const 語法& q) {
    const 基準資料庫& d = 報表資料();
    設定條件(d);
    double 秒 = 0, 底線 = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        版面 r(員工資料::加減項名稱{});
        r.載入();
        // The read apart from laying out the pages.
        state.counters["載入秒"] = t.nsecsElapsed() / 1e9;
        state.counters["頁數"] = r.執行().頁數();
        秒 = t.nsecsElapsed() / 1e9;
        state.SetIterationTime(秒);
        底線 = 格式底線秒(d.檔案, d.密碼, q, *r.Detail);
    }
    記錄(state, 秒, 原始秒(d.檔案, d.密碼, q));
    state.counters["底線秒"] = 底線;
    state.counters["對底線"] = 底線 > 0 ? 秒 / 底線 : 0;
}

void BM_年報版面(benchmark::State& state) {
    設定條件(報表資料());
    狀況版面基準<rpt薪資狀況表_年報>(state, 薪資報表::年報陳述(薪資狀況版面::條件()).查詢語法());
}
BENCHMARK(BM_年報版面)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_月報版面(benchmark::State& state) {
    設定條件(報表資料());
    狀況版面基準<rpt薪資狀況表>(state, 薪資報表::月報陳述(薪資狀況版面::條件()).查詢語法());
}
BENCHMARK(BM_月報版面)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The raw side of the file's write: the same bytes written the same safe
// way (a temporary file beside the target, one write, synced, renamed over
// it, the folder synced) on plain POSIX calls.
double 原始寫入秒(const QString& 路徑, const QByteArray& 位元組) {
    const QByteArray 目標 = QFile::encodeName(路徑), 暫存 = 目標 + ".tmp",
                     夾 = QFile::encodeName(QFileInfo(路徑).absolutePath());
    QElapsedTimer t;
    t.start();
    const int fd = ::open(暫存.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool 成 = fd >= 0 && ::write(fd, 位元組.constData(), size_t(位元組.size())) == 位元組.size() &&
              ::fdatasync(fd) == 0;
    if (fd >= 0) ::close(fd);
    成 = 成 && ::rename(暫存.constData(), 目標.constData()) == 0;
    if (const int d = ::open(夾.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); d >= 0) {
        ::fsync(d);
        ::close(d);
    }
    const double 秒 = t.nsecsElapsed() / 1e9;
    return 成 ? 秒 : -1;
}

double 中位數(QVector<double> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// The bank file of one pay date (500 records): the export as the form runs
// it (read, composed, written safely) against its statement stepped on a raw
// handle plus the same bytes written the same safe way; and the read and
// composition alone against the statement alone. Both sides run in turns,
// seven times after one export that loads the Big5 converter, each figure
// the median of its seven (the disk syncs of a loaded machine vary by
// milliseconds).
void BM_媒體檔(benchmark::State& state) {
    const 基準資料庫& d = 報表資料();
    const QString 路徑 = d.資料夾.filePath(薪資媒體檔::檔名());
    const QString 原始路徑 = d.資料夾.filePath(QStringLiteral("RAW8.DAT"));
    const QString 日 = 發薪日(6), 模式 = QStringLiteral("1");
    const 語法 q = 薪資報表::媒體檔陳述(日, 模式).查詢語法();
    if (薪資媒體檔::匯出(d.連線字串, 日, 模式, 路徑).狀態 != 薪資媒體檔::匯出結果::完成)
        state.SkipWithError("export failed");
    QVector<double> 服務, 原始, 讀組, 讀取, 寫入;
    int 筆數 = 0;
    for (auto _ : state) {
        for (int k = 0; k < 7; ++k) {
            QElapsedTimer t;
            t.start();
            const auto r = 薪資媒體檔::匯出(d.連線字串, 日, 模式, 路徑);
            服務 << t.nsecsElapsed() / 1e9;
            if (r.狀態 != 薪資媒體檔::匯出結果::完成) state.SkipWithError("export failed");
            筆數 = r.筆數;
            t.restart();
            const auto 組 = 薪資媒體檔::組成(薪資媒體檔::讀取(d.連線字串, 日, 模式), 日,
                                             薪資媒體檔::須有帳號(模式));
            讀組 << t.nsecsElapsed() / 1e9;
            const double 讀 = 原始秒(d.檔案, d.密碼, q);
            const double 寫 = 原始寫入秒(原始路徑, 組.位元組);
            if (寫 < 0) state.SkipWithError("raw write failed");
            讀取 << 讀;
            寫入 << 寫;
            原始 << 讀 + 寫;
        }
        state.SetIterationTime(中位數(服務));
    }
    state.counters["筆數"] = 筆數;
    state.counters["讀組秒"] = 中位數(讀組);
    state.counters["讀取秒"] = 中位數(讀取);
    state.counters["讀組比例"] = 中位數(讀取) > 0 ? 中位數(讀組) / 中位數(讀取) : 0;
    state.counters["原始寫入秒"] = 中位數(寫入);
    記錄(state, 中位數(服務), 中位數(原始));
}
BENCHMARK(BM_媒體檔)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The statements a slip's fill and save run, as the services run them.
const QStringList& 出勤語法() {
    static const QStringList q{
        QStringLiteral(
            "SELECT TOTAL(val(加班時間)), TOTAL(val(加班時間2)) FROM 加班資料 WHERE 員工代號 = ? "
            "AND 發薪月份 = ?"),
        QStringLiteral(
            "SELECT COUNT(*), TOTAL(val(遲到時間)) FROM 遲到資料 WHERE 員工代號 = ? AND 發薪月份 "
            "= ?"),
        QStringLiteral(
            "SELECT CASE WHEN 請假類別 = '特休' THEN '特休假' ELSE 請假類別 END AS 類, "
            "TOTAL(val(請假工時1)), TOTAL(val(請假工時2)) FROM 請假資料 WHERE 員工代號 = ? AND "
            "發薪月份 = ? GROUP BY 類")};
    return q;
}

struct 原始儲存 {
    double 秒 = 0, 認可秒 = 0, 每單陳述 = 0;
};

// The slips' statements stepped on a raw handle on a database of their own,
// each prepared once, in one transaction: with 同陳述 the very statements
// the services run (the attendance with older files' codes, the employee's
// defaults, the new slip's check, the insert); else the shorter ones (the
// attendance by code and pay date in three statements, the employee looked
// up by code alone).
原始儲存 原始儲存秒(benchmark::State& state, const QVector<發薪資料庫::列值>& 存入, bool 同陳述) {
    基準資料庫 r(false);
    sqlite3* h = 資料庫::開啟新連線(r.檔案, r.密碼);
    auto 原追 = std::make_unique<陳述追蹤>(h, 同陳述 ? "raw" : "raw, shorter statements");
    QElapsedTimer t;
    t.start();
    const QStringList& 欄 = 發薪計算::欄位();
    const QString 插入 =
        QStringLiteral("INSERT INTO 發薪資料 (%1) VALUES (%2)")
            .arg(欄.join(QLatin1Char(',')),
                 QStringList(欄.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    const QStringList 讀語法 =
        同陳述
            ? QStringList{發薪資料庫::出勤語法(), 發薪資料庫::員工預設語法(),
                          發薪資料庫::新增檢查語法()}
            : 出勤語法() + QStringList{發薪資料庫::員工預設語法(),
                                       QStringLiteral("SELECT 1 FROM 員工資料 WHERE 員工代號 = ?")};
    QVector<sqlite3_stmt*> 讀;
    for (const QString& q : 讀語法) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, q.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            state.SkipWithError("raw prepare failed");
        讀 << st;
    }
    sqlite3_stmt* 寫 = nullptr;
    sqlite3_prepare_v2(h, 插入.toUtf8().constData(), -1, &寫, nullptr);
    sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    qint64 n = 0;
    for (const auto& 值 : 存入) {
        const QString 代 = 值.value(QStringLiteral("員工代號")),
                      月 = 值.value(QStringLiteral("薪資月份"));
        if (同陳述) {
            綁定(讀[0], 發薪資料庫::出勤語法參數(代, 月));
            n += 逐列讀完(讀[0]);
            綁定(讀[1], {代, 代});
            n += 逐列讀完(讀[1]);
            綁定(讀[2], 發薪資料庫::新增檢查參數(值.value(QStringLiteral("薪資單號")), 月, 代));
            n += 逐列讀完(讀[2]);
        } else {
            for (int k = 0; k < 3; ++k) {
                綁定(讀[k], {代, 月});
                n += 逐列讀完(讀[k]);
            }
            綁定(讀[3], {代, 代});
            n += 逐列讀完(讀[3]);
            綁定(讀[4], {代});
            n += 逐列讀完(讀[4]);
        }
        QVariantList 參數;
        for (const QString& c : 欄) 參數 << 值.value(c);
        綁定(寫, 參數);
        if (sqlite3_step(寫) != SQLITE_DONE) state.SkipWithError("raw insert failed");
    }
    QElapsedTimer 認;
    認.start();
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    原始儲存 r秒;
    r秒.認可秒 = 認.nsecsElapsed() / 1e9;
    benchmark::DoNotOptimize(n);
    for (sqlite3_stmt* st : 讀) sqlite3_finalize(st);
    sqlite3_finalize(寫);
    r秒.秒 = t.nsecsElapsed() / 1e9;
    r秒.每單陳述 = double(原追->次數()) / qMax(1, int(存入.size()));
    原追.reset();
    sqlite3_close(h);
    return r秒;
}

// Fill and save the 6,000 slips through the services on one connection in
// one transaction: the employee's defaults and attendance read, the slip
// computed and saved; against one raw handle stepping the statements the
// services run (原始儲存秒), and the shorter ones it stepped before. 每單陳述
// counts the statements a slip runs; with TALLYFORGE_TRACE set each side's
// statements are listed with their runs and stepping time.
void BM_發薪儲存(benchmark::State& state) {
    const 發薪計算::加減項名稱 名稱;
    QVector<發薪資料庫::列值> 存入;
    double 秒 = 0, 認可 = 0;
    for (auto _ : state) {
        state.PauseTiming();
        基準資料庫 d(false);
        存入.clear();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        資料庫連線 cn(d.連線字串);
        陳述追蹤 追(cn.原生(), "service");
        交易 交(cn);
        // The time inside the database procedures, apart from the slip's
        // computation.
        QElapsedTimer 段;
        qint64 陳述 = 0;
        auto 量 = [&](auto f) {
            段.restart();
            auto r = f();
            陳述 += 段.nsecsElapsed();
            return r;
        };
        for (int m = 1; m <= 發薪次數; ++m)
            for (int i = 1; i <= 員工數; ++i) {
                // The texts of the form's boxes.
                const QString 員 = 代號(i), 日 = 發薪日(m);
                發薪計算::薪資單 s;
                const auto 預設 = 量([&] { return 發薪資料庫::讀取員工(cn, 員); });
                if (預設) s.套用員工(*預設, 名稱);
                s.設定發薪日期(日, 發薪計算::應到天數(QStringLiteral("1"), 日));
                const auto 合 = 量([&] { return 發薪資料庫::讀取出勤(cn, 員, 日); });
                s.套用加班遲到(合);
                s.套用請假(合);
                s.計算合計();
                存入.append(發薪資料庫::儲存形式(s.全部(), 名稱));
                量([&] {
                    發薪資料庫::儲存(cn, true, {}, {}, 存入.last());
                    return 0;
                });
            }
        段.restart();
        交.認可();
        認可 = 段.nsecsElapsed() / 1e9;
        秒 = t.nsecsElapsed() / 1e9;
        state.counters["陳述秒"] = 陳述 / 1e9;
        state.counters["每單陳述"] = double(追.次數()) / (發薪次數 * 員工數);
        state.SetIterationTime(秒);
    }

    const 原始儲存 同 = 原始儲存秒(state, 存入, true);
    const 原始儲存 簡 = 原始儲存秒(state, 存入, false);
    state.counters["原始每單陳述"] = 同.每單陳述;
    state.counters["筆數"] = 存入.size();
    // The commits' disk syncs apart: on a loaded machine either side's may
    // take ten times the other's.
    state.counters["認可秒"] = 認可;
    state.counters["原始認可秒"] = 同.認可秒;
    state.counters["不含認可比例"] = (秒 - 認可) / qMax(1e-9, 同.秒 - 同.認可秒);
    // Against the shorter statements the benchmark stepped before (the
    // attendance without older files' codes, the employee check alone).
    state.counters["簡單原始秒"] = 簡.秒;
    state.counters["對簡單比例"] = 秒 / qMax(1e-9, 簡.秒);
    記錄(state, 秒, 同.秒);
}
BENCHMARK(BM_發薪儲存)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
