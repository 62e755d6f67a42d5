/*
 * Exports the delivery notes of a handed-over selection to a workbook: the constructor gives the
 * window its texts and a default file name with today's date, and 產生Excel報表 hands 匯出資料 a reader
 * and a writer.
 */
#include "deliverynotes/frm銷貨單轉Excel.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "deliverynotes/送貨單活頁簿.h"
#include "platform/database/資料庫.h"

frm銷貨單轉Excel::frm銷貨單轉Excel(送貨單選取 選取, QWidget* 父)
    : Excel匯出視窗(QStringLiteral("frm銷貨單轉Excel"), QStringLiteral("送貨單轉Excel"),
                    QStringLiteral("將送貨單轉成Excel檔格式"),
                    QStringLiteral("送貨單") + 今日民國日期() + QStringLiteral(".xlsx"), 父),
      選取_(std::move(選取)) {}

void frm銷貨單轉Excel::產生Excel報表(const QString& 路徑) {
    const auto& s = g();
    const 送貨單活頁簿設定 設定{s.g公司名稱,
                                s.g公司地址,
                                s.g公司電話,
                                s.g公司傳真,
                                s.g列印金額,
                                s.g設定2 == QStringLiteral("1"),
                                s.g送貨附註說明};
    // The writer holds 設定 and 路徑 by reference, so it may run only before this method returns.
    匯出資料(
        路徑,
        [this] {
            資料庫連線 cn(g().g連線字串);
            return 送貨單列印::讀取列印資料(cn, 選取_.工作階段, 選取_.選擇);
        },
        [&](const 資料集& 列, QString* 錯誤) { return 寫入送貨單活頁簿(列, 設定, 路徑, 錯誤); });
}
