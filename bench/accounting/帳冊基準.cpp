// The books' figures against raw SQLite running the same statements on the
// same encrypted file, on a generated database: ten years of vouchers with
// 1,000,000 lines (600k transfer lines of two sides, 200k cash payment and
// 200k cash receipt lines) over 400 accounts in the classes 11 to 81 and 62.
// Cases: a year's profit and loss, the balance sheet of a year, a year's
// cash book, the cash book's opening (as it reads it and as the sum of every
// cash row before it), and the first preview page of a year's general
// journal, of the subsidiary ledger of all accounts, of the general ledger
// and of the trial balance. The counter 比例 is 報表秒 (the service's time) over 原始秒 (its
// statements stepped on a raw handle); 峰值MB the process's peak resident
// memory after it. The 首頁 cases time what a preview waits for before it
// shows its first page: the figures (for a book, its work-table fill and its
// rows streamed as the dialog streams them), the layout's start and its
// first page (開始執行, 繼續執行(1)), the statements' account lists as
// subreports.

#include <QElapsedTimer>
#include <functional>
#include <stdexcept>

#include "accounting/books/rpt損益表.h"
#include "accounting/books/rpt現金帳.h"
#include "accounting/books/rpt資產負債表.h"
#include "accounting/books/帳冊數字.h"
#include "accounting/ledgers/rpt明細分類帳.h"
#include "accounting/ledgers/rpt普通日記帳.h"
#include "accounting/ledgers/rpt總分類帳.h"
#include "accounting/ledgers/rpt試算表.h"
#include "accounting/ledgers/帳冊工作表.h"
#include "bench/common/基準量測.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/database/重複陳述.h"
#include "platform/reporting/報表文件.h"
#include "reports/common/分段資料來源.h"
#include "reports/common/逐筆資料來源.h"
#include "tests/support/暫存資料庫.h"

namespace {

constexpr int 科目數 = 400, 轉帳傳票數 = 100000, 轉帳每張 = 6, 現金傳票數 = 100000, 現金每張 = 2;
const char* const 分類[] = {"11", "21", "31", "41", "51", "61", "62", "71", "81"};

QString 科目(int i) {
    return QStringLiteral("%1%2")
        .arg(QString::fromLatin1(分類[i % 9]))
        .arg(i / 9, 2, 10, QLatin1Char('0'));
}
// The i-th of n spread evenly over ten ROC years 104..113.
QString 日期(int i, int n) {
    const int 天 = static_cast<int>(static_cast<qint64>(i) * 3600 / n);
    return QStringLiteral("%1%2%3")
        .arg(104 + 天 / 360)
        .arg(天 % 360 / 30 + 1, 2, 10, QLatin1Char('0'))
        .arg(天 % 30 + 1, 2, 10, QLatin1Char('0'));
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
        cn.執行(QStringLiteral("DELETE FROM 會計科目資料"));
        逐筆(
            "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 借貸) VALUES (?, ?, ?, "
            "'借方')",
            科目數, [](int i) {
                return QVariantList{科目(i), QStringLiteral("科目%1").arg(i),
                                    QString::fromLatin1(分類[i % 9])};
            });
        逐筆("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES (?, ?)", 轉帳傳票數, [](int i) {
            return QVariantList{QStringLiteral("T%1").arg(i, 7, 10, QLatin1Char('0')),
                                日期(i, 轉帳傳票數)};
        });
        逐筆(
            "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方科目, 借方金額, 貸方代號, 貸方科目, "
            "貸方金額, ID, NO) "
            "VALUES (?, '名', ?, ?, '名', ?, ?, ?)",
            轉帳傳票數 * 轉帳每張, [](int k) {
                const QString 金額 = QString::number(k % 997 + 1);
                return QVariantList{
                    k % 5 == 0 ? QStringLiteral("1101") : 科目(k * 7 % 科目數),
                    金額,
                    科目(k * 13 % 科目數),
                    金額,
                    QStringLiteral("T%1").arg(k / 轉帳每張, 7, 10, QLatin1Char('0')),
                    k % 轉帳每張 + 1};
            });
        for (const char* 表 : {"現金支出", "現金收入"}) {
            const QString t = QString::fromUtf8(表);
            逐筆(("INSERT INTO " + t + "資料 (傳票單號, 異動日期, 合計) VALUES (?, ?, '0')")
                     .toUtf8()
                     .constData(),
                 現金傳票數, [](int i) {
                     return QVariantList{QStringLiteral("C%1").arg(i, 7, 10, QLatin1Char('0')),
                                         日期(i, 現金傳票數)};
                 });
            逐筆(("INSERT INTO " + t +
                  "明細 (會計科目, 科目名稱, 金額, 說明, 傳票單號, 序) VALUES (?, '名', ?, '說明', "
                  "?, ?)")
                     .toUtf8()
                     .constData(),
                 現金傳票數 * 現金每張, [](int k) {
                     return QVariantList{
                         科目(k * 11 % 科目數), QString::number(k % 499 + 1),
                         QStringLiteral("C%1").arg(k / 現金每張, 7, 10, QLatin1Char('0')),
                         k % 現金每張 + 1};
                 });
        }
        cn.認可();
    }
};

