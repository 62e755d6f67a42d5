// What a merged range costs as a sheet grows: a report sheet merges a few
// cells on every row (a name over two columns, a total over three). 每合併微秒
// is the time of one merge; it should stay the same from a thousand rows to
// two hundred thousand. Past the rows a sheet keeps (10,000), the merge that
// pushes the band on also writes the rows above it out (each row of blank
// cells its merges cover, which a shorter sheet pays in its save):
// BM_每列合併_全留 keeps every row to show the merge's own cost alone, and
// BM_每合併含儲存 times the fill and the save together, the whole of what a
// merge costs on a sheet of each length (a sheet within the band is composed
// by the same row writer at the save; _整份經寫入器 hands it whole to the
// writer's own cells instead, as before).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "platform/spreadsheet/Excel活頁簿.h"

namespace {

// Two merges a row: a name over two columns, a total over three.
void 每列兩個合併(Excel工作表& 表, int 列數) {
    for (int 列 = 1; 列 <= 列數; ++列) {
        表.範圍(列, 1, 列, 2).合併();
        表.範圍(列, 4, 列, 6).合併();
    }
}

// Sheets from a thousand rows to two hundred thousand, within the rows a
// sheet keeps and past them.
void 各長度(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(20000)->Arg(50000)->Arg(200000);
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Two merges a row over state.range(0) rows; 全留 keeps every row in memory.
void 每列合併(benchmark::State& state, bool 全留) {
    const int 列數 = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Excel活頁簿 簿;
        if (全留) 簿.設定保留列數(0);
        Excel工作表& 表 = 簿.工作表();
        QElapsedTimer t;
        t.start();
        每列兩個合併(表, 列數);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        state.counters["每合併微秒"] = t.nsecsElapsed() / 1e3 / (2.0 * 列數);
        benchmark::DoNotOptimize(表.合併範圍().size());
    }
}

void BM_每列合併(benchmark::State& state) { 每列合併(state, false); }
BENCHMARK(BM_每列合併)->Apply(各長度);

void BM_每列合併_全留(benchmark::State& state) { 每列合併(state, true); }
BENCHMARK(BM_每列合併_全留)->Apply(各長度);

// A merge's whole cost: the sheet of BM_每列合併 filled and saved, 每合併微秒
// the time of both over its merges. The rows a sheet writes out as it fills
// are paid here by every sheet alike (during the fill or in the save).
void 每合併含儲存(benchmark::State& state, bool 整份經寫入器) {
    const int 列數 = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QTemporaryDir 夾;
        QElapsedTimer t;
        t.start();
        {
            Excel活頁簿 簿;
            簿.設定整份經寫入器儲存(整份經寫入器);
            每列兩個合併(簿.工作表(), 列數);
            if (!簿.儲存(夾.filePath(QStringLiteral("a.xlsx")))) state.SkipWithError("save failed");
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        state.counters["每合併微秒"] = t.nsecsElapsed() / 1e3 / (2.0 * 列數);
    }
}
void BM_每合併含儲存(benchmark::State& state) { 每合併含儲存(state, false); }
BENCHMARK(BM_每合併含儲存)->Apply(各長度);

// A sheet within the rows kept (it wrote no row out as it filled) handed
// whole to the writer's own cells at the save, as such a sheet was saved
// before the row writer took it too: the figures to set beside the ones above.
void BM_每合併含儲存_整份經寫入器(benchmark::State& state) { 每合併含儲存(state, true); }
BENCHMARK(BM_每合併含儲存_整份經寫入器)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same sheet, with a text in each merged range, saved: 每列微秒 is the
// save's time per row, which should also stay the same as the sheet grows.
void 每列合併儲存(benchmark::State& state, bool 整份經寫入器) {
    const int 列數 = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Excel活頁簿 簿;
        簿.設定整份經寫入器儲存(整份經寫入器);
        Excel工作表& 表 = 簿.工作表();
        for (int 列 = 1; 列 <= 列數; ++列) {
            表.寫入文字(列, 1, QStringLiteral("名稱%1").arg(列));
            表.範圍(列, 1, 列, 2).合併();
            表.寫入數字(列, 4, 列);
            表.範圍(列, 4, 列, 6).合併();
        }
        QTemporaryDir 夾;
        QElapsedTimer t;
        t.start();
        if (!簿.儲存(夾.filePath(QStringLiteral("a.xlsx")))) state.SkipWithError("save failed");
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        state.counters["每列微秒"] = t.nsecsElapsed() / 1e3 / 列數;
    }
}
void BM_每列合併儲存(benchmark::State& state) { 每列合併儲存(state, false); }
BENCHMARK(BM_每列合併儲存)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(200000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_每列合併儲存_整份經寫入器(benchmark::State& state) { 每列合併儲存(state, true); }
BENCHMARK(BM_每列合併儲存_整份經寫入器)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
