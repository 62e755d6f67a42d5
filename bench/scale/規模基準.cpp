// What a clerk waits for on a firm ten years old against a nearly empty file,
// both generated the same way (十年資料產生器) and both run in one process:
// each case prints its time on the big file, on the empty one, and the ratio
// 比例 (big over empty) as counters. The big file's size is TALLYFORGE_SCALE
// (1 = the ten-year firm; the default is CI-sized); TALLYFORGE_SCALE_DIR keeps
// the generated files between runs (a full-size file takes minutes to make).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QThread>
#include <QWidget>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>

#include "accounting/books/帳冊數字.h"
#include "accounting/ledgers/帳冊工作表.h"
#include "accounting/轉帳傳票.h"
#include "data/資料模型.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/訊息.h"
#include "sales/frm銷貨作業系統.h"
#include "core/工作階段.h"
#include "platform/grid/清單表格.h"
#include "invoices/發票資料.h"
#include "menu/啟動資料校正.h"
#include "openitems/未結列印.h"
#include "openitems/未結報表.h"
#include "payroll/payslip/發薪計算.h"
#include "payroll/payslip/發薪資料庫.h"
#include "payroll/reports/薪資報表陳述.h"
#include "platform/reporting/報表資料來源.h"
#include "picklists/挑選清單查詢.h"
#include "platform/database/分批查詢.h"
#include "platform/database/資料庫.h"
#include "platform/system/系統.h"
#include "purchases/進貨歷史.h"
#include "purchases/進貨資料.h"
#include "reports/common/排行月計.h"
#include "reports/common/逐筆資料來源.h"
#include "reports/productrank/rpt產品排行榜.h"
#include "reports/productrank/產品排行陳述.h"
#include "reports/salesrank/rpt業務員排行榜.h"
#include "reports/salesrank/業務排行條件.h"
#include "reports/turnover/rpt營業額排行榜.h"
#include "reports/turnover/rpt營業額排行榜_業務.h"
#include "reports/salesdetail/銷貨明細條件.h"
#include "reports/salesdetail/銷貨明細版面.h"
#include "reports/turnover/營業額排行陳述.h"
#include "sales/銷貨清單.h"
#include "sales/銷貨查詢.h"
#include "sales/銷貨資料.h"
#include "core/公司資料.h"
#include "platform/reporting/報表查詢來源.h"
#include "statements/rpt請款明細表.h"
#include "statements/請款明細.h"
#include "statements/請款版面登錄.h"
#include "bench/common/期間界定.h"
#include "data/資料模型.h"
#include "purchases/進貨清單.h"
#include "十年資料產生器.h"
#include "規模基準檔.h"

