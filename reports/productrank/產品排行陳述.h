#pragma once
// The product sales rankings over the sales lines (銷貨排行明細): 表1 per
// product, 表2 per product and customer, 表3 per product and salesperson.
// Dates, product codes (the last one filled up with "z"), a part of the
// product name, sample lines left out, the user's own salesperson under the
// restriction; 表2 / 表3 also take their customer / salesperson range when
// either end is given. Each group carries its net quantity 數量 and
// turnover 金額 and, from the same lines, 銷貨數量 (Σ應收數量 of "銷貨"
// lines) and 退貨數量 (of "退貨" lines). A group is kept when 數量 or 金額
// is not 0. The dialog's check, the layouts and the workbooks run the same
// statement.

#include <QString>

#include "reports/common/報表陳述.h"
#include "reports/common/彙總陳述.h"

struct 工作階段;

enum class 產品排行表 : qint16 { 產品 = 1, 產品客戶 = 2, 產品業務 = 3 };

// What the dialog's boxes hold, as typed.
struct 產品排行輸入 {
    QString 起日 = {}, 末日 = {};
    QString 起產品 = {}, 末產品 = {};
    QString 產品名稱 = {};
    QString 起客戶 = {}, 末客戶 = {};
    QString 起業務 = {}, 末業務 = {};
    bool 依代號 = false;  // the second sort option
};

struct 產品排行條件 {
    QString 起日 = {}, 末日 = 開放末日;                   // g列印參數5, 6
    QString 起產品 = {}, 末產品 = 開放末產品;             // g列印參數1, 2
    QString 產品名稱 = {};                                // g產品名稱
    QString 起客戶 = {}, 末客戶 = {};                     // g列印參數3, 4
    QString 起業務 = {}, 末業務 = {};                     // g列印參數7, 8
    qint16 排序方式 = 1;  // 1: by turnover (表1 with ranks); 2: by code
    本人業務限制 本人 = {};
};

// The criteria of a run of 表: trimmed, "9999999" for an empty last date,
// the last product as typed padded with "z" to 15, and for the shown
// table's range ten "z" into an empty last code when the first is given.
產品排行條件 建立產品排行條件(const 產品排行輸入& 輸入, 產品排行表 表);
// Into the session's report criteria (g產品名稱 is the dialog's to hand
// over) and back, with the session's own-salesperson restriction.
void 寫入產品排行條件(const 產品排行條件& c, 產品排行表 表, 工作階段& s);
產品排行條件 讀取產品排行條件(const 工作階段& s, const QString& 產品名稱);

// 表1: 產品代號, 產品名稱, 數量, 金額, 銷貨數量, 退貨數量; by 金額 (largest
// first, then code) or by code. 表2 / 表3: PKEY, 產品代號, 產品名稱, then
// 客戶代號, 客戶簡稱 / 業務員代號, 業務員名稱, then the sums; products by
// code and name, within one by 金額 (then code) or by code.
// 表1 without the own-salesperson restriction reads the kept monthly sums (排行月計.h) unless 依明細; the figures and
// the order are the same.
彙總陳述 產品排行陳述(產品排行表 表, const 產品排行條件& c, bool 依明細 = false);
