/*
 * Fills a 記錄表單環境 with functions over the session, the database and the hand-over area, then
 * registers it. The connection string is looked up at each call, so a later change in the session
 * is seen.
 */
#include "core/表單環境.h"

#include "core/公司資料.h"
#include "core/工作階段.h"
#include "core/表格工具.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/主檔表單.h"
#include "core/表單交接.h"

void 安裝記錄表單環境() {
    記錄表單環境 e;
    e.連線字串 = [] { return g().g連線字串; };
    e.交付列印 = [](const 列印交付& x) {
        QString* 參數[6] = {&g().g列印參數1, &g().g列印參數2, &g().g列印參數3,
                            &g().g列印參數4, &g().g列印參數5, &g().g列印參數6};
        // Criteria not given become empty, so none is left over from an earlier print.
        for (int i = 0; i < 6; ++i) *參數[i] = x.參數.value(i);
        g().g列印選項 = static_cast<qint16>(x.選項);
    };
    // No report prints or exports without the company heading.
    e.準備列印 = [](const QString& 連線字串) { 公司資料::讀取列印抬頭(連線字串); };
    e.設定清單 = [](清單表格& 表格) { 設定清單表格(表格); };
    e.片語清單 = [](const QString& 連線字串, const QString& 類別) {
        資料庫連線 cn(連線字串);
        QStringList 內容;
        for (資料集 rs = cn.查詢(
                 QStringLiteral("SELECT 內容 FROM 片語資料 WHERE 類別 = ? ORDER BY 代號"), {類別});
             !rs.eof(); rs.MoveNext())
            內容 << rs.文字(0);
        return 內容;
    };
    e.取走顯示代號 = [] {
        const QString 代號 = 交接區().g顯示代號.trimmed();
        // Handing the code out clears it, so a second call returns empty text.
        if (!代號.isEmpty()) 交接區().g顯示代號.clear();
        return 代號;
    };
    e.日期有效 = [](const QString& 日期) { return 檢查日期(日期) == 0; };
    設定記錄表單環境(e);
}

namespace {
// Initializing this constant runs the installation; the comma expression only supplies its value.
[[maybe_unused]] const bool 已安裝 = (安裝記錄表單環境(), true);
}  // namespace
