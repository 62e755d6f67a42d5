#pragma once
// The first / previous / next / last moves of the slip forms, in the order of
// (date, number) or of the number alone. Each move is one or two searches of
// the (date, number) index with row values, so it costs the same on a firm
// with ten years of slips as on a new one.
//
// Two orders of a slip without a date are in use: the sales slips sort a
// null date before an empty one (ORDER BY 日期, 單號), the purchase slips
// take a null date as empty (ORDER BY coalesce(日期, ''), 單號). A previous
// or next move compares the shown slip's date as coalesce(日期, '') in both.

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

class 資料庫連線;

namespace 單據移動 {

struct 順序 {
    QString 表;
    QString 單號欄;
    QString 日期欄;       // empty: the number alone
    QString 選取;         // the value answered (empty: 單號欄)
    QString 條件;         // an extra condition ANDed to every search ("" for none)
    QVariantList 條件參數;
    bool 無日期同空白 = false;  // the purchase order: a null date counts as ''
};

enum class 方向 { 第一筆, 上一筆, 下一筆, 最末筆 };

// The slip the move lands on (its 選取 value), null when there is none.
// 日期 is the shown slip's coalesce(日期, ''), 單號 its number; both are
// ignored by the first and last moves.
QVariant 移動(資料庫連線& cn, const 順序& o, 方向 d, const QString& 日期 = {},
              const QString& 單號 = {});

// The statements a move runs, with their parameters: for plan checks. A move
// tries its steps in order and lands on the first that finds a slip; the
// statements of one step (the null and the empty dates) each find a
// candidate, and the step takes the lowest number (the highest, going back).
struct 查詢句 {
    QString sql;
    QVariantList 參數;
};
struct 步驟 {
    QVector<查詢句> 句們;
    bool 取高 = false;
};
QVector<步驟> 步驟們(const 順序& o, 方向 d, const QString& 日期, const QString& 單號);

}  // namespace 單據移動
