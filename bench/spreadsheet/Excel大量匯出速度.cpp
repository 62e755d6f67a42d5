// A long report export: pages of 41 rows (a heading merged over the columns,
// ruled captions, lines of texts and numbers with a merged pair of columns
// and a bottom rule), written through the workbook kit and, as the
// baseline, straight through the writer in its constant-memory mode with the
// formats made once. Each is run in a child process so that its peak
// resident memory is its own: 秒 and 峰值MB for the kit, 原始秒 and 原始MB for
// the writer, 比例 the kit's time over the writer's. 方式 0: the kit as the
// exports use it (rows written out as the sheet grows); 1: every row kept in
// memory until the save, as the kit did before.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel頁區塊.h"

namespace {

constexpr int 欄數 = 8;
constexpr int 表頭列數 = 3;

QString 客戶名(int i) { return QStringLiteral("客戶名稱很長的股份有限公司%1").arg(i % 997); }
QString 品名(int i) { return QStringLiteral("產品規格 %1 型 不鏽鋼").arg(i % 4999); }

// The sheet row of line i (0-based) and whether a page starts before it.
int 行列(int i, bool* 新頁) {
    const int 每頁 = Excel頁區塊列數 - 表頭列數 - 1;
    *新頁 = i % 每頁 == 0;
    return 頁區塊首列(i / 每頁 + 1) + 表頭列數 + i % 每頁;
}

double 套件匯出(int 行數, int 保留列數, const QString& 路徑) {
    QElapsedTimer t;
    t.start();
    Excel活頁簿 簿;
    if (保留列數 >= 0) 簿.設定保留列數(保留列數);
    簿.預定儲存路徑(路徑);
    Excel工作表& 表 = 簿.工作表();
    表.設定預設列高(20);
    表.預設格式().垂直 = Excel垂直::置中;
    for (int c = 1; c <= 欄數; ++c) 表.設定欄寬(c, c == 3 || c == 4 ? 24 : 10);
    for (int i = 0; i < 行數; ++i) {
        bool 新頁 = false;
        const int r = 行列(i, &新頁);
        if (新頁) {
            const int 首 = r - 表頭列數;
            合併置中(表.範圍(首, 1, 首, 欄數));
            表.設定列高(首, 23);
            表.範圍(首, 1, 首, 1).字型(QStringLiteral("標楷體"), 20, true);
            表.寫入文字(首, 1, QStringLiteral("某某貿易股份有限公司"));
            表.寫入文字(首 + 1, 1, QStringLiteral("銷貨明細表"));
            置中(表.範圍(首 + 2, 1, 首 + 2, 欄數));
            表.範圍(首 + 2, 1, 首 + 2, 欄數).邊框(Excel邊::上, Excel框線::中).邊框(Excel邊::下);
            for (int c = 1; c <= 欄數; ++c) 表.寫入文字(首 + 2, c, QStringLiteral("欄%1").arg(c));
        }
        表.寫入文字(r, 1, QStringLiteral("S%1").arg(i, 9, 10, QLatin1Char('0')));
        表.寫入文字(r, 2, QStringLiteral("113/01/05"));
        表.寫入文字(r, 3, 客戶名(i));
        表.寫入文字(r, 4, 品名(i));
        表.寫入數字(r, 5, i % 50 + 1);
        寫入顯示數字(表, r, 6, QStringLiteral("1,234.50"));
        合併靠左(表.範圍(r, 6, r, 7));
        表.寫入數字(r, 8, (i % 50 + 1) * 1234.5);
        表.範圍(r, 1, r, 欄數).邊框(Excel邊::下);
    }
    if (!簿.儲存(路徑)) return -1;
    return t.nsecsElapsed() / 1e9;
}

double 原始匯出(int 行數, const QString& 路徑) {
    QElapsedTimer t;
    t.start();
    lxw_workbook_options 選項{};
    選項.constant_memory = LXW_TRUE;
    const QByteArray 夾 = QFile::encodeName(QFileInfo(路徑).absolutePath());
    選項.tmpdir = const_cast<char*>(夾.constData());
    lxw_workbook* wb = workbook_new_opt(QFile::encodeName(路徑).constData(), &選項);
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    auto 新格式 = [&](const std::function<void(lxw_format*)>& 設) {
        lxw_format* f = workbook_add_format(wb);
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        設(f);
        return f;
    };
    lxw_format* 標題 = 新格式([](lxw_format* f) {
        format_set_align(f, LXW_ALIGN_CENTER);
        format_set_font_name(f, "標楷體");
        format_set_font_size(f, 20);
        format_set_bold(f);
    });
    lxw_format* 標題餘 = 新格式([](lxw_format* f) { format_set_align(f, LXW_ALIGN_CENTER); });
    lxw_format* 欄題 = 新格式([](lxw_format* f) {
        format_set_align(f, LXW_ALIGN_CENTER);
        format_set_top(f, LXW_BORDER_MEDIUM);
        format_set_bottom(f, LXW_BORDER_THIN);
    });
    lxw_format* 行 = 新格式([](lxw_format* f) { format_set_bottom(f, LXW_BORDER_THIN); });
    lxw_format* 行併 = 新格式([](lxw_format* f) {
        format_set_align(f, LXW_ALIGN_LEFT);
        format_set_bottom(f, LXW_BORDER_THIN);
    });
    lxw_format* 行數字 = 新格式([](lxw_format* f) {
        format_set_align(f, LXW_ALIGN_LEFT);
        format_set_bottom(f, LXW_BORDER_THIN);
        format_set_num_format(f, "#,##0.00");
    });
    lxw_format* 一般 = 新格式([](lxw_format*) {});
    worksheet_set_default_row(ws, 20, LXW_FALSE);
    for (int c = 0; c < 欄數; ++c)
        worksheet_set_column(ws, c, c, c == 2 || c == 3 ? 24 : 10, nullptr);
    for (int i = 0; i < 行數; ++i) {
        bool 新頁 = false;
        const lxw_row_t r = 行列(i, &新頁) - 1;
        if (新頁) {
            const lxw_row_t 首 = r - 表頭列數;
            worksheet_set_row(ws, 首, 23, nullptr);
            worksheet_write_string(ws, 首, 0, "某某貿易股份有限公司", 標題);
            worksheet_merge_range(ws, 首, 0, 首, 欄數 - 1, "", nullptr);
            for (int c = 1; c < 欄數; ++c) worksheet_write_blank(ws, 首, c, 標題餘);
            worksheet_write_string(ws, 首 + 1, 0, "銷貨明細表", 一般);
            for (int c = 0; c < 欄數; ++c)
                worksheet_write_string(
                    ws, 首 + 2, c, QStringLiteral("欄%1").arg(c + 1).toUtf8().constData(), 欄題);
        }
        worksheet_write_string(
            ws, r, 0, QStringLiteral("S%1").arg(i, 9, 10, QLatin1Char('0')).toUtf8().constData(),
            行);
        worksheet_write_string(ws, r, 1, "113/01/05", 行);
        worksheet_write_string(ws, r, 2, 客戶名(i).toUtf8().constData(), 行);
        worksheet_write_string(ws, r, 3, 品名(i).toUtf8().constData(), 行);
        worksheet_write_number(ws, r, 4, i % 50 + 1, 行);
        worksheet_merge_range(ws, r, 5, r, 6, "", nullptr);
        worksheet_write_number(ws, r, 5, 1234.5, 行數字);
        worksheet_write_blank(ws, r, 6, 行併);
        worksheet_write_number(ws, r, 7, (i % 50 + 1) * 1234.5, 行);
    }
    worksheet_set_paper(ws, 9);
    const lxw_error e = workbook_close(wb);
    return e == LXW_NO_ERROR ? t.nsecsElapsed() / 1e9 : -1;
}

// Runs 做 in a child process: its seconds (negative on failure) and its peak.
std::pair<double, double> 子程序量測(const std::function<double()>& 做) {
    int 管[2];
    if (pipe(管) != 0) return {-1, 0};
    const pid_t pid = fork();
    if (pid == 0) {
        close(管[0]);
        const double 秒 = 做();
        [[maybe_unused]] const auto n = write(管[1], &秒, sizeof 秒);
        _exit(0);
    }
    close(管[1]);
    double 秒 = -1;
    if (read(管[0], &秒, sizeof 秒) != sizeof 秒) 秒 = -1;
    close(管[0]);
    int 狀態 = 0;
    rusage u{};
    wait4(pid, &狀態, 0, &u);
    return {秒, u.ru_maxrss / 1024.0};
}

void BM_大量匯出(benchmark::State& state) {
    const int 行數 = static_cast<int>(state.range(0));
    const bool 全在記憶體 = state.range(1) == 1;
    for (auto _ : state) {
        QTemporaryDir 夾;
        const auto [原始秒, 原始MB] =
            子程序量測([&] { return 原始匯出(行數, 夾.filePath(QStringLiteral("原始.xlsx"))); });
        const auto [秒, 峰值MB] = 子程序量測([&] {
            return 套件匯出(行數, 全在記憶體 ? 0 : -1, 夾.filePath(QStringLiteral("套件.xlsx")));
        });
        if (秒 < 0 || 原始秒 < 0) state.SkipWithError("export failed");
        state.SetIterationTime(qMax(秒, 0.0));
        state.counters["秒"] = 秒;
        state.counters["峰值MB"] = 峰值MB;
        state.counters["原始秒"] = 原始秒;
        state.counters["原始MB"] = 原始MB;
        state.counters["比例"] = 原始秒 > 0 ? 秒 / 原始秒 : 0;
    }
}
BENCHMARK(BM_大量匯出)
    ->Args({100000, 0})
    ->Args({1000000, 0})
    ->Args({100000, 1})
    ->Args({1000000, 1})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
