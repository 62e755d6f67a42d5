#pragma once
// The payment prints without widgets: the check list's work rows of the
// session (every payment padded to whole pages of 25 rows), the rows the
// check list prints, and the selection of the detail list and the sign-back
// slip, one statement for the print's check for rows and the layout's own
// rows. The ranges are the receipts' (收款列印::條件, 客戶 holding the vendor).

#include <QString>

#include "platform/database/資料庫.h"
#include "platform/records/記錄定義.h"
#include "receivables/收款列印.h"

namespace 付款列印 {

// The reports, in the order of the print panel's choice.
enum class 報表 { 核對單 = 0, 明細表 = 1, 簽回條 = 2, 扣款折讓表 = 3 };

// Rows of one check-list page.
constexpr int 核對單行數 = 25;

// In one transaction: the session's work rows deleted, then for each payment
// chosen (its vendor row present; code or short name contains the text) its
// lines by 序 as 序 1, 2, ... and blank rows up to whole pages. Returns the
// rows written. Throws 資料庫錯誤 with nothing changed.
int 填入核對單(資料庫連線& cn, const QString& 工作階段, const 收款列印::條件& c);
// The session's check-list rows by 付款單號, 序: 21 columns by position, then
// 序 and the session key.
資料集 讀取核對單(資料庫連線& cn, const QString& 工作階段);
// The rows of a list: the detail list (range, vendor, bank contained), the
// sign-back slip (range only) or the deduction list, by date and number.
語法 清單語法(報表 r, const 收款列印::條件& c);

}  // namespace 付款列印
