// Payroll on a generated year: 500 employees paid on 12 pay dates (6,000
// slips) with 30,000 attendance rows. The pay slips filled (employee
// defaults, attendance) and saved through the services; the yearly summary
// and the monthly report through the page model; the bank media file of one
// pay date. Each against raw SQLite stepping the same statements, prepared
// once. 比例 is the service's time over the raw one's; 峰值MB the process's
// peak resident memory after it.
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "core/工作階段.h"
#include "data/資料模型.h"
#include "payroll/payslip/發薪計算.h"
#include "payroll/payslip/發薪資料庫.h"
#include "payroll/reports/rpt薪資狀況表.h"
#include "payroll/reports/薪資報表陳述.h"
#include "payroll/reports/薪資轉帳媒體檔.h"
#include "platform/database/資料庫.h"

namespace {

constexpr int 員工數 = 500, 發薪次數 = 12, 每人出勤 = 60;  // 30,000 attendance rows

QString 代號(int i) { return QStringLiteral("E%1").arg(i, 4, 10, QLatin1Char('0')); }
QString 發薪日(int m) { return QStringLiteral("113%1").arg(m * 100 + 5, 4, 10, QLatin1Char('0')); }

// A database with the employees and their attendance; with 含薪資單 also the
// 6,000 slips (for the reports).
struct 基準資料庫 {
    QTemporaryDir 資料夾;
    QString 檔案 = 資料夾.path() + QStringLiteral("/Tallyforge.mdb");
    QString 密碼 = QStringLiteral("bench-key");
    QString 連線字串 = 連線設定::組成(檔案, 密碼);
    explicit 基準資料庫(bool 含薪資單) {
        資料模型::準備資料庫(檔案, 密碼);
        資料庫連線 cn(連線字串);
        cn.開始交易();
        for (int i = 1; i <= 員工數; ++i)
            cn.執行(
                "INSERT INTO 員工資料 (員工代號, 員工姓名, 身份證號, 轉帳帳號, 月薪) VALUES (?, ?, "
                "?, ?, "
                "'36000')",
                {代號(i), QStringLiteral("員工%1").arg(i),
                 QStringLiteral("A1%1").arg(i, 8, 10, QLatin1Char('0')),
                 QStringLiteral("0%1").arg(i, 10, 10, QLatin1Char('0'))});
        for (int i = 1; i <= 員工數; ++i)
            for (int k = 0; k < 每人出勤; ++k)
                cn.執行(
                    "INSERT INTO 加班資料 (加班單號, 員工代號, 發薪月份, 加班時間, 加班時間2) "
                    "VALUES (?, ?, ?, "
                    "'60', '30')",
                    {QStringLiteral("%1-%2").arg(代號(i)).arg(k), 代號(i),
                     發薪日(k % 發薪次數 + 1)});
        if (含薪資單)
            for (int m = 1; m <= 發薪次數; ++m)
                for (int i = 1; i <= 員工數; ++i)
                    cn.執行(
                        "INSERT INTO 發薪資料 (薪資單號, 薪資月份, 員工代號, 本薪, 勞保費, 健保費, "
                        "加項合計, "
                        "減項合計, 實發金額) VALUES (?, ?, ?, '36000', '800', '500', '0', '1300', "
                        "'34700')",
                        {發薪日(m) + 代號(i), 發薪日(m), 代號(i)});
        cn.認可();
    }
};

基準資料庫& 報表資料() {
    static 基準資料庫 d(true);
    return d;
}

double 峰值MB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

void 綁定(sqlite3_stmt* st, const QVariantList& 參數) {
    sqlite3_reset(st);
    for (int i = 0; i < 參數.size(); ++i) {
        const QByteArray b = 參數[i].toString().toUtf8();
        sqlite3_bind_text(st, i + 1, b.constData(), b.size(), SQLITE_TRANSIENT);
    }
}

qint64 逐列讀完(sqlite3_stmt* st) {
    qint64 n = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c) n += sqlite3_column_bytes(st, c);
    return n;
}

