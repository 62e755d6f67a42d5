#pragma once
// The receipt prints without widgets: the ranges a print panel hands over,
// the check slip's work rows of the session (every receipt padded to whole
// slips), the rows the check slip prints, and the selection of each list,
// one statement for the print's check for rows and the layout's own rows.

#include <QString>

#include "platform/database/資料庫.h"
#include "platform/records/列印明細.h"
#include "platform/records/記錄定義.h"

class 查詢條件;

namespace 收款列印 {

// The reports, in the order of the print panel's choice.
enum class 報表 { 核對單 = 0, 明細表 = 1, 扣款折讓表 = 2, 未銷明細表 = 3 };

// Lines of one check slip.
constexpr int 核對單行數 = 24;

// The ranges: by date or by number (both ends included, compared as text;
// an empty upper end is open), the customer text, and the bank (detail list)
// or the deduction reason (deduction list).
struct 條件 {
    bool 依日期 = true;
    QString 日期起, 日期迄, 單號起, 單號迄;
    QString 客戶;
    QString 銀行或理由;
    // The trimmed texts with the open ends put in: "9999999" and ten "z".
    條件 正規化() const;
};

// Rows a receipt of n lines takes on the check slip: whole slips, one at least.
int 補足列數(int n, int 每頁 = 核對單行數);

// The check slip of a side (receipts here, payments in 付款列印): the work
// table, the write-off number, the tables and line columns it is filled
// from; the partner's code and short-name columns; the query the slip reads
// and its lines a slip.
struct 核對單側 {
    列印明細::定義 明細;
    QString 代號欄, 簡稱欄;
    QString 核對單表;
    int 行數;
};
// In one transaction: the session's work rows of the side deleted, then for
// each write-off in the range whose partner's code or short name contains
// the text, its lines by 序 as 序 1, 2, ... and blank rows up to whole slips.
// Returns the rows written. Throws 資料庫錯誤 with nothing changed.
int 填入側核對單(資料庫連線& cn, const QString& 工作階段, const 條件& c, const 核對單側& 側);
// The session's rows of the side's check slip by number, 序.
資料集 讀取側核對單(資料庫連線& cn, const QString& 工作階段, const 核對單側& 側);

// In one transaction: the session's work rows deleted, then for each receipt
// chosen (its customer row present; code or short name contains the text) its
// lines by 序 as 序 1, 2, ... and blank rows up to whole slips. Returns the
// rows written. Throws 資料庫錯誤 with nothing changed.
int 填入核對單(資料庫連線& cn, const QString& 工作階段, const 條件& c);
// The session's check-slip rows by 銷帳單號, 序: 25 columns by position,
// then 序 and the session key.
資料集 讀取核對單(資料庫連線& cn, const QString& 工作階段);
// A list's rows (the detail, deduction and not-written-off lists).
語法 清單語法(報表 r, const 條件& c);
// The range of a selection on its date or number column.
void 加入範圍(查詢條件& w, const 條件& c, const QString& 日期欄, const QString& 單號欄);
// The partner's code begins with the text or its short name contains it.
void 代號開頭或名稱包含(查詢條件& w, const QString& 代號欄, const QString& 名稱欄, const QString& 文字);
// The payment deduction list's rows: payment lines with an allowance, the
// vendor's code beginning with or short name containing the text, the remark
// containing the reason.
語法 付款扣款折讓語法(const 條件& c);

}  // namespace 收款列印
