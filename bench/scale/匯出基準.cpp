// The report exports on the ten-year firm (規模基準檔.h, the files the scale
// benchmark makes and keeps): every workbook a report's Excel window writes
// from its statement over the slips, filled and saved as the window does, on
// the big file and on the empty one. Counters: 大檔毫秒 and 空檔毫秒 the
// export's time on each file, 比例 big over empty; 讀取毫秒 the statement's
// own read on the big file (stepped on a raw handle, every column of every
// row: 原始讀取秒, after the export), 對讀取 the export over that read;
// 峰值MB the process's resident peak when the export is done and 峰值增MB how
// far the export raised it (the kernel's peak reset before the export), 列數
// the lines written; 底線毫秒 the writer's own floor, the read and the same
// cells written again straight through the writer (寫出底線.h), and
// 對底線 the export over that floor. Each time is the best of 輪數 rounds
// (TALLYFORGE_EXPORT_ROUNDS, 3 unless set), 峰值MB the first round's and
// 峰值增MB the highest. The peak is the process's own: run one case a
// process (--benchmark_filter) for an export's peak not to include an
// earlier one's (freed memory stays with the process). 範圍 0 is three years (112 to 114), 1 every
// date (the line lists only over three years: ten years of lines are more rows than a sheet holds,
// which keeps the first 1,048,576; the sales cost lists over every date too, for their peak). The
// product rankings by customer and by salesperson also run over one year (範圍 2: 114) and one
// month (範圍 3: 1141101 to 1141130), which they read a run of product codes at a time as well.
//
// TALLYFORGE_EXPORT_KEEP=<folder> keeps every big file's workbook there as
// <case>-<range>.xlsx, so that two builds' cells can be compared.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "bench/common/基準量測.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/costmargin/成本毛利條件.h"
#include "reports/costmargin/銷貨成本活頁簿.h"
#include "reports/productrank/產品排行活頁簿.h"
#include "reports/productrank/產品排行陳述.h"
#include "reports/purchase/進貨報表條件.h"
#include "reports/purchase/進貨活頁簿.h"
#include "reports/salesdetail/銷貨明細條件.h"
#include "reports/salesdetail/銷貨明細活頁簿.h"
#include "reports/salesrank/業務排行條件.h"
#include "reports/salesrank/業務排行活頁簿.h"
#include "reports/salesrank/毛利分析活頁簿.h"
#include "reports/turnover/廠商排行活頁簿.h"
#include "reports/turnover/營業額排行活頁簿.h"
#include "reports/turnover/營業額排行陳述.h"
#include "寫出底線.h"
#include "規模基準檔.h"

