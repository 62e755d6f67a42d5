#pragma once
// What every slip service's save takes and gives, one shape for all of them:
// the settings and session values it reads, the kind of save, the request
// (header struct and typed lines) and the result. A slip kind instantiates
// the templates with its own header and line structs:
//
//   using 進貨儲存要求 = 單據儲存要求<進貨表頭, 進貨明細列>;
//   using 進貨儲存結果 = 單據儲存結果<進貨明細列>;
//
// The slip forms build the environment from the session with the slip kit's
// 單據環境 (platform/forms/單據步驟.h).

#include <QDateTime>
#include <QString>
#include <QVector>
#include <functional>

#include "platform/formats/十進位.h"
#include "slips/單據交易.h"

class 資料庫連線;

// The settled flag a write-off gives a slip: settled ("Y") once its received
// (paid) amount is not 0 and has reached the slip's total on its side of
// zero (a return's total is below zero), else not ("N").
inline bool 已結清(double 總計, double 已額) {
    if (四捨五入(已額, 4) == 0) return false;
    const double 差 = 四捨五入(已額 - 總計, 4);
    return 總計 >= 0 ? 差 >= 0 : 差 <= 0;
}

// The settings and session values a slip service reads.
struct 單據作業環境 {
    QString 連線字串;
    bool 依日編號 = false;    // 設定1 "1": numbers by day, not by month
    bool 不產生傳票 = false;  // 設定8 "1": no automatic voucher
    bool 元件扣庫存 = false;  // 設定11 "1": a product's components leave stock
    QString 使用者;
    QDateTime 時刻;  // the save's time (the program's clock)
};

enum class 單據儲存種類 { 新增, 修改, 複製 };

template <class 表頭型, class 列型>
struct 單據儲存要求 {
    單據儲存種類 種類 = 單據儲存種類::新增;
    // 修改: the number the slip is stored under (表頭's number may be a new
    // one the user was allowed to type) and what the slip held when it was
    // shown ("" skips the check that nobody changed it since).
    QString 目前單號;
    QString 顯示影像;
    // 新增: an empty number is drawn from the slip date's prefix. 複製: the
    // copy's number and date are in 表頭; a number left as 建議單號 proposed
    // it (the copy dialog's proposal) is drawn again inside the save where
    // the service says so.
    QString 建議單號;
    表頭型 表頭;
    QVector<列型> 明細;
    // The caller's own work, run first inside the save's transaction on its
    // connection, before the number is taken from the header (a document the
    // slip is made from is linked there, a proposed number drawn again).
    std::function<void(資料庫連線&, 表頭型&)> 交易前工作;
};

template <class 列型>
struct 單據儲存結果 : 單據交易::結果 {
    QString 單號;          // the slip saved (the copy's for a copy)
    QString 傳票ID;        // "" when no voucher was written
    QVector<列型> 明細;    // the lines as stored, where the save decides some
    QString 焦點;          // the box a refused check points at ("txt報價單號")
};
