// Opening a connection: from the pool versus a fresh open of the encrypted
// file, which derives the key each time.

#include <benchmark/benchmark.h>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QTemporaryDir>

#include "data/資料模型.h"
#include "platform/database/資料庫.h"

namespace {

struct 基準資料庫 {
    QTemporaryDir 資料夾;
    QString 檔案 = 資料夾.path() + QStringLiteral("/Tallyforge.mdb");
    QString 密碼 = QStringLiteral("bench-key");
    QString 連線字串 = 連線設定::組成(檔案, 密碼);
    基準資料庫() {
        資料模型::準備資料庫(檔案, 密碼);
        資料庫連線 cn(連線字串);
        cn.執行("CREATE TABLE 基準 (k INTEGER PRIMARY KEY, v TEXT)");
        cn.執行("INSERT INTO 基準 VALUES (1, '')");
    }
};

基準資料庫& 資料庫實例() {
    static 基準資料庫 db;
    return db;
}

// What a procedure does at its start: take a connection and read a value.
void BM_pooled_open(benchmark::State& state) {
    const QString cs = 資料庫實例().連線字串;
    { 資料庫連線 warm(cs); }
    for (auto _ : state) {
        資料庫連線 cn(cs);
        benchmark::DoNotOptimize(cn.單值("SELECT count(*) FROM sqlite_master"));
    }
}
BENCHMARK(BM_pooled_open)->Unit(benchmark::kMicrosecond);

void BM_fresh_open(benchmark::State& state) {
    基準資料庫& db = 資料庫實例();
    for (auto _ : state) {
        sqlite3* h = 資料庫::開啟新連線(db.檔案, db.密碼);
        sqlite3_close(h);
    }
}
BENCHMARK(BM_fresh_open)->Unit(benchmark::kMillisecond);

// A save: one row updated in its own transaction on a pooled connection.
void BM_pooled_write_transaction(benchmark::State& state) {
    const QString cs = 資料庫實例().連線字串;
    qlonglong n = 0;
    for (auto _ : state) {
        資料庫連線 cn(cs);
        交易 t(cn);
        cn.執行("UPDATE 基準 SET v = ? WHERE k = 1", {QString::number(n++)});
        t.認可();
    }
}
BENCHMARK(BM_pooled_write_transaction)->Unit(benchmark::kMicrosecond);

// A kept statement run again and again with many values, as a save runs for
// every slip: 66 texts bound (the layer's UTF-8 of each QString) and a row
// inserted, inside one transaction.
void BM_cached_insert_66_texts(benchmark::State& state) {
    const QString cs = 資料庫實例().連線字串;
    QStringList 欄, 問;
    QVariantList 值;
    for (int i = 0; i < 66; ++i) {
        欄 << QStringLiteral("c%1").arg(i);
        問 << QStringLiteral("?");
        值 << (i < 3 ? QStringLiteral("1130105E0001") : QString::number(i * 100));
    }
    資料庫連線 cn(cs);
    cn.執行(QStringLiteral("CREATE TABLE IF NOT EXISTS 寬表 (%1)").arg(欄.join(',')));
    const QString 插入 = QStringLiteral("INSERT INTO 寬表 VALUES (%1)").arg(問.join(','));
    交易 t(cn);
    for (auto _ : state) cn.快取執行(插入, 值);
    t.認可();
}
BENCHMARK(BM_cached_insert_66_texts)->Unit(benchmark::kMicrosecond);

// A kept statement's 35-column row read into a result set inside a
// transaction, as a save reads (each column converted to a QVariant, the
// names given again from its last run).
void BM_cached_query_35_columns(benchmark::State& state) {
    const QString cs = 資料庫實例().連線字串;
    QStringList 欄;
    for (int i = 0; i < 35; ++i) 欄 << QStringLiteral("'%1' AS 欄%2").arg(i * 100).arg(i);
    const QString 查詢 = QStringLiteral("SELECT %1 FROM 基準 WHERE k = ?").arg(欄.join(','));
    資料庫連線 cn(cs);
    交易 t(cn);
    for (auto _ : state) benchmark::DoNotOptimize(cn.快取查詢(查詢, {1}));
    t.認可();
}
BENCHMARK(BM_cached_query_35_columns)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
