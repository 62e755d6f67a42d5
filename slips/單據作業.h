#pragma once
// What every slip service's save takes and gives, one shape for all of them:
// the settings and session values it reads, the kind of save, the request
// (header struct and typed lines) and the result. A slip kind instantiates
// the templates with its own header and line structs:
//
//   using 進貨儲存要求 = 單據儲存要求<進貨表頭, 進貨明細列>;
//   using 進貨儲存結果 = 單據儲存結果<進貨明細列>;
//
// The shapes themselves are the platform's (platform/records/單據作業形狀.h),
// so the slip kit shows them without reaching this folder; the slip forms
// build the environment from the session with the kit's 單據環境
// (platform/forms/單據步驟.h).

#include "platform/formats/十進位.h"
#include "platform/records/單據作業形狀.h"
#include "slips/傳票過帳.h"
#include "slips/單據交易.h"

// The settled flag a write-off gives a slip: settled ("Y") once its received
// (paid) amount is not 0 and has reached the slip's total on its side of
// zero (a return's total is below zero), else not ("N").
inline bool 已結清(double 總計, double 已額) {
    if (四捨五入(已額, 4) == 0) return false;
    const double 差 = 四捨五入(已額 - 總計, 4);
    return 總計 >= 0 ? 差 >= 0 : 差 <= 0;
}

// Whether a received (paid) amount lies past a slip's total on its side of
// zero: above a total of 0 or more, below a return's negative total.
inline bool 超過總計(double 總計, double 已額) {
    const double 差 = 四捨五入(已額 - 總計, 4);
    return 總計 >= 0 ? 差 > 0 : 差 < 0;
}

// Whether a change of a slip's total from 原總計 to 新總計 leaves less than
// its received (paid) amount: the amount lies past the new total, or the
// new total has gone to the other side of zero from it (a sale of 105 with
// 100 received changed to -50), unless the total was there already.
inline bool 總計低於已額(double 原總計, double 新總計, double 已額) {
    const double 已 = 四捨五入(已額, 4);
    if (已 == 0) return false;
    auto 異號 = [&](double 總計) { return 四捨五入(總計, 4) * 已 < 0; };
    return 超過總計(新總計, 已額) || (異號(新總計) && !異號(原總計));
}

// A slip's money (prices, line amounts, totals) is rounded once, as it is
// written, to the places the books keep (傳票過帳::入帳金額), so its voucher
// lines hold what the slip holds.

// Whether a slip's total is its amount before tax plus its tax, to the
// places the books keep: the one rule every slip's voucher balances by.
inline bool 總計相符(double 合計, double 稅額, double 總計) {
    return 傳票過帳::入帳金額(合計 + 稅額) == 傳票過帳::入帳金額(總計);
}
inline const QString 總計不符訊息 = QStringLiteral("「總計」必須等於「合計」加「稅額」!");

// The tax kinds a slip's totals follow. With amounts that may not be typed
// (設定4) the totals are worked out under the kind, so a kind outside the
// three is refused: it would leave the caller's totals in place.
inline bool 稅率別有效(const QString& 稅率別) {
    const QString k = 稅率別.trimmed();
    return k == QStringLiteral("外稅") || k == QStringLiteral("內稅") || k == QStringLiteral("零稅");
}
inline const QString 稅率別訊息 = QStringLiteral("「稅率別」只可為外稅、內稅或零稅, 無法儲存!");

// A slip or invoice whose customer (vendor) is not on record (deleted by another
// station since it was shown, or a code nobody could have picked).
inline const QString 客戶不存在訊息 = QStringLiteral("客戶「%1」不存在, 無法儲存!");
inline const QString 廠商不存在訊息 = QStringLiteral("廠商「%1」不存在, 無法儲存!");
