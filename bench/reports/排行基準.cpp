// The salesperson and turnover rankings on the generated three-year book
// (排行資料庫.h): the first preview page of the customer ranking by
// salesperson and of the customer ranking by salesperson's turnover; each
// salesperson ranking (1 to 6) over the last year through the page model;
// the three customer turnover tables over the last year into a workbook;
// the turnover summary's build over the three years by billing month and by
// sales date. Each against raw SQLite reading the same rows the shortest
// way: the ranking's statement over the lines (依明細) bounded by the
// year's slips through the date index (the summary's build: its own
// statement); a ranking itself reads the kept monthly sums.
//
// BM_全期首頁: the first page of the product, customer turnover and
// salesperson rankings (per salesperson, by customer) over every date and
// over a period cut mid-month, from the kept sums, against the statement
// over the lines the same run read before the sums (raw); BM_明細排行首頁:
// the runs that keep reading the lines. 比例 is
// the report's time over the raw read's; 峰值MB the process's peak resident
// memory after it (the generation's included).
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <memory>

#include "bench/common/基準量測.h"
#include "bench/reports/排行資料庫.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/productrank/rpt產品排行榜.h"
#include "reports/common/逐筆資料來源.h"
#include "reports/productrank/產品排行陳述.h"
#include "reports/salesrank/rpt業務員排行榜.h"
#include "reports/salesrank/業務排行條件.h"
#include "reports/turnover/rpt營業額排行榜.h"
#include "reports/turnover/rpt營業額排行榜_業務.h"
#include "reports/turnover/營業額排行活頁簿.h"
#include "reports/turnover/營業額排行陳述.h"
#include "reports/turnover/營業額總表資料.h"

namespace {

constexpr int 末年 = 排行資料庫::首年 + 排行資料庫::年數 - 1;
const QString 公司 = QStringLiteral("公司");

void 記錄(benchmark::State& state, double 報表秒, const 語法& q) {
    記錄報表與原始(state, 報表秒, 原始讀取秒(排行資料().檔案, 排行資料().密碼, q));
}
void 記錄(benchmark::State& state, double 報表秒, const 彙總陳述& s) {
    記錄(state, 報表秒, 期間界定語法(s, 銷貨期間(排行資料庫::年初(末年), 排行資料庫::年末(末年))));
}

業務排行條件 業務條件(業務排行 排行) {
    return 建立業務排行條件(排行資料庫::年初(末年), 排行資料庫::年末(末年), {}, {}, 排行, {});
}

營業額排行條件 營業額條件() {
    營業額排行條件 c;
    c.起日 = 排行資料庫::年初(末年);
    c.末日 = 排行資料庫::年末(末年);
    return c;
}

// The first page as the preview shows it: the layout made, loaded and run
// until one page is made, timed as the iteration's time. Returns the
// seconds.
template <typename 建立>
double 首頁秒(benchmark::State& state, 建立 建立版面) {
    double 秒 = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto r = 建立版面();
        r->載入();
        r->開始執行();
        r->繼續執行(1);
        秒 = t.nsecsElapsed() / 1e9;
        state.SetIterationTime(秒);
        state.counters["頁數"] = r->文件() ? r->文件()->頁數() : 0;
    }
    return 秒;
}

// The first page; the raw read is the whole statement's.
template <typename 建立>
void 首頁(benchmark::State& state, 建立 建立版面, const 彙總陳述& q) {
    記錄(state, 首頁秒(state, 建立版面), q);
}

// A ranking's first page from the sums, against its statement over the
// lines, read raw (what the run read before the sums); 月計讀取秒 is the
// raw read of the statement over the sums.
template <typename 建立>
void 月計首頁(benchmark::State& state, 建立 建立版面, const 彙總陳述& 月計, const 彙總陳述& 明細) {
    const double 秒 = 首頁秒(state, 建立版面);
    state.counters["月計讀取秒"] = 原始讀取秒(排行資料().檔案, 排行資料().密碼, 月計.查詢語法());
    記錄報表與原始(state, 秒, 原始讀取秒(排行資料().檔案, 排行資料().密碼, 明細.查詢語法()));
}

