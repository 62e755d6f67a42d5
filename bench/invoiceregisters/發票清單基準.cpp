// The invoice lists and the register query against raw SQLite running the
// same statements on the same encrypted file, on a generated database: 5,000
// customers (every tenth with two sub-codes), 300k invoices over 30 periods,
// 1M invoice lines, 50k customer register rows. Three cases: the monthly
// list of one period with item names, the turnover summary of a month with
// the merge, and a register query over a quarter. The counter 比例 is the
// list code's time over the raw time.

#include <benchmark/benchmark.h>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QElapsedTimer>
#include <stdexcept>

#include "invoiceregisters/發票登錄資料.h"
#include "platform/database/資料庫.h"
#include "platform/database/重複陳述.h"
#include "tests/support/暫存資料庫.h"

namespace {

constexpr int 客戶數 = 5000, 發票數 = 300000, 明細數 = 1000000, 登錄數 = 50000, 期數 = 30;

// Runs a statement on a raw handle with its values bound and reads every
// value of every row as text; the number of rows.
int 原始執行(sqlite3* h, const 語法& q) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, q.sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(h));
    for (int i = 0; i < q.參數.size(); ++i) {
        const QByteArray b = q.參數[i].toString().toUtf8();
        sqlite3_bind_text(st, i + 1, b.constData(), b.size(), SQLITE_TRANSIENT);
    }
    int 列 = 0, rc;
    QString 值;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        ++列;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            值 = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(h));
    benchmark::DoNotOptimize(值);
    return 列;
}

QString 期別(int p) {
    const int 年 = 110 + p / 6, 月 = p % 6 * 2 + 1;
    return QStringLiteral("%1%2%3").arg(年).arg(月, 2, 10, QLatin1Char('0')).arg(月 + 1, 2, 10, QLatin1Char('0'));
}
QString 建檔日(int p, int 日) {
    const int 年 = 110 + p / 6, 月 = p % 6 * 2 + 1 + (日 > 28 ? 1 : 0);
    return QStringLiteral("%1-%2-%3").arg(年).arg(月, 2, 10, QLatin1Char('0')).arg(日 % 28 + 1, 2, 10, QLatin1Char('0'));
}
QString 客戶(int i) {
    const int c = i % 客戶數;
    return c % 10 == 0 && i % 3 ? QStringLiteral("C%1-%2").arg(c, 4, 10, QLatin1Char('0')).arg(i % 3)
                                : QStringLiteral("C%1").arg(c, 4, 10, QLatin1Char('0'));
}

struct 基準資料庫 {
    暫存資料庫 db{true, QStringLiteral("bench-key")};
    QString 檔案 = db.檔案(), 密碼 = db.密碼(), 連線字串 = db.連線字串();
    基準資料庫() {
        資料庫連線 cn(連線字串);
        cn.開始交易();
        // Each table through one prepared statement, the rows made by 值.
        auto 逐筆 = [&cn](const char* sql, int n, const std::function<QVariantList(int)>& 值) {
            重複陳述 st(cn, QString::fromUtf8(sql));
            for (int i = 0; i < n; ++i) st.執行(值(i));
        };
        逐筆("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 統一編號, 電話1) VALUES (?, ?, '12345678', '02-1')",
             客戶數, [](int c) {
                 return QVariantList{QStringLiteral("C%1").arg(c, 4, 10, QLatin1Char('0')),
                                     QStringLiteral("客%1").arg(c)};
             });
        const int 每期 = 發票數 / 期數;
        auto 號碼 = [](int i) { return QStringLiteral("AB%1").arg(i, 8, 10, QLatin1Char('0')); };
        逐筆("INSERT INTO 發票列印作業 (發票號碼, 建檔日期, 發票月份, 客戶代號, 統一編號, 作廢, 課稅別, 合計, "
             "稅額, 總計) VALUES (?, ?, ?, ?, '12345678', ?, '應稅', '1000', '50', '1050')",
             發票數, [&](int i) {
                 const int p = i / 每期;
                 return QVariantList{號碼(i), 建檔日(p, i % 56), 期別(p), 客戶(i),
                                     i % 50 == 0 ? QStringLiteral("Y") : QStringLiteral("N")};
             });
        逐筆("INSERT INTO 發票明細 (序, 發票號碼, 發票品名, 數量, 單價, 金額) VALUES (?, ?, '品名', 2, 125, 250)",
             明細數, [&](int k) {
                 return QVariantList{k / 發票數 + 1, 號碼(k % 發票數)};
             });
        逐筆("INSERT INTO 客戶發票登錄 (發票號碼, 發票日期, 客戶代號, 客戶簡稱, 金額, 發票稅額, 發票總額, 折讓) "
             "VALUES (?, ?, ?, ?, 1000, 50, 1050, ?)",
             登錄數, [&](int i) {
                 return QVariantList{QStringLiteral("XY%1").arg(i, 8, 10, QLatin1Char('0')) +
                                         (i % 20 == 0 ? QStringLiteral(".") : QString()),
                                     QStringLiteral("%1%2%3")
                                         .arg(111 + i % 5)
                                         .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                                         .arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
                                     客戶(i), QStringLiteral("客%1").arg(i % 客戶數),
                                     i % 20 == 0 ? QStringLiteral("1") : QStringLiteral("0")};
             });
        cn.認可();
    }
};