// The statement stepped on a raw handle, every column read.
double 原始秒(const QString& 檔案, const QString& 密碼, const 語法& q) {
    sqlite3* h = 資料庫::開啟新連線(檔案, 密碼);
    QElapsedTimer t;
    t.start();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, q.sql.toUtf8().constData(), -1, &st, nullptr);
    綁定(st, q.參數);
    benchmark::DoNotOptimize(逐列讀完(st));
    sqlite3_finalize(st);
    const double s = t.nsecsElapsed() / 1e9;
    sqlite3_close(h);
    return s;
}

void 記錄(benchmark::State& state, double 服務秒, double 原始) {
    state.counters["服務秒"] = 服務秒;
    state.counters["原始秒"] = 原始;
    state.counters["比例"] = 原始 > 0 ? 服務秒 / 原始 : 0;
    state.counters["峰值MB"] = 峰值MB();
}

void 設定條件(const 基準資料庫& d) {
    auto& s = g();
    s.g連線字串 = d.連線字串;
    s.g公司名稱 = QStringLiteral("公司");
    s.g列印參數5 = 發薪日(1);
    s.g列印參數6 = 發薪日(發薪次數);
    s.g列印參數1.clear();
    s.g列印參數2 = QString(10, QLatin1Char('z'));
}

template <typename 版面>
void 狀況版面基準(benchmark::State& state, const 語法& q) {
    const 基準資料庫& d = 報表資料();
    設定條件(d);
    double 秒 = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        版面 r(員工資料::加減項名稱{});
        r.載入();
        // The read apart from laying out the pages.
        state.counters["載入秒"] = t.nsecsElapsed() / 1e9;
        state.counters["頁數"] = r.執行().頁數();
        秒 = t.nsecsElapsed() / 1e9;
        state.SetIterationTime(秒);
    }
    記錄(state, 秒, 原始秒(d.檔案, d.密碼, q));
}

void BM_年報版面(benchmark::State& state) {
    設定條件(報表資料());
    狀況版面基準<rpt薪資狀況表_年報>(state, 薪資報表::年報陳述(薪資狀況版面::條件()).查詢語法());
}
BENCHMARK(BM_年報版面)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_月報版面(benchmark::State& state) {
    設定條件(報表資料());
    狀況版面基準<rpt薪資狀況表>(state, 薪資報表::月報陳述(薪資狀況版面::條件()).查詢語法());
}
BENCHMARK(BM_月報版面)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_媒體檔(benchmark::State& state) {
    const 基準資料庫& d = 報表資料();
    const QString 路徑 = d.資料夾.filePath(薪資媒體檔::檔名());
    double 秒 = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const auto r = 薪資媒體檔::匯出(d.連線字串, 發薪日(6), QStringLiteral("1"), 路徑);
        if (r.狀態 != 薪資媒體檔::匯出結果::完成) state.SkipWithError("export failed");
        state.counters["筆數"] = r.筆數;
        秒 = t.nsecsElapsed() / 1e9;
        state.SetIterationTime(秒);
    }
    記錄(state, 秒,
         原始秒(d.檔案, d.密碼, 薪資報表::媒體檔陳述(發薪日(6), QStringLiteral("1")).查詢語法()));
}
BENCHMARK(BM_媒體檔)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The statements a slip's fill and save run, as the services run them.
const QStringList& 出勤語法() {
    static const QStringList q{
        QStringLiteral(
            "SELECT TOTAL(val(加班時間)), TOTAL(val(加班時間2)) FROM 加班資料 WHERE 員工代號 = ? "
            "AND 發薪月份 = ?"),
        QStringLiteral(
            "SELECT COUNT(*), TOTAL(val(遲到時間)) FROM 遲到資料 WHERE 員工代號 = ? AND 發薪月份 "
            "= ?"),
        QStringLiteral(
            "SELECT CASE WHEN 請假類別 = '特休' THEN '特休假' ELSE 請假類別 END AS 類, "
            "TOTAL(val(請假工時1)), TOTAL(val(請假工時2)) FROM 請假資料 WHERE 員工代號 = ? AND "
            "發薪月份 = ? GROUP BY 類")};
    return q;
}

