/*
 * Saves an already selected customer statement run as a workbook. The opener is registered during
 * static initialization, and the window keeps a copy of the handoff. Repeated exports therefore
 * write the same rows, though 產生 also receives a fresh connection.
 */
#include "statements/frm請款明細表轉Excel.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "statements/請款活頁簿.h"

namespace {
[[maybe_unused]] const bool 已註冊 = 註冊請款活頁簿([](const 請款明細交付& x, QWidget* 父) {
    frm請款明細表轉Excel w(x, 父);
    w.exec();
});
}  // namespace

frm請款明細表轉Excel::frm請款明細表轉Excel(請款明細交付 交付, QWidget* 父)
    : Excel匯出視窗(QStringLiteral("frm請款明細表轉Excel"), QStringLiteral("請款明細表轉Excel"),
                    QStringLiteral("將請款明細表轉成Excel檔格式"),
                    QStringLiteral("請款明細表-") + 今日民國日期() + QStringLiteral(".xlsx"), 父),
      交付_(std::move(交付)) {}

void frm請款明細表轉Excel::產生Excel報表(const QString& 路徑) {
    const QString 標題 = QStringLiteral("表一轉Excel錯誤");
    忙碌游標 忙;
    // Checked before connecting, so an empty run creates no file.
    if (交付_.列印陣列資料.是空的()) {
        提示訊息(QStringLiteral("資料庫中沒有符合條件的資料!"), QStringLiteral("訊息"), this);
        return;
    }
    try {
        Excel活頁簿 簿;
        資料庫連線 cn(交付_.連線字串);
        請款活頁簿::產生(簿, 交付_, cn, 今日日期斜線());
        QString 錯誤;
        // Written beside the target and renamed over it: a failure keeps the old file.
        if (!簿.儲存(路徑, &錯誤)) {
            錯誤訊息(錯誤, 標題, this);
            return;
        }
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), 標題, this);
        return;
    }
    警告訊息(QStringLiteral("檔案存放在：") + 路徑, QStringLiteral("轉Excel成功"), this);
}
