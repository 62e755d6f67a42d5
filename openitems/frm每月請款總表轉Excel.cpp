/*
 * Exports the monthly payment or billing totals to an Excel workbook. The mode text in 交接區 must be
 * set before the window is constructed, as it decides the side, the titles and the file name; the
 * month and code ranges are taken from the session's print parameters when the export runs.
 * 產生Excel報表 supplies the query and the writing step, and 填寫每月總表 lays the rows out month by month.
 */
#include "core/表單交接.h"
#include "openitems/frm每月請款總表轉Excel.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "openitems/未結報表.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表查詢來源.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel頁區塊.h"
#include "reports/common/分頁工作表.h"

namespace {
QString 模式() { return 交接區().g視窗模式; }
// Any other mode text, an empty one included, counts as billing.
bool 是付款() { return 模式() == QStringLiteral("每月付款總表"); }
// "113 年 1 月": the year and month of a yyyMM month without leading zeros.
QString 月文字(const QString& 月) {
    const QString m = 月.trimmed();
    return QString::number(qRound(資料庫::val(m.left(3)))) + QStringLiteral(" 年 ") +
           QString::number(qRound(資料庫::val(m.mid(3, 2)))) + QStringLiteral(" 月");
}
}  // namespace

// The side and the title are copied here, so a later change of the shared mode does not affect an
// open window.
frm每月請款總表轉Excel::frm每月請款總表轉Excel(QWidget* 父)
    : Excel匯出視窗(QStringLiteral("frm每月請款總表轉Excel"), 模式() + QStringLiteral("轉Excel"),
                    QStringLiteral("將") + 模式() + QStringLiteral("轉成Excel檔格式"),
                    模式() + QLatin1Char('-') + 今日民國日期() + QStringLiteral(".xlsx"), 父),
      付款_(是付款()), 標題_(模式()) {
    lbl名稱 = Label2;
    lbl名稱->setObjectName(QStringLiteral("lbl名稱"));
}

void 填寫每月總表(Excel工作表& 表, const 列印陣列& 列, bool 付款, const QString& 公司名稱,
                  const QString& 標題) {
    // With no rows the sheet stays untouched; the first month is read from row 0 just below.
    if (列.列數() == 0) return;
    const QString 對 = 付款 ? QStringLiteral("廠商") : QStringLiteral("客戶");
    const int k月 = 0;
    QString 月 = 列.文字(k月, 0).trimmed();
    // Every month a block of 41-row pages from page 1, its heading naming
    // the month; at most 35 lines a page, the month's total after its last
    // line, on a page of its own when the lines filled the page.
    分頁工作表 頁(表, {.頁列數 = Excel頁區塊列數,
                       .表頭列數 = 5,
                       .欄 = {{"A", 10, 對 + "代號"},
                              {"B", 15, 對 + "簡稱"},
                              {"C", 17, "聯絡電話"},
                              {"D", 17, "聯絡人"},
                              {"E", 10, "合計"},
                              {"F", 10, "稅額"},
                              {"G", 10, "總計"}},
                       .公司名稱 = 公司名稱,
                       .標題 = 標題,
                       .頁次欄 = "F",
                       .日期標籤 = 付款 ? QStringLiteral("付款年月：") : QStringLiteral("請款年月："),
                       .日期文字 = 月文字(月),
                       .印表日期欄 = "F",
                       .標題列高 = 21,
                       .合計不落末列 = true});
    int 件 = 0;
    double 和[3] = {0, 0, 0};
    // Writes the count and the three sums under the current month, then clears them for the next
    // one.
    auto 合計列 = [&] {
        const int r = 頁.合計列();
        頁.文字(r, "A", QStringLiteral("合　　計：") + QString::number(件) + QStringLiteral(" 件"));
        for (int c = 0; c < 3; ++c) 頁.數字(r, QString(QChar(u'E' + c)), 和[c]);
        件 = 0;
        和[0] = 和[1] = 和[2] = 0;
    };
    for (int i = 0; i < 列.列數(); ++i) {
        const QString m = 列.文字(k月, i).trimmed();
        // Rows must come grouped by month: each change of month closes a block, so a month that
        // came back later would get a second block and total. The total is written before the new
        // block begins, while the old month's page is still current.
        if (m != 月) {
            合計列();
            月 = m;
            頁.新區塊(月文字(月));
        }
        const int r = 頁.新行();
        // Column 0 of the result is the month and is not written in the line; columns 1 to 4 go to
        // A to D.
        for (int c = 1; c <= 4; ++c) 頁.文字(r, QString(QChar(u'A' + c - 1)), 列.文字(c, i));
        // Columns 5 to 7 go to E to G and add to sums 0 to 2.
        for (int c = 5; c <= 7; ++c) {
            const double v = 資料庫::val(列.文字(c, i));
            頁.數字(r, QString(QChar(u'A' + c - 1)), v);
            和[c - 5] += v;
        }
        ++件;
    }
    // No change of month follows the last block, so its total is written here.
    合計列();
    頁.完成();
}

void frm每月請款總表轉Excel::產生Excel報表(const QString& 路徑) {
    const auto& s = g();
    const 未結報表::每月條件 c{.帳 = 付款_ ? 未結報表::帳別::應付 : 未結報表::帳別::應收,
                              .月起 = s.g列印參數5,
                              .月末 = s.g列印參數6,
                              .代號起 = s.g列印參數1,
                              .代號末 = s.g列印參數2};
    const auto q = 未結報表::每月語法(c);
    // The query step opens its own connection and returns the rows; the writing step passes a
    // failed save back through 錯誤.
    匯出資料(
        路徑,
        [&] {
            資料庫連線 cn(s.g連線字串);
            return cn.查詢(q.sql, q.參數);
        },
        [&](const 資料集& rs, QString* 錯誤) {
            Excel活頁簿 簿;
            填寫每月總表(簿.工作表(), 轉為列印陣列(rs), 付款_, s.g公司名稱, 標題_);
            return 簿.儲存(路徑, 錯誤);
        });
}

void 開啟每月總表轉Excel(QWidget* 父) {
    frm每月請款總表轉Excel w(父);
    w.exec();
}