基準資料庫& 實例() {
    static 基準資料庫 db;
    return db;
}

// The service's whole computation against the raw run of its statements.
void 比較(benchmark::State& state, const std::function<void(資料庫連線&)>& 服務,
          const QVector<帳冊數字::語句>& 語句們) {
    auto& db = 實例();
    資料庫連線 cn(db.連線字串);
    double 服 = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        服務(cn);
        服 = t.nsecsElapsed() / 1e9;
        state.SetIterationTime(服);
    }
    // Each statement's raw read apart too (原始秒1, 原始秒2, ...): a report
    // that prints what two statements read stands on both.
    double 原 = 0;
    for (int i = 0; i < 語句們.size(); ++i) {
        const double 秒 = 原始讀取秒(db.檔案, db.密碼, {語句們[i].sql, 語句們[i].參數});
        if (語句們.size() > 1) state.counters["原始秒" + std::to_string(i + 1)] = 秒;
        原 += 秒;
    }
    記錄報表與原始(state, 服, 原);
}

void BM_一年損益表(benchmark::State& state) {
    const auto d = 帳冊數字::月份日期(QStringLiteral("11201"), QStringLiteral("11212"));
    比較(state,
         [](資料庫連線& cn) {
             benchmark::DoNotOptimize(帳冊數字::損益表(cn, "11201", "11212", false));
         },
         {帳冊數字::科目合計語句(d.first, d.second), 帳冊數字::名稱合計語句("11201", "11212")});
}
BENCHMARK(BM_一年損益表)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_一年資產負債表(benchmark::State& state) {
    const auto d = 帳冊數字::月份日期(QStringLiteral("11201"), QStringLiteral("11212"));
    比較(state,
         [](資料庫連線& cn) {
             benchmark::DoNotOptimize(帳冊數字::資產負債表(cn, "11201", "11212"));
         },
         {帳冊數字::科目合計語句(d.first, d.second, QStringLiteral("1121200"))});
}
BENCHMARK(BM_一年資產負債表)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_一年現金帳(benchmark::State& state) {
    比較(state,
         [](資料庫連線& cn) {
             benchmark::DoNotOptimize(帳冊數字::現金帳(cn, "1120101", "1121231"));
         },
         {帳冊數字::現金帳期初語句(QStringLiteral("1120101")),
          帳冊數字::現金帳語句(QStringLiteral("1120101"), QStringLiteral("1121231"))});
}
BENCHMARK(BM_一年現金帳)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

