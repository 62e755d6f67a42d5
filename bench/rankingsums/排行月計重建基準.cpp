// The rankings' sums refilled on the firm of TALLYFORGE_SCALE (1 = the
// ten-year firm; TALLYFORGE_SCALE_DIR keeps it between runs):
//   BM_排行月計重建      排行月計::重建, the maintenance refill (the upgrade's
//                        fill: one read of the lines for the four tables);
//   BM_排行月計升級填入  the upgrade's fill alone (資料模型::填入排行月計 on
//                        the emptied tables, the emptying not timed);
//   BM_排行月計重算視圖  the tables emptied and refilled from the views
//                        *_重算, a grouping of the lines per table (the
//                        refill as it was).
// Each runs inside a transaction rolled back afterwards, so every run starts
// from the same file; only the refill is timed. 明細 is the lines read, 每萬筆毫秒
// the time per 10,000 of them.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "bench/scale/規模基準檔.h"
#include "data/排行月計填入.h"
#include "reports/common/排行月計.h"

namespace {

void 量測(benchmark::State& state, void (*重填)(資料庫連線&), bool 先清空 = false) {
    資料庫連線 cn(大檔().連線字串);
    const double 明細 = cn.單值(QStringLiteral("SELECT count(*) FROM 銷貨明細")).toDouble();
    for (auto _ : state) {
        交易 外層(cn);
        if (先清空)
            for (const QString& 表 : 排行月計::表們()) cn.執行(QStringLiteral("DELETE FROM ") + 表);
        QElapsedTimer t;
        t.start();
        重填(cn);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        state.counters["明細"] = 明細;
        state.counters["每萬筆毫秒"] = t.nsecsElapsed() / 1e6 / qMax(1.0, 明細 / 10000);
    }
}

void 由視圖重算(資料庫連線& cn) {
    交易 t(cn);
    for (const QString& 表 : 排行月計::表們()) {
        cn.執行(QStringLiteral("DELETE FROM ") + 表);
        cn.執行(QStringLiteral("INSERT INTO %1 SELECT * FROM %1_重算").arg(表));
    }
    t.認可();
}

void BM_排行月計重建(benchmark::State& state) { 量測(state, 排行月計::重建); }
BENCHMARK(BM_排行月計重建)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void 升級填入(資料庫連線& cn) {
    if (!資料模型::填入排行月計(cn.原生(), {true, true, true, true}, {}).isEmpty())
        throw 資料庫錯誤(錯誤種類::其他, 0, QStringLiteral("排行月計填入失敗"));
}

void BM_排行月計升級填入(benchmark::State& state) { 量測(state, 升級填入, true); }
BENCHMARK(BM_排行月計升級填入)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_排行月計重算視圖(benchmark::State& state) { 量測(state, 由視圖重算); }
BENCHMARK(BM_排行月計重算視圖)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
BENCHMARK_MAIN();
