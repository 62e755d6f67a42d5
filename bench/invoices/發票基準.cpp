// The invoice work against raw SQLite running the same statements on the
// same encrypted file, on a generated database: 200k invoices over 60
// periods of 20 ranges each, 700k lines. Three cases: a number draw, the
// print rows of 2,000 invoices, the usage walk of one period. The counter
// 比例 is the invoice code's time over the raw time.

#include <benchmark/benchmark.h>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QElapsedTimer>
#include <stdexcept>

#include "invoices/發票資料.h"
#include "platform/database/資料庫.h"
#include "tests/support/暫存資料庫.h"

namespace {

constexpr int 期數 = 60, 每期本數 = 20, 發票數 = 200000, 明細數 = 700000;

// One prepared statement on a raw handle: every value bound as text or a
// number, the rows read as text.
class 原始陳述 {
  public:
    原始陳述(sqlite3* h, const char* sql) : h_(h) {
        if (sqlite3_prepare_v2(h, sql, -1, &st_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(h));
    }
    ~原始陳述() { sqlite3_finalize(st_); }
    QVector<QStringList> 執行(std::initializer_list<QVariant> 值) {
        sqlite3_reset(st_);
        int i = 0;
        for (const QVariant& v : 值) {
            ++i;
            if (v.isNull())
                sqlite3_bind_null(st_, i);
            else if (v.typeId() == QMetaType::Int)
                sqlite3_bind_int(st_, i, v.toInt());
            else if (v.typeId() == QMetaType::Double)
                sqlite3_bind_double(st_, i, v.toDouble());
            else {
                const QByteArray b = v.toString().toUtf8();
                sqlite3_bind_text(st_, i, b.constData(), b.size(), SQLITE_TRANSIENT);
            }
        }
        QVector<QStringList> 列;
        int rc;
        while ((rc = sqlite3_step(st_)) == SQLITE_ROW) {
            QStringList r;
            for (int c = 0; c < sqlite3_column_count(st_); ++c)
                r << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st_, c)));
            列 << r;
        }
        if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(h_));
        return 列;
    }

  private:
    sqlite3* h_;
    sqlite3_stmt* st_ = nullptr;
};

QString 期別(int p) {
    const int 年 = 110 + p / 6, 月 = p % 6 * 2 + 1;
    return QStringLiteral("%1%2%3").arg(年).arg(月, 2, 10, QLatin1Char('0')).arg(月 + 1, 2, 10, QLatin1Char('0'));
}
QString 字軌(int p) { return QString(QChar(u'A' + p % 26)) + QChar(u'A' + p / 26); }
QString 號碼(int p, int k) { return 字軌(p) + QStringLiteral("%1").arg(k, 8, 10, QLatin1Char('0')); }

struct 基準資料庫 {
    暫存資料庫 db{true, QStringLiteral("bench-key")};
    QString 檔案 = db.檔案(), 密碼 = db.密碼(), 連線字串 = db.連線字串();
    基準資料庫() {
        sqlite3* h = 資料庫::開啟新連線(檔案, 密碼);
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        原始陳述 客(h, "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 統一編號) VALUES (?, ?, '12345678')");
        for (int c = 0; c < 500; ++c) 客.執行({QStringLiteral("C%1").arg(c), QStringLiteral("客%1").arg(c)});
        原始陳述 範圍(h, "INSERT INTO 發票月份資料 (發票月份, 發票號碼) VALUES (?, ?)");
        原始陳述 頭(h,
                    "INSERT INTO 發票列印作業 (發票號碼, 建檔日期, 建檔時間, 發票月份, 客戶代號, 作廢, "
                    "課稅別, 合計, 稅額, 總計, 列印) VALUES (?, '113-01-02', '09:00', ?, ?, ?, '應稅', "
                    "1000, 50, 1050, 'N')");
        原始陳述 行(h,
                    "INSERT INTO 發票明細 (品名代號, 發票品名, 數量, 單價, 金額, 序, 發票號碼) VALUES "
                    "('P1', '品名', 2, 125, 250, ?, ?)");
        const int 每期 = 發票數 / 期數;
        int 行數 = 0;
        for (int p = 0; p < 期數; ++p) {
            for (int b = 0; b < 每期本數; ++b) 範圍.執行({期別(p), 號碼(p, 1 + b * 250)});
            for (int i = 0; i < 每期; ++i) {
                const QString n = 號碼(p, 1 + i);
                頭.執行({n, 期別(p), QStringLiteral("C%1").arg(i % 500), i % 50 == 0 ? "Y" : "N"});
                const int 幾行 = (p * 每期 + i) % 2 == 0 ? 3 : 4;  // 3.5 on average
                for (int l = 1; l <= 幾行 && 行數 < 明細數; ++l, ++行數) 行.執行({l, n});
            }
        }
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(h);
    }
};