// The opening alone, as the cash book reads it (the monthly totals of 1101,
// its month's lines, the lines the book and the postings part on) and as
// the sum of every cash row before it.
void 現金帳期初(benchmark::State& state, const 帳冊數字::語句& q) {
    比較(state, [&q](資料庫連線& cn) { benchmark::DoNotOptimize(cn.單值(q.sql, q.參數)); }, {q});
}
void BM_現金帳期初(benchmark::State& state) {
    現金帳期初(state, 帳冊數字::現金帳期初語句(QStringLiteral("1130315")));
}
void BM_現金帳期初逐筆(benchmark::State& state) {
    現金帳期初(state, 帳冊數字::現金帳期初逐筆語句(QStringLiteral("1130315")));
}
BENCHMARK(BM_現金帳期初)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_現金帳期初逐筆)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first preview page of a layout made from the figures: the service with
// the layout's first page against the raw statements.
template <class 建立>
void 首頁(benchmark::State& state, 建立 建立版面, const QVector<帳冊數字::語句>& 語句們) {
    比較(
        state,
        [&](資料庫連線& cn) {
            std::unique_ptr<報表版面> v = 建立版面(cn);
            v->開始執行();
            v->繼續執行(1);
            if (!v->文件() || v->文件()->頁數() < 1) throw std::runtime_error("no first page");
            benchmark::DoNotOptimize(v->文件()->頁(0).項目.size());
        },
        語句們);
}

void BM_一年損益表首頁(benchmark::State& state) {
    const auto d = 帳冊數字::月份日期(QStringLiteral("11201"), QStringLiteral("11212"));
    首頁(state,
         [](資料庫連線& cn) {
             const auto p = 帳冊數字::損益表(cn, "11201", "11212", false);
             auto v = std::make_unique<rpt損益表>(p, "11201", "11212", false);
             v->載入();
             v->取得欲列印陣列資料(rpt損益表::列(p));
             return std::unique_ptr<報表版面>(std::move(v));
         },
         {帳冊數字::科目合計語句(d.first, d.second), 帳冊數字::名稱合計語句("11201", "11212")});
}
BENCHMARK(BM_一年損益表首頁)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void 資產負債表首頁(benchmark::State& state, bool 帳戶式) {
    const auto d = 帳冊數字::月份日期(QStringLiteral("11201"), QStringLiteral("11212"));
    首頁(state,
         [帳戶式](資料庫連線& cn) {
             const auto b = 帳冊數字::資產負債表(cn, "11201", "11212");
             auto v = std::make_unique<rpt資產負債表>(b, "11201", "11212", 帳戶式, false);
             v->載入();
             v->取得欲列印陣列資料(rpt資產負債表::列(b, 帳戶式));
             return std::unique_ptr<報表版面>(std::move(v));
         },
         {帳冊數字::科目合計語句(d.first, d.second, QStringLiteral("1121200"))});
}
void BM_一年資產負債表報告式首頁(benchmark::State& state) { 資產負債表首頁(state, false); }
void BM_一年資產負債表帳戶式首頁(benchmark::State& state) { 資產負債表首頁(state, true); }
BENCHMARK(BM_一年資產負債表報告式首頁)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_一年資產負債表帳戶式首頁)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_一年現金帳首頁(benchmark::State& state) {
    首頁(state,
         [](資料庫連線& cn) {
             const auto 帳 = 帳冊數字::現金帳(cn, "1120101", "1121231");
             auto v = std::make_unique<rpt現金帳>(帳, "1120101", "1121231");
             v->載入();
             v->取得欲列印陣列資料(rpt現金帳::列(帳));
             return std::unique_ptr<報表版面>(std::move(v));
         },
         {帳冊數字::現金帳期初語句(QStringLiteral("1120101")),
          帳冊數字::現金帳語句(QStringLiteral("1120101"), QStringLiteral("1121231"))});
}
BENCHMARK(BM_一年現金帳首頁)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

// A book's first preview page as its dialog makes it: the session's work
// table filled (填寫, none for the journal), the layout started on its rows
// streamed from the book's statement. Against the raw run of the fill's read
// and of the book's selection over the filled table; the fill's own share in
// 填寫秒.
const QString 階段 = QStringLiteral("bench");
const QString 年起 = QStringLiteral("1120101"), 年迄 = QStringLiteral("1121231");

