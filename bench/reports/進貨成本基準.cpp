// The purchase ranking, the sales cost list and the margin analysis on a
// generated year (30,000 purchase slips with 200,000 lines from 500
// vendors; 50,000 sales slips with 400,000 lines for 2,000 customers and
// 50 salespeople), each layout run through the page model against raw
// SQLite stepping the same statement. 比例 is the layout's time over the raw
// read's; 峰值MB the process's peak resident memory after it.
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "reports/costmargin/rpt銷售毛利分析.h"
#include "reports/costmargin/rpt銷貨成本表.h"
#include "reports/purchase/rpt產品排行榜_進貨.h"

namespace {

// Rows made by the database itself from a counter, in one transaction.
const char* const 產生語法[] = {
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
    "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜) "
    "SELECT printf('V%03d', i), '廠商' || i, '廠商公司' || i FROM n",
    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 29999) "
    "INSERT INTO 進貨資料 (進貨單號, 異動日期, 廠商代號, 帳款確認, 請款年月, 合計, 稅額, 總計) "
    "SELECT printf('B%08d', i), printf('114%02d%02d', i * 12 / 30000 + 1, i % 28 + 1), "
    "printf('V%03d', i % 500 + 1), 'Y', printf('114%02d', i * 12 / 30000 + 1), "
    "'700', '35', '735' FROM n",
    // A tenth of the slips are returns: their lines negative.
    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199999) "
    "INSERT INTO 進貨明細 (進貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計) "
    "SELECT printf('B%08d', i % 30000), i / 30000 + 1, printf('P%04d', i % 3000), "
    "'產品' || (i % 3000), CASE WHEN i % 30000 % 10 = 0 THEN '-1' ELSE '2' END, '個', '50', "
    "CASE WHEN i % 30000 % 10 = 0 THEN '-50' ELSE '100' END FROM n",
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
    "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) SELECT printf('C%04d', i), '客戶' || i FROM n",
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
    "INSERT INTO 業務資料 (業務員代號, 業務員名稱) SELECT printf('E%02d', i), '業務' || i FROM n",
    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 49999) "
    "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 合計, 稅額, 總計, "
    "應收合計, 應收稅額, 應收總計, 成本, 請款) "
    "SELECT printf('S%08d', i), printf('114%02d%02d', i * 12 / 50000 + 1, i % 28 + 1), "
    "CASE WHEN i % 20 = 0 THEN '退貨' ELSE '銷貨' END, printf('C%04d', i % 2000 + 1), "
    "printf('E%02d', i % 50 + 1), '800', '40', '840', "
    "CASE WHEN i % 20 = 0 THEN '-800' ELSE '800' END, CASE WHEN i % 20 = 0 THEN '-40' ELSE '40' END, "
    "CASE WHEN i % 20 = 0 THEN '-840' ELSE '840' END, '500', 'N' FROM n",
    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 399999) "
    "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本, 應收數量, "
    "應收小計) SELECT printf('S%08d', i / 8), i % 8 + 1, printf('P%d', i % 8 + 1), '產品', '1', '個', "
    "'100', '100', '62.5', CASE WHEN i / 8 % 20 = 0 THEN '-1' ELSE '1' END, "
    "CASE WHEN i / 8 % 20 = 0 THEN '-100' ELSE '100' END FROM n",
};

struct 基準帳 {
    QTemporaryDir 資料夾;
    QString 檔案 = 資料夾.path() + QStringLiteral("/Tallyforge.mdb");
    QString 密碼 = QStringLiteral("bench-key");
    QString 連線字串 = 連線設定::組成(檔案, 密碼);
    基準帳() {
        資料模型::準備資料庫(檔案, 密碼);
        資料庫連線 cn(連線字串);
        cn.開始交易();
        for (const char* sql : 產生語法) cn.執行(QString::fromUtf8(sql));
        cn.認可();
    }
};

基準帳& 帳() {
    static 基準帳 d;
    return d;
}

// The statement stepped on a raw handle, every column read.
double 直接讀取秒(const 語法& q) {
    sqlite3* h = 資料庫::開啟新連線(帳().檔案, 帳().密碼);
    QElapsedTimer t;
    t.start();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, q.sql.toUtf8().constData(), -1, &st, nullptr);
    QList<QByteArray> 值;  // kept alive while the statement runs
    for (int i = 0; i < q.參數.size(); ++i) {
        const QVariant& v = q.參數[i];
        if (v.typeId() == QMetaType::Double)
            sqlite3_bind_double(st, i + 1, v.toDouble());
        else {
            值 << v.toString().toUtf8();
            sqlite3_bind_text(st, i + 1, 值.last().constData(), 值.last().size(), SQLITE_TRANSIENT);
        }
    }
    qint64 位元組 = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c) 位元組 += sqlite3_column_bytes(st, c);
    benchmark::DoNotOptimize(位元組);
    sqlite3_finalize(st);
    const double s = t.nsecsElapsed() / 1e9;
    sqlite3_close(h);
    return s;
}

// One run of a layout built by 建立, timed, then the raw read of 查詢.
template <typename F>
void 量測(benchmark::State& state, F 建立, const 語法& 查詢) {
    double 秒 = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto r = 建立();
        r->載入();
        state.counters["頁數"] = r->執行().頁數();
        秒 = t.nsecsElapsed() / 1e9;
        state.SetIterationTime(秒);
    }
    const double 原始 = 直接讀取秒(查詢);
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["報表秒"] = 秒;
    state.counters["原始秒"] = 原始;
    state.counters["比例"] = 原始 > 0 ? 秒 / 原始 : 0;
    state.counters["峰值MB"] = u.ru_maxrss / 1024.0;
}

void BM_產品廠商排行榜(benchmark::State& state) {
    進貨報表輸入 in;
    in.明細排行 = true;
    const 進貨報表條件 c = 建立產品排行條件(in);
    量測(
        state, [&] { return std::make_unique<rpt產品排行榜_進貨廠商>(c, QStringLiteral("公司"), 帳().連線字串); },
        產品排行陳述(c).查詢語法());
}
BENCHMARK(BM_產品廠商排行榜)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_銷貨成本表(benchmark::State& state) {
    const 銷貨成本條件 c = 建立銷貨成本條件({});
    量測(
        state, [&] { return std::make_unique<rpt銷貨成本表>(c, QStringLiteral("公司"), 帳().連線字串); },
        銷貨成本陳述(c).查詢語法());
}
BENCHMARK(BM_銷貨成本表)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_客戶銷售毛利分析(benchmark::State& state) {
    毛利分析輸入 in;
    in.名次 = QStringLiteral("2000");
    const 毛利分析條件 c = 建立毛利分析條件(毛利分析依::客戶, in);
    量測(
        state, [&] { return std::make_unique<rpt客戶銷售毛利分析>(c, QStringLiteral("公司"), 帳().連線字串); },
        毛利分析陳述(c).查詢語法());
}
BENCHMARK(BM_客戶銷售毛利分析)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
