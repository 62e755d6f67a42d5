#include "core/表單交接.h"
#include "openitems/frm每月請款總表轉Excel.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "openitems/未結報表.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表查詢來源.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel頁區塊.h"

namespace {
bool 是付款() { return 交接區().g視窗模式 == QStringLiteral("每月付款總表"); }
QString 標題(bool 付款) { return 付款 ? QStringLiteral("每月付款總表") : QStringLiteral("每月請款總表"); }
QString 月文字(const QString& 月) {
    const QString m = 月.trimmed();
    return m.size() > 2 ? m.left(m.size() - 2) + QLatin1Char('/') + m.right(2) : m;
}
}  // namespace

frm每月請款總表轉Excel::frm每月請款總表轉Excel(QWidget* 父)
    : Excel匯出視窗(QStringLiteral("frm每月請款總表轉Excel"), 標題(是付款()) + QStringLiteral("轉Excel"),
                    標題(是付款()) + QStringLiteral("轉成Excel檔"),
                    標題(是付款()) + 今日民國日期() + QStringLiteral(".xlsx"), 父),
      付款_(是付款()) {}

void 填寫每月總表(Excel工作表& 表, const 列印陣列& 列, bool 付款, const QString& 公司名稱,
                  const QString& 月起, const QString& 月末, const QString& 印表日期) {
    設定頁區塊版面(表);
    const double 寬[] = {12, 16, 14, 10, 14, 12, 14};
    for (int c = 0; c < 7; ++c) 表.設定欄寬(c + 1, 寬[c]);
    const QString 對 = 付款 ? QStringLiteral("廠商") : QStringLiteral("客戶");
    const QStringList 頭{對 + "代號", 對 + "簡稱", "電　話", "聯絡人", "合　計", "稅　額", "總　計"};
    int 頁 = 0;
    int r = 0;          // the next row of the block
    int 區末 = 0;       // the last line row of the block
    auto 新頁 = [&](const QString& 月) {
        ++頁;
        const int 首 = 頁區塊首列(頁);
        表.寫入文字(首, 1, 公司名稱);
        表.範圍(首, 1, 首, 7).合併().水平對齊(Excel水平::置中).字型(QStringLiteral("標楷體"), 16, true);
        表.寫入文字(首 + 1, 1, 標題(付款));
        表.範圍(首 + 1, 1, 首 + 1, 7).合併().水平對齊(Excel水平::置中).粗體();
        表.寫入文字(首 + 2, 1, (付款 ? QStringLiteral("付款年月：") : QStringLiteral("請款年月：")) +
                                   月文字(月起) + QStringLiteral("～") + 月文字(月末));
        表.寫入文字(首 + 2, 6, QStringLiteral("印表日期："));
        表.寫入文字(首 + 2, 7, 印表日期);
        表.寫入文字(首 + 3, 1, QStringLiteral("年月：") + 月文字(月));
        表.寫入文字(首 + 3, 6, QStringLiteral("頁　　次："));
        表.寫入數字(首 + 3, 7, 頁);
        for (int c = 0; c < 7; ++c) 表.寫入文字(首 + 4, c + 1, 頭[c]);
        表.範圍(首 + 4, 1, 首 + 4, 7).格線();
        r = 首 + 5;
        區末 = 首 + 39;
    };
    const int k月 = 0;
    QString 月;
    int 件 = 0;
    double 和[3] = {0, 0, 0};
    auto 合計列 = [&] {
        表.寫入文字(r, 1, QStringLiteral("合　　計："));
        表.寫入文字(r, 2, QString::number(件) + QStringLiteral(" 件"));
        for (int c = 0; c < 3; ++c) 表.寫入數字(r, c + 5, 和[c]);
        表.範圍(r, 5, r, 7).數字格式(QStringLiteral("#,##0"));
        表.範圍(r, 1, r, 7).邊框(Excel邊::上).邊框(Excel邊::下, Excel框線::雙線);
    };
    for (int i = 0; i < 列.列數(); ++i) {
        const QString m = 列.文字(k月, i).trimmed();
        if (i == 0 || m != 月) {
            if (i > 0) 合計列();
            月 = m;
            件 = 0;
            和[0] = 和[1] = 和[2] = 0;
            新頁(月);
        } else if (r > 區末) {
            新頁(月);
        }
        for (int c = 1; c <= 4; ++c) 表.寫入文字(r, c, 列.文字(c, i).trimmed());
        for (int c = 5; c <= 7; ++c) {
            const double v = 資料庫::val(列.文字(c, i));
            表.寫入數字(r, c, v);
            和[c - 5] += v;
        }
        表.範圍(r, 5, r, 7).數字格式(QStringLiteral("#,##0"));
        表.範圍(r, 1, r, 7).格線();
        ++件;
        ++r;
    }
    if (列.列數() > 0) 合計列();
}

void frm每月請款總表轉Excel::產生Excel報表(const QString& 路徑) {
    const auto& s = g();
    const 未結報表::每月條件 c{.帳 = 付款_ ? 未結報表::帳別::應付 : 未結報表::帳別::應收,
                              .月起 = s.g列印參數5,
                              .月末 = s.g列印參數6,
                              .代號起 = s.g列印參數1,
                              .代號末 = s.g列印參數2};
    const auto q = 未結報表::每月語法(c);
    匯出資料(
        路徑,
        [&] {
            資料庫連線 cn(s.g連線字串);
            return cn.查詢(q.sql, q.參數);
        },
        [&](const 資料集& rs, QString* 錯誤) {
            Excel活頁簿 簿;
            填寫每月總表(簿.工作表(), 轉為列印陣列(rs), 付款_, s.g公司名稱, c.月起, c.月末,
                         今日日期斜線());
            return 簿.儲存(路徑, 錯誤);
        });
}

void 開啟每月總表轉Excel(QWidget* 父) {
    frm每月請款總表轉Excel w(父);
    w.exec();
}
