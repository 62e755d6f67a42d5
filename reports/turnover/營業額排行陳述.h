#pragma once
// The customer turnover rankings over the sales lines (銷貨明細表): 表1 per
// customer, 表2 per customer and product, 表3 per customer and
// salesperson. Dates and customer codes (both ends, trimmed), sample lines
// left out, the user's own salesperson under the restriction. Each group
// carries its net quantity 數量 and turnover 金額 and, from the same lines,
// 銷貨數量 (Σ應收數量 of "銷貨" lines) and 退貨數量 (of "退貨" lines), so
// 銷貨數量 + 退貨數量 = 數量. A group is kept when 數量 or 金額 is not 0.
// The dialog's check, the layouts and the workbooks run the same statement.

#include <QString>

#include "reports/common/報表陳述.h"
#include "reports/common/彙總陳述.h"

struct 工作階段;

enum class 營業額排行表 : qint16 { 客戶 = 1, 客戶產品 = 2, 客戶業務 = 3 };

struct 營業額排行條件 {
    QString 起日 = {}, 末日 = 開放末日;        // g列印參數5, 6
    QString 起客戶 = {}, 末客戶 = 開放末代號;  // g列印參數1, 2
    qint16 排序方式 = 1;  // 1: by turnover (表1 with ranks); else by code
    本人業務限制 本人 = {};
};

// What the dialog handed over (g列印參數5, 6, 1, 2, g排序方式), with the
// session's own-salesperson restriction (銷貨作業 position 8).
營業額排行條件 讀取營業額排行(const 工作階段& s);

// 表1: 客戶代號, 客戶簡稱, 客戶全銜, 數量, 金額, 銷貨數量, 退貨數量; by 金額
// (largest first, then code) or by code. 表2 / 表3: 客戶代號, 客戶簡稱, then
// 產品代號, 產品名稱 / 業務員代號, 業務員名稱, then the sums; customers by
// code, within one by 金額 (then code) or by code.
// 表1 and 表3 without the own-salesperson restriction read the kept monthly
// sums (排行月計.h) unless 依明細; the figures and the order are the same.
彙總陳述 營業額排行陳述(營業額排行表 表, const 營業額排行條件& c, bool 依明細 = false);
