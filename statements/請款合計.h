#pragma once
// The one statement-totals service of the printed statements and the
// statement workbook: a statement's untaxed amount, tax and total, the
// previous open balance and the amount received, the total line of the four
// balance switches, and the invoice-list line. No widgets.

#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

#include "platform/records/記錄定義.h"

class 資料庫連線;

namespace 請款合計 {

// What a statement adds up over its lines.
struct 累計 {
    double 小計 = 0;  // the lines' amounts, a return's negated
    double 合計 = 0;  // the slips' own signed amounts, each slip once
    double 稅額 = 0;
    double 總計 = 0;

    // One line: its amount as stored (negated here on a return: 號 -1, the
    // slip's sign as data/銷貨單別.h reads it) and its slip's signed 合計,
    // 稅額, 總計 (counted once per slip).
    void 加入明細(const QString& 銷貨單號, int 號, double 小計值, double 合計值, double 稅額值,
                  double 總計值);
    // One slip (a slip-per-row statement): its signed amounts.
    void 加入單據(const QString& 銷貨單號, double 合計值, double 稅額值, double 總計值);

  private:
    QSet<QString> 已計單號_;
};

struct 稅額結果 {
    double 未稅 = 0;  // U
    double 稅額 = 0;  // T
    double 總計 = 0;  // S
};

// U, T and S of a statement. 稅額分開計算: the slips' own sums. Otherwise by
// the customer's tax kind: 外稅 (also an empty or unknown kind, the customer
// master's default) tax on the net, 內稅 the net taken out of the total, 零稅
// no tax; halves away from zero.
稅額結果 計算稅額(const 累計& a, const QString& 稅率別, double 發票稅率, bool 稅額分開計算);

struct 前期本期 {
    double 前期未收 = 0;
    double 本期已收 = 0;
};
// 前期未收: the customer's open amounts of every earlier billing month;
// 本期已收: the amounts received on the slips of the month. Throws 資料庫錯誤
// (a failed read ends the run: nothing is printed as if it were read).
前期本期 取得前期未收本期已收(資料庫連線& cn, const QString& 客戶代號, const QString& 請款年月);

// The total line of a statement footer by the two balance switches:
// 前期 and 本期 "本期總計" S + P − R, 前期 only S + P, 本期 only S − R; none:
// no line (標籤 empty).
struct 總計列 {
    QString 標籤;  // "本期總計:", "應收總計:" (the workbook's 前期-only label) or ""
    double 金額 = 0;
};
總計列 本期總計(const 稅額結果& t, const 前期本期& b, bool 列印前期未收, bool 列印本期已收,
                bool 活頁簿 = false);

// "發票明細:  " and the trimmed 發票明細 of the first 客戶發票明細 row of the
// customer's month; "" when there is none or it is blank. Throws 資料庫錯誤.
QString 發票明細文字(資料庫連線& cn, const QString& 客戶代號, const QString& 請款年月);

// What a statement footer looks up for one customer and billing month: the
// invoice line (as 發票明細文字) and the balances (as
// 取得前期未收本期已收; zeros when not asked for).
struct 帳單查詢 {
    QString 發票明細;
    前期本期 餘額;
};
struct 帳單 {
    QString 客戶代號, 請款年月;
};
// The key of 讀取帳單查詢's answer: 客戶代號 + '\n' + 請款年月.
QString 帳單鍵(const QString& 客戶代號, const QString& 請款年月);
// The look-ups of every statement of a run at once, with the figures and
// texts the one-customer functions give: a few statements per billing month
// (customers taken in chunks of bound parameters), not one per customer.
// 含餘額: the balances are read too. A statement repeated in 帳單 is read
// once; every one asked for has an entry. Throws 資料庫錯誤.
QHash<QString, 帳單查詢> 讀取帳單查詢(資料庫連線& cn, const QVector<帳單>& 帳單們, bool 含餘額);
// The statements it runs for a billing month and a chunk of customers:
// 客戶代號 and 發票明細 of the month's invoice notes; 客戶代號 and 前期未收 of
// the customers with open slips before the month; 客戶代號 and 本期已收 of
// the customers with slips in it.
語法 帳單發票語法(const QString& 請款年月, const QStringList& 客戶們);
語法 帳單前期語法(const QString& 請款年月, const QStringList& 客戶們);
語法 帳單本期語法(const QString& 請款年月, const QStringList& 客戶們);

}  // namespace 請款合計