// The generation, made before any benchmark runs.
void BM_產生資料庫(benchmark::State& state) {
    for (auto _ : state) {
        state.SetIterationTime(排行資料().產生秒);
        state.counters["峰值MB"] = 峰值記憶體MB();
    }
}
BENCHMARK(BM_產生資料庫)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_首頁_業務客戶(benchmark::State& state) {
    const 業務排行條件 c = 業務條件(業務排行::業務客戶);
    首頁(state, [&c] { return 建立業務排行版面(c, 公司, 排行資料().連線字串); },
         業務排行陳述(c, true));
}
BENCHMARK(BM_首頁_業務客戶)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_首頁_營業額業務(benchmark::State& state) {
    const 營業額排行條件 c = 營業額條件();
    首頁(state, [&c] { return std::make_unique<rpt營業額排行榜_業務>(c, 公司, 排行資料().連線字串); },
         營業額排行陳述(營業額排行表::客戶業務, c, true));
}
BENCHMARK(BM_首頁_營業額業務)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

產品排行條件 產品條件(產品排行表 表) {
    產品排行輸入 in;
    in.起日 = 排行資料庫::年初(末年);
    in.末日 = 排行資料庫::年末(末年);
    return 建立產品排行條件(in, 表);
}

std::unique_ptr<產品銷售排行版面> 產品排行版面(產品排行表 表, const 產品排行條件& c) {
    switch (表) {
        case 產品排行表::產品客戶:
            return std::make_unique<rpt產品排行榜_客戶>(c, 公司, 排行資料().連線字串);
        case 產品排行表::產品業務:
            return std::make_unique<rpt產品排行榜_業務>(c, 公司, 排行資料().連線字串);
        case 產品排行表::產品:
            break;
    }
    return std::make_unique<rpt產品排行榜>(c, 公司, 排行資料().連線字串);
}