// Fill and save the 6,000 slips through the services on one connection in
// one transaction: the employee's defaults and attendance read, the slip
// computed and saved; against one raw handle running the same reads and
// inserts, each statement prepared once, in one transaction.
void BM_發薪儲存(benchmark::State& state) {
    const 發薪計算::加減項名稱 名稱;
    QVector<發薪資料庫::列值> 存入;
    double 秒 = 0;
    for (auto _ : state) {
        state.PauseTiming();
        基準資料庫 d(false);
        存入.clear();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        資料庫連線 cn(d.連線字串);
        交易 交(cn);
        // The time inside the database procedures, apart from the slip's
        // computation.
        QElapsedTimer 段;
        qint64 陳述 = 0;
        auto 量 = [&](auto f) {
            段.restart();
            auto r = f();
            陳述 += 段.nsecsElapsed();
            return r;
        };
        for (int m = 1; m <= 發薪次數; ++m)
            for (int i = 1; i <= 員工數; ++i) {
                // The texts of the form's boxes.
                const QString 員 = 代號(i), 日 = 發薪日(m);
                發薪計算::薪資單 s;
                const auto 預設 = 量([&] { return 發薪資料庫::讀取員工(cn, 員); });
                if (預設) s.套用員工(*預設, 名稱);
                s.設定發薪日期(日, 發薪計算::應到天數(QStringLiteral("1"), 日));
                const auto 合 = 量([&] { return 發薪資料庫::讀取出勤(cn, 員, 日); });
                s.套用加班遲到(合);
                s.套用請假(合);
                s.計算合計();
                存入.append(發薪資料庫::儲存形式(s.全部(), 名稱));
                量([&] {
                    發薪資料庫::儲存(cn, true, {}, {}, 存入.last());
                    return 0;
                });
            }
        交.認可();
        秒 = t.nsecsElapsed() / 1e9;
        state.counters["陳述秒"] = 陳述 / 1e9;
        state.SetIterationTime(秒);
    }

    基準資料庫 r(false);
    sqlite3* h = 資料庫::開啟新連線(r.檔案, r.密碼);
    QElapsedTimer t;
    t.start();
    const QStringList& 欄 = 發薪計算::欄位();
    const QString 插入 =
        QStringLiteral("INSERT INTO 發薪資料 (%1) VALUES (%2)")
            .arg(欄.join(QLatin1Char(',')),
                 QStringList(欄.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    QVector<sqlite3_stmt*> 讀;
    // The attendance, the employee's defaults looked up as the fill looks
    // them up (the typed key as code or name), and the save's check that the
    // employee is in the file.
    for (const QString& q :
         出勤語法() + QStringList{發薪資料庫::員工預設語法(),
                                  QStringLiteral("SELECT 1 FROM 員工資料 WHERE 員工代號 = ?")}) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, q.toUtf8().constData(), -1, &st, nullptr);
        讀 << st;
    }
    sqlite3_stmt* 寫 = nullptr;
    sqlite3_prepare_v2(h, 插入.toUtf8().constData(), -1, &寫, nullptr);
    sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    qint64 n = 0;
    for (const auto& 值 : 存入) {
        const QVariantList 鍵{值.value(QStringLiteral("員工代號")),
                              值.value(QStringLiteral("薪資月份"))};
        for (int k = 0; k < 3; ++k) {
            綁定(讀[k], 鍵);
            n += 逐列讀完(讀[k]);
        }
        綁定(讀[3], {鍵[0], 鍵[0]});
        n += 逐列讀完(讀[3]);
        綁定(讀[4], {鍵[0]});
        n += 逐列讀完(讀[4]);
        QVariantList 參數;
        for (const QString& c : 欄) 參數 << 值.value(c);
        綁定(寫, 參數);
        if (sqlite3_step(寫) != SQLITE_DONE) state.SkipWithError("raw insert failed");
    }
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    benchmark::DoNotOptimize(n);
    for (sqlite3_stmt* st : 讀) sqlite3_finalize(st);
    sqlite3_finalize(寫);
    const double 原始 = t.nsecsElapsed() / 1e9;
    sqlite3_close(h);
    state.counters["筆數"] = 存入.size();
    記錄(state, 秒, 原始);
}
BENCHMARK(BM_發薪儲存)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