基準資料庫& 實例() {
    static 基準資料庫 db;
    return db;
}

發票環境 環境() { return {實例().連線字串, QDateTime(QDate(2024, 1, 2), QTime(9, 0)), QStringLiteral("bench")}; }

void 報告(benchmark::State& s, double 服務, double 原始) {
    s.SetIterationTime(服務);
    s.counters["服務毫秒"] = 服務 * 1000;
    s.counters["原始毫秒"] = 原始 * 1000;
    s.counters["比例"] = 原始 > 0 ? 服務 / 原始 : 0;
}

void BM_取號(benchmark::State& state) {
    auto& db = 實例();
    資料庫連線 cn(db.連線字串);
    sqlite3* h = 資料庫::開啟新連線(db.檔案, db.密碼);
    {
        // What the draw runs: the period's ranges, its highest own number,
        // the highest number inside each range whatever its period, and the
        // look-up that the number drawn is free (the one look-up here: the
        // number after the highest is never taken in this file).
        原始陳述 範圍(h, "SELECT 發票號碼 FROM 發票月份資料 WHERE 發票月份 = ? ORDER BY 發票號碼");
        原始陳述 最高(h, "SELECT max(發票號碼) FROM 發票列印作業 WHERE 發票月份 = ?");
        原始陳述 範圍最高(h, "SELECT max(發票號碼) FROM 發票列印作業 WHERE 發票號碼 >= ? AND 發票號碼 <= ?");
        原始陳述 空號(h, "SELECT 1 FROM 發票列印作業 WHERE 發票號碼 = ?");
        for (auto _ : state) {
            QElapsedTimer t;
            double 服務 = 0, 原始 = 0;
            int 原始陳述數 = 0;
            for (int p = 0; p < 期數; ++p) {
                t.start();
                const QString n = 發票資料::下一發票號碼(cn, 期別(p));
                服務 += t.nsecsElapsed() / 1e9;
                if (n.isEmpty()) throw std::runtime_error("no number drawn");
                t.start();
                const auto r = 範圍.執行({期別(p)});
                const auto m = 最高.執行({期別(p)});
                size_t 列 = r.size() + m.size();
                for (const QStringList& s : r) {
                    const QString 末 = s[0].left(2) + QStringLiteral("%1").arg(
                                                          s[0].mid(2).toLongLong() + 發票資料::每本張數 - 1,
                                                          8, 10, QLatin1Char('0'));
                    列 += 範圍最高.執行({s[0], 末}).size();
                }
                列 += 空號.執行({n}).size();
                benchmark::DoNotOptimize(列);
                原始 += t.nsecsElapsed() / 1e9;
                原始陳述數 = 3 + int(r.size());
            }
            state.counters["原始陳述數"] = 原始陳述數;
            報告(state, 服務, 原始);
        }
    }
    sqlite3_close(h);
}
BENCHMARK(BM_取號)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_列印兩千張(benchmark::State& state) {
    auto& db = 實例();
    QStringList 號;
    for (int i = 1; i <= 2000; ++i) 號 << 號碼(7, i);
    sqlite3* h = 資料庫::開啟新連線(db.檔案, db.密碼);
    {
        原始陳述 清(h, "DELETE FROM 發票明細報表 WHERE 工作階段 = ?");
        原始陳述 行(h,
                    "INSERT INTO 發票明細報表 (工作階段, 發票號碼, 序, 品名代號, 發票品名, 數量, 單價, "
                    "金額) SELECT ?, 發票號碼, (SELECT count(*) FROM 發票明細 e WHERE e.發票號碼 = "
                    "d.發票號碼 AND e.序 <= d.序), coalesce(品名代號, ''), coalesce(發票品名, ''), "
                    "coalesce(cstr(數量), ''), coalesce(cstr(單價), ''), coalesce(cstr(金額), '') FROM "
                    "發票明細 d WHERE 發票號碼 = ?");
        原始陳述 數(h, "SELECT count(*) FROM 發票明細 WHERE 發票號碼 = ?");
        原始陳述 空(h, "INSERT INTO 發票明細報表 (工作階段, 發票號碼, 序) VALUES (?, ?, ?)");
        原始陳述 讀(h,
                    "SELECT 發票號碼, 建檔日期, 建檔時間, 客戶代號, 客戶全銜, 統一編號, 課稅別, 發票品名, "
                    "數量, 單價, 金額, 備註1, 備註2, 備註3, 合計, 稅額, 總計 FROM 發票列印作業查詢 WHERE "
                    "工作階段 = ? ORDER BY 發票號碼, 序");
        const QString 階段 = QStringLiteral("raw");
        for (auto _ : state) {
            QElapsedTimer t;
            t.start();
            benchmark::DoNotOptimize(發票資料::準備列印(環境(), 號).size());
            const double 服務 = t.nsecsElapsed() / 1e9;
            t.start();
            sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            清.執行({階段});
            for (const QString& n : 號) {
                行.執行({階段, n});
                const int k = 數.執行({n})[0][0].toInt();
                for (int s = k + 1; s <= (k == 0 ? 4 : (k + 3) / 4 * 4); ++s) 空.執行({階段, n, s});
            }
            sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
            benchmark::DoNotOptimize(讀.執行({階段}).size());
            報告(state, 服務, t.nsecsElapsed() / 1e9);
        }
    }
    sqlite3_close(h);
}
BENCHMARK(BM_列印兩千張)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_用量(benchmark::State& state) {
    auto& db = 實例();
    sqlite3* h = 資料庫::開啟新連線(db.檔案, db.密碼);
    {
        原始陳述 清表(h, "DELETE FROM 發票明細表 WHERE 工作階段 = ?");
        原始陳述 表(h, "INSERT INTO 發票明細表 (工作階段, 年, 月份) VALUES (?, ?, ?)");
        原始陳述 清(h, "DELETE FROM 發票列印作業報表 WHERE 工作階段 = ?");
        原始陳述 範圍(h, "SELECT 發票號碼 FROM 發票月份資料 WHERE 發票月份 = ? ORDER BY 發票號碼");
        原始陳述 本(h,
                    "SELECT h.發票號碼, h.建檔日期, h.建檔時間, h.發票月份, h.客戶代號, h.作廢, h.課稅別, "
                    "val(h.合計), val(h.稅額), val(h.總計), c.統一編號 FROM 發票列印作業 h LEFT JOIN "
                    "客戶資料 c ON c.客戶代號 = h.客戶代號 WHERE h.發票號碼 >= ? AND h.發票號碼 <= ?");
        原始陳述 寫(h,
                    "INSERT INTO 發票列印作業報表 (工作階段, 列序, 發票號碼, 建檔日期, 建檔時間, 發票月份, "
                    "客戶代號, 作廢, 課稅別, 合計, 稅額, 總計) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const QString 期 = 期別(11), 階段 = QStringLiteral("raw");
        for (auto _ : state) {
            QElapsedTimer t;
            t.start();
            benchmark::DoNotOptimize(發票資料::建立用量(環境(), 期, {}).列.size());
            const double 服務 = t.nsecsElapsed() / 1e9;
            t.start();
            sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            清表.執行({階段});
            表.執行({階段, 期.left(3), 期.mid(3, 2) + "-" + 期.mid(5, 2)});
            清.執行({階段});
            int 序 = 0;
            for (const auto& r : 範圍.執行({期})) {
                QStringList 號;
                for (QString n = r[0]; 號.size() < 發票資料::每本張數; n = 發票資料::下一號碼(n)) 號 << n;
                QHash<QString, QStringList> 有;
                for (const auto& f : 本.執行({號.first(), 號.last()})) 有.insert(f[0], f);
                for (const QString& n : 號) {
                    const auto it = 有.constFind(n);
                    if (it != 有.constEnd())
                        寫.執行({階段, ++序, n, (*it)[1], (*it)[2], (*it)[3], (*it)[4], (*it)[5],
                                 (*it)[6], (*it)[7].toDouble(), (*it)[8].toDouble(), (*it)[9].toDouble()});
                    else
                        寫.執行({階段, ++序, n, QStringLiteral("9999999"), QVariant(), 期, QVariant(),
                                 QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
                }
            }
            sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
            報告(state, 服務, t.nsecsElapsed() / 1e9);
        }
    }
    sqlite3_close(h);
}
BENCHMARK(BM_用量)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
