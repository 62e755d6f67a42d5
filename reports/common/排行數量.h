#pragma once
// A ranking line's quantities in and returned, its net quantity and its
// amount, read from the line's row (the statement's own sums: 銷貨數量 or
// 進貨數量, 退貨數量, 數量, 金額), shown in four fields and added to the
// run's totals for the totals line.
//
//   排行數量 合計_{QStringLiteral("銷貨數量")};
//   合計_.加入列(*this, txt銷貨數量, txt退貨數量, txt數量, txt金額);  // Detail
//   合計_.寫入(txt銷貨數量1, txt退貨數量1, txt數量1, Field1);        // totals

#include <QString>

class 報表版面;
class 報表欄位;

struct 排行數量 {
    explicit 排行數量(QString 入欄) : 入欄(std::move(入欄)) {}

    QString 入欄;  // the column of the quantity in: "銷貨數量" or "進貨數量"
    double 入 = 0, 退 = 0, 數量 = 0, 金額 = 0;

    // The current row of 版面 into the line's fields; returns its amount.
    double 加入列(const 報表版面& 版面, 報表欄位* 入欄位, 報表欄位* 退貨欄, 報表欄位* 數量欄,
                  報表欄位* 金額欄);
    // The totals into the totals line's fields.
    void 寫入(報表欄位* 入欄位, 報表欄位* 退貨欄, 報表欄位* 數量欄, 報表欄位* 金額欄) const;
    void 歸零() { 入 = 退 = 數量 = 金額 = 0; }
};
