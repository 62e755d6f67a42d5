// The purchase ranking, the sales cost list and the margin analysis on a
// generated year (30,000 purchase slips with 200,000 lines from 500
// vendors; 50,000 sales slips with 400,000 lines for 2,000 customers and
// 50 salespeople), each layout run through the page model against raw
// SQLite reading the same rows the shortest way (the statement bounded by
// the period's slips through the date index); and the vendor tables of the ranking
// workbooks (the product ranking's 表四 and 表五, the turnover ranking's
// 表四 and 表五) written and saved over the year. 比例 is the report's time
// over the raw read's; 峰值MB the process's peak resident memory after it;
// a layout's 頁面秒 and 對底線 as 基準量測.h says.
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "bench/common/基準量測.h"
#include "core/工作階段.h"
#include "data/資料模型.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/database/資料庫.h"
#include "reports/costmargin/rpt銷售毛利分析.h"
#include "reports/costmargin/rpt銷貨成本表.h"
#include "reports/productrank/產品排行活頁簿.h"
#include "reports/purchase/rpt產品排行榜_進貨.h"
#include "reports/turnover/廠商排行活頁簿.h"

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

// The raw read of a report's rows over the period of its criteria c.
template <typename 陳述, typename 條件>
void 記錄(benchmark::State& state, double 秒, const 陳述& s, const 條件& c, bool 進貨) {
    const 期間界定 b = 進貨 ? 進貨期間(c.起日, c.末日) : 銷貨期間(c.起日, c.末日);
    記錄報表與原始(state, 秒, 原始讀取秒(帳().檔案, 帳().密碼, 期間界定語法(s, b)));
}

// One run of a layout built by 建立 through the page model, then the raw
// read of the rows of 查詢 over the period of c.
template <typename F, typename 陳述, typename 條件>
void 量測(benchmark::State& state, F 建立, const 陳述& 查詢, const 條件& c, bool 進貨) {
    記錄(state, 版面全頁秒(state, 建立), 查詢, c, 進貨);
}

// The year as a ranking dialog's boxes hold it; 明細: its second report.
進貨報表輸入 年度(bool 明細) {
    進貨報表輸入 in;
    in.起日 = QStringLiteral("1140101");
    in.末日 = QStringLiteral("1141231");
    in.明細排行 = 明細;
    return in;
}

// The year's criteria of the ranking workbooks, as their windows find them
// in the session.
工作階段& 排行條件() {
    static 工作階段 s = [] {
        工作階段 g;
        g.g公司名稱 = QStringLiteral("公司");
        寫入產品排行條件({.起日 = QStringLiteral("1140101"), .末日 = QStringLiteral("1141231")},
                         產品排行表::產品, g);
        g.g列印參數1.clear();
        g.g列印參數2 = QString(15, u'z');
        return g;
    }();
    return s;
}

void BM_產品廠商排行榜(benchmark::State& state) {
    進貨報表輸入 in;
    in.明細排行 = true;
    const 進貨報表條件 c = 建立產品排行條件(in);
    量測(
        state, [&] { return std::make_unique<rpt產品排行榜_進貨廠商>(c, QStringLiteral("公司"), 帳().連線字串); },
        產品排行陳述(c), c, true);
}
BENCHMARK(BM_產品廠商排行榜)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_銷貨成本表(benchmark::State& state) {
    const 銷貨成本條件 c = 建立銷貨成本條件({});
    量測(
        state, [&] { return std::make_unique<rpt銷貨成本表>(c, QStringLiteral("公司"), 帳().連線字串); },
        銷貨成本陳述(c), c, false);
}
BENCHMARK(BM_銷貨成本表)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_客戶銷售毛利分析(benchmark::State& state) {
    毛利分析輸入 in;
    in.名次 = QStringLiteral("2000");
    const 毛利分析條件 c = 建立毛利分析條件(毛利分析依::客戶, in);
    量測(
        state, [&] { return std::make_unique<rpt客戶銷售毛利分析>(c, QStringLiteral("公司"), 帳().連線字串); },
        毛利分析陳述(c), c, false);
}
BENCHMARK(BM_客戶銷售毛利分析)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The product ranking workbook's purchase tables over the year: 4 products
// by purchases, 5 products by vendor.
void BM_產品排行活頁簿_進貨(benchmark::State& state) {
    工作階段& g = 排行條件();
    g.g列印選項 = static_cast<qint16>(state.range(0));
    const 產品排行活頁簿* 表 = 產品排行活頁簿之(static_cast<int>(state.range(0)));
    const double 秒 = 活頁簿秒(state, 帳().連線字串,
                              [&](資料庫連線& cn, Excel活頁簿& 簿) { return 表->寫入(cn, g, {}, 簿).筆數; });
    const 進貨報表條件 c = 建立產品排行條件(年度(state.range(0) == 5));
    記錄(state, 秒, 產品排行陳述(c), c, true);
}
BENCHMARK(BM_產品排行活頁簿_進貨)->Arg(4)->Arg(5)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The turnover ranking workbook's vendor tables over the year: 4 vendors
// by purchases, 5 vendors with their products.
void BM_廠商排行活頁簿(benchmark::State& state) {
    工作階段& g = 排行條件();
    const bool 表四 = state.range(0) == 4;
    const double 秒 = 活頁簿秒(state, 帳().連線字串, [&](資料庫連線& cn, Excel活頁簿& 簿) {
        return (表四 ? 轉出表四(cn, g, 簿) : 轉出表五(cn, g, 簿)).筆數;
    });
    const 進貨報表條件 c = 建立廠商排行條件(年度(!表四));
    記錄(state, 秒, 廠商排行陳述(c), c, true);
}
BENCHMARK(BM_廠商排行活頁簿)->Arg(4)->Arg(5)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return 執行基準(argc, argv, [] { 帳(); }); }
