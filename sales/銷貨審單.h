#pragma once
// The approval of a stored sales slip: the flag 審單 ("V" approved, empty
// not) of its 銷貨資料 row, and a change-log row of 記錄_銷貨 for every
// confirmation, written together in one transaction.

#include <QDateTime>
#include <QString>

#include "slips/單據交易.h"

class 資料庫連線;

namespace 銷貨審單 {

// True when the slip's stored 審單, trimmed, is "V"; false also when there
// is no such slip.
bool 已審單(資料庫連線& cn, const QString& 單號);

// Sets or clears the flag (when the slip exists) and appends the change-log
// row (序 = the slip's highest + 1), both or neither. A failure comes back
// under the title "儲存錯誤".
單據交易::結果 儲存(const QString& 連線字串, const QString& 單號, bool 審單, const QString& 使用者,
                    const QDateTime& 時刻);

// Who may approve: a user whose sales rights allow queries only (position
// 11 "1") is refused with the text returned ("" when allowed); changing no
// content of the slip, the approval is open to a user barred from changing
// saved slips.
QString 權限訊息(bool 管理者, const QString& 銷貨作業細部);

}  // namespace 銷貨審單
