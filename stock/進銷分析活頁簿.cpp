/*
 * Lays the analysis rows out on one worksheet, top to bottom, as consecutive page blocks, and
 * saves the workbook. The heading is written anew at the top of each block; the row loop carries
 * the sheet row, the page number and the count within the block from line to line. Quantities and
 * amounts are summed over the whole set, so a single totals line closes the last block.
 */
#include "stock/進銷分析活頁簿.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/輸出格式.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel頁區塊.h"

namespace {

const QString 日期遮罩 = QStringLiteral("###/##/##");
// Five heading rows, these 35 lines and the totals row fill a block of 41, so this number must
// change together with 頁區塊首列.
constexpr int 每區明細 = 35;

QString 遮罩日期(const QString& 日期) { return 格式化輸出(日期.trimmed(), 日期遮罩); }

void 產生表頭(Excel工作表& 表, int 首列, int 頁次, const 進銷分析抬頭& 抬頭) {
    const int b = 首列;
    合併置中(表.範圍(b, 1, b, 9));
    表.設定列高(b, 23);
    表.範圍(b, 1, b, 9).字型(QStringLiteral("標楷體"), 20, true);
    表.寫入文字(b, 1, 抬頭.公司名稱);
    合併置中(表.範圍(b + 1, 1, b + 1, 9));
    表.範圍(b + 1, 1, b + 1, 9).字型(QStringLiteral("標楷體"), 18, true);
    表.寫入文字(b + 1, 1, QStringLiteral("產品進銷分析表"));
    // Both rows are split into columns 1 to 7 and 8 to 9, which is why their texts go into columns
    // 1 and 8, the first cell of each merged range.
    for (int r : {b + 2, b + 3}) {
        合併靠左(表.範圍(r, 1, r, 7));
        合併靠左(表.範圍(r, 8, r, 9));
    }
    表.寫入文字(b + 2, 1,
                QStringLiteral("異動日期：") + 遮罩日期(抬頭.日期起) + QStringLiteral(" ～ ") +
                    遮罩日期(抬頭.日期末));
    表.寫入文字(b + 2, 8, QStringLiteral("頁　　次：") + QString::number(頁次));
    表.寫入文字(
        b + 3, 1,
        QStringLiteral("產品名稱：") + 抬頭.產品代號 + QStringLiteral("  ") + 抬頭.產品名稱);
    表.寫入文字(b + 3, 8, QStringLiteral("印表日期：") + 今日日期斜線());
    auto 標題列 = 表.範圍(b + 4, 1, b + 4, 9);
    置中(標題列);
    標題列.邊框(Excel邊::上, Excel框線::中).邊框(Excel邊::下, Excel框線::細);
    const QStringList 標題{
        QStringLiteral("單別"),     QStringLiteral("日期"),     QStringLiteral("單　號"),
        QStringLiteral("客戶廠商"), QStringLiteral("進貨數量"), QStringLiteral("銷貨數量"),
        QStringLiteral("單位"),     QStringLiteral("單　價"),   QStringLiteral("金　額")};
    for (int c = 0; c < 標題.size(); ++c) 表.寫入文字(b + 4, c + 1, 標題[c]);
}

}  // namespace

bool 寫入進銷分析活頁簿(const 資料集& 列, const 進銷分析抬頭& 抬頭, const QString& 路徑,
                        QString* 錯誤) {
    Excel活頁簿 簿;
    Excel工作表& 表 = 簿.工作表();
    const double 寬[] = {5, 9, 10, 24, 9, 9, 4, 9, 9};
    for (int c = 0; c < 9; ++c) 表.設定欄寬(c + 1, 寬[c]);
    表.設定預設列高(20);
    表.預設格式().垂直 = Excel垂直::置中;

    int 頁次 = 1;
    產生表頭(表, 1, 頁次, 抬頭);
    int r = 5;     // the sheet row of the last line written
    int 區內 = 0;  // lines in the current block
    qint64 筆數 = 0;
    double 進 = 0, 銷 = 0, 額 = 0;
    // Kept in sheet order: entry i feeds column i + 1.
    const int 欄[] = {
        列.欄位索引(QStringLiteral("單別")),     列.欄位索引(QStringLiteral("日期")),
        列.欄位索引(QStringLiteral("單號")),     列.欄位索引(QStringLiteral("客戶廠商")),
        列.欄位索引(QStringLiteral("進貨數量")), 列.欄位索引(QStringLiteral("銷貨數量")),
        列.欄位索引(QStringLiteral("單位")),     列.欄位索引(QStringLiteral("單價")),
        列.欄位索引(QStringLiteral("金額"))};
    for (const auto& 值 : 列.全部列()) {
        // Tested before a line is written, so exactly 35 rows open no second page; the 36th does,
        // with its heading at row 42 and the line itself at row 47.
        if (區內 == 每區明細) {
            ++頁次;
            const int 首列 = 頁區塊首列(頁次);
            產生表頭(表, 首列, 頁次, 抬頭);
            r = 首列 + 4;
            區內 = 0;
        }
        ++r;
        ++區內;
        ++筆數;
        auto 文 = [&](int i) { return 值.value(欄[i]).toString().trimmed(); };
        auto 數 = [&](int i) { return 資料庫::val(文(i)); };
        表.寫入文字(r, 1, 文(0));
        表.寫入文字(r, 2, 遮罩日期(文(1)));
        表.寫入文字(r, 3, 文(2));
        表.寫入文字(r, 4, 文(3));
        表.寫入數字(r, 5, 數(4));
        表.寫入數字(r, 6, 數(5));
        表.寫入文字(r, 7, 文(6));
        表.寫入數字(r, 8, 數(7));
        表.寫入數字(r, 9, 數(8));
        置中(表.範圍(r, 1, r, 3));
        表.範圍(r, 1, r, 9).邊框(Excel邊::下, Excel框線::細);
        進 += 數(4);
        銷 += 數(5);
        額 += 數(8);
    }
    // With 35 lines this is row 41, the block's spare row; with no rows it is row 6, right under
    // the heading, showing zero totals.
    const int 合計列 = r + 1;
    合併靠左(表.範圍(合計列, 1, 合計列, 3));
    表.寫入文字(合計列, 1,
                QStringLiteral("合　　計：") + QString::number(筆數) + QStringLiteral(" 件"));
    表.寫入數字(合計列, 5, 進);
    表.寫入數字(合計列, 6, 銷);
    表.寫入數字(合計列, 9, 額);
    表.範圍(合計列, 1, 合計列, 9).邊框(Excel邊::下, Excel框線::中);

    設定頁區塊版面(表);
    return 簿.儲存(路徑, 錯誤);
}
