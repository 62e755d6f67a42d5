// Rows picked in a list below the last line, with the options a form keeps
// of its own (the last row, the row written before it counts).

#include <cmath>

#include "platform/database/資料庫.h"
#include "platform/forms/單據表單.h"

void 單據表單::附加挑選列(const QVector<QVector<QVariant>>& 列, int 序欄, int 鍵欄,
                          const std::function<void(int, const QVector<QVariant>&)>& 寫入,
                          const 挑選列選項& 選項) {
    double 最高 = 0;
    for (int r = 1; r <= m明細筆數; ++r) 最高 = std::max(最高, 表格_->數值(r, 序欄));
    const int 末列 = 選項.末列可用 ? 表格_->列數() : 表格_->列數() - 1;
    試算表格::批次 批(*表格_);
    for (int i = 0; i < 列.size() && i <= 1000; ++i) {
        if (列[i].value(鍵欄).toString().trimmed().isEmpty() || m明細筆數 + 1 > 末列) break;
        const int r = m明細筆數 + 1;
        if (選項.先寫入) 寫入(r, 列[i]);
        m明細筆數 = r;
        最高 = std::floor(最高) + 1;
        表格_->設定文字(r, 序欄, 資料庫::數字文字(最高));
        if (!選項.先寫入) 寫入(r, 列[i]);
    }
    設定明細按鈕();
}