using 填寫函式 = std::function<void(資料庫連線&)>;

帳冊數字::語句 語句(const QPair<QString, QVariantList>& q) { return {q.first, q.second}; }

// The rows' source of a book read otherwise than by its one statement.
using 來源函式 = std::function<std::unique_ptr<報表資料來源>(const QString& 連線字串)>;

template <class 版面>
void 帳冊首頁(benchmark::State& state, const 填寫函式& 填寫,
              const QPair<QString, QVariantList>& 讀取, const QPair<QString, QVariantList>& 查詢,
              const 來源函式& 來源 = {}) {
    g().g列印參數5 = 年起;
    g().g列印參數6 = 年迄;
    QVector<帳冊數字::語句> 語句們;
    if (填寫) 語句們 << 語句(讀取);
    語句們 << 語句(查詢);
    double 填寫秒 = 0;
    首頁(
        state,
        [&](資料庫連線& cn) {
            QElapsedTimer t;
            t.start();
            if (填寫) 填寫(cn);
            填寫秒 = t.nsecsElapsed() / 1e9;
            auto v = std::make_unique<版面>();
            if (來源)
                v->設定資料來源(來源(cn.連線字串()));
            else
                v->設定資料來源(
                    std::make_unique<逐筆資料來源>(cn.連線字串(), 語法{查詢.first, 查詢.second}));
            v->載入();
            return std::unique_ptr<報表版面>(std::move(v));
        },
        語句們);
    state.counters["填寫秒"] = 填寫秒;
}

void BM_一年普通日記帳首頁(benchmark::State& state) {
    帳冊首頁<rpt普通日記帳>(state, {}, {},
                            {帳冊工作表::普通日記帳查詢(), 帳冊工作表::普通日記帳參數(年起, 年迄)});
}
BENCHMARK(BM_一年普通日記帳首頁)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_一年明細分類帳首頁(benchmark::State& state) {
    帳冊首頁<rpt明細分類帳>(
        state, [](資料庫連線& cn) { 帳冊工作表::填明細分類帳(cn, 階段, 年起, 年迄); },
        帳冊工作表::明細分類帳讀取(年起, 年迄),
        {帳冊工作表::明細分類帳查詢(),
         帳冊工作表::明細分類帳參數(階段, QString(), 帳冊工作表::末科目, 年起, 年迄)},
        // As the dialog reads it: an account at a time.
        [](const QString& 連線字串) -> std::unique_ptr<報表資料來源> {
            return std::make_unique<分段資料來源>(
                連線字串, 語法{帳冊工作表::明細分類帳科目查詢(), {階段, QString(), 帳冊工作表::末科目}},
                [](const QVector<QVariant>& 科目) {
                    return 語法{帳冊工作表::明細分類帳科目分錄查詢(),
                                帳冊工作表::明細分類帳分錄參數(科目, 年起, 年迄)};
                });
        });
}
BENCHMARK(BM_一年明細分類帳首頁)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_一年總分類帳首頁(benchmark::State& state) {
    帳冊首頁<rpt總分類帳>(state,
                          [](資料庫連線& cn) { 帳冊工作表::填總分類帳(cn, 階段, 年起, 年迄); },
                          帳冊工作表::總分類帳讀取(年起, 年迄),
                          {帳冊工作表::總分類帳查詢(),
                           帳冊工作表::總分類帳參數(階段, QString(), 帳冊工作表::末科目)});
}
BENCHMARK(BM_一年總分類帳首頁)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_一年試算表首頁(benchmark::State& state) {
    帳冊首頁<rpt試算表>(
        state, [](資料庫連線& cn) { 帳冊工作表::填試算表(cn, 階段, 年起, 年迄); },
        帳冊工作表::試算表讀取(年起, 年迄),
        {帳冊工作表::試算表查詢(), 帳冊工作表::試算表參數(階段, QString(), 帳冊工作表::末科目)});
}
BENCHMARK(BM_一年試算表首頁)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return 執行基準(argc, argv, [] { 實例(); });
}
