// What a merged range costs as a sheet grows: a report sheet merges a few
// cells on every row (a name over two columns, a total over three). 每合併微秒
// is the time of one merge; it should stay the same from a thousand rows to
// two hundred thousand.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "platform/spreadsheet/Excel活頁簿.h"

namespace {

void BM_每列合併(benchmark::State& state) {
    const int 列數 = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Excel活頁簿 簿;
        Excel工作表& 表 = 簿.工作表();
        QElapsedTimer t;
        t.start();
        for (int 列 = 1; 列 <= 列數; ++列) {
            表.範圍(列, 1, 列, 2).合併();
            表.範圍(列, 4, 列, 6).合併();
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        state.counters["每合併微秒"] = t.nsecsElapsed() / 1e3 / (2.0 * 列數);
        benchmark::DoNotOptimize(表.合併範圍().size());
    }
}
BENCHMARK(BM_每列合併)
    ->Arg(1000)
    ->Arg(20000)
    ->Arg(200000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
