// How fast workbooks are read and how much memory what is read takes: one
// sheet of codes, dates, amounts, plain numbers and names, written once, then
// read whole. 每秒儲存格 is cells read per second; 每百萬格位元組 is the heap
// the result holds, scaled to a million cells. The date cell alone is timed
// through the number-format engine too.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel讀取.h"

namespace {

constexpr int 欄數 = 5;

// The sample workbook; empty with the reason when it could not be saved.
QString 範例檔(int 列數, QString* 錯誤) {
    static QTemporaryDir 資料夾;
    const QString 路徑 = 資料夾.filePath(QStringLiteral("讀取%1.xlsx").arg(列數));
    if (QFile::exists(路徑)) return 路徑;
    Excel活頁簿 簿;
    Excel工作表& 表 = 簿.工作表();
    // The columns' formats before the rows: a long sheet's first rows go
    // out as it grows.
    儲存格格式 日期, 金額;
    日期.數字格式 = QStringLiteral("yyyy/m/d");
    金額.數字格式 = QStringLiteral("#,##0.00");
    表.設定欄格式(2, 日期);
    表.設定欄格式(3, 金額);
    for (int 列 = 1; 列 <= 列數; ++列) {
        表.寫入文字(列, 1, QStringLiteral("C%1").arg(列, 6, 10, QLatin1Char('0')));
        表.寫入數字(列, 2, 45000 + 列 % 3000);
        表.寫入數字(列, 3, 列 * 12.345);
        表.寫入數字(列, 4, 列 % 977);
        表.寫入文字(列, 5, QStringLiteral("客戶名稱第%1號").arg(列 % 500));
    }
    if (!簿.儲存(路徑, 錯誤)) return {};
    return 路徑;
}

size_t 堆積用量() { return mallinfo2().uordblks; }

void BM_讀取xlsx(benchmark::State& state) {
    const int 列數 = static_cast<int>(state.range(0));
    QString 錯誤;
    const QString 路徑 = 範例檔(列數, &錯誤);
    if (路徑.isEmpty()) {
        state.SkipWithError(("the sample workbook was not saved: " + 錯誤).toStdString().c_str());
        return;
    }
    {
        // What was saved is what is read: the last row's date and amount as
        // their columns show them.
        const Excel讀取結果 r = 讀取Excel檔(路徑);
        const QString 日 = r.成功 && !r.工作表.isEmpty() ? r.工作表[0].文字(列數, 2) : QString();
        const QString 額 = r.成功 && !r.工作表.isEmpty() ? r.工作表[0].文字(列數, 3) : QString();
        if (日 != Excel顯示文字(45000 + 列數 % 3000, QStringLiteral("yyyy/m/d")) ||
            額 != Excel顯示文字(列數 * 12.345, QStringLiteral("#,##0.00"))) {
            state.SkipWithError(("the sample workbook reads back wrong: " + 日 + " " + 額 + " " + r.錯誤)
                                    .toStdString()
                                    .c_str());
            return;
        }
    }
    double 位元組 = 0;
    for (auto _ : state) {
        const size_t 前 = 堆積用量();
        Excel讀取結果 r = 讀取Excel檔(路徑);
        位元組 = static_cast<double>(堆積用量() - 前);
        if (!r.成功) state.SkipWithError(r.錯誤.toStdString().c_str());
        benchmark::DoNotOptimize(r);
    }
    const double 格數 = static_cast<double>(列數) * 欄數;
    state.counters[QStringLiteral("每秒儲存格").toStdString()] =
        benchmark::Counter(格數, benchmark::Counter::kIsIterationInvariantRate);
    state.counters[QStringLiteral("每百萬格位元組").toStdString()] = 位元組 / 格數 * 1e6;
}
BENCHMARK(BM_讀取xlsx)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_日期格式顯示(benchmark::State& state) {
    double 序號 = 45000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Excel顯示文字(序號, QStringLiteral("yyyy/m/d")));
        序號 += 1;
        if (序號 > 46000) 序號 = 45000;
    }
}
BENCHMARK(BM_日期格式顯示)->Unit(benchmark::kMicrosecond);

void BM_金額格式顯示(benchmark::State& state) {
    double v = 0.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Excel顯示文字(v, QStringLiteral("#,##0.00_ ;[Red]\\-#,##0.00\\ ")));
        v += 12.345;
    }
}
BENCHMARK(BM_金額格式顯示)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