void BM_首頁_產品排行(benchmark::State& state) {
    const auto 表 = static_cast<產品排行表>(state.range(0));
    const 產品排行條件 c = 產品條件(表);
    首頁(state, [&] { return 產品排行版面(表, c); }, 產品排行陳述(表, c, true));
}
BENCHMARK(BM_首頁_產品排行)->Arg(1)->Arg(2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first page over every date (期間 0) or 1120215 to 1140915 (期間 1):
// the product ranking 表1 (0), the customer turnover ranking 表1 (1), the
// salesperson rankings per salesperson (2) and by customer (3), and table 2
// by product (4), read a salesperson at a time: its raw read is the first
// salesperson's part, what the first page waits for.
void BM_全期首頁(benchmark::State& state) {
    const bool 期間 = state.range(1) != 0;
    const QString 起 = 期間 ? QStringLiteral("1120215") : QString(),
                  末 = 期間 ? QStringLiteral("1140915") : QString();
    switch (state.range(0)) {
        case 0: {
            產品排行輸入 in;
            in.起日 = 起;
            in.末日 = 末;
            const 產品排行條件 c = 建立產品排行條件(in, 產品排行表::產品);
            月計首頁(
                state, [&] { return 產品排行版面(產品排行表::產品, c); },
                產品排行陳述(產品排行表::產品, c), 產品排行陳述(產品排行表::產品, c, true));
            break;
        }
        case 1: {
            營業額排行條件 c;
            c.起日 = 起;
            c.末日 = 期間 ? 末 : 開放末日;
            月計首頁(
                state, [&] { return std::make_unique<rpt營業額排行榜>(c, 公司, 排行資料().連線字串); },
                營業額排行陳述(營業額排行表::客戶, c), 營業額排行陳述(營業額排行表::客戶, c, true));
            break;
        }
        case 4: {
            const 業務排行條件 c = 建立業務排行條件(起, 末, {}, {}, 業務排行::產品成本, {});
            const 彙總陳述 s = 業務排行陳述(c);
            記錄報表與原始(state, 首頁秒(state, [&] { return 建立業務排行版面(c, 公司, 排行資料().連線字串); }),
                           原始讀取秒(排行資料().檔案, 排行資料().密碼,
                                      s.分段->分段({排行資料庫::業務代號(1)})));
            break;
        }
        default: {
            const 業務排行條件 c = 建立業務排行條件(
                起, 末, {}, {}, state.range(0) == 2 ? 業務排行::業務 : 業務排行::業務客戶, {});
            月計首頁(
                state, [&] { return 建立業務排行版面(c, 公司, 排行資料().連線字串); }, 業務排行陳述(c),
                業務排行陳述(c, true));
        }
    }
}
BENCHMARK(BM_全期首頁)
    ->ArgNames({"表", "期間"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What the kept sums do not answer reads the lines: the first page over
// every date of the product ranking 表1 with a part of the name ("產品19",
// about 1,100 of the products) (0), and under the own-salesperson
// restriction (E01) of the product ranking 表1 (1), the customer turnover
// ranking 表1 (2) and the salesperson ranking by customer (3). The raw read
// is the statement's own.
void BM_明細排行首頁(benchmark::State& state) {
    const 本人業務限制 本人{true, 排行資料庫::業務代號(1)};
    switch (state.range(0)) {
        case 0:
        case 1: {
            產品排行條件 c = 建立產品排行條件({}, 產品排行表::產品);
            if (state.range(0) == 0)
                c.產品名稱 = QStringLiteral("產品19");
            else
                c.本人 = 本人;
            const 彙總陳述 s = 產品排行陳述(產品排行表::產品, c);
            記錄報表與原始(state, 首頁秒(state, [&] { return 產品排行版面(產品排行表::產品, c); }),
                           原始讀取秒(排行資料().檔案, 排行資料().密碼, s.查詢語法()));
            break;
        }
        case 2: {
            營業額排行條件 c;
            c.本人 = 本人;
            const 彙總陳述 s = 營業額排行陳述(營業額排行表::客戶, c);
            記錄報表與原始(
                state,
                首頁秒(state, [&] { return std::make_unique<rpt營業額排行榜>(c, 公司, 排行資料().連線字串); }),
                原始讀取秒(排行資料().檔案, 排行資料().密碼, s.查詢語法()));
            break;
        }
        default: {
            const 業務排行條件 c = 建立業務排行條件({}, {}, {}, {}, 業務排行::業務客戶, 本人);
            const 彙總陳述 s = 業務排行陳述(c);
            記錄報表與原始(state, 首頁秒(state, [&] { return 建立業務排行版面(c, 公司, 排行資料().連線字串); }),
                           原始讀取秒(排行資料().檔案, 排行資料().密碼, s.查詢語法()));
        }
    }
}
BENCHMARK(BM_明細排行首頁)->DenseRange(0, 3)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The own salesperson (E01, the first and busiest) over the book's years cut
// mid-month at both ends (1120115-1141115), the first page as the dialog
// and the preview run it: the data check with its first row kept for the
// layout, then the layout's first page. 排行 1 to 6 as g列印選項: table 1
// per salesperson, by customer and by product, table 2 per salesperson, by
// customer and by product. The raw read is the statement's own.
void BM_業務排行首頁_本人跨月(benchmark::State& state) {
    const auto 排行 = static_cast<業務排行>(state.range(0));
    const 業務排行條件 c = 建立業務排行條件(QStringLiteral("1120115"), QStringLiteral("1141115"), {}, {},
                                            排行, {true, 排行資料庫::業務代號(1)});
    const 彙總陳述 s = 業務排行陳述(c);
    double 秒 = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const 預讀首筆::範圍 預讀;
        {
            資料庫連線 cn(排行資料().連線字串);
            if (!預讀首筆::執行(預讀首筆::鍵(cn.連線字串(), s.查詢語法()),
                                彙總資料來源(cn.連線字串(), s)))
                throw std::runtime_error("no rows for the own salesperson");
        }
        auto r = 建立業務排行版面(c, 公司, 排行資料().連線字串);
        r->載入();
        r->開始執行();
        r->繼續執行(1);
        秒 = t.nsecsElapsed() / 1e9;
        state.SetIterationTime(秒);
        state.counters["頁數"] = r->文件() ? r->文件()->頁數() : 0;
    }
    記錄報表與原始(state, 秒, 原始讀取秒(排行資料().檔案, 排行資料().密碼, s.查詢語法()));
}
BENCHMARK(BM_業務排行首頁_本人跨月)
    ->ArgName("排行")
    ->DenseRange(1, 6)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A product ranking (表1 to 表3) over the last year, all its pages through
// the page model.
void BM_產品排行(benchmark::State& state) {
    const auto 表 = static_cast<產品排行表>(state.range(0));
    const 產品排行條件 c = 產品條件(表);
    const double 秒 = 版面全頁秒(state, [&] { return 產品排行版面(表, c); });
    記錄(state, 秒, 產品排行陳述(表, c, true));
}
BENCHMARK(BM_產品排行)->DenseRange(1, 3)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// A salesperson ranking (g列印選項 = the argument) over the last year, all
// its pages through the page model.
void BM_業務排行(benchmark::State& state) {
    const 業務排行條件 c = 業務條件(static_cast<業務排行>(state.range(0)));
    const double 秒 = 版面全頁秒(state, [&] { return 建立業務排行版面(c, 公司, 排行資料().連線字串); });
    記錄(state, 秒, 業務排行陳述(c, true));
}
BENCHMARK(BM_業務排行)->DenseRange(1, 6)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The customer turnover ranking by salesperson (表3's layout) over the last
// year, all its pages through the page model.
void BM_營業額業務版面(benchmark::State& state) {
    const 營業額排行條件 c = 營業額條件();
    const double 秒 =
        版面全頁秒(state, [&] { return std::make_unique<rpt營業額排行榜_業務>(c, 公司, 排行資料().連線字串); });
    記錄(state, 秒, 營業額排行陳述(營業額排行表::客戶業務, c, true));
}
BENCHMARK(BM_營業額業務版面)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// A customer turnover table (表1 to 表3) over the last year, written and
// saved as a workbook. On this book 表2 writes about 600,000 rows (each
// customer buys many products) and 表3 about 12,000; 列數 counts them.
void BM_營業額排行活頁簿(benchmark::State& state) {
    const auto 表 = static_cast<營業額排行表>(state.range(0));
    const 營業額排行條件 c = 營業額條件();
    const double 秒 = 活頁簿秒(state, 排行資料().連線字串, [&](資料庫連線& cn, Excel活頁簿& 簿) {
        return 填入營業額排行活頁簿(cn, 表, c, 公司, 簿).筆數;
    });
    記錄(state, 秒, 營業額排行陳述(表, c, true));
}
BENCHMARK(BM_營業額排行活頁簿)->DenseRange(1, 3)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The summary's work table over the three years: 1 by billing month, 0 by
// sales date. The raw run inserts the same rows under another session.
void BM_營業額總表建立(benchmark::State& state) {
    營業額總表條件 c;
    c.依請款年月 = state.range(0) != 0;
    c.起年度 = QString::number(排行資料庫::首年);
    c.末年度 = QString::number(末年);
    double 秒 = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        資料庫連線 cn(排行資料().連線字串);
        建立營業額總表資料(cn, c, QStringLiteral("bench"));
        秒 = t.nsecsElapsed() / 1e9;
        state.SetIterationTime(秒);
        state.counters["年數"] = cn.單值(QStringLiteral("SELECT count(*) FROM 營業額總表_暫存 WHERE 工作階段 = ?"),
                                         {QStringLiteral("bench")})
                                     .toDouble();
    }
    記錄(state, 秒, 營業額總表建立語法(c, QStringLiteral("raw%1").arg(state.range(0))));
}
BENCHMARK(BM_營業額總表建立)->Arg(1)->Arg(0)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    return 執行基準(argc, argv, [] { 排行資料(); });
}
