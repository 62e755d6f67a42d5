// How much the report engine costs over drawing the same text straight with a
// QPainter: a plain list of a few thousand pages written to PDF both ways in
// the same run. The counter 比例 is engine time over raw drawing time; 峰值MB is
// the process's peak resident memory once the engine has written its PDF (the
// engine runs first). For instruction counts run it under
// valgrind --tool=callgrind and compare the inclusive counts of 報表輸出::寫入PDF
// and 直接繪製.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>

#include <sys/resource.h>

#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表繪製.h"
#include "platform/reporting/報表輸出.h"

namespace {

constexpr int 每頁筆數 = 40;
constexpr int 頁數 = 2000;
constexpr int 列高 = 360;

QString 代號(int i) { return QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0')); }
QString 名稱(int i) { return QStringLiteral("客戶名稱第%1號有限公司").arg(i); }
QString 金額(int i) { return QStringLiteral("%1").arg(i * 37 % 100000); }

class 清單報表 : public 報表版面 {
  public:
    清單報表() {
        頁面().設定邊界(400, 400, 400, 200);
        PageHeader->高度 = 600;
        auto* 標題 = PageHeader->新增標籤(QStringLiteral("Label1"), QStringLiteral("客戶清單"), 0,
                                          0, 10000, 400);
        標題->對齊 = 水平對齊::置中;
        auto* 頁 = PageHeader->新增欄位(QStringLiteral("txt頁次"), 9000, 0, 1000, 300);
        頁->特殊 = 特殊欄位::頁碼;
        Detail->高度 = 列高;
        Detail->每頁筆數 = 每頁筆數;
        Detail->新增欄位(QStringLiteral("txt代號"), 0, 0, 1500, 300, QStringLiteral("代號"));
        Detail->新增欄位(QStringLiteral("txt名稱"), 1600, 0, 5000, 300, QStringLiteral("名稱"));
        auto* 額 =
            Detail->新增欄位(QStringLiteral("txt金額"), 7000, 0, 2000, 300, QStringLiteral("金額"));
        額->輸出格式 = QStringLiteral("#,##0");
        額->對齊 = 水平對齊::靠右;
        設定資料來源(std::make_unique<函式資料來源>(
            QStringList{QStringLiteral("代號"), QStringLiteral("名稱"), QStringLiteral("金額")},
            [this](QVector<QVariant>* 列) {
                if (筆_ >= 每頁筆數 * 頁數) return false;
                ++筆_;
                *列 = {代號(筆_), 名稱(筆_), 金額(筆_)};
                return true;
            }));
    }

  private:
    int 筆_ = 0;
};

// The same pages drawn straight: one painter, the same fonts, places and texts.
void 直接繪製(QIODevice* 裝置) {
    constexpr int 解析度 = 1200;
    QPdfWriter 寫入器(裝置);
    寫入器.setResolution(解析度);
    頁面設定 設定;
    設定.設定邊界(400, 400, 400, 200);
    寫入器.setPageLayout(設定.轉為版面());
    QPainter p(&寫入器);
    p.scale(解析度 / 1440.0, 解析度 / 1440.0);
    const QFont 字 = 報表繪製字型(報表字型{});
    p.setFont(字);
    int 筆 = 0;
    for (int 頁 = 1; 頁 <= 頁數; ++頁) {
        if (頁 > 1) 寫入器.newPage();
        p.drawText(QRect(400, 400, 10000, 400), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("客戶清單"));
        p.drawText(QRect(9400, 400, 1000, 300), Qt::AlignLeft | Qt::AlignTop, QString::number(頁));
        for (int r = 0; r < 每頁筆數; ++r) {
            ++筆;
            const int y = 400 + 600 + r * 列高;
            p.drawText(QRect(400, y, 1500, 300), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                       代號(筆));
            p.drawText(QRect(2000, y, 5000, 300), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                       名稱(筆));
            p.drawText(QRect(7400, y, 2000, 300), Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap,
                       QLocale::c().toString(金額(筆).toLongLong()));
        }
    }
}

void BM_報表對直接繪製(benchmark::State& state) {
    double 引擎秒 = 0, 直接秒 = 0, 峰值MB = 0;
    qint64 位元組 = 0;
    for (auto _ : state) {
        QElapsedTimer 計時;
        {
            清單報表 報表;
            QBuffer 緩衝;
            緩衝.open(QIODevice::WriteOnly);
            計時.start();
            if (!報表輸出::寫入PDF(報表, &緩衝)) state.SkipWithError("PDF failed");
            引擎秒 = 計時.nsecsElapsed() / 1e9;
            位元組 = 緩衝.size();
            if (報表.文件()->頁數() != 頁數) state.SkipWithError("page count");
            rusage 用量{};
            getrusage(RUSAGE_SELF, &用量);
            峰值MB = 用量.ru_maxrss / 1024.0;
        }
        {
            QBuffer 緩衝;
            緩衝.open(QIODevice::WriteOnly);
            計時.start();
            直接繪製(&緩衝);
            直接秒 = 計時.nsecsElapsed() / 1e9;
        }
        state.SetIterationTime(引擎秒);
    }
    state.counters["頁數"] = 頁數;
    state.counters["引擎秒"] = 引擎秒;
    state.counters["直接秒"] = 直接秒;
    state.counters["比例"] = 直接秒 > 0 ? 引擎秒 / 直接秒 : 0;
    state.counters["PDF位元組"] = static_cast<double>(位元組);
    state.counters["峰值MB"] = 峰值MB;
}
BENCHMARK(BM_報表對直接繪製)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The layout pass alone (events, placing, spooling), without drawing.
void BM_版面配置(benchmark::State& state) {
    for (auto _ : state) {
        清單報表 報表;
        benchmark::DoNotOptimize(報表.執行().頁數());
    }
    state.counters["頁數"] = 頁數;
}
BENCHMARK(BM_版面配置)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
