#pragma once
// The search lists of receipts and payments, one family: one row per
// write-off (a write-off whose lines match several times is listed once),
// found by number, partner, month, cheque, due date or the slip a line
// names, filtered by its cheque's cashing state and by an unallocated rest,
// newest number first. The two sides' tables, columns, captions and widths
// stand in one table (收付款查詢::邊之); no widgets.

#include <QString>
#include <QVector>

#include "platform/records/單據查詢定義.h"

class 查詢條件;

namespace 收付款查詢 {

struct 邊 {
    QString 表, 明細表, 對象表;      // 收款銷帳資料, 收款銷帳明細, 客戶資料
    QString 單號, 代號, 簡稱, 未銷;  // 銷帳單號, 客戶代號, 客戶簡稱, 收款未銷
    QString 單據欄;                  // the lines' slip: 銷貨單號
    // The list's captions: the partner, the month, the key.
    QString 對象標題, 月標題, 鍵標題;
    // The kinds' captions and labels: number, code, short name, the due
    // date's partner text, the lines' slip.
    QString 單號標籤, 代號標籤, 簡稱標籤, 名稱標籤, 單據標題, 單據標籤;
    bool 票面銀行 = false;      // the list shows the cheque's bank
    bool 未兌現限支票 = false;  // "not cashed" asks for a cheque amount
    QVector<int> 寬;            // the columns' widths, the key's last
};

enum class 側 { 收款, 付款 };
const 邊& 邊之(側 s);

單據查詢定義 定義(const 邊& e);
void 加入篩選(const 邊& e, 查詢條件& w, bool 未兌現, bool 已兌現, bool 未銷清);
QString 排序子句(const 邊& e);

// A side's list as its own functions (收款查詢::定義, 付款查詢::加入篩選, ...).
template <側 s>
const 單據查詢定義& 側定義();
template <側 s>
void 側篩選(查詢條件& w, bool 未兌現, bool 已兌現, bool 未銷清);
template <側 s>
QString 側排序();

}  // namespace 收付款查詢
