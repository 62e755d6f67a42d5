/*
 * Shows a ranking row's three quantities and amount while adding them to running totals, which are
 * later written through the same formatting.
 */
#include "reports/common/排行數量.h"

#include "platform/database/資料庫.h"
#include "reports/common/報表頁首版面.h"

double 排行數量::加入列(const 報表版面& 版面, 報表欄位* 入欄位, 報表欄位* 退貨欄, 報表欄位* 數量欄,
                        報表欄位* 金額欄) {
    auto 值 = [&](const QString& 欄) { return 資料庫::val(版面.欄位文字(欄)); };
    const double 進 = 值(入欄), 回 = 值(QStringLiteral("退貨數量")), 量 = 值(QStringLiteral("數量")),
                 額 = 值(QStringLiteral("金額"));
    入欄位->設定文字(數量文字(進));
    退貨欄->設定文字(數量文字(回));
    數量欄->設定文字(數量文字(量));
    金額欄->設定文字(金額文字(額));
    // The totals take the parsed numbers, not the texts shown, so formatting loses nothing from
    // them.
    入 += 進;
    退 += 回;
    數量 += 量;
    金額 += 額;
    return 額;
}

void 排行數量::寫入(報表欄位* 入欄位, 報表欄位* 退貨欄, 報表欄位* 數量欄, 報表欄位* 金額欄) const {
    入欄位->設定文字(數量文字(入));
    退貨欄->設定文字(數量文字(退));
    數量欄->設定文字(數量文字(數量));
    金額欄->設定文字(金額文字(金額));
}
