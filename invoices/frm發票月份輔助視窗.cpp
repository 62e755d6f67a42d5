/*
 * Declares the range query, its captions and column widths, and leaves the window's work to 挑選視窗.
 */
#include "invoices/frm發票月份輔助視窗.h"

#include "core/工作階段.h"
#include "platform/forms/功能表單登錄.h"

註冊功能表單類別(frm發票月份輔助視窗);

namespace {
挑選視窗::宣告 期別宣告() {
    挑選視窗::宣告 d;
    d.表單名稱 = QStringLiteral("frm發票月份輔助視窗");
    d.標題 = QStringLiteral("發票月份輔助視窗");
    d.欄寬 = {1400, 2000};
    d.查詢名稱 = QStringLiteral("取得所有資料");
    d.雙擊選取 = false;
    d.查詢 = [](資料庫連線& cn, const QString&) {
        // The filters are read when the query runs and may match anywhere: "113" finds "0011301".
        return cn.查詢(QStringLiteral("SELECT 發票月份, 發票號碼 FROM 發票月份資料 WHERE instr(發票月份, "
                                      "?) > 0 AND instr(發票號碼, ?) > 0 ORDER BY 發票月份, 發票號碼"),
                       {g().g列印參數1.trimmed(), g().g列印參數2.trimmed()});
    };
    return d;
}
}  // namespace

frm發票月份輔助視窗::frm發票月份輔助視窗(QWidget* 父視窗) : 挑選視窗(期別宣告(), 父視窗) {}