基準資料庫& 實例() {
    static 基準資料庫 db;
    return db;
}

void 報告(benchmark::State& s, double 服務, double 原始) {
    s.SetIterationTime(服務);
    s.counters["服務毫秒"] = 服務 * 1000;
    s.counters["原始毫秒"] = 原始 * 1000;
    s.counters["比例"] = 原始 > 0 ? 服務 / 原始 : 0;
}

// The list statement read through the program's connection against the raw run.
void 比較查詢(benchmark::State& state, const 語法& q) {
    auto& db = 實例();
    資料庫連線 cn(db.連線字串);
    sqlite3* h = 資料庫::開啟新連線(db.檔案, db.密碼);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const 資料集 rs = cn.查詢(q.sql, q.參數);
        benchmark::DoNotOptimize(rs.RecordCount());
        const double 服務 = t.nsecsElapsed() / 1e9;
        t.start();
        benchmark::DoNotOptimize(原始執行(h, q));
        報告(state, 服務, t.nsecsElapsed() / 1e9);
    }
    sqlite3_close(h);
}

void BM_月報含品名(benchmark::State& state) {
    發票登錄::明細條件 k;
    k.月報 = true;
    k.起 = k.迄 = 期別(12);
    k.列印品名 = true;
    比較查詢(state, 發票登錄::明細清單語法(k));
}
BENCHMARK(BM_月報含品名)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_登錄查詢(benchmark::State& state) {
    比較查詢(state, 發票登錄::查詢語法(發票登錄::客戶登錄(), 2, QStringLiteral("客1"),
                                      QStringLiteral("1120101"), QStringLiteral("1120331"), false));
}
BENCHMARK(BM_登錄查詢)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_營業額合併(benchmark::State& state) {
    auto& db = 實例();
    const QString 起 = 建檔日(12, 0), 迄 = 建檔日(12, 27);
    資料庫連線 cn(db.連線字串);
    sqlite3* h = 資料庫::開啟新連線(db.檔案, db.密碼);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        發票登錄::建立營業額(db.連線字串, QStringLiteral("PC1"), 起, 迄, true);
        const 語法 q = 發票登錄::營業額語法(QStringLiteral("PC1"), 2, false);
        benchmark::DoNotOptimize(cn.查詢(q.sql, q.參數).RecordCount());
        const double 服務 = t.nsecsElapsed() / 1e9;
        t.start();
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const 語法& s : 發票登錄::營業額步驟(QStringLiteral("PC2"), 起, 迄, true)) 原始執行(h, s);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(原始執行(h, 發票登錄::營業額語法(QStringLiteral("PC2"), 2, false)));
        報告(state, 服務, t.nsecsElapsed() / 1e9);
    }
    sqlite3_close(h);
}
BENCHMARK(BM_營業額合併)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
