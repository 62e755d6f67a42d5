// Opening the sales query list over all dates on a generated file of many
// slips: the whole list read into memory at once, against the first batch of
// the batched reader with the status bar's count (one count(*)), and a batch
// further down. Counters: 列數 the rows held after opening, 記憶體MB the
// growth of the resident set while they are held.
//
// The product pick-list with an empty key, whole against its first batch.
//
// 記憶體MB of the whole read is taken on its one run: a second run reuses the
// memory the first one freed.
//
// The size is TF_BENCH_LIST_SLIPS slips of 6 lines (default 60000), with
// TF_BENCH_LIST_PRODUCTS products (default 20000).

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "data/資料模型.h"
#include "picklists/挑選清單查詢.h"
#include "platform/database/分批查詢.h"
#include "platform/database/資料庫.h"
#include "sales/銷貨清單.h"

namespace {

// The list grid reads this many rows a batch.
constexpr int 批量 = 100;

int 產品數() {
    const int n = qEnvironmentVariableIntValue("TF_BENCH_LIST_PRODUCTS");
    return n > 0 ? n : 20000;
}

int 單據數() {
    const int n = qEnvironmentVariableIntValue("TF_BENCH_LIST_SLIPS");
    return n > 0 ? n : 60000;
}

double 常駐MB() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> v = f.readAll().split(' ');
    return v.size() > 1 ? v[1].toDouble() * 4096.0 / (1024.0 * 1024.0) : 0;
}

struct 基準資料庫 {
    QTemporaryDir 資料夾;
    QString 檔案 = 資料夾.path() + QStringLiteral("/Tallyforge.mdb");
    QString 連線字串 = 連線設定::組成(檔案, QStringLiteral("bench-key"));
    基準資料庫() {
        資料模型::準備資料庫(檔案, QStringLiteral("bench-key"));
        資料庫連線 cn(連線字串);
        交易 t(cn);
        // Set-based: a counter table, then every table from it.
        cn.執行(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) SELECT printf('C%04d', i), '客戶' || i FROM n"));
        cn.執行(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO 產品資料 (產品代號, 產品名稱, 成本價格, 建議售價, 庫存數量, 單位) "
            "SELECT printf('P%05d', i), '產品' || i, '60', '100', '12', '個' FROM n"),
            {產品數()});
        cn.執行(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) "
            "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 合計, 稅額, 總計) "
            "SELECT printf('%03d%02d%04d', 105 + i / 30000, (i / 2500) % 12 + 1, i % 2500 + 1), "
            "printf('%03d%02d%02d', 105 + i / 30000, (i / 2500) % 12 + 1, i % 28 + 1), '銷貨', "
            "printf('C%04d', i % 2000 + 1), '600', '30', '630' FROM n"),
            {單據數()});
        cn.執行(QStringLiteral(
            "WITH RECURSIVE l(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM l WHERE j < 6) "
            "INSERT INTO 銷貨明細 (序, 產品代號, 產品名稱, 數量, 單價, 小計, 銷貨單號) "
            "SELECT l.j, printf('P%05d', (銷貨資料.rowid * 7 + l.j) % 5000 + 1), '產品', '1', "
            "'100', '100', 銷貨資料.銷貨單號 FROM 銷貨資料, l"));
        t.認可();
    }
};

基準資料庫& 資料庫實例() {
    static 基準資料庫 db;
    return db;
}

// The all-dates list as the form runs it: kind 銷貨單號, nothing typed.
語法 全部日期清單() {
    return 銷貨清單::組合(銷貨清單::銷貨單號,
                          {QString(), QString(), QStringLiteral("0000000"),
                           QStringLiteral("9999999")},
                          {}, std::nullopt, 0);
}

void BM_全部讀入(benchmark::State& st) {
    auto& db = 資料庫實例();
    const 語法 s = 全部日期清單();
    for (auto _ : st) {
        const double 前 = 常駐MB();
        資料庫連線 cn(db.連線字串);
        const 資料集 rs = cn.查詢(s.sql, s.參數);
        st.counters["列數"] = rs.RecordCount();
        st.counters["記憶體MB"] = 常駐MB() - 前;
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}
BENCHMARK(BM_全部讀入)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_分批開啟(benchmark::State& st) {
    auto& db = 資料庫實例();
    const 語法 s = 全部日期清單();
    for (auto _ : st) {
        const double 前 = 常駐MB();
        分批查詢 q(db.連線字串, s.sql, s.參數);
        const auto 首批 = q.下一批(批量);
        const int 筆數 = q.筆數();
        st.counters["列數"] = 首批.size();
        st.counters["總筆數"] = 筆數;
        st.counters["記憶體MB"] = 常駐MB() - 前;
    }
}
BENCHMARK(BM_分批開啟)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_分批第一批(benchmark::State& st) {
    auto& db = 資料庫實例();
    const 語法 s = 全部日期清單();
    for (auto _ : st) {
        分批查詢 q(db.連線字串, s.sql, s.參數);
        benchmark::DoNotOptimize(q.下一批(批量).size());
    }
}
BENCHMARK(BM_分批第一批)->Iterations(20)->Unit(benchmark::kMillisecond);

// The 50th batch, reached by scrolling (the first 49 read outside the timing).
void BM_分批後續一批(benchmark::State& st) {
    auto& db = 資料庫實例();
    const 語法 s = 全部日期清單();
    for (auto _ : st) {
        st.PauseTiming();
        分批查詢 q(db.連線字串, s.sql, s.參數);
        for (int i = 0; i < 49; ++i) q.下一批(批量);
        st.ResumeTiming();
        benchmark::DoNotOptimize(q.下一批(批量).size());
    }
}
BENCHMARK(BM_分批後續一批)->Iterations(10)->Unit(benchmark::kMillisecond);

// The product pick-list with an empty key: every active product read whole,
// against the product window's first batch (2000 rows).
void BM_產品挑選整批(benchmark::State& st) {
    auto& db = 資料庫實例();
    for (auto _ : st) {
        資料庫連線 cn(db.連線字串);
        const 資料集 rs = 挑選清單::產品清單(cn, {}, 挑選清單::產品搜尋::包含,
                                             挑選清單::產品範圍::全部, {});
        st.counters["列數"] = rs.RecordCount();
    }
}
BENCHMARK(BM_產品挑選整批)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_產品挑選分批(benchmark::State& st) {
    auto& db = 資料庫實例();
    const auto q =
        挑選清單::產品清單查詢({}, 挑選清單::產品搜尋::包含, 挑選清單::產品範圍::全部, {});
    for (auto _ : st) {
        auto r = 挑選清單::分批執行(db.連線字串, q, 2000);
        st.counters["列數"] = r->下一批(2000).size();
    }
}
BENCHMARK(BM_產品挑選分批)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
