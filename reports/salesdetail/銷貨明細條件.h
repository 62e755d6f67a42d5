#pragma once
// The criteria of the sales detail reports and the statements they select.
// The dialog builds the criteria once per run from its boxes; the existence
// check, the layouts and the workbook writers run the same statement.
//
// Lines (明細表) come from 銷貨明細表, slips (總表) from 請款明細1. The code
// range is the customer's (by date, by customer) or the salesperson's (by
// salesperson).

#include <QString>

#include "reports/common/報表陳述.h"

struct 工作階段;

enum class 銷貨明細依 { 日期, 業務, 客戶 };

struct 銷貨明細條件 {
    QString 起代號, 末代號;  // g列印參數1, 2
    QString 起單號, 末單號;  // g列印參數3, 4
    QString 起日, 末日;      // g列印參數5, 6
    QString 起產品, 末產品;  // g列印參數7, 8
    QString 產品名稱;        // g產品名稱
    qint16 報表選擇 = 0;     // 1 銷貨, 2 退貨, 0 both
    qint16 列印選項2 = 0;    // 1 settled, 2 open, 0 both
    bool 列印選項3 = false;  // leave out amounts of 0
    QString 視窗模式 = QStringLiteral("1");  // "1" lines, "2" slips
    本人業務限制 本人;
    // Cost and gross profit shown (false for a user barred from costs).
    bool 顯示成本 = true;

    bool 明細() const { return 視窗模式 != QStringLiteral("2"); }
};

// What the boxes hold, as typed.
struct 銷貨明細輸入 {
    QString 起代號, 末代號, 起單號, 末單號, 起日, 末日, 起產品, 末產品, 產品名稱;
    int 單別 = 2;    // option index: 0 銷貨, 1 退貨, 2 all
    int 請款 = 2;    // 0 已請款, 1 未請款, 2 all
    bool 金額 = false;
    bool 總表 = false;
};

// The open ends: ten "z" for an empty last code and slip number, "9999999"
// for an empty last date, the last product code as typed padded with "z"
// to 15 (fifteen "z" when empty); the rest trimmed.
銷貨明細條件 建立銷貨明細條件(const 銷貨明細輸入& 輸入);

// The session's own-salesperson restriction (銷貨作業 position 8) and cost
// bar (position 12).
void 套用使用者限制(銷貨明細條件& c, const 工作階段& s);

// Into the session's report criteria (g列印參數1...8, g報表選擇,
// g列印選項2, g列印選項3) and back; g產品名稱 and g視窗模式 are the forms'.
void 寫入工作階段(const 銷貨明細條件& c, 工作階段& s);

// The statement of the run: lines or slips by 依, with the Parts' orders.
報表陳述 銷貨明細陳述(銷貨明細依 依, const 銷貨明細條件& c);
