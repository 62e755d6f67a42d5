#pragma once
// What the report benchmarks measure beside a report's own time: the
// shortest way SQLite gives the report's rows, stepped on a raw SQLite
// handle (every column of every row read), the process's peak resident
// memory, and the counters a run reports: 報表秒, 原始秒, 比例 (the
// report's time over the raw read's) and 峰值MB. The raw read of a period's
// report is its statement bounded by the period's slips found through the
// slips' date index by name (期間界定語法), not the report's own statement:
// a report whose plan walks the history then shows as a large 比例 rather
// than hiding behind a raw read that walks it too. 執行基準 is a benchmark program's main: an offscreen application
// around the registered benchmarks, after 準備 (making the database, so
// that no benchmark's clock runs over it whichever are chosen).

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>
#include <sys/resource.h>

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <stdexcept>

#include "platform/database/資料庫.h"
#include "platform/records/記錄定義.h"
#include "platform/spreadsheet/Excel活頁簿.h"

inline double 原始讀取秒(const QString& 檔案, const QString& 密碼, const 語法& q) {
    sqlite3* h = 資料庫::開啟新連線(檔案, 密碼);
    QElapsedTimer t;
    t.start();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, q.sql.toUtf8().constData(), -1, &st, nullptr);
    for (int i = 0; i < q.參數.size(); ++i) {
        const QVariant& v = q.參數[i];
        if (v.typeId() == QMetaType::Double) {
            sqlite3_bind_double(st, i + 1, v.toDouble());
            continue;
        }
        const QByteArray b = v.toString().toUtf8();
        sqlite3_bind_text(st, i + 1, b.constData(), b.size(), SQLITE_TRANSIENT);
    }
    qint64 n = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c) n += sqlite3_column_bytes(st, c);
    benchmark::DoNotOptimize(n);
    sqlite3_finalize(st);
    const double s = t.nsecsElapsed() / 1e9;
    sqlite3_close(h);
    return s;
}

// The period of a report's rows: its slips' number column, table and date
// index, and the period's ends.
struct 期間界定 {
    QString 單號欄, 單據表, 日期索引, 起, 末;
};
inline 期間界定 銷貨期間(const QString& 起, const QString& 末) {
    return {QStringLiteral("銷貨單號"), QStringLiteral("銷貨資料"), QStringLiteral("銷貨資料_日期單號"), 起, 末};
}
inline 期間界定 進貨期間(const QString& 起, const QString& 末) {
    return {QStringLiteral("進貨單號"), QStringLiteral("進貨資料"), QStringLiteral("進貨資料_日期單號"), 起, 末};
}

// The statement q over 來源 with its rows bounded first by the period's slip
// numbers, read through the date index named (INDEXED BY): the same rows by
// the plan a period's report should have. q's text holds "FROM 來源 WHERE ".
inline 語法 期間界定語法(const 語法& q, const QString& 來源, const 期間界定& b) {
    const QString 前 = QStringLiteral("FROM ") + 來源 + QStringLiteral(" WHERE ");
    const int i = q.sql.indexOf(前);
    if (i < 0) throw std::runtime_error("the statement has no condition on its source");
    const int 位 = i + 前.size();
    語法 r = q;
    r.sql.insert(位, QStringLiteral("%1 IN (SELECT %1 FROM %2 INDEXED BY %3 WHERE 異動日期 >= ? AND "
                                   "異動日期 <= ?) AND ")
                        .arg(b.單號欄, b.單據表, b.日期索引));
    const int k = q.sql.left(位).count(QLatin1Char('?'));
    r.參數.insert(k, b.末);
    r.參數.insert(k, b.起);
    return r;
}

// The same over a report statement (報表陳述, or 彙總陳述 over its 明細).
template <typename 陳述>
語法 期間界定語法(const 陳述& s, const 期間界定& b) {
    if constexpr (requires { s.明細.來源; })
        return 期間界定語法(s.查詢語法(), s.明細.來源, b);
    else
        return 期間界定語法(s.查詢語法(), s.來源, b);
}

inline double 峰值記憶體MB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

// The report's time against the raw read of its statement, and the peak.
inline void 記錄報表與原始(benchmark::State& state, double 報表秒, double 原始秒) {
    state.counters["報表秒"] = 報表秒;
    state.counters["原始秒"] = 原始秒;
    state.counters["比例"] = 原始秒 > 0 ? 報表秒 / 原始秒 : 0;
    state.counters["峰值MB"] = 峰值記憶體MB();
}

// One run of the layout 建立 makes, through every page of the page model,
// timed as the iteration's time; its page count in 頁數. Returns the seconds.
template <typename 建立>
double 版面全頁秒(benchmark::State& state, 建立 建立版面) {
    double 秒 = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto r = 建立版面();
        r->載入();
        state.counters["頁數"] = r->執行().頁數();
        秒 = t.nsecsElapsed() / 1e9;
        state.SetIterationTime(秒);
    }
    return 秒;
}

// One workbook filled by 寫(cn, 簿) (which returns the rows it wrote, kept
// in 列數) on a connection of its own and saved into a temporary folder,
// timed as the iteration's time. Returns the seconds.
template <typename F>
double 活頁簿秒(benchmark::State& state, const QString& 連線字串, F 寫) {
    double 秒 = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        資料庫連線 cn(連線字串);
        Excel活頁簿 簿;
        state.counters["列數"] = 寫(cn, 簿);
        QTemporaryDir 夾;
        if (!簿.儲存(夾.filePath(QStringLiteral("a.xlsx")))) state.SkipWithError("save failed");
        秒 = t.nsecsElapsed() / 1e9;
        state.SetIterationTime(秒);
    }
    return 秒;
}

inline int 執行基準(int argc, char** argv, const std::function<void()>& 準備 = {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (準備) 準備();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
