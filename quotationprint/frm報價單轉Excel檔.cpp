/*
 * Exports the quotations selected for a print run to a workbook, with company details and
 * promotion text taken from the session.
 */
#include "quotationprint/frm報價單轉Excel檔.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "quotationprint/報價單活頁簿.h"

frm報價單轉Excel檔::frm報價單轉Excel檔(報價單列印::選取 選取, QWidget* 父)
    : Excel匯出視窗(QStringLiteral("frm報價單轉Excel檔"), QStringLiteral("報價單轉Excel檔"),
                    QStringLiteral("將報價單轉成Excel檔格式"),
                    QStringLiteral("報價單") + 今日民國日期() + QStringLiteral(".xlsx"), 父),
      選取_(std::move(選取)) {}

void frm報價單轉Excel檔::產生Excel報表(const QString& 路徑) {
    const auto& s = g();
    const 報價單活頁簿設定 設定{s.g公司名稱, s.g公司地址, s.g公司電話, s.g公司傳真, s.g促銷資訊,
                                s.g列印選項 == 1};
    匯出資料(
        路徑,
        [this] {
            // Rows are read on a connection of their own, which closes when this reader returns;
            // the writer receives only the data set.
            資料庫連線 cn(g().g連線字串);
            return 報價單列印::讀取匯出資料(cn, 選取_.工作階段, 選取_.選擇);
        },
        [&](const 資料集& 列, QString* 錯誤) { return 寫入報價單活頁簿(列, 設定, 路徑, 錯誤); });
}
