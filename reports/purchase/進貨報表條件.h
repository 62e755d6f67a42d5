#pragma once
// The criteria of the purchase reports and the statements they select, all
// over 廠商應付明細 (one row per purchase line, a return's lines negative).
// A dialog builds the criteria once per run from its boxes; the existence
// check, the layouts and the workbook writers run the same statement.

#include <QString>

#include "reports/common/報表陳述.h"
#include "reports/common/彙總陳述.h"

struct 工作階段;

// What the boxes hold, as typed; a report reads the boxes it has.
struct 進貨報表輸入 {
    QString 起日 = {}, 末日 = {};
    QString 起單號 = {}, 末單號 = {};
    QString 起廠商 = {}, 末廠商 = {};
    QString 起產品 = {}, 末產品 = {};
    QString 產品名稱 = {};
    QString 廠商文字 = {};  // the outstanding report's vendor code or short name
    bool 勾選 = false;  // chk金額 / chk數量: leave out lines of 0
    int 排序 = 0;        // option index: 0 by date (by amount), 1 by vendor (by code)
    bool 明細排行 = false;  // the second report of a ranking dialog
};

struct 進貨報表條件 {
    QString 起日 = {}, 末日 = {};
    QString 起單號 = {}, 末單號 = {};
    QString 起廠商 = {}, 末廠商 = {};
    QString 起產品 = {}, 末產品 = {};
    QString 產品名稱 = {};
    QString 廠商文字 = {};
    qint16 列印選項 = 0;  // 1: lines of 0 left out (detail, outstanding);
                          // 4 / 5: the ranking's first / second report
    qint16 排序方式 = 1;  // 1 by date or amount, 2 by vendor or code

    bool 第二報表() const { return 列印選項 == 5; }
};

// The open ends: "9999999" for an empty last date, ten "z" for an empty
// last slip number and vendor, the last product as typed padded with "z" to
// 15 (fifteen "z" when empty); everything trimmed.
進貨報表條件 建立進貨明細條件(const 進貨報表輸入& 輸入);
// Dates and the vendor text.
進貨報表條件 建立未到料條件(const 進貨報表輸入& 輸入);
// Dates, products, name and, for the product-vendor report, the vendor
// range: ten "z" into the last vendor when either end is given, no vendor
// condition when both are empty.
進貨報表條件 建立產品排行條件(const 進貨報表輸入& 輸入);
// Dates and vendors (an empty last vendor: ten "z").
進貨報表條件 建立廠商排行條件(const 進貨報表輸入& 輸入);

// Into the session's report criteria, as each report's export reads them
// (g產品名稱, a form hand-over value, is the dialog's to set).
void 寫入進貨明細(const 進貨報表條件& c, 工作階段& s);
void 寫入未到料(const 進貨報表條件& c, 工作階段& s);
void 寫入產品排行(const 進貨報表條件& c, 工作階段& s);
void 寫入廠商排行(const 進貨報表條件& c, 工作階段& s);

// The lines of the purchase detail report: by date (異動日期, 進貨單號, 序)
// or by vendor first.
報表陳述 進貨明細陳述(const 進貨報表條件& c);
// The lines not yet received (請款年月 blank).
報表陳述 未到料陳述(const 進貨報表條件& c);
// The product ranking (per product) or, as the second report, the
// product-vendor ranking (per product and vendor, with its PKEY).
彙總陳述 產品排行陳述(const 進貨報表條件& c);
// The vendor ranking (per vendor) or, as the second report, the
// vendor-product ranking (per vendor and product).
彙總陳述 廠商排行陳述(const 進貨報表條件& c);
