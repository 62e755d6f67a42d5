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

#include "platform/database/資料庫.h"
#include "platform/records/記錄定義.h"
#include "bench/common/期間界定.h"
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
