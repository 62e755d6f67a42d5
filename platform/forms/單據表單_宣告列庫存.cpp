// The stock and cost price of the slip's current line beside the grid (the
// quotation form's, read as the cursor moves).

#include <QLabel>

#include "platform/database/資料庫.h"
#include "platform/forms/單據表單.h"

void 單據表單::宣告列庫存(列庫存宣告 d) {
    const bool 隨游標 = d.隨游標;
    列庫存_ = std::move(d);
    if (!隨游標) return;
    表格_->選取變更.連接(this, [this] {
        if (表格_->目前列() >= 1) 顯示列庫存(表格_->目前列(), true);
    });
}

void 單據表單::顯示列庫存(int 列, bool 說明錯誤) {
    if (!列庫存_) return;
    const 列庫存宣告& d = *列庫存_;
    const QString 代號 = 列 >= 1 ? 表格_->文字(列, d.代號欄).trimmed() : QString();
    if (d.空白清除 && 代號.isEmpty()) {
        d.庫存數->clear();
        d.成本價->clear();
        return;
    }
    const auto 讀到 = 連線讀取(說明錯誤 ? d.錯誤標題 : QString(), [&](資料庫連線& cn) { return d.讀(cn, 代號); });
    const std::pair<double, double> 值 = 讀到.value_or(std::pair(0.0, 0.0));
    d.庫存數->setText(資料庫::數字文字(值.first));
    d.成本價->setText(資料庫::數字文字(d.成本價欄 ? 資料庫::val(表格_->文字(列, d.成本價欄)) : 值.second));
}
