#pragma once
// The print run of purchase slips without widgets: which slips, how many
// rows a page each printed form holds, the padded fill of the session's
// print lines, and the print rows read back through 進貨明細表.
//
//   const auto s = 進貨列印::選擇::單筆(單號);
//   const int n = 進貨列印::每頁列數(進貨列印::報表::採購單, 點陣);
//   進貨列印::填入列印明細(cn, 階段, s, n);        // one transaction
//   資料集 rs = 進貨列印::讀取列印資料(cn, 階段, s);   // rows for the layout

#include <QString>

#include "platform/database/資料庫.h"
#include "platform/records/列印明細.h"

namespace 進貨列印 {

// The printed forms, in the order of the print panel's choice.
enum class 報表 { 採購單 = 0, 詢價單1 = 1, 詢價單2 = 2 };

// Rows a page of a printed form: 5/25 採購單, 8/28 詢價單1, 7/28 詢價單2
// (dot-matrix / other printers). The layouts break their pages by the same
// numbers.
int 每頁列數(報表 r, bool 點陣);

// The slips of a print: the one numbered 單號, all, or the numbers from 起
// to 迄 (trimmed, compared as text, both ends included).
using 範圍 = 列印明細::範圍;
using 選擇 = 列印明細::選擇;

// In one transaction: deletes the session's print lines, then writes for
// each chosen slip (by number) its lines by 序 as 序 1, 2, ... (the seven
// line columns as text, "" where a line holds none), then blank lines
// (number and 序 only) up to the next multiple of n; a slip without lines
// gets n blank lines. Returns the number of rows written. Throws 資料庫錯誤
// with nothing changed.
int 填入列印明細(資料庫連線& cn, const QString& 工作階段, const 選擇& s, int n);

// The session's rows of 進貨明細表 for the same slips, by 進貨單號 and 序,
// (columns in the view's order, 0 to 22, the session key after them). Throws
// 資料庫錯誤.
資料集 讀取列印資料(資料庫連線& cn, const QString& 工作階段, const 選擇& s);

// Prices left off the printout: the costs-hidden restriction (position 12
// of the sales rights "1") or the box "不列印單價".
bool 不印金額(const QString& 銷貨作業細部, bool 不列印單價);

// Removes the session's print lines (after a print; a failure is ignored).
void 清除(資料庫連線& cn, const QString& 工作階段);

}  // namespace 進貨列印
