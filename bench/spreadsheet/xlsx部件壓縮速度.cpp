// The deflate of a long sheet's part into the .xlsx, the last step of a long
// export's save: 150 MB of sheet XML written into a zip entry in 16 KiB
// writes, as libxlsxwriter's packager writes it. 方式 0: minizip's own
// deflate on the saving thread (at the same level); 1: the pieces deflated
// on worker threads. 毫秒 is the entry's open to the zip's close, MB每秒 the
// sheet's megabytes (before deflate) a second, 壓縮比 the stored size over
// the sheet's.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <xlsxwriter/third_party/zip.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "platform/spreadsheet/xlsx部件壓縮.h"

namespace {

// Rows of a report sheet as the writer lays them out: numbers, shared-string
// indexes and styles that vary from row to row.
const QByteArray& 工作表XML() {
    static const QByteArray xml = [] {
        QByteArray 出;
        出.reserve(160 << 20);
        出.append(
            "<?xml version=\"1.0\" encoding=\"UTF-8\" "
            "standalone=\"yes\"?>\n<worksheet><sheetData>");
        std::mt19937 亂(7);
        for (int r = 1; 出.size() < (150 << 20); ++r) {
            const QByteArray 列 = QByteArray::number(r);
            出.append("<row r=\"" + 列 + "\" spans=\"1:8\" ht=\"20\" customHeight=\"1\">");
            for (const char 欄 : QByteArray("ABCDEFGH")) {
                出.append("<c r=\"").append(欄).append(列).append("\" s=\"");
                出.append(QByteArray::number(3 + 亂() % 4));
                if (欄 == 'B' || 欄 == 'C')
                    出.append("\" t=\"s\"><v>" + QByteArray::number(亂() % 20000) + "</v></c>");
                else
                    出.append("\"><v>" + QByteArray::number((亂() % 10000000) / 100.0) +
                              "</v></c>");
            }
            出.append("</row>");
        }
        出.append("</sheetData></worksheet>");
        return 出;
    }();
    return xml;
}

void BM_部件壓縮(benchmark::State& state) {
    const bool 並行 = state.range(0) == 1;
    const QByteArray& xml = 工作表XML();
    const auto 開 = reinterpret_cast<zipFile (*)(const char*, int)>(dlsym(RTLD_DEFAULT, "zipOpen"));
    QTemporaryDir 夾;
    const QByteArray 路徑 = QFile::encodeName(夾.filePath(QStringLiteral("a.zip")));
    xlsx部件壓縮::設定並行(並行);
    double 毫秒 = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        zipFile z = 開 ? 開(路徑.constData(), 0) : nullptr;
        zip_fileinfo 資訊{};
        bool 好 = z && zipOpenNewFileInZip4_64(z, "xl/worksheets/sheet1.xml", &資訊, nullptr, 0,
                                               nullptr, 0, nullptr, Z_DEFLATED,
                                               Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, 8,
                                               Z_DEFAULT_STRATEGY, nullptr, 0, 0, 0, 0) == ZIP_OK;
        for (qsizetype i = 0; 好 && i < xml.size(); i += 16384)
            好 = zipWriteInFileInZip(
                     z, xml.constData() + i,
                     static_cast<unsigned>(std::min<qsizetype>(16384, xml.size() - i))) == ZIP_OK;
        好 = 好 && zipCloseFileInZip(z) == ZIP_OK;
        好 = z && zipClose(z, nullptr) == ZIP_OK && 好;
        毫秒 = t.nsecsElapsed() / 1e6;
        state.SetIterationTime(毫秒 / 1000);
        if (!好) state.SkipWithError("the zip could not be written");
    }
    xlsx部件壓縮::設定並行(true);
    state.counters["毫秒"] = 毫秒;
    state.counters["MB每秒"] = 毫秒 > 0 ? xml.size() / 1e6 / (毫秒 / 1000) : 0;
    state.counters["壓縮比"] = double(QFile(QFile::decodeName(路徑)).size()) / xml.size();
}
BENCHMARK(BM_部件壓縮)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
