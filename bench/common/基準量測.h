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
#include "platform/reporting/報表文件.h"
#include "platform/reporting/報表繪製.h"
#include "platform/reporting/報表頁.h"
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

// The page model's own share of a layout's pages, under any layout that
// puts them on paper: every text item fitted to its box again
// (容納單行文字, as the engine fits each text it places) and every page kept
// again in a document of its own (its items spooled), each page read back
// off the clock. The items already carry their fitted sizes, so a text that
// was shrunk is measured once here where the run measured it at every size
// it tried: a lower bound.
inline double 頁面秒(const 報表文件& 文件) {
    報表文件 另;
    qint64 奈秒 = 0;
    for (int i = 0; i < 文件.頁數(); ++i) {
        報表頁 頁 = 文件.頁(i);
        QElapsedTimer t;
        t.start();
        for (繪製項& 項 : 頁.項目)
            if (項.類 == 繪製項::種類::文字) 容納單行文字(項);
        另.加入頁(std::move(頁));
        奈秒 += t.nsecsElapsed();
    }
    return 奈秒 / 1e9;
}

// The report's time against the raw read of its statement, and the peak.
// A layout's run (版面全頁秒) also gives 頁面秒: 底線秒 is then the raw read
// and the page model's own share of its pages, the floor no layout of those
// pages goes under, and 對底線 the report over it.
inline void 記錄報表與原始(benchmark::State& state, double 報表秒, double 原始秒) {
    state.counters["報表秒"] = 報表秒;
    state.counters["原始秒"] = 原始秒;
    state.counters["比例"] = 原始秒 > 0 ? 報表秒 / 原始秒 : 0;
    state.counters["峰值MB"] = 峰值記憶體MB();
    if (const auto 頁 = state.counters.find("頁面秒"); 頁 != state.counters.end()) {
        const double 底線 = 原始秒 + 頁->second.value;
        state.counters["底線秒"] = 底線;
        state.counters["對底線"] = 底線 > 0 ? 報表秒 / 底線 : 0;
    }
}

// One run of the layout 建立 makes, through every page of the page model,
// timed as the iteration's time; its page count in 頁數, and off the clock
// the page model's own share of its pages in 頁面秒. Returns the seconds.
template <typename 建立>
double 版面全頁秒(benchmark::State& state, 建立 建立版面) {
    double 秒 = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto r = 建立版面();
        r->載入();
        const 報表文件& 文件 = r->執行();
        秒 = t.nsecsElapsed() / 1e9;
        state.SetIterationTime(秒);
        state.counters["頁數"] = 文件.頁數();
        state.counters["頁面秒"] = 頁面秒(文件);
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
