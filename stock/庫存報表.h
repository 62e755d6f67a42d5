#pragma once
// The selections of the stock lists, the stock movement report and the
// purchase-sales analysis: the report criteria they hand to their layouts,
// the statements the layouts run (every value a bound parameter), the
// opening balance of a product, and the analysis work table, kept per
// session.

#include <QString>
#include <QVariantList>

#include "stock/庫存調整.h"

class 資料庫連線;
class 資料集;

namespace 庫存報表 {

struct 語法 {
    QString sql;
    QVariantList 參數;
};

// The report criteria of the session (g列印參數1, 2, 3, 5, 6).
struct 列印參數 {
    QString 參數1;  // first product code
    QString 參數2;  // last product code
    QString 參數3;  // a part of the product name
    QString 參數5;  // start date
    QString 參數6;  // end date
};

// ---- Stock movement report ----------------------------------------------------------
// The criteria of the dialog's boxes: dates and the name trimmed, the end date
// "9999999" when empty, the last code as typed padded with "z" to 15.
列印參數 異動表參數(const QString& 日期起, const QString& 日期末, const QString& 代號起,
                    const QString& 代號末, const QString& 名稱);
// The movements of the criteria, ordered by product, then 日期, 單別, 單號.
語法 異動表語法(const 列印參數& p);
// The product's stock at the start of the day 起日: the sum of its movements
// dated before it (0 when none, and for an empty start date).
double 期初庫存(資料庫連線& cn, const QString& 產品代號, const QString& 起日);
// A kind's word: the last two characters of 單別.
QString 單別字(const QString& 單別);

// ---- Stock-out and stock-in lists ---------------------------------------------------
enum class 列印範圍 { 單筆, 全部, 範圍 };
// The lines of the list: one slip (列印單筆), every slip (列印全部) or those of
// the criteria (列印範圍), ordered by 日期, 單號, 序.
語法 明細表語法(庫存調整::種類 k, 列印範圍 範圍, const QString& 單號, const 列印參數& p);

// ---- Purchase-sales analysis ----------------------------------------------------------
struct 分析條件 {
    QString 產品代號;
    QString 日期起;           // may be empty
    QString 日期末;           // "9999999" for an open end
    QString 客戶;             // part of a customer code or short name
    QString 廠商;             // part of a vendor code or short name
    bool 限本人客戶 = false;  // sales of 業務員代號 only
    QString 業務員代號;
};
// Empties this session's rows of 產品進銷分析_暫存 and fills them with the
// product's movements of the period, in one transaction; returns the rows
// written. The kinds gathered follow the customer and vendor texts.
int 填入進銷分析(資料庫連線& cn, const QString& 工作階段, const 分析條件& 條件);
// This session's rows: 單別, 日期, 單號, 客戶廠商, 進貨數量, 銷貨數量, 單位,
// 單價, 金額 (with 代號 last, for the layouts), by 日期, 單別, 單號.
資料集 讀取進銷分析(資料庫連線& cn, const QString& 工作階段);
struct 進銷合計 {
    QString 進貨數量;  // plain numbers, "0" for none
    QString 銷貨數量;
    QString 結餘;  // in − out, two decimals, plain
};
進銷合計 合計進銷分析(資料庫連線& cn, const QString& 工作階段);

}  // namespace 庫存報表
