// The product import and the stock list export on 20,000 products. The
// import reads a workbook (half the codes empty, so half the rows form
// their code) and appends through the import run; the raw case inserts the
// same rows through SQLite in one transaction on the same kind of encrypted
// file. 比例 is the import's time over the raw insert time (the workbook's
// reading included on the import's side); 讀檔毫秒 the workbook's read alone
// (its sheet's XML parsed into cells), which the raw inserts do not do;
// 底線毫秒 that read plus the raw inserts, the least an import of the file
// can take, and 對底線 the import's time over it; 峰值MB the process's peak
// resident memory after the run.
#include <benchmark/benchmark.h>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>
#include <sys/resource.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "data/資料模型.h"
#include "masters/excel/主檔活頁簿.h"
#include "masters/excel/資料匯入.h"
#include "platform/database/資料庫.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel讀取.h"

namespace {

constexpr int 產品數 = 20000;

struct 基準檔 {
    QTemporaryDir 資料夾;
    QString 密碼 = QStringLiteral("bench-key");
    QString 新庫(const QString& 名) {
        const QString f = 資料夾.filePath(名);
        資料模型::準備資料庫(f, 密碼);
        return f;
    }
};

QString 代號(int i) { return QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')); }

QString 活頁簿(基準檔& b) {
    Excel活頁簿 簿;
    auto& 表 = 簿.工作表();
    表.寫入文字(1, 1, QStringLiteral("產品代號"));
    for (int i = 1; i <= 產品數; ++i) {
        const int r = i + 1;
        if (i % 2) 表.寫入文字(r, 1, 代號(i));  // even rows: code formed
        表.寫入文字(r, 2, QStringLiteral("產品%1").arg(i));
        表.寫入數字(r, 3, 12.5);
        表.寫入數字(r, 4, 20);
        表.寫入文字(r, 5, QStringLiteral("個"));
        表.寫入數字(r, 6, i % 100);
        表.寫入文字(r, 7, QStringLiteral("10"));
        表.寫入文字(r, 8, QStringLiteral("1130105"));
        表.寫入文字(r, 9, QStringLiteral("備註"));
    }
    const QString p = b.資料夾.filePath(QStringLiteral("產品.xlsx"));
    簿.儲存(p);
    return p;
}

double 峰值MB() {
    rusage 用量{};
    getrusage(RUSAGE_SELF, &用量);
    return 用量.ru_maxrss / 1024.0;
}

void 原始插入(const QString& 檔, const QString& 密碼) {
    sqlite3* h = 資料庫::開啟新連線(檔, 密碼);
    sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        h,
        "INSERT INTO 產品資料 (產品代號, 產品名稱, 成本價格, 建議售價, 單位, 庫存數量, "
        "安全存量, 建檔日期, 備註, 備註2, 備註3, 備註4, 備註5, 備註6, 產品說明, BOM, "
        "停用日期) VALUES (?, ?, '12.5', '20', '個', ?, '10', '1130105', '備註', '', "
        "'', '', '', '', NULL, 'N', NULL)",
        -1, &st, nullptr);
    for (int i = 1; i <= 產品數; ++i) {
        const QByteArray c = 代號(i).toUtf8(), n = QStringLiteral("產品%1").arg(i).toUtf8(),
                         q = QByteArray::number(i % 100);
        sqlite3_bind_text(st, 1, c.constData(), c.size(), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, n.constData(), n.size(), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, q.constData(), q.size(), SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(h);
}

void BM_產品匯入對原始插入(benchmark::State& state) {
    基準檔 b;
    const QString 簿 = 活頁簿(b);
    for (auto _ : state) {
        const QString 檔 = b.新庫(QStringLiteral("匯入.mdb"));
        QElapsedTimer t;
        t.start();
        const auto r = 資料匯入::匯入檔案(資料匯入::匯入種類::產品, 簿,
                                          {連線設定::組成(檔, b.密碼), QStringLiteral("1130305")});
        const double 匯入秒 = t.nsecsElapsed() / 1e9;
        if (!r.成功 || r.筆數 != 產品數) state.SkipWithError("import failed");
        // The workbook's read alone, which the raw inserts do not do.
        t.start();
        benchmark::DoNotOptimize(讀取Excel檔(簿).成功);
        const double 讀檔秒 = t.nsecsElapsed() / 1e9;
        state.counters["讀檔毫秒"] = 讀檔秒 * 1000;
        const QString 原始檔 = b.新庫(QStringLiteral("原始.mdb"));
        t.start();
        原始插入(原始檔, b.密碼);
        const double 原始秒 = t.nsecsElapsed() / 1e9;
        state.SetIterationTime(匯入秒);
        state.counters["原始毫秒"] = 原始秒 * 1000;
        state.counters["比例"] = 原始秒 > 0 ? 匯入秒 / 原始秒 : 0;
        state.counters["底線毫秒"] = (讀檔秒 + 原始秒) * 1000;
        state.counters["對底線"] = 匯入秒 / (讀檔秒 + 原始秒);
        state.counters["峰值MB"] = 峰值MB();
        資料庫::清空連線池();
    }
}
BENCHMARK(BM_產品匯入對原始插入)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_產品庫存表(benchmark::State& state) {
    基準檔 b;
    const QString 檔 = b.新庫(QStringLiteral("庫存.mdb"));
    原始插入(檔, b.密碼);
    const QString 連線 = 連線設定::組成(檔, b.密碼);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        資料庫連線 cn(連線);
        Excel活頁簿 簿;
        主檔活頁簿::庫存條件 c;
        c.篩選.結束代號 = QStringLiteral("zzzzzzzzzzzzzzz");
        if (主檔活頁簿::填入產品庫存(cn, c, QStringLiteral("好公司"), 簿) != 產品數)
            state.SkipWithError("rows");
        if (!簿.儲存(b.資料夾.filePath(QStringLiteral("庫存表.xlsx")))) state.SkipWithError("save");
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        state.counters["峰值MB"] = 峰值MB();
    }
}
BENCHMARK(BM_產品庫存表)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
