#pragma once
// A customer's transaction history: every sales line (銷貨明細表, with the
// receivable quantity and amount), every quotation line (報價明細表), or the
// latest sales line of each product sold (the session's rows of the history
// work table, filled through its one filler). A filter keeps the lines whose
// product code or name contains it; four orders. Eight columns in every mode.

#include <QString>

#include "platform/database/資料庫.h"
#include "platform/records/記錄定義.h"

namespace 客戶歷史 {

enum class 模式 { 全部, 末筆, 報價 };
enum class 排序 { 日期, 品名, 數量, 單價 };

// The mode of a g視窗模式 text: "全部", "報價", anything else 末筆.
模式 模式自文字(const QString& 文字);

// The list statement of the mode (for reading it in batches). 末筆 first
// refills the session's work-table rows.
語法 清單(資料庫連線& cn, 模式 m, const QString& 工作階段, const QString& 客戶代號,
          const QString& 篩選, 排序 次序);
// The list of the mode read whole. 末筆 first refills the session's
// work-table rows.
資料集 讀取(const QString& 連線字串, 模式 m, const QString& 工作階段, const QString& 客戶代號,
            const QString& 篩選, 排序 次序);

}  // namespace 客戶歷史
