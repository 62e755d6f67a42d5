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
// zero: above a total of 0 or more, below a return's negative total. A save
// that would leave a slip so refuses.
inline bool 超過總計(double 總計, double 已額) {
    const double 差 = 四捨五入(已額 - 總計, 4);
    return 總計 >= 0 ? 差 > 0 : 差 < 0;
}