namespace {

const QString 公司 = QStringLiteral("規模測試股份有限公司");

struct 期間 {
    QString 起, 末;
};
期間 範圍之(int 範圍) {
    switch (範圍) {
        case 0:
            return {QStringLiteral("1120101"), QStringLiteral("1141231")};
        case 2:
            return {QStringLiteral("1140101"), QStringLiteral("1141231")};
        case 3:
            return {QStringLiteral("1141101"), QStringLiteral("1141130")};
        default:
            return {QString(), 開放末日};
    }
}

// One export: its statement and its writer (the lines written).
struct 匯出 {
    語法 陳述;
    std::function<int(資料庫連線&, Excel活頁簿&)> 寫;
};

struct 量測 {
    double 秒 = 0, 峰值MB = 0, 峰值增MB = 0;
    double 底線寫出秒 = 0;  // the same cells straight through the writer
    int 列數 = 0;
};

量測 匯出一次(const 基準檔& f, const 匯出& x, const QString& 保留為, bool 量底線) {
    量測 m;
    QTemporaryDir 夾;
    const QString 路徑 = 夾.filePath(QStringLiteral("a.xlsx"));
    重設峰值();
    const long 前 = 常駐KB("VmRSS:");
    QElapsedTimer t;
    t.start();
    {
        資料庫連線 cn(f.連線字串);
        Excel活頁簿 簿;
        m.列數 = x.寫(cn, 簿);
        QString 錯誤;
        if (m.列數 > 0 && !簿.儲存(路徑, &錯誤))
            throw std::runtime_error(("save failed: " + 錯誤).toStdString());
    }
    m.秒 = t.nsecsElapsed() / 1e9;
    m.峰值MB = 常駐KB("VmHWM:") / 1024.0;
    m.峰值增MB = (常駐KB("VmHWM:") - 前) / 1024.0;
    if (量底線 && QFile::exists(路徑)) {
        m.底線寫出秒 = 寫出底線秒(路徑);
        if (m.底線寫出秒 < 0) throw std::runtime_error("the floor's workbook failed");
    }
    if (!保留為.isEmpty() && QFile::exists(路徑)) {
        QFile::remove(保留為);
        QFile::copy(路徑, 保留為);
    }
    return m;
}

void 量匯出(benchmark::State& state, const QString& 名,
            const std::function<匯出(const 期間&)>& 建) {
    const 期間 p = 範圍之(static_cast<int>(state.range(0)));
    const QByteArray 留 = qgetenv("TALLYFORGE_EXPORT_KEEP");
    const QString 保留為 =
        留.isEmpty() ? QString()
                     : QDir(QString::fromLocal8Bit(留))
                           .filePath(QStringLiteral("%1-%2.xlsx").arg(名).arg(state.range(0)));
    try {
        基準檔& 大 = 大檔();
        基準檔& 空 = 空檔();
        const 匯出 x = 建(p);
        // A run of one case on a shared machine moves by up to half: each
        // iteration makes 輪數 rounds of the export on both files and the
        // read, one after the other, and takes each time's best round, so
        // that a ratio compares the two sides at their least disturbed.
        const int 設輪數 = qEnvironmentVariableIntValue("TALLYFORGE_EXPORT_ROUNDS");
        const int 輪數 = 設輪數 > 0 ? 設輪數 : 3;
        for (auto _ : state) {
            量測 空量, 大量;
            double 讀 = 0;
            for (int 輪 = 0; 輪 < 輪數; ++輪) {
                const 量測 空一 = 匯出一次(空, x, {}, false);
                const 量測 大一 = 匯出一次(大, x, 輪 == 0 ? 保留為 : QString(), true);
                const double 讀一 = 原始讀取秒(大.檔案, 規模密碼, x.陳述);
                if (輪 == 0 || 空一.秒 < 空量.秒) 空量.秒 = 空一.秒;
                if (輪 == 0 || 大一.秒 < 大量.秒) 大量.秒 = 大一.秒;
                if (輪 == 0 || 大一.底線寫出秒 < 大量.底線寫出秒) 大量.底線寫出秒 = 大一.底線寫出秒;
                if (輪 == 0 || 讀一 < 讀) 讀 = 讀一;
                // Later rounds find the memory the floor's read-back and the
                // raw read left with the process: the peak is the first's.
                if (輪 == 0) 大量.峰值MB = 大一.峰值MB;
                大量.峰值增MB = qMax(大量.峰值增MB, 大一.峰值增MB);
                大量.列數 = 大一.列數;
            }
            const double 底線 = 讀 + 大量.底線寫出秒;
            state.SetIterationTime(大量.秒);
            state.counters["大檔毫秒"] = 大量.秒 * 1000;
            state.counters["空檔毫秒"] = 空量.秒 * 1000;
            state.counters["比例"] = 空量.秒 > 0 ? 大量.秒 / 空量.秒 : 0;
            state.counters["讀取毫秒"] = 讀 * 1000;
            state.counters["對讀取"] = 讀 > 0 ? 大量.秒 / 讀 : 0;
            state.counters["底線毫秒"] = 底線 * 1000;
            state.counters["對底線"] = 底線 > 0 ? 大量.秒 / 底線 : 0;
            state.counters["峰值MB"] = 大量.峰值MB;
            state.counters["峰值增MB"] = 大量.峰值增MB;
            state.counters["列數"] = 大量.列數;
            state.counters["輪數"] = 輪數;
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// A case: its name, the export of a period p, and its ranges (1: three
// years only, 2: also every date, 4: also one year and one month).
#define 匯出案例(名稱, 匯出式, 範圍們)                           \
    匯出 名稱(const 期間& p) { return 匯出式; }                  \
    BENCHMARK_CAPTURE(量匯出, 名稱, QStringLiteral(#名稱), 名稱) \
        ->ArgName("範圍")                                        \
        ->DenseRange(0, 範圍們 - 1)                              \
        ->Iterations(1)                                          \
        ->UseManualTime()                                        \
        ->Unit(benchmark::kMillisecond)

// ---- turnover rankings (營業額排行榜轉Excel 1 to 5) ----------------------------------
匯出 營業額(營業額排行表 表, const 期間& p) {
    營業額排行條件 c;
    c.起日 = p.起;
    c.末日 = p.末;
    return {營業額排行陳述(表, c).查詢語法(), [表, c](資料庫連線& cn, Excel活頁簿& 簿) {
                return 填入營業額排行活頁簿(cn, 表, c, 公司, 簿).筆數;
            }};
}
匯出 廠商(bool 依產品, const 期間& p) {
    進貨報表輸入 in;
    in.起日 = p.起;
    in.末日 = p.末;
    進貨報表條件 c = 建立廠商排行條件(in);
    c.列印選項 = 依產品 ? 5 : 4;
    工作階段 s;
    寫入廠商排行(c, s);
    s.g公司名稱 = 公司;
    return {廠商排行陳述(c).查詢語法(), [依產品, s](資料庫連線& cn, Excel活頁簿& 簿) {
                return (依產品 ? 轉出表五(cn, s, 簿) : 轉出表四(cn, s, 簿)).筆數;
            }};
}
匯出案例(營業額表一, 營業額(營業額排行表::客戶, p), 2);
匯出案例(營業額表二, 營業額(營業額排行表::客戶產品, p), 2);
匯出案例(營業額表三, 營業額(營業額排行表::客戶業務, p), 2);
匯出案例(營業額表四, 廠商(false, p), 2);
匯出案例(營業額表五, 廠商(true, p), 2);

// ---- product rankings (產品排行榜轉Excel 1 to 5) -------------------------------------
匯出 產品(int 選項, const 期間& p) {
    工作階段 s;
    s.g公司名稱 = 公司;
    語法 q;
    if (選項 <= 3) {
        產品排行輸入 in;
        in.起日 = p.起;
        in.末日 = p.末;
        const auto 表 = static_cast<產品排行表>(選項);
        const 產品排行條件 c = 建立產品排行條件(in, 表);
        寫入產品排行條件(c, 表, s);
        q = 產品排行陳述(表, 讀取產品排行條件(s, {})).查詢語法();
    } else {
        進貨報表輸入 in;
        in.起日 = p.起;
        in.末日 = p.末;
        in.明細排行 = 選項 == 5;
        進貨報表條件 c = 建立產品排行條件(in);
        c.列印選項 = 選項 == 5 ? 5 : 4;
        寫入產品排行(c, s);
        q = 產品排行陳述(c).查詢語法();
    }
    return {q, [選項, s](資料庫連線& cn, Excel活頁簿& 簿) {
                return 產品排行活頁簿之(選項)->寫入(cn, s, {}, 簿).筆數;
            }};
}
匯出案例(產品表一, 產品(1, p), 2);
匯出案例(產品表二, 產品(2, p), 4);
匯出案例(產品表三, 產品(3, p), 4);
匯出案例(產品表四, 產品(4, p), 2);
匯出案例(產品表五, 產品(5, p), 2);

// ---- salesperson rankings and the gross margins ---------------------------------------
匯出 業務(業務排行 排行, const 期間& p) {
    const 業務排行條件 c = 建立業務排行條件(p.起, p.末, {}, {}, 排行, {});
    return {業務排行陳述(c).查詢語法(), [c](資料庫連線& cn, Excel活頁簿& 簿) {
                return 填入業務排行活頁簿(cn, c, 公司, 簿).筆數;
            }};
}
匯出案例(業務表一, 業務(業務排行::業務, p), 2);
匯出案例(業務客戶, 業務(業務排行::業務客戶, p), 2);
匯出案例(業務產品, 業務(業務排行::業務產品, p), 2);
匯出案例(業務成本, 業務(業務排行::業務成本, p), 2);
匯出案例(客戶成本, 業務(業務排行::客戶成本, p), 2);
匯出案例(產品成本, 業務(業務排行::產品成本, p), 2);

匯出 毛利(毛利分析依 依, const 期間& p) {
    毛利分析輸入 in;
    in.起日 = p.起;
    in.末日 = p.末;
    in.名次 = QStringLiteral("99999");
    const 毛利分析條件 c = 建立毛利分析條件(依, in);
    return {毛利分析陳述(c).查詢語法(), [c](資料庫連線& cn, Excel活頁簿& 簿) {
                return 填入毛利分析活頁簿(cn, c, 公司, 簿).筆數;
            }};
}
匯出案例(毛利客戶, 毛利(毛利分析依::客戶, p), 2);
匯出案例(毛利業務, 毛利(毛利分析依::業務, p), 2);

// ---- line lists: sales detail, purchase detail, sales cost (three years) ---------------
匯出 銷貨明細(銷貨活頁簿 種類, const 期間& p) {
    銷貨明細輸入 in;
    in.起日 = p.起;
    in.末日 = p.末;
    in.總表 = 種類 == 銷貨活頁簿::依日期表二 || 種類 == 銷貨活頁簿::依業務表二 ||
              種類 == 銷貨活頁簿::依客戶表二 || 種類 == 銷貨活頁簿::依客戶表三;
    const 銷貨明細條件 c = 建立銷貨明細條件(in);
    return {活頁簿陳述(種類, c).查詢語法(), [種類, c](資料庫連線& cn, Excel活頁簿& 簿) {
                return 填入銷貨明細活頁簿(cn, 種類, c, 公司, 簿).筆數;
            }};
}
匯出案例(銷貨依日期表一, 銷貨明細(銷貨活頁簿::依日期表一, p), 1);
匯出案例(銷貨依業務表一, 銷貨明細(銷貨活頁簿::依業務表一, p), 1);
匯出案例(銷貨依客戶表一, 銷貨明細(銷貨活頁簿::依客戶表一, p), 1);
匯出案例(銷貨依日期表二, 銷貨明細(銷貨活頁簿::依日期表二, p), 2);
匯出案例(銷貨依業務表二, 銷貨明細(銷貨活頁簿::依業務表二, p), 2);
匯出案例(銷貨依客戶表三, 銷貨明細(銷貨活頁簿::依客戶表三, p), 2);

匯出 進貨明細(int 排序, const 期間& p) {
    進貨報表輸入 in;
    in.起日 = p.起;
    in.末日 = p.末;
    in.排序 = 排序;
    const 進貨報表條件 c = 建立進貨明細條件(in);
    return {進貨明細陳述(c).查詢語法(), [c](資料庫連線& cn, Excel活頁簿& 簿) {
                return 填入進貨明細活頁簿(cn, c, 公司, 簿).筆數;
            }};
}
匯出案例(進貨依日期, 進貨明細(0, p), 2);
匯出案例(進貨依廠商, 進貨明細(1, p), 2);

匯出 銷貨成本(bool 依業務, const 期間& p) {
    銷貨成本輸入 in;
    in.起日 = p.起;
    in.末日 = p.末;
    in.依業務 = 依業務;
    const 銷貨成本條件 c = 建立銷貨成本條件(in);
    return {銷貨成本陳述(c).查詢語法(), [c](資料庫連線& cn, Excel活頁簿& 簿) {
                return 填入銷貨成本活頁簿(cn, c, 公司, 簿).群組數;
            }};
}
匯出案例(成本依單號, 銷貨成本(false, p), 2);
匯出案例(成本依業務, 銷貨成本(true, p), 2);

}  // namespace

int main(int argc, char** argv) {
    return 執行基準(argc, argv, [] {
        大檔();
        空檔();
    });
}
