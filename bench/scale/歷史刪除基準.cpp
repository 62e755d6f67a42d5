// The history deletion on the scale benchmark's firm (規模基準檔.h: the size
// of TALLYFORGE_SCALE, 1 = the ten-year firm): the first question's count,
// and the run itself up to the middle of the history (June of ROC 110) on a
// copy of the file, in one write transaction as the form's run takes it, the
// backup's copy left out (it is the file's own size to write). The run's
// counters say whether every kept month's trial balance reads as before
// (試算表不變 1) and how much it deleted and kept.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "accounting/ledgers/帳冊工作表.h"
#include "platform/database/資料庫.h"
#include "transfer/maintenance/歷史資料刪除.h"
#include "規模基準檔.h"

namespace {

const QString 年月 = QStringLiteral("11006");


// The kept months' trial balance, one text a row.
QStringList 試算表(資料庫連線& cn) {
    QStringList r;
    for (const auto& [起, 迄] : {std::pair{"1100701", "1101231"}, std::pair{"1110101", "1141231"}}) {
        帳冊工作表::填試算表(cn, QStringLiteral("bench"), 起, 迄);
        const auto rs = cn.查詢(QStringLiteral("SELECT 會計科目, 期初借方, 期初貸方, 本期借方, 本期貸方 "
                                               "FROM 試算表 WHERE 工作階段 = 'bench' ORDER BY 會計科目"));
        for (const auto& 列 : rs.全部列()) {
            QStringList 欄{QString::fromUtf8(起)};
            for (const auto& v : 列)
                欄 << (v.typeId() == QMetaType::QString ? v.toString()
                                                        : QString::number(v.toDouble(), 'f', 4));
            r << 欄.join(QLatin1Char(' '));
        }
    }
    return r;
}

void BM_歷史刪除筆數(benchmark::State& state) {
    基準檔& f = 大檔();
    try {
        資料庫連線 cn(f.連線字串);
        維護::歷史刪除筆數 n;
        for (auto _ : state) {
            state.SetIterationTime(計時([&] { n = 維護::計算歷史刪除筆數(cn, 年月); }));
        }
        state.counters["刪除張數"] = n.單據;
        state.counters["未結保留"] = n.尚有帳款;
        state.counters["沖帳保留"] = n.沖帳保留;
        state.counters["傳票保留"] = n.傳票保留;
        state.counters["票據保留"] = n.票據保留;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    state.counters["銷貨單數"] = f.規模.銷貨單;
}
BENCHMARK(BM_歷史刪除筆數)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_歷史刪除(benchmark::State& state) {
    基準檔& f = 大檔();
    QTemporaryDir 夾(QFileInfo(f.檔案).path() + QStringLiteral("/history-XXXXXX"));
    const QString 檔 = 夾.path() + QStringLiteral("/copy.mdb");
    const QString 連線字串 = 連線設定::組成(檔, 規模密碼);
    try {
        for (auto _ : state) {
            state.PauseTiming();
            資料庫::清空連線池(連線字串);
            QFile::remove(檔);
            if (!QFile::copy(f.檔案, 檔)) throw std::runtime_error("cannot copy the firm");
            QStringList 前, 後;
            int 文件前 = 0, 文件後 = 0;
            const auto 文件數 = [](資料庫連線& cn) {
                int n = 0;
                for (const auto& t : 維護::歷史單據表清單())
                    n += cn.單值(QStringLiteral("SELECT count(*) FROM \"%1\"")
                                     .arg(QString::fromUtf8(t.表頭)))
                             .toInt();
                return n;
            };
            {
                資料庫連線 cn(連線字串);
                前 = 試算表(cn);
                文件前 = 文件數(cn);
            }
            state.ResumeTiming();
            const double 秒 = 計時([&] {
                資料庫連線 cn(連線字串);
                cn.開始交易();
                維護::刪除歷史資料(cn, 年月);
                cn.認可();
            });
            state.SetIterationTime(秒);
            state.PauseTiming();
            {
                資料庫連線 cn(連線字串);
                後 = 試算表(cn);
                文件後 = 文件數(cn);
            }
            state.counters["試算表不變"] = 前 == 後 ? 1 : 0;
            state.counters["刪除張數"] = 文件前 - 文件後;
            state.counters["檔案MB"] = QFileInfo(f.檔案).size() / 1048576.0;
            state.ResumeTiming();
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    資料庫::清空連線池(連線字串);
    QFile::remove(檔);
    state.counters["銷貨單數"] = f.規模.銷貨單;
}
BENCHMARK(BM_歷史刪除)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
