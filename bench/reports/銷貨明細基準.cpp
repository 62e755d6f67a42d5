// The sales detail reports on a generated year (50,000 slips, 400,000
// lines, 2,000 customers, 50 salespeople): the detail list by customer
// through the page model, its workbook and the summary by salesperson, each
// against raw SQLite reading the same rows the shortest way (the statement
// bounded by the period's slips through the date index). 比例 is the
// report's time over the raw read's; 峰值MB the process's peak resident memory after it.
// A layout also gives 頁面秒, the page model's own share of its pages, and
// 對底線, the layout over the raw read and that share (基準量測.h).
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <memory>

#include "bench/common/基準量測.h"
#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/salesdetail/銷貨明細活頁簿.h"
#include "reports/salesdetail/銷貨明細版面.h"

namespace {

constexpr int 客戶數 = 2000, 業務數 = 50, 單據數 = 50000, 每單明細 = 8;

struct 基準資料庫 {
    QTemporaryDir 資料夾;
    QString 檔案 = 資料夾.path() + QStringLiteral("/Tallyforge.mdb");
    QString 密碼 = QStringLiteral("bench-key");
    QString 連線字串 = 連線設定::組成(檔案, 密碼);
    基準資料庫() {
        資料模型::準備資料庫(檔案, 密碼);
        資料庫連線 cn(連線字串);
        cn.開始交易();
        for (int i = 1; i <= 客戶數; ++i)
            cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 電話1) VALUES (?, ?, '02')",
                    {QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("客戶%1").arg(i)});
        for (int i = 1; i <= 業務數; ++i)
            cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES (?, ?)",
                    {QStringLiteral("E%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("業務%1").arg(i)});
        for (int s = 0; s < 單據數; ++s) {
            const int 月 = s * 12 / 單據數;
            const QString 日 = QStringLiteral("114%1%2")
                                  .arg(月 + 1, 2, 10, QLatin1Char('0'))
                                  .arg(s % 28 + 1, 2, 10, QLatin1Char('0'));
            const QString 號 = QStringLiteral("S%1").arg(s, 8, 10, QLatin1Char('0'));
            const bool 退 = s % 20 == 0;
            const QString 正 = 退 ? QStringLiteral("-") : QString();
            cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 合計, 稅額, "
                    "總計, 應收合計, 應收稅額, 應收總計, 成本, 請款, 發票號碼) VALUES (?, ?, ?, ?, ?, "
                    "'800', '40', '840', ?, ?, ?, '500', 'N', 'AB12345678')",
                    {號, 日, 退 ? QStringLiteral("退貨") : QStringLiteral("銷貨"),
                     QStringLiteral("C%1").arg(s % 客戶數 + 1, 4, 10, QLatin1Char('0')),
                     QStringLiteral("E%1").arg(s % 業務數 + 1, 2, 10, QLatin1Char('0')),
                     正 + QStringLiteral("800"), 正 + QStringLiteral("40"), 正 + QStringLiteral("840")});
            for (int l = 1; l <= 每單明細; ++l)
                cn.執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, "
                        "成本, 應收數量, 應收小計) VALUES (?, ?, ?, '產品', '1', '個', '100', '100', 62.5, "
                        "?, ?)",
                        {號, l, QStringLiteral("P%1").arg(l), 正 + QStringLiteral("1"), 正 + QStringLiteral("100")});
        }
        cn.認可();
    }
};

基準資料庫& 資料() {
    static 基準資料庫 d;
    return d;
}

銷貨明細條件 條件(bool 總表) {
    銷貨明細輸入 in;
    in.總表 = 總表;
    return 建立銷貨明細條件(in);
}

void 記錄(benchmark::State& state, double 報表秒, const 報表陳述& s, const 銷貨明細條件& c) {
    記錄報表與原始(state, 報表秒,
                   原始讀取秒(資料().檔案, 資料().密碼, 期間界定語法(s, 銷貨期間(c.起日, c.末日))));
}

// A layout run through the page model against the raw read of its statement.
template <typename 版面>
void 版面基準(benchmark::State& state, 銷貨明細依 依, bool 總表) {
    const 銷貨明細條件 c = 條件(總表);
    const double 秒 = 版面全頁秒(
        state, [&] { return std::make_unique<版面>(c, QStringLiteral("公司"), 資料().連線字串); });
    記錄(state, 秒, 銷貨明細陳述(依, c), c);
}

void BM_依客戶明細版面(benchmark::State& state) {
    版面基準<rpt銷貨明細表依客戶>(state, 銷貨明細依::客戶, false);
}
BENCHMARK(BM_依客戶明細版面)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_依客戶明細活頁簿(benchmark::State& state) {
    const 銷貨明細條件 c = 條件(false);
    const double 秒 = 活頁簿秒(state, 資料().連線字串, [&](資料庫連線& cn, Excel活頁簿& 簿) {
        return 填入銷貨明細活頁簿(cn, 銷貨活頁簿::依客戶表一, c, QStringLiteral("公司"), 簿).筆數;
    });
    記錄(state, 秒, 活頁簿陳述(銷貨活頁簿::依客戶表一, c), c);
}
BENCHMARK(BM_依客戶明細活頁簿)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_依業務總表版面(benchmark::State& state) {
    版面基準<rpt銷貨明細表依業務_總表>(state, 銷貨明細依::業務, true);
}
BENCHMARK(BM_依業務總表版面)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return 執行基準(argc, argv, [] { 資料(); }); }
