#pragma once
// What a stored sales slip's kind (銷貨資料.單別) means, one rule for every
// reader: the service's save and delete, the views, the statements, the open
// items, the stock and the vouchers.
//
// A kind that is 銷貨 or 退貨 once the blanks around it are gone (SQL's
// trim(), spaces only, so that a query and the program read a kind alike)
// tells itself. Any other kind (blank, missing, 退回 from an older or
// converted file) tells nothing, and the slip is read by the sign its stored
// receivable figures carry: a return when 應收合計 is the negation of a 合計
// that is not 0, or else (合計 0) 應收總計 that of a 總計 that is not 0, or
// else (no amount) a line's 應收數量 that of a 數量 that is not 0, or its
// 應收小計 that of its 小計; a sale otherwise. Those figures are what the
// slip posted (the stock view moves by 應收數量, the receivables read 應收總計),
// so its cost is signed as they are and its undo takes back what they moved.
// The view 銷貨單別號 (銷貨單號, 號: 1 a sale, -1 a return) holds the rule.
//
// A save stores only 銷貨 or 退貨: a kind that tells nothing is shown as it
// is and the clerk chooses before any change.

#include <QString>
#include <QVariant>

class 資料庫連線;

namespace 銷貨單別 {

enum class 種類 { 銷貨, 退貨, 不明 };

// The kind as the rule reads it.
種類 判斷(const QString& 單別);
// Whether the kind tells itself (銷貨 or 退貨 once trimmed).
bool 可辨(const QString& 單別);

// The sign of a row read with its slip's kind and the 號 a view gave it
// (請款明細, or 號語法 in a query): a kind that tells itself by itself, any
// other by 檢視號 (a sale when it is missing, as the view reads a slip with
// nothing signed).
int 號(const QString& 單別, const QVariant& 檢視號);

// The sign of the slip 單號 as stored (1, -1), by the rule through the view;
// 0 when there is no such slip. Throws 資料庫錯誤.
int 存檔號(資料庫連線& cn, const QString& 單號);

// The kind a sign reads as: 銷貨 for 1 (and for 0, a slip with nothing
// signed), 退貨 for -1.
QString 文字(int 號);
// The kind of the slips' table under the alias 別名 as the rule reads it, as
// an SQL expression giving 銷貨 or 退貨 (號語法 made a kind).
QString 文字語法(const QString& 別名);

// The rule as an SQL expression over the slips' table under the alias 別名
// (its 單別, amounts and 銷貨單號), as 銷貨單別號 states it and needing no
// view: the query runs on a file of any version.
QString 號語法(const QString& 別名);

}  // namespace 銷貨單別