namespace {

const QString& 密碼 = 規模密碼;

銷貨作業環境 環境(const 基準檔& f) {
    銷貨作業環境 e;
    e.連線字串 = f.連線字串;
    e.使用者 = QStringLiteral("bench");
    e.時刻 = QDateTime(QDate(2025, 12, 20), QTime(10, 0));
    return e;
}

銷貨表頭 表頭() {
    銷貨表頭 h;
    h.異動日期 = QStringLiteral("1141220");
    h.單別 = QStringLiteral("銷貨");
    h.客戶代號 = QStringLiteral("C00001");
    h.稅率別 = QStringLiteral("外稅");
    h.送貨地址 = QStringLiteral("送貨0");
    h.合計 = 4000;
    h.稅額 = 200;
    h.總計 = 4200;
    h.請款 = QStringLiteral("N");
    h.回簽 = QStringLiteral("0");
    return h;
}

QVector<銷貨明細列> 明細(const 基準檔& f, int 起) {
    QVector<銷貨明細列> r;
    for (int i = 0; i < 20; ++i)
        r.append({QString::number(i + 1),
                  QStringLiteral("P%1").arg((起 * 20 + i) % f.規模.產品 + 1, 5, 10, QLatin1Char('0')),
                  QString(), "2", QString(), "100", "200", "60", "120", QString(), QString()});
    return r;
}

QString 存新單(const 基準檔& f, int 起) {
    銷貨儲存要求 q;
    q.表頭 = 表頭();
    q.明細 = 明細(f, 起);
    const auto r = 銷貨資料::儲存(環境(f), q, QStringLiteral("儲存錯誤"));
    if (!r.成功) throw std::runtime_error(r.訊息.toStdString());
    return r.單號;
}

// Runs 做 on both files 次數 times (做 answers the seconds it timed) and
// reports both averages and their ratio; the iteration time is the big file's.
template <class F>
void 兩檔(benchmark::State& state, int 次數, F 做) {
    基準檔& 大 = 大檔();
    基準檔& 空 = 空檔();
    try {
        for (int i = 0; i < 2; ++i) {  // warm both caches
            做(大, i);
            做(空, i);
        }
        for (auto _ : state) {
            double 大秒 = 0, 空秒 = 0;
            for (int i = 0; i < 次數; ++i) {
                大秒 += 做(大, i);
                空秒 += 做(空, i);
            }
            state.SetIterationTime(大秒 / 次數);
            state.counters["大檔毫秒"] = 大秒 * 1000 / 次數;
            state.counters["空檔毫秒"] = 空秒 * 1000 / 次數;
            state.counters["比例"] = 空秒 > 0 ? 大秒 / 空秒 : 0;
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    state.counters["銷貨單數"] = 大.規模.銷貨單;
}


void BM_修改銷貨單(benchmark::State& state) {
    兩檔(state, 10, [](基準檔& f, int i) {
        if (f.改單號.isEmpty()) f.改單號 = 存新單(f, 0);
        銷貨儲存要求 m;
        m.種類 = 銷貨儲存種類::修改;
        m.目前單號 = f.改單號;
        m.表頭 = 表頭();
        m.表頭.銷貨單號 = f.改單號;
        m.明細 = 明細(f, i + 1);
        {
            資料庫連線 cn(f.連線字串);
            m.顯示影像 = 銷貨資料::影像(cn, f.改單號);  // what the form shows
        }
        return 計時([&] {
            const auto r = 銷貨資料::儲存(環境(f), m, QStringLiteral("更新錯誤"));
            if (!r.成功) throw std::runtime_error(r.訊息.toStdString());
        });
    });
}
BENCHMARK(BM_修改銷貨單)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_刪除銷貨單(benchmark::State& state) {
    兩檔(state, 10, [](基準檔& f, int i) {
        const QString 號 = 存新單(f, i);
        QString 影像;
        {
            資料庫連線 cn(f.連線字串);
            影像 = 銷貨資料::影像(cn, 號);  // what the form shows
        }
        return 計時([&] {
            const auto r = 銷貨資料::刪除(環境(f), 號, 影像);
            if (!r.成功) throw std::runtime_error(r.訊息.toStdString());
        });
    });
}
BENCHMARK(BM_刪除銷貨單)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A slip in the middle of the history, by (date, number).
QString 中間單號(資料庫連線& cn, const QString& 表, const QString& 鍵) {
    const int n = cn.單值(QStringLiteral("SELECT count(*) FROM ") + 表).toInt();
    return cn
        .單值(QStringLiteral("SELECT %1 FROM %2 ORDER BY 異動日期, %1 LIMIT 1 OFFSET ?")
                  .arg(鍵, 表),
              {n / 2})
        .toString();
}

void BM_銷貨下一筆上一筆(benchmark::State& state) {
    兩檔(state, 50, [](基準檔& f, int) {
        資料庫連線 cn(f.連線字串);
        if (f.銷貨中間.isEmpty())
            f.銷貨中間 = 中間單號(cn, QStringLiteral("銷貨資料"), QStringLiteral("銷貨單號"));
        const QString 起 = f.銷貨中間;
        return 計時([&] {
            QString 號 = 起;
            銷貨資料::移動(cn, QStringLiteral("下一筆"), {}, &號);
            銷貨資料::移動(cn, QStringLiteral("上一筆"), {}, &號);
            銷貨資料::移動(cn, QStringLiteral("上一筆"), {}, &號);
        });
    });
}
BENCHMARK(BM_銷貨下一筆上一筆)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_進貨下一筆上一筆(benchmark::State& state) {
    兩檔(state, 50, [](基準檔& f, int) {
        資料庫連線 cn(f.連線字串);
        if (f.進貨中間.isEmpty()) {
            f.進貨中間 = 中間單號(cn, QStringLiteral("進貨資料"), QStringLiteral("進貨單號"));
            f.進貨中間日期 =
                cn.單值(QStringLiteral("SELECT 異動日期 FROM 進貨資料 WHERE 進貨單號 = ?"),
                        {f.進貨中間})
                    .toString();
        }
        const QString 起 = f.進貨中間, 日 = f.進貨中間日期;
        return 計時([&] {
            QString 號 = 起;
            進貨資料::移動(cn, QStringLiteral("下一筆"), 日, &號);
            號 = 起;
            進貨資料::移動(cn, QStringLiteral("上一筆"), 日, &號);
            進貨資料::移動(cn, QStringLiteral("第一筆"), {}, &號);
        });
    });
}
BENCHMARK(BM_進貨下一筆上一筆)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_價格鏈(benchmark::State& state) {
    兩檔(state, 50, [](基準檔& f, int) {
        資料庫連線 cn(f.連線字串);
        return 計時([&] {
            銷貨查詢::產品單價(cn, QStringLiteral("C00001"), QStringLiteral("P00001"));
            銷貨查詢::數量單價(cn, QStringLiteral("C00001"), QStringLiteral("P00001"), 2, false);
        });
    });
}
BENCHMARK(BM_價格鏈)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The seconds a pick-list takes to read its first batch (100 rows, the grid's).
double 首批時間(const 基準檔& f, const 挑選清單::清單查詢& q) {
    return 計時([&] {
        auto r = 挑選清單::分批執行(f.連線字串, q, 100);
        benchmark::DoNotOptimize(r->下一批(100).size());
    });
}

// The name the sales lines of a product carry (the grid's, which the price
// history matches with the code): the product's own, the same on both files.
QString 產品名稱(const QString& 代號) {
    資料庫連線 cn(大檔().連線字串);
    return cn.單值(QStringLiteral("SELECT 產品名稱 FROM 產品資料 WHERE 產品代號 = ?"), {代號}).toString();
}

void BM_單價歷史清單(benchmark::State& state) {
    const QString 名稱 = 產品名稱(QStringLiteral("P00001"));
    兩檔(state, 10, [&](基準檔& f, int) {
        資料庫連線 cn(f.連線字串);
        return 計時([&] {
            挑選清單::單價歷史清單(cn, QStringLiteral("C00001"), QStringLiteral("P00001"), 名稱);
        });
    });
}
BENCHMARK(BM_單價歷史清單)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_銷貨歷史清單(benchmark::State& state) {
    兩檔(state, 5, [](基準檔& f, int) {
        資料庫連線 cn(f.連線字串);
        return 計時([&] { 挑選清單::銷貨歷史清單(cn, QStringLiteral("C00001")); });
    });
}
BENCHMARK(BM_銷貨歷史清單)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first page of the busy customer's price history (0) and sales history
// (1), as their windows show it: the first batch of the list grid.
void BM_歷史清單首頁(benchmark::State& state) {
    const 挑選清單::清單查詢 q =
        state.range(0) == 0
            ? 挑選清單::單價歷史清單查詢(QStringLiteral("C00001"), QStringLiteral("P00001"),
                                        產品名稱(QStringLiteral("P00001")))
            : 挑選清單::銷貨歷史清單查詢(QStringLiteral("C00001"));
    兩檔(state, 10, [&](基準檔& f, int) { return 首批時間(f, q); });
}
BENCHMARK(BM_歷史清單首頁)
    ->DenseRange(0, 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_進貨歷史清單(benchmark::State& state) {
    兩檔(state, 5, [](基準檔& f, int) {
        資料庫連線 cn(f.連線字串);
        return 計時([&] { 進貨歷史::全部(cn, QStringLiteral("V0001")); });
    });
}
BENCHMARK(BM_進貨歷史清單)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The books of the firm's last year and of all ten: a fill of the session's
// work table and the rows the book then prints. The cash account's general
// ledger times the fill (every account's opening and year) and the cash
// postings of every receipt and payment of the range.
const QString 帳冊階段 = QStringLiteral("bench");

double 試算表(基準檔& f, const QString& 起日, const QString& 迄日) {
    資料庫連線 cn(f.連線字串);
    return 計時([&] {
        帳冊工作表::填試算表(cn, 帳冊階段, 起日, 迄日);
        benchmark::DoNotOptimize(
            cn.查詢(帳冊工作表::試算表查詢(),
                    帳冊工作表::試算表參數(帳冊階段, QString(), 帳冊工作表::末科目))
                .RecordCount());
    });
}

void BM_一年試算表(benchmark::State& state) {
    兩檔(state, 3, [](基準檔& f, int) {
        return 試算表(f, QStringLiteral("1140101"), QStringLiteral("1141231"));
    });
}
BENCHMARK(BM_一年試算表)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_十年試算表(benchmark::State& state) {
    兩檔(state, 3, [](基準檔& f, int) {
        return 試算表(f, QStringLiteral("1050101"), QStringLiteral("1141231"));
    });
}
BENCHMARK(BM_十年試算表)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The general ledger of 起日..迄日: the fill, then the rows of one account.
double 總分類帳(基準檔& f, const QString& 起日, const QString& 迄日, const QString& 科目) {
    資料庫連線 cn(f.連線字串);
    return 計時([&] {
        帳冊工作表::填總分類帳(cn, 帳冊階段, 起日, 迄日);
        benchmark::DoNotOptimize(
            cn.查詢(帳冊工作表::總分類帳查詢(), 帳冊工作表::總分類帳參數(帳冊階段, 科目, 科目)).RecordCount());
    });
}

void BM_一年現金總分類帳(benchmark::State& state) {
    兩檔(state, 3, [](基準檔& f, int) {
        return 總分類帳(f, QStringLiteral("1140101"), QStringLiteral("1141231"), QStringLiteral("1101"));
    });
}
BENCHMARK(BM_一年現金總分類帳)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The books over all ten years: the general ledger of the receivables
// account (every sales slip posts it), the balance sheet and the profit
// and loss of the 120 months. Each reads the monthly totals (科目月計) of
// the whole months and the postings of the range's own end months only.
void BM_十年總分類帳(benchmark::State& state) {
    兩檔(state, 3, [](基準檔& f, int) {
        return 總分類帳(f, QStringLiteral("1050101"), QStringLiteral("1141231"), QStringLiteral("1201"));
    });
}
BENCHMARK(BM_十年總分類帳)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_十年資產負債表(benchmark::State& state) {
    兩檔(state, 3, [](基準檔& f, int) {
        資料庫連線 cn(f.連線字串);
        return 計時([&] {
            benchmark::DoNotOptimize(帳冊數字::資產負債表(cn, QStringLiteral("10501"), QStringLiteral("11412")));
        });
    });
}
BENCHMARK(BM_十年資產負債表)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_十年損益表(benchmark::State& state) {
    兩檔(state, 3, [](基準檔& f, int) {
        資料庫連線 cn(f.連線字串);
        return 計時([&] {
            benchmark::DoNotOptimize(
                帳冊數字::損益表(cn, QStringLiteral("10501"), QStringLiteral("11412"), false));
        });
    });
}
BENCHMARK(BM_十年損益表)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- The query lists' first screen -------------------------------------------------
// The sales query list as the form opens it: the first batch of the list grid
// (100 rows), then (counted apart) the status bar's count. Kinds: every date,
// one year by a product code, every date by a product code, one month, and
// (after them, so that the first eight keep their numbers) every date by a
// customer and every date by a popular product's code.
struct 清單情形 {
    int 選項;
    const char* 文字;  // box 0
    const char* 起;
    const char* 迄;
};
const 清單情形 清單情形們[] = {
    {銷貨清單::銷貨單號, "", "0000000", "9999999"},
    {銷貨清單::產品代號, "P00123", "1140101", "1141231"},
    {銷貨清單::產品代號, "P00123", "0000000", "9999999"},
    {銷貨清單::銷貨單號, "", "1141201", "1141231"},
    {銷貨清單::客戶名稱, "C00002", "0000000", "9999999"},
    {銷貨清單::產品代號, "P00001", "0000000", "9999999"},
};

// Today is the generated history's last month, as on the firm's own clock.
語法 清單語法(const 清單情形& c) {
    系統時鐘::固定(QDateTime(QDate(2025, 12, 20), QTime(10, 0)));
    return 銷貨清單::組合(c.選項,
                          {QString::fromUtf8(c.文字), QString(), QString::fromUtf8(c.起),
                           QString::fromUtf8(c.迄)},
                          {}, std::nullopt, 0);
}

// The first batch of a list statement as the form reads it (its 替代 handed
// on), and the count after it when 含筆數.
double 清單首批(const 基準檔& f, const 語法& s, bool 含筆數) {
    return 計時([&] {
        auto q = 分批讀取(f.連線字串, s);
        benchmark::DoNotOptimize(q->下一批(100).size());
        if (含筆數) benchmark::DoNotOptimize(q->筆數());
    });
}

// Arguments: the case, then 0 for the first batch alone, 1 for the first
// batch and the count after it.
void 情形與筆數(benchmark::internal::Benchmark* b, int 情形數) {
    for (int 筆數 = 0; 筆數 < 2; ++筆數)
        for (int i = 0; i < 情形數; ++i) b->Args({i, 筆數});
}

void BM_查詢清單(benchmark::State& state) {
    const 清單情形 c = 清單情形們[state.range(0)];
    const bool 含筆數 = state.range(1) != 0;
    兩檔(state, 含筆數 ? 3 : 5, [&](基準檔& f, int) { return 清單首批(f, 清單語法(c), 含筆數); });
}
BENCHMARK(BM_查詢清單)
    ->Apply([](benchmark::internal::Benchmark* b) { 情形與筆數(b, int(std::size(清單情形們))); })
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The sales query list's first screen as the query panel shows it: the
// panel laid out and shown, the list statement handed to the panel as the
// form hands it (記錄表單::執行查詢), until the grid has drawn its first
// rows (首屏毫秒, the figure of the case), then apart from it until the
// count the panel started on a thread of its own has come back to the
// status bar (筆數毫秒, from the same start). Cases as BM_查詢清單's.
struct 首屏時間 {
    double 首屏 = 0, 筆數 = 0;
};

首屏時間 清單首屏(const 基準檔& f, 查詢面板& 面板, const 語法& s) {
    int 筆數 = -2;
    QElapsedTimer t;
    t.start();
    面板.載入結果(分批讀取(f.連線字串, s), {}, [&](int n) { 筆數 = n; });
    面板.MSHFlexGrid1->viewport()->repaint();
    首屏時間 r;
    r.首屏 = t.nsecsElapsed() / 1e9;
    while (筆數 < 0 && t.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (筆數 < 0) QThread::usleep(100);
    }
    r.筆數 = t.nsecsElapsed() / 1e9;
    if (筆數 < 0) throw std::runtime_error("the count never came");
    return r;
}

// The counts' average over the timed runs of each file (after 兩檔's two
// warming runs), as 大檔筆數毫秒 and 空檔筆數毫秒.
void 計數平均(benchmark::State& state, const QVector<double>& 大, const QVector<double>& 空) {
    const auto 平均 = [](const QVector<double>& v) {
        double t = 0;
        for (int i = 2; i < v.size(); ++i) t += v[i];
        return v.size() > 2 ? t / (v.size() - 2) : 0.0;
    };
    state.counters["大檔筆數毫秒"] = 平均(大) * 1000;
    state.counters["空檔筆數毫秒"] = 平均(空) * 1000;
}

void BM_查詢清單首屏(benchmark::State& state) {
    const 清單情形 c = 清單情形們[state.range(0)];
    查詢面板設定 設定;
    設定.條件選項 = {QStringLiteral("銷貨單號")};
    查詢面板 面板(設定);
    面板.resize(800, 600);
    面板.show();
    QCoreApplication::processEvents();
    // The counts' times of the timed runs (after 兩檔's two warming runs
    // of each file).
    QVector<double> 大筆數, 空筆數;
    兩檔(state, 5, [&](基準檔& f, int) {
        const 首屏時間 r = 清單首屏(f, 面板, 清單語法(c));
        (&f == &大檔() ? 大筆數 : 空筆數) << r.筆數;
        return r.首屏;
    });
    計數平均(state, 大筆數, 空筆數);
}
BENCHMARK(BM_查詢清單首屏)
    ->DenseRange(0, int(std::size(清單情形們)) - 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The paint alone: the list grid of the sales form's size (1240 × 900) with
// the one-month list's first batch, drawn again and again on the thread's
// clock (CPU time), by the grid's own cell drawing (1) against the style's
// item delegate (0), which lays each text out three times.
void BM_查詢清單重繪(benchmark::State& state) {
    清單表格 表格;
    表格.resize(1240, 900);
    表格.設定來源(分批讀取(大檔().連線字串, 清單語法(清單情形們[3])));
    表格.設定欄寬({1300, 600, 900, 1400, 1000, 2400, 700, 800, 900, 1200, 1500, 0});
    for (int c : {6, 7, 8}) 表格.設定欄對齊(c, Qt::AlignRight | Qt::AlignVCenter);
    表格.show();
    表格.設定目前列(1);
    QCoreApplication::processEvents();
    QAbstractItemDelegate* 自畫 = 表格.itemDelegate();
    QStyledItemDelegate 樣式畫;
    if (state.range(0) == 0) 表格.setItemDelegate(&樣式畫);
    for (auto _ : state) 表格.viewport()->repaint();
    表格.setItemDelegate(自畫);
}
BENCHMARK(BM_查詢清單重繪)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same first screen through the sales form as the clerk gets it: query
// mode, the criteria frame called up, the kind and its dates typed, 確定
// clicked, until every paint it asked for is done (首屏毫秒, the case's
// figure), the form at 1280 × 1000; apart from it, until the count is in the
// status bar (筆數毫秒). 大檔首次毫秒 is the big file's first screen of the
// process (the list's fonts and the file's pages read for the first time),
// before the warming runs.
void BM_查詢清單首屏_表單(benchmark::State& state) {
    const 清單情形 c = 清單情形們[state.range(0)];
    訊息記錄器 記錄;
    g().重設();
    g().g連線字串 = 大檔().連線字串;
    g().g使用者 = QStringLiteral("bench");
    g().g管理者 = QStringLiteral("bench");
    系統時鐘::固定(QDateTime(QDate(2025, 12, 20), QTime(10, 0)));
    auto 表單 = std::make_unique<frm銷貨作業系統>();
    表單->resize(1280, 1000);
    表單->show();
    QElapsedTimer 等;
    等.start();
    while (表單->首次啟動() && 等.elapsed() < 10000) QCoreApplication::processEvents();
    查詢面板* p = 表單->pic查詢明細表;
    QVector<double> 大筆數, 空筆數;
    double 首次 = -1;
    兩檔(state, 5, [&](基準檔& f, int) {
        g().g連線字串 = f.連線字串;
        表單->執行按鈕(QStringLiteral("search"));
        p->scmd查詢條件->click();
        p->sopt查詢條件[c.選項]->click();
        p->txt查詢內容[0]->setText(QString::fromUtf8(c.文字));
        p->txt查詢內容[2]->setText(QString::fromUtf8(c.起));
        p->txt查詢內容[3]->setText(QString::fromUtf8(c.迄));
        QCoreApplication::processEvents();
        QLabel* 筆數欄 = 表單->狀態面板(2);
        QElapsedTimer t;
        t.start();
        p->scmd確定->click();
        QCoreApplication::processEvents();
        const double 首屏 = t.nsecsElapsed() / 1e9;
        while (筆數欄->text().isEmpty() && t.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (筆數欄->text().isEmpty()) QThread::usleep(100);
        }
        if (筆數欄->text().isEmpty()) throw std::runtime_error("the count never came");
        if (!記錄.紀錄().isEmpty()) throw std::runtime_error(記錄.最後內容().toStdString());
        (&f == &大檔() ? 大筆數 : 空筆數) << t.nsecsElapsed() / 1e9;
        if (首次 < 0) 首次 = 首屏;
        表單->執行按鈕(QStringLiteral("back"));
        QCoreApplication::processEvents();
        return 首屏;
    });
    計數平均(state, 大筆數, 空筆數);
    state.counters["大檔首次毫秒"] = 首次 * 1000;
    表單.reset();
    g().重設();
}
BENCHMARK(BM_查詢清單首屏_表單)
    ->DenseRange(0, int(std::size(清單情形們)) - 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The purchase query list the same way: every date, every date by a product
// code (the generated purchases spread their lines evenly, about 12 lines a
// code at the full size), one month, every date by a vendor.
const 清單情形 進貨清單情形們[] = {
    {進貨清單::採購單號, "", "0000000", "9999999"},
    {進貨清單::產品代號, "P00123", "0000000", "9999999"},
    {進貨清單::採購單號, "", "1141201", "1141231"},
    {進貨清單::廠商名稱, "V0002", "0000000", "9999999"},
};

void BM_進貨查詢清單(benchmark::State& state) {
    const 清單情形 c = 進貨清單情形們[state.range(0)];
    const bool 含筆數 = state.range(1) != 0;
    兩檔(state, 含筆數 ? 3 : 5, [&](基準檔& f, int) {
        系統時鐘::固定(QDateTime(QDate(2025, 12, 20), QTime(10, 0)));
        const 語法 s = 組合單據查詢(
            進貨清單::定義(false), c.選項,
            {QString::fromUtf8(c.文字), QString(), QString::fromUtf8(c.起), QString::fromUtf8(c.迄)},
            {}, 進貨清單::排序子句(進貨清單::依單號));
        return 清單首批(f, s, 含筆數);
    });
}
BENCHMARK(BM_進貨查詢清單)
    ->Apply([](benchmark::internal::Benchmark* b) { 情形與筆數(b, int(std::size(進貨清單情形們))); })
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The voucher query list the same way (種類 0 number, 1 account): every
// date, one month, every date by the receivables account (on every sales
// voucher), every date by the bank account (in the chart, on no line: the
// generated firm banks nothing), one month by the bank account.
struct 傳票清單情形 {
    int 種類;
    const char* 值;
    const char* 起;
    const char* 迄;
};
const 傳票清單情形 傳票清單情形們[] = {
    {0, "", "0000000", "9999999"}, {0, "", "1141201", "1141231"}, {1, "1201", "0000000", "9999999"},
    {1, "1102", "0000000", "9999999"}, {1, "1102", "1141201", "1141231"},
};

void BM_傳票查詢清單(benchmark::State& state) {
    const 傳票清單情形 c = 傳票清單情形們[state.range(0)];
    const bool 含筆數 = state.range(1) != 0;
    兩檔(state, 含筆數 ? 3 : 5, [&](基準檔& f, int) {
        const auto q = 轉帳傳票::查詢(c.種類, QString::fromUtf8(c.值), QString::fromUtf8(c.起),
                                      QString::fromUtf8(c.迄));
        return 清單首批(f, q, 含筆數);
    });
}
BENCHMARK(BM_傳票查詢清單)
    ->Apply([](benchmark::internal::Benchmark* b) { 情形與筆數(b, int(std::size(傳票清單情形們))); })
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The customers (0) and vendors (1) with an open amount, as the write-off
// forms' pick-lists open: their first batch.
void BM_帳款對象清單(benchmark::State& state) {
    const auto 查詢 = state.range(0) == 0 ? 挑選清單::客戶帳款清單查詢 : 挑選清單::廠商帳款清單查詢;
    兩檔(state, 5, [&](基準檔& f, int) { return 首批時間(f, 查詢({})); });
}
BENCHMARK(BM_帳款對象清單)
    ->DenseRange(0, 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_啟動校正(benchmark::State& state) {
    兩檔(state, 3, [](基準檔& f, int) {
        QString 名稱;
        return 計時([&] { 主選單::執行啟動校正(f.連線字串, 名稱); });
    });
}
BENCHMARK(BM_啟動校正)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The report statements: every row a report's first page waits for, read
// through the program's connection, the month or year the newest of the
// history. A period's report also reads its rows the shortest way on the big
// file (最短, bench/common/期間界定.h): 最短毫秒 and 對最短 (the report's time
// over it) show a plan that walks the history even where the empty file
// cannot. TALLYFORGE_SCALE_PLANS=1 prints each statement's plan on the big
// file to stderr.
// TALLYFORGE_SCALE_PLANS=1: the statement's plan on the big file, once.
template <class 陳述>
void 印計畫(const 陳述& q) {
    static QSet<QString> 已印;
    if (qgetenv("TALLYFORGE_SCALE_PLANS").isEmpty() || 已印.contains(q.sql)) return;
    已印.insert(q.sql);
    資料庫連線 cn(大檔().連線字串);
    QStringList 計畫;
    for (auto rs = cn.查詢(QStringLiteral("EXPLAIN QUERY PLAN ") + q.sql, q.參數); !rs.eof();
         rs.MoveNext())
        計畫 << rs.文字(3);
    fprintf(stderr, "%s\n  %s\n", qPrintable(q.sql), qPrintable(計畫.join("\n  ")));
}

template <class 陳述>
void 報表(benchmark::State& state, int 次數, const 陳述& q, const std::optional<語法>& 最短 = {}) {
    if (最短) {
        try {
            資料庫連線 cn(大檔().連線字串);
            double 秒 = 0;
            for (int i = 0; i < 次數 + 1; ++i) {  // the first warms the cache
                const double t = 計時([&] { cn.查詢(最短->sql, 最短->參數); });
                if (i > 0) 秒 += t;
            }
            state.counters["最短毫秒"] = 秒 * 1000 / 次數;
        } catch (const std::exception&) {
            // a statement the shortest read cannot bound is timed alone
        }
    }
    兩檔(state, 次數, [&](基準檔& f, int) {
        資料庫連線 cn(f.連線字串);
        if (&f == &大檔()) 印計畫(q);
        int 列 = 0;
        const double 秒 = 計時([&] { 列 = cn.查詢(q.sql, q.參數).RecordCount(); });
        state.counters[&f == &大檔() ? "大檔列數" : "空檔列數"] = 列;
        return 秒;
    });
    if (最短 && state.counters["最短毫秒"].value > 0)
        state.counters["對最短"] = state.counters["大檔毫秒"].value / state.counters["最短毫秒"].value;
}

銷貨明細條件 一個月明細(bool 總表) {
    銷貨明細輸入 in;
    in.起日 = QStringLiteral("1141101");
    in.末日 = QStringLiteral("1141130");
    in.總表 = 總表;
    return 建立銷貨明細條件(in);
}

// 依: 0 by date, 1 by salesperson, 2 by customer; 總表: 1 the slips.
void BM_銷貨明細(benchmark::State& state) {
    const 銷貨明細依 依[] = {銷貨明細依::日期, 銷貨明細依::業務, 銷貨明細依::客戶};
    const 銷貨明細條件 c = 一個月明細(state.range(1) != 0);
    const 報表陳述 s = 銷貨明細陳述(依[state.range(0)], c);
    報表(state, 3, s.查詢語法(), 期間界定語法(s, 銷貨期間(c.起日, c.末日)));
}
BENCHMARK(BM_銷貨明細)
    ->ArgNames({"依", "總表"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({0, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// ---- A report's first page over the whole history --------------------------------
// What the clerk waits for between the print button and the first page of
// the preview: the dialog's existence check, the layout loaded with its
// first row, and its first page laid out. 常駐增MB is how far the process's
// resident memory grew by then (the run still open, as the preview keeps
// it); 峰值增MB how far its peak grew (the kernel's peak reset before, where
// the kernel allows it).
struct 首頁量測 {
    double 秒 = 0;
    double 峰值增MB = 0;
    double 常駐增MB = 0;
    int 頁 = 0;
};
template <class 有資料, class 建立版面>
首頁量測 量首頁(const 基準檔& f, 有資料 查, 建立版面 建) {
    首頁量測 m;
    重設峰值();
    const long 前 = 常駐KB("VmRSS:");
    const 預讀首筆::範圍 預讀;  // what the check kept and no layout took
    m.秒 = 計時([&] {
        {
            資料庫連線 cn(f.連線字串);
            if (!查(cn)) throw std::runtime_error("no rows");
        }
        auto 版面 = 建();
        版面->載入();
        // a layout of a print array has no source to open
        if (版面->資料來源() && !版面->移至第一筆()) throw std::runtime_error("no first row");
        版面->開始執行();
        版面->繼續執行(1);
        m.頁 = 版面->文件()->頁數();
        // the run still open, as the preview holds it
        m.常駐增MB = (常駐KB("VmRSS:") - 前) / 1024.0;
    });
    m.峰值增MB = (常駐KB("VmHWM:") - 前) / 1024.0;
    return m;
}

// A grouped report's check as its dialog runs it: the layout's source opened
// and its first row read, kept for the layout (預讀首筆).
auto 對話框查核(const 彙總陳述& s) {
    return [&s](資料庫連線& cn) {
        return 預讀首筆::執行(預讀首筆::鍵(cn.連線字串(), s.查詢語法()), 彙總資料來源(cn.連線字串(), s));
    };
}

// TALLYFORGE_RANK_DUMP=<folder>: every row the big file's layout reads after
// the dialog's check (名 in that folder, a row a line, numbers to the last
// bit), so that two builds' rows can be compared.
template <class 建立版面>
void 寫出排行列(const QString& 名, const 彙總陳述& s, 建立版面 建) {
    const QByteArray 夾 = qgetenv("TALLYFORGE_RANK_DUMP");
    if (夾.isEmpty()) return;
    QFile 檔(QDir(QString::fromLocal8Bit(夾)).filePath(名));
    if (!檔.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    const 預讀首筆::範圍 預讀;
    {
        資料庫連線 cn(大檔().連線字串);
        對話框查核(s)(cn);
    }
    auto 版面 = 建();
    版面->載入();
    報表資料來源* 來源 = 版面->資料來源();
    QString 錯誤;
    if (!來源 || !來源->開啟(&錯誤)) return;
    檔.write((來源->欄名().join(u'\t') + u'\n').toUtf8());
    QVector<QVariant> 列;
    while (來源->讀取下一筆(&列)) {
        QStringList 值;
        for (const QVariant& v : 列)
            值 << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 17)
                                                   : v.toString());
        檔.write((值.join(u'\t') + u'\n').toUtf8());
    }
}

// Runs 量首頁 on both files, with the big file's peak growth as a counter.
template <class 陳述, class 有資料, class 建立版面>
void 首頁(benchmark::State& state, int 次數, const 陳述& q, 有資料 查, 建立版面 建) {
    印計畫(q);
    double 峰值 = 0, 常駐 = 0;
    兩檔(state, 次數, [&](基準檔& f, int) {
        const 首頁量測 m = 量首頁(f, 查, [&] { return 建(f); });
        if (m.頁 < 1) throw std::runtime_error("no page");
        if (&f == &大檔()) {
            峰值 = std::max(峰值, m.峰值增MB);
            常駐 = std::max(常駐, m.常駐增MB);
        }
        return m.秒;
    });
    state.counters["峰值增MB"] = 峰值;
    state.counters["常駐增MB"] = 常駐;
}

// The sales detail reports over every date (0: the date boxes left empty;
// 1: ten years typed, 1050101 to 1141231). 依: 0 by date, 1 by salesperson,
// 2 by customer; 總表: 1 the slips.
void BM_銷貨明細十年首頁(benchmark::State& state) {
    const 銷貨明細依 依[] = {銷貨明細依::日期, 銷貨明細依::業務, 銷貨明細依::客戶};
    銷貨明細輸入 in;
    if (state.range(2) != 0) {
        in.起日 = QStringLiteral("1050101");
        in.末日 = QStringLiteral("1141231");
    }
    in.總表 = state.range(1) != 0;
    const 銷貨明細條件 c = 建立銷貨明細條件(in);
    const 銷貨明細依 d = 依[state.range(0)];
    const 報表陳述 s = 銷貨明細陳述(d, c);
    首頁(
        state, 2, s.查詢語法(), [&](資料庫連線& cn) { return s.有資料(cn); },
        [&](const 基準檔& f) { return 建立銷貨明細版面(d, c, QStringLiteral("公司"), f.連線字串); });
}
BENCHMARK(BM_銷貨明細十年首頁)
    ->ArgNames({"依", "總表", "鍵入"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The rankings over every date (期間 0) or a middle stretch of the history
// cut mid-month (期間 1: 1080315-1120815), their first page: the product
// ranking (表1, by turnover), the customer turnover ranking, the
// salesperson rankings per salesperson (2) and by customer (3), and the
// customer turnover ranking by salesperson (4, 表3). A ranking orders its
// groups by their sums, so its first page waits for every line summed.
// TALLYFORGE_RANK_DUMP=<folder> writes the rows the big file's layout reads
// over the middle stretch (排行十年-<表>-1.txt; 寫出排行列).
void BM_排行十年首頁(benchmark::State& state) {
    const QString 公司 = QStringLiteral("公司");
    const bool 中段 = state.range(1) != 0;
    const QString 起日 = 中段 ? QStringLiteral("1080315") : QString();
    const QString 末日 = 中段 ? QStringLiteral("1120815") : QString();
    const QString 名 = QStringLiteral("排行十年-%1-1.txt").arg(state.range(0));
    auto 跑 = [&](const 彙總陳述& s,
                  const std::function<std::unique_ptr<報表頁首版面>(const 基準檔&)>& 建) {
        首頁(state, 1, s.查詢語法(), 對話框查核(s), 建);
        if (中段) 寫出排行列(名, s, [&] { return 建(大檔()); });
    };
    switch (state.range(0)) {
        case 0: {
            產品排行輸入 in;
            if (中段) {
                in.起日 = 起日;
                in.末日 = 末日;
            }
            const 產品排行條件 c = 建立產品排行條件(in, 產品排行表::產品);
            跑(產品排行陳述(產品排行表::產品, c), [&](const 基準檔& f) {
                return std::make_unique<rpt產品排行榜>(c, 公司, f.連線字串);
            });
            break;
        }
        case 1:
        case 4: {
            營業額排行條件 c;
            if (中段) {
                c.起日 = 起日;
                c.末日 = 末日;
            }
            if (state.range(0) == 1)
                跑(營業額排行陳述(營業額排行表::客戶, c), [&](const 基準檔& f) {
                    return std::make_unique<rpt營業額排行榜>(c, 公司, f.連線字串);
                });
            else
                跑(營業額排行陳述(營業額排行表::客戶業務, c), [&](const 基準檔& f) {
                    return std::make_unique<rpt營業額排行榜_業務>(c, 公司, f.連線字串);
                });
            break;
        }
        default: {
            const 業務排行條件 c =
                建立業務排行條件(中段 ? 起日 : QString(), 中段 ? 末日 : QString(), {}, {},
                                 state.range(0) == 2 ? 業務排行::業務 : 業務排行::業務客戶, {});
            跑(業務排行陳述(c),
               [&](const 基準檔& f) { return 建立業務排行版面(c, 公司, f.連線字串); });
        }
    }
}
BENCHMARK(BM_排行十年首頁)
    ->ArgNames({"表", "期間"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The product rankings' first page over part of the history, as the dialog
// offers it: 表 1 to 3 (per product, by customer, by salesperson) under 條件
// 0 every date, 1 ten years cut mid-month (1050115-1141215), 2 a part of
// the product name over every date, 3 the own-salesperson restriction over
// every date, 4 the same for a salesperson without sales, 5 one whole year
// (1140101-1141231), 6 whole months inside one year (1140301-1140831), 7
// inside one year cut mid-month (1140315-1140815), 8 a middle stretch of
// the history cut mid-month (1080315-1120815), 9 a middle stretch of whole
// years (1070101-1111231), 10 most of the history from a year's last month
// to the next's first (1061215-1130115).
// TALLYFORGE_RANK_DUMP=<folder> writes the rows the big file's layout reads
// (產品排行-<表>-<條件>.txt; 寫出排行列).
void BM_產品排行首頁(benchmark::State& state) {
    const 產品排行表 表 = static_cast<產品排行表>(state.range(0));
    產品排行輸入 in;
    const int 條件 = static_cast<int>(state.range(1));
    const QStringList 期間[] = {{},
                                {"1050115", "1141215"},
                                {},
                                {},
                                {},
                                {"1140101", "1141231"},
                                {"1140301", "1140831"},
                                {"1140315", "1140815"},
                                {"1080315", "1120815"},
                                {"1070101", "1111231"},
                                {"1061215", "1130115"}};
    if (!期間[條件].isEmpty()) {
        in.起日 = 期間[條件][0];
        in.末日 = 期間[條件][1];
    }
    if (條件 == 2) in.產品名稱 = QStringLiteral("保溫杯");
    產品排行條件 c = 建立產品排行條件(in, 表);
    if (條件 == 3 || 條件 == 4) c.本人 = {true, 條件 == 3 ? QStringLiteral("E03") : QStringLiteral("E99")};
    const 彙總陳述 s = 產品排行陳述(表, c);
    const QString 公司 = QStringLiteral("公司");
    if (s.分段) {
        if (!s.分段->鍵.sql.isEmpty()) 印計畫(s.分段->鍵);
        印計畫(s.分段->分段({QStringLiteral("P00001"), QStringLiteral("P00100")}));
    }
    if (條件 == 4) {
        // no rows: the time is the check's alone
        印計畫(s.查詢語法());
        兩檔(state, 1, [&](基準檔& f, int) {
            return 計時([&] {
                const 預讀首筆::範圍 預讀;
                資料庫連線 cn(f.連線字串);
                if (對話框查核(s)(cn)) throw std::runtime_error("rows for a salesperson without sales");
            });
        });
        return;
    }
    auto 建 = [&](const 基準檔& f) -> std::unique_ptr<報表頁首版面> {
        switch (表) {
            case 產品排行表::產品客戶:
                return std::make_unique<rpt產品排行榜_客戶>(c, 公司, f.連線字串);
            case 產品排行表::產品業務:
                return std::make_unique<rpt產品排行榜_業務>(c, 公司, f.連線字串);
            default:
                return std::make_unique<rpt產品排行榜>(c, 公司, f.連線字串);
        }
    };
    首頁(state, 1, s.查詢語法(), 對話框查核(s), 建);
    寫出排行列(QStringLiteral("產品排行-%1-%2.txt").arg(state.range(0)).arg(條件), s,
               [&] { return 建(大檔()); });
}
BENCHMARK(BM_產品排行首頁)
    ->ArgNames({"表", "條件"})
    ->ArgsProduct({{1, 2, 3}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The salesperson rankings' first page as the dialog and the preview run it
// (the data check, the layout's first row, its first page), every ranking
// (排行 1 to 6: per salesperson, by customer, by product, and table 2's
// per salesperson, by customer and by product with their cost) under 條件
// 0 every date, 1 ten years cut mid-month (1050115-1141215), 2 the
// own-salesperson restriction over every date, 3 one whole year
// (1140101-1141231), 4 inside one year cut mid-month (1140315-1140815), 5
// a range of salespeople (E05-E12) over every date, 6 a middle stretch of
// the history cut mid-month (1080315-1120815), 7 one salesperson's code
// (E03-E03) over every date, 8 the own-salesperson restriction over ten
// years cut mid-month, 9 one code inside one year cut mid-month.
// TALLYFORGE_RANK_DUMP=<folder> writes the rows the big file's layout reads
// (業務排行-<排行>-<條件>.txt; 寫出排行列).
void BM_業務排行首頁(benchmark::State& state) {
    const auto 排行 = static_cast<業務排行>(state.range(0));
    const int 條件 = static_cast<int>(state.range(1));
    const QStringList 期間[] = {
        {}, {"1050115", "1141215"}, {}, {"1140101", "1141231"}, {"1140315", "1140815"},
        {}, {"1080315", "1120815"}, {}, {"1050115", "1141215"}, {"1140315", "1140815"}};
    const QStringList 業務 = 條件 == 5                ? QStringList{"E05", "E12"}
                             : 條件 == 7 || 條件 == 9 ? QStringList{"E03", "E03"}
                                                      : QStringList{{}, {}};
    業務排行條件 c = 建立業務排行條件(期間[條件].value(0), 期間[條件].value(1), 業務[0], 業務[1], 排行, {});
    if (條件 == 2 || 條件 == 8) c.本人 = {true, QStringLiteral("E03")};
    const 彙總陳述 s = 業務排行陳述(c);
    if (s.分段) {
        印計畫(s.分段->鍵);
        印計畫(s.分段->分段({QStringLiteral("E01")}));
    }
    const QString 公司 = QStringLiteral("公司");
    首頁(state, 1, s.查詢語法(), 對話框查核(s),
         [&](const 基準檔& f) { return 建立業務排行版面(c, 公司, f.連線字串); });
    寫出排行列(QStringLiteral("業務排行-%1-%2.txt").arg(state.range(0)).arg(條件), s,
               [&] { return 建立業務排行版面(c, 公司, 大檔().連線字串); });
}
BENCHMARK(BM_業務排行首頁)
    ->ArgNames({"排行", "條件"})
    ->ArgsProduct({{1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The first start after the rankings' sums came: a copy of the file as it
// was before them (their tables, views and triggers gone, the version
// 0750) upgraded by the sums' migrations, once on each file; the kept sums
// must come out as the file's own, row by row.
double 排行月計升級(const 基準檔& f) {
    const QString 複本 = QFileInfo(f.檔案).path() + QStringLiteral("/upgrade-") + QFileInfo(f.檔案).fileName();
    QFile::remove(複本);
    if (!QFile::copy(f.檔案, 複本)) throw std::runtime_error("the copy failed");
    QStringList 原有;
    {
        資料庫連線 cn(f.連線字串);
        for (const QString& t : 排行月計::表們())
            原有 << cn.單值(QStringLiteral("SELECT count(*) || '/' || total(金額) || '/' || total(筆數) FROM ") + t).toString();
    }
    const QString 連線 = 連線設定::組成(複本, 密碼);
    {
        資料庫連線 cn(連線);
        QStringList 刪除;
        for (auto rs = cn.查詢(
                 QStringLiteral("SELECT type, name FROM sqlite_master WHERE name LIKE '%排行月計%' "
                                "OR name LIKE '%排行年計%' OR name LIKE '%排行總計%' "
                                "ORDER BY type = 'table'"));
             !rs.eof(); rs.MoveNext())
            if (rs.文字(0) != QLatin1String("index"))
                刪除 << QStringLiteral("DROP %1 IF EXISTS \"%2\"").arg(rs.文字(0).toUpper(), rs.文字(1));
        for (const QString& sql : 刪除) cn.執行(sql);
        cn.執行(QStringLiteral("PRAGMA user_version = 750"));
    }
    資料庫::清空檔案連線(複本);
    QList<資料模型::遷移> 清單;
    for (const 資料模型::遷移& m : 資料模型::全部遷移())
        if (m.版本 > 750 && (m.版本 < 770 || (m.版本 >= 810 && m.版本 < 820) || m.版本 == 850))
            清單 << m;
    const double 秒 = 計時([&] { 資料模型::準備資料庫(複本, 密碼, 清單); });
    QStringList 新有, 不同列;
    {
        資料庫連線 cn(連線);
        for (const QString& t : 排行月計::表們())
            新有 << cn.單值(QStringLiteral("SELECT count(*) || '/' || total(金額) || '/' || total(筆數) FROM ") + t).toString();
        // Every row, value by value, against the file's own (kept by the
        // triggers), both ways.
        cn.執行(QStringLiteral("ATTACH DATABASE ? AS 原檔 KEY ?"), {f.檔案, 密碼});
        for (const QString& t : 排行月計::表們())
            for (const auto& [a, b] : {std::pair{QStringLiteral("main"), QStringLiteral("原檔")},
                                       std::pair{QStringLiteral("原檔"), QStringLiteral("main")}}) {
                const qint64 n =
                    cn.單值(QStringLiteral("SELECT count(*) FROM (SELECT * FROM %1.%3 EXCEPT "
                                           "SELECT * FROM %2.%3)")
                                .arg(a, b, t))
                        .toLongLong();
                if (n) 不同列 << QStringLiteral("%1 rows of %2.%3 not in %4").arg(n).arg(a, t, b);
            }
        cn.執行(QStringLiteral("DETACH DATABASE 原檔"));
    }
    資料庫::清空檔案連線(複本);
    QFile::remove(複本);
    if (新有 != 原有 || !不同列.isEmpty())
        throw std::runtime_error(("sums differ: " + 新有.join(' ') + " against " + 原有.join(' ') +
                                  "; " + 不同列.join("; "))
                                     .toStdString());
    return 秒;
}

void BM_排行月計升級(benchmark::State& state) {
    try {
        for (auto _ : state) {
            const double 大 = 排行月計升級(大檔()), 空 = 排行月計升級(空檔());
            state.SetIterationTime(大);
            state.counters["大檔毫秒"] = 大 * 1000;
            state.counters["空檔毫秒"] = 空 * 1000;
            state.counters["比例"] = 空 > 0 ? 大 / 空 : 0;
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_排行月計升級)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The upgrade from 890 on: the monthly totals by account name (0895, filled
// from every voucher line) and the salesperson ranking's narrow indexes
// (0900), on a copy of the file with their objects gone; the totals by name
// must come out as the file's own (kept by the triggers).
double 末段升級(const 基準檔& f) {
    const QString 複本 = QFileInfo(f.檔案).path() + QStringLiteral("/upgrade890-") + QFileInfo(f.檔案).fileName();
    QFile::remove(複本);
    if (!QFile::copy(f.檔案, 複本)) throw std::runtime_error("the copy failed");
    const QString 連線 = 連線設定::組成(複本, 密碼);
    const QString 名稱合計 =
        QStringLiteral("SELECT count(*) || '/' || total(借方) || '/' || total(貸方) || '/' || total(筆數) "
                       "FROM 科目名稱月計");
    QString 原有;
    {
        資料庫連線 cn(連線);
        原有 = cn.單值(名稱合計).toString();
        QStringList 刪除;
        for (auto rs = cn.查詢(QStringLiteral(
                 "SELECT type, name FROM sqlite_master WHERE (name LIKE '%科目名稱月計%' "
                 "OR name IN ('銷貨排行成本明細', '銷貨資料_業務員日期成本', '銷貨明細_單號序成本')) "
                 "AND name NOT LIKE 'sqlite_%' ORDER BY type = 'table'"));
             !rs.eof(); rs.MoveNext())
            刪除 << QStringLiteral("DROP %1 IF EXISTS \"%2\"").arg(rs.文字(0).toUpper(), rs.文字(1));
        for (const QString& sql : 刪除) cn.執行(sql);
        cn.執行(QStringLiteral("PRAGMA user_version = 890"));
    }
    資料庫::清空檔案連線(複本);
    const double 秒 = 計時([&] { 資料模型::準備資料庫(複本, 密碼); });
    QString 新有;
    {
        資料庫連線 cn(連線);
        新有 = cn.單值(名稱合計).toString();
    }
    資料庫::清空檔案連線(複本);
    QFile::remove(複本);
    if (新有 != 原有)
        throw std::runtime_error(("totals by name differ: " + 新有 + " against " + 原有).toStdString());
    return 秒;
}

void BM_末段升級(benchmark::State& state) {
    try {
        for (auto _ : state) {
            const double 大 = 末段升級(大檔()), 空 = 末段升級(空檔());
            state.SetIterationTime(大);
            state.counters["大檔毫秒"] = 大 * 1000;
            state.counters["空檔毫秒"] = 空 * 1000;
            state.counters["比例"] = 空 > 0 ? 大 / 空 : 0;
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_末段升級)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The whole upgrade of a firm whose file was last opened by a program of
// 0440: its tables as they stood then, filled with the firm's rows (the
// columns both have), upgraded to now in one run with the progress the
// start-up shows. 最長停頓毫秒 is the longest wait between two moves of the
// bar, 停頓處百分比 where the bar stood through it; 首次毫秒 the wait for the
// first figure, 末段停頓毫秒 the longest wait from 95 % on (the last one to
// the total included); the bar must only rise.
// With TALLYFORGE_UPGRADE_STEPS set, each script is then timed alone on
// another copy (one transaction each) and printed, the slowest first.
QString 舊版複本(const 基準檔& f, int 基底) {
    const QString 底 = QFileInfo(f.檔案).path() + QStringLiteral("/v%1-").arg(基底) + QFileInfo(f.檔案).fileName();
    if (QFileInfo::exists(底)) return 底;
    QList<資料模型::遷移> 清單;
    for (const 資料模型::遷移& m : 資料模型::全部遷移())
        if (m.版本 <= 基底) 清單 << m;
    const QString 暫 = 底 + QStringLiteral(".part");
    QFile::remove(暫);
    資料模型::準備資料庫(暫, 密碼, 清單);
    {
        資料庫連線 cn(連線設定::組成(暫, 密碼));
        cn.執行(QStringLiteral("ATTACH DATABASE ? AS 來源 KEY ?"), {f.檔案, 密碼});
        auto 欄們 = [&](const QString& 庫, const QString& 表) {
            QStringList r;
            for (auto rs = cn.查詢(QStringLiteral("PRAGMA %1.table_info(\"%2\")").arg(庫, 表)); !rs.eof();
                 rs.MoveNext())
                r << rs.文字(1);
            return r;
        };
        QStringList 表們;
        for (auto rs = cn.查詢(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' "
                                              "AND name NOT LIKE 'sqlite_%' ORDER BY name"));
             !rs.eof(); rs.MoveNext())
            表們 << rs.文字(0);
        交易 t(cn);
        for (const QString& 表 : 表們) {
            const QStringList 來源欄 = 欄們(QStringLiteral("來源"), 表);
            QStringList 共同;
            for (const QString& c : 欄們(QStringLiteral("main"), 表))
                if (來源欄.contains(c)) 共同 << QLatin1Char('"') + c + QLatin1Char('"');
            if (共同.isEmpty()) continue;
            cn.執行(QStringLiteral("DELETE FROM main.\"%1\"").arg(表));
            cn.執行(QStringLiteral("INSERT INTO main.\"%1\" (%2) SELECT %2 FROM 來源.\"%1\"")
                        .arg(表, 共同.join(QLatin1Char(','))));
        }
        t.認可();
        cn.執行(QStringLiteral("DETACH DATABASE 來源"));
    }
    資料庫::清空檔案連線(暫);
    if (!QFile::rename(暫, 底)) throw std::runtime_error("the old file could not be kept");
    return 底;
}

struct 全部升級結果 {
    double 秒 = 0, 最長停頓 = 0;
    double 停頓處 = 0;  // where the bar stood (per cent) through that wait
    double 首次 = -1;   // the first figure, from the start
    double 末段停頓 = 0;  // the longest wait from 95 % on, the last one included
};

全部升級結果 全部升級(const 基準檔& f, int 基底) {
    const QString 底 = 舊版複本(f, 基底);
    const QString 複本 = 底 + QStringLiteral(".run");
    QFile::remove(複本);
    if (!QFile::copy(底, 複本)) throw std::runtime_error("the copy failed");
    全部升級結果 r;
    qint64 前 = -1, 前總 = -1;
    QElapsedTimer 上次;
    const 資料模型::更新進度 進度 = [&](qint64 已, qint64 總) {
        if (前總 >= 0 && 總 != 前總) throw std::runtime_error("the upgrade's total changed");
        if (已 < 前) throw std::runtime_error("the upgrade's progress went back");
        const double 等 = 上次.nsecsElapsed() / 1e9;
        if (r.首次 < 0) r.首次 = 等;
        if (等 > r.最長停頓) {
            r.最長停頓 = 等;
            r.停頓處 = 總 > 0 ? 100.0 * double(前) / double(總) : 0;
        }
        if (總 > 0 && 前 * 20 >= 總 * 19) r.末段停頓 = std::max(r.末段停頓, 等);
        上次.start();
        前 = 已;
        前總 = 總;
    };
    QElapsedTimer t;
    t.start();
    上次.start();
    資料模型::準備資料庫(複本, 密碼, 進度);
    r.秒 = t.nsecsElapsed() / 1e9;
    if (前 != 前總) throw std::runtime_error("the upgrade's progress did not reach its total");
    資料庫::清空檔案連線(複本);
    if (!qEnvironmentVariableIsEmpty("TALLYFORGE_UPGRADE_STEPS")) {
        QFile::remove(複本);
        if (!QFile::copy(底, 複本)) throw std::runtime_error("the copy failed");
        QList<資料模型::遷移> 清單;
        QList<std::pair<double, QString>> 步;
        for (const 資料模型::遷移& m : 資料模型::全部遷移()) {
            清單 << m;
            if (m.版本 <= 基底) continue;
            步 << std::pair{計時([&] { 資料模型::準備資料庫(複本, 密碼, 清單); }),
                            QStringLiteral("%1 %2").arg(m.版本, 4, 10, QLatin1Char('0')).arg(m.名稱)};
        }
        資料庫::清空檔案連線(複本);
        std::sort(步.begin(), 步.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [秒, 名] : 步) fprintf(stderr, "%9.1f ms  %s\n", 秒 * 1000, qPrintable(名));
    }
    QFile::remove(複本);
    return r;
}

void BM_全部升級(benchmark::State& state) {
    try {
        for (auto _ : state) {
            const 全部升級結果 大 = 全部升級(大檔(), 440), 空 = 全部升級(空檔(), 440);
            state.SetIterationTime(大.秒);
            state.counters["大檔毫秒"] = 大.秒 * 1000;
            state.counters["空檔毫秒"] = 空.秒 * 1000;
            state.counters["最長停頓毫秒"] = 大.最長停頓 * 1000;
            state.counters["停頓處百分比"] = 大.停頓處;
            state.counters["首次毫秒"] = 大.首次 * 1000;
            state.counters["末段停頓毫秒"] = 大.末段停頓 * 1000;
            state.counters["比例"] = 空.秒 > 0 ? 大.秒 / 空.秒 : 0;
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_全部升級)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void 請款明細表(benchmark::State& state, 請款明細::報表種類 種類) {
    請款明細::選項 o;
    o.種類 = 種類;
    報表(state, 3, 請款明細::查詢語法(o, "11411", "11411", "", QString(10, u'z')));
}
void BM_請款明細表1(benchmark::State& state) { 請款明細表(state, 請款明細::報表種類::表1); }
BENCHMARK(BM_請款明細表1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
void BM_請款明細表2(benchmark::State& state) { 請款明細表(state, 請款明細::報表種類::表2); }
BENCHMARK(BM_請款明細表2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The statement of every customer for one billing month, its first page as
// the print button runs it: the rows read into the print array with the
// company heading, the default remark and the switches (both balances
// printed: the footers' look-ups at their heaviest), the layout of the
// options handed the rows, and its first page laid out.
void 請款明細表首頁(benchmark::State& state, 請款明細::報表種類 種類) {
    註冊請款明細表版面();
    請款明細::選項 o;
    o.種類 = 種類;
    const 語法 q = 請款明細::查詢語法(o, "11411", "11411", "", QString(10, u'z'));
    請款明細交付 x;
    首頁(
        state, 3, q,
        [&](資料庫連線& cn) {
            x = {};
            x.選項 = o;
            x.紙張 = QStringLiteral("A4");
            x.列印陣列資料 = 轉為列印陣列(cn.查詢(q.sql, q.參數));
            if (const auto 公司 = 公司資料::讀取(cn.連線字串())) {
                x.公司名稱 = 公司->公司名稱.trimmed();
                x.系統設定文字 = 公司->系統設定.trimmed();
            }
            x.備註預設值 = 請款明細::讀取備註預設(cn);
            x.開關 = 請款明細::讀取系統開關(cn);
            x.開關.列印前期未收 = x.開關.列印本期已收 = QStringLiteral("1");
            return !x.列印陣列資料.是空的();
        },
        [&](const 基準檔& f) {
            x.連線字串 = f.連線字串;
            const 請款版面工廠 工廠 = 請款版面(請款明細::版面名稱(o));
            if (!工廠) throw std::runtime_error("no statement layout");
            std::unique_ptr<報表版面> r = 工廠(x);
            r->載入();
            r->取得欲列印陣列資料(x.列印陣列資料);
            return r;
        });
}
void BM_請款明細表首頁(benchmark::State& state) {
    請款明細表首頁(state, state.range(0) == 1 ? 請款明細::報表種類::表1 : 請款明細::報表種類::表2);
}
BENCHMARK(BM_請款明細表首頁)
    ->ArgName("表")
    ->DenseRange(1, 2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_產品排行榜(benchmark::State& state) {
    產品排行輸入 in;
    in.起日 = QStringLiteral("1140101");
    in.末日 = QStringLiteral("1141231");
    const 產品排行條件 c = 建立產品排行條件(in, 產品排行表::產品);
    const 彙總陳述 s = 產品排行陳述(產品排行表::產品, c);
    報表(state, 3, s.查詢語法(), 期間界定語法(s, 銷貨期間(c.起日, c.末日)));
}
BENCHMARK(BM_產品排行榜)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_營業額排行榜(benchmark::State& state) {
    營業額排行條件 c;
    c.起日 = QStringLiteral("1140101");
    c.末日 = QStringLiteral("1141231");
    const 彙總陳述 s = 營業額排行陳述(營業額排行表::客戶, c);
    報表(state, 3, s.查詢語法(), 期間界定語法(s, 銷貨期間(c.起日, c.末日)));
}
BENCHMARK(BM_營業額排行榜)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_未收帳齡分析(benchmark::State& state) {
    未結報表::帳齡條件 c;
    c.月起 = QStringLiteral("10501");
    c.月末 = QStringLiteral("11412");
    報表(state, 3, 未結報表::帳齡語法(c));
}
BENCHMARK(BM_未收帳齡分析)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The receivables ageing over all 120 months as its dialog prints it: the
// rows read at once into the print array, then the layout's first page.
void BM_未收帳齡十年首頁(benchmark::State& state) {
    未結報表::帳齡條件 c;
    c.月起 = QStringLiteral("10501");
    c.月末 = QStringLiteral("11412");
    const 未結報表::語法 q = 未結報表::帳齡語法(c);
    列印陣列 列;
    未結列印::版面參數 p;
    p.起 = c.月起;
    p.末 = c.月末;
    首頁(
        state, 3, q,
        [&](資料庫連線& cn) {
            列 = 未結列印::讀取(cn, q);
            return !列.是空的();
        },
        [&](const 基準檔&) {
            auto r = 未結列印::建立版面(未結報表::帳齡版面(c), p);
            r->取得欲列印陣列資料(列);
            return r;
        });
}
BENCHMARK(BM_未收帳齡十年首頁)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The monthly billing totals of one month, and the open receivables of the
// newest year by billing month.
void BM_每月請款總表(benchmark::State& state) {
    未結報表::每月條件 c;
    c.月起 = c.月末 = QStringLiteral("11411");
    報表(state, 3, 未結報表::每月語法(c));
}
BENCHMARK(BM_每月請款總表)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Invoice issuing's billing month of the busy customer: the read it makes
// (that month's slips), and the grouped view it read before.
void BM_發票請款帶入(benchmark::State& state) {
    報表(state, 3, 發票資料::每月請款語法(QStringLiteral("11411"), QStringLiteral("C00001")));
}
BENCHMARK(BM_發票請款帶入)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
void BM_發票請款帶入檢視(benchmark::State& state) {
    報表(state, 3,
         發票資料::查詢語法{QStringLiteral("SELECT 稅率別, 合計, 總計 FROM 每月請款 WHERE 請款年月 = ? AND "
                                           "客戶代號 = ?"),
                            {QStringLiteral("11411"), QStringLiteral("C00001")}});
}
BENCHMARK(BM_發票請款帶入檢視)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The monthly payment totals of one month (every vendor's slips of the
// month, received and open).
void BM_每月付款總表(benchmark::State& state) {
    未結報表::每月條件 c;
    c.帳 = 未結報表::帳別::應付;
    c.月起 = c.月末 = QStringLiteral("11411");
    報表(state, 3, 未結報表::每月語法(c));
}
BENCHMARK(BM_每月付款總表)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_未收款明細表(benchmark::State& state) {
    未結報表::明細條件 c;
    c.起 = QStringLiteral("11401");
    c.末 = QStringLiteral("11412");
    報表(state, 3, 未結報表::明細語法(c));
}
BENCHMARK(BM_未收款明細表)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first start after the upgrade that brought the correction queue: every
// slip with a write-off line queued (as the upgrade queues them), then the
// corrections; 0 works the queue in one part, 1 in the parts the main menu
// uses. 最長段毫秒 is the longest part on the big file (its read and its
// write transaction): how long the first menu waits without a word, and
// about how long another workstation may wait for the file.
void BM_啟動校正首次(benchmark::State& state) {
    const qint64 批量 = state.range(0) == 0 ? std::numeric_limits<qint64>::max() : 20000;
    double 最長 = 0;
    兩檔(state, 1, [&](基準檔& f, int) {
        {
            資料庫連線 cn(f.連線字串);
            交易 t(cn);
            cn.執行(QStringLiteral(
                "INSERT INTO 收付款待校正 (種類, 單號) SELECT DISTINCT '銷貨', trim(銷貨單號) "
                "FROM 收款銷帳明細 WHERE 銷貨單號 IS NOT NULL"));
            cn.執行(QStringLiteral(
                "INSERT INTO 收付款待校正 (種類, 單號) SELECT DISTINCT '進貨', trim(進貨單號) "
                "FROM 付款銷帳明細 WHERE 進貨單號 IS NOT NULL"));
            t.認可();
        }
        QElapsedTimer 段;
        段.start();
        double 本檔最長 = 0;
        主選單::校正選項 選項{.進度 =
                                  [&](qint64, qint64) {
                                      本檔最長 = std::max(本檔最長, 段.nsecsElapsed() / 1e6);
                                      段.restart();
                                  },
                              .批量 = 批量};
        QString 名稱;
        const double 秒 = 計時([&] { 主選單::執行啟動校正(f.連線字串, 名稱, 選項); });
        本檔最長 = std::max(本檔最長, 段.nsecsElapsed() / 1e6);
        if (&f == &大檔()) 最長 = 本檔最長;
        return 秒;
    });
    state.counters["最長段毫秒"] = 最長;
}
BENCHMARK(BM_啟動校正首次)
    ->DenseRange(0, 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// ---- Payroll --------------------------------------------------------------------
// A pay slip for the month after the history, as the slip form makes it: the
// employee's defaults and the month's attendance read, the slip computed and
// saved in its own transaction (the slip is deleted again, untimed).
void BM_發薪儲存(benchmark::State& state) {
    兩檔(state, 10, [](基準檔& f, int i) {
        const QString 代號 = QStringLiteral("M%1").arg(i % f.規模.員工 + 1, 3, 10, QLatin1Char('0'));
        const QString 發薪日 = 十年發薪日(120);
        const 發薪計算::加減項名稱 名稱;
        const double 秒 = 計時([&] {
            發薪計算::薪資單 s;
            s.設定發薪日期(發薪日, 發薪計算::應到天數(QStringLiteral("1"), 發薪日));
            const auto 預設 = 發薪資料庫::讀取員工(f.連線字串, 代號);
            if (!預設) throw std::runtime_error("no employee");
            s.套用員工(*預設, 名稱);
            const auto 合 = 發薪資料庫::讀取出勤(f.連線字串, 代號, 發薪日);
            s.套用加班遲到(合);
            s.套用請假(合);
            s.計算合計();
            發薪資料庫::儲存(f.連線字串, true, {}, {}, 發薪資料庫::儲存形式(s.全部(), 名稱));
        });
        發薪資料庫::刪除(f.連線字串, 發薪日 + 代號);
        return 秒;
    });
}
BENCHMARK(BM_發薪儲存)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The payroll reports' rows for the newest month (0) and year (1): the
// salary status report, the yearly summary, the per-employee yearly report,
// the insurance and tax detail and totals; and the transfer list of the
// newest pay date.
薪資報表::狀況條件 薪資期間(bool 一年) {
    return 一年 ? 薪資報表::狀況條件{QStringLiteral("1140101"), QStringLiteral("1141231"), {}, {}}
                : 薪資報表::狀況條件{QStringLiteral("1141201"), QStringLiteral("11412"), {}, {}};
}
薪資報表::勞健保條件 勞健保期間(bool 一年) {
    薪資報表::勞健保條件 c;
    c.起日 = 一年 ? QStringLiteral("1140101") : QStringLiteral("1141201");
    c.迄日 = QStringLiteral("1141231");
    return c;
}

void BM_薪資狀況月報(benchmark::State& state) {
    報表(state, 5, 薪資報表::月報陳述(薪資期間(state.range(0) != 0)).查詢語法());
}
BENCHMARK(BM_薪資狀況月報)->DenseRange(0, 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_薪資狀況年報(benchmark::State& state) {
    報表(state, 5, 薪資報表::年報陳述(薪資期間(state.range(0) != 0)).查詢語法());
}
BENCHMARK(BM_薪資狀況年報)->DenseRange(0, 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_薪資個人年報(benchmark::State& state) {
    報表(state, 5, 薪資報表::個人年報陳述(薪資期間(state.range(0) != 0)).查詢語法());
}
BENCHMARK(BM_薪資個人年報)->DenseRange(0, 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_勞健保明細(benchmark::State& state) {
    報表(state, 5, 薪資報表::勞健保明細陳述(勞健保期間(state.range(0) != 0)).查詢語法());
}
BENCHMARK(BM_勞健保明細)->DenseRange(0, 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_勞健保總表(benchmark::State& state) {
    報表(state, 5, 薪資報表::勞健保總表陳述(勞健保期間(state.range(0) != 0)).查詢語法());
}
BENCHMARK(BM_勞健保總表)->DenseRange(0, 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_薪資轉帳明細(benchmark::State& state) {
    報表(state, 5, 薪資報表::轉帳陳述(十年發薪日(119), QStringLiteral("1")).查詢語法());
}
BENCHMARK(BM_薪資轉帳明細)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// An offscreen application around the benchmarks: the layouts measure their
// text with the platform's fonts.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
