/*
 * Exports the vendor statement to a workbook from the criteria it was handed. A static initializer
 * registers the opener with the statement dialog, and the window keeps its own copy of the handoff
 * for repeated exports.
 */
#include "statements/frm廠商應付明細轉Excel.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表查詢來源.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "statements/廠商應付明細.h"
#include "statements/廠商應付明細活頁簿.h"

namespace {
[[maybe_unused]] const bool 已註冊 =
    註冊廠商應付明細活頁簿([](const 廠商應付明細交付& x, QWidget* 父) {
        frm廠商應付明細轉Excel w(x, 父);
        w.exec();
    });
}  // namespace

frm廠商應付明細轉Excel::frm廠商應付明細轉Excel(廠商應付明細交付 x, QWidget* 父)
    : Excel匯出視窗(QStringLiteral("frm廠商應付明細轉Excel"), QStringLiteral("廠商應付明細轉Excel"),
                    QStringLiteral("將廠商應付明細轉成Excel檔格式"),
                    QStringLiteral("廠商應付明細-") + 今日民國日期() + QStringLiteral(".xlsx"), 父),
      交付_(std::move(x)) {}

void frm廠商應付明細轉Excel::產生Excel報表(const QString& 路徑) {
    // Written beside the target and renamed over it: a failure keeps the old file.
    匯出活頁簿(路徑, QStringLiteral("表一"), QString(), [&](QString* 錯誤) {
        // Declared outside the inner block so that the rows outlive the connection, which closes
        // before the workbook is built and saved.
        列印陣列 列;
        {
            資料庫連線 cn(交付_.連線字串);
            const 語法 q =
                廠商應付明細::查詢語法(交付_.年月起, 交付_.年月末, 交付_.廠商起, 交付_.廠商末);
            列 = 轉為列印陣列(cn.查詢(q.sql, q.參數));
        }
        if (列.是空的()) return 匯出結果::無資料;
        Excel活頁簿 簿;
        廠商應付明細活頁簿::產生(簿, 列, 交付_.公司名稱, 交付_.備註預設值, 今日日期斜線());
        return 簿.儲存(路徑, 錯誤) ? 匯出結果::成功 : 匯出結果::失敗;
    });
}
