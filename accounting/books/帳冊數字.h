#pragma once
// The figures of the books and statements, computed before anything prints:
// one set-based statement per figure set over the postings (the monthly
// totals of 科目月計 with the lines of 科目餘額表 at the range's ends, and
// 現金帳), never one per account or heading. A database failure throws
// 資料庫錯誤, so a statement never prints half its figures.
//
//   const auto p = 帳冊數字::損益表(cn, "11301", "11312", false);
//   p.本期損益;                       // 41 - 51 - 61 + 71 - 81 by first digit
//   const auto b = 帳冊數字::資產負債表(cn, "11301", "11312");
//   b.資產總額 == b.負債股東總額;      // whenever every voucher balances on
//                                     // accounts of the chart's classes 1-8

#include <QPair>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <functional>

class 資料庫連線;

namespace 帳冊數字 {

// A range of 5-digit ROC months as the bounds (both included) of the date
// texts they hold, so the date indexes serve the filter: a date belongs to
// the month of its first five characters, whatever its length ("11303",
// "1130315" and "113031501" are all of 11303). 11301..11303 is "11301" up
// to "11303" followed by the highest character.
QPair<QString, QString> 月份日期(const QString& 起月, const QString& 迄月);

// A statement with its bound values.
struct 語句 {
    QString sql;
    QVariantList 參數;
};
// The one statement behind the profit and loss and the balance sheet: per
// account over the dates 起日..迄日, its chart name, class and side, its
// debit and credit sums and the credit - debit of its postings from 末起.
語句 科目合計語句(const QString& 起日, const QString& 迄日, const QString& 末起 = QStringLiteral("9999999"));
// The revenue and cost of sales accounts of the chart (sections 4 and 5)
// over the months 起月..迄月 by the names their voucher lines give them:
// rows (會計科目, 科目名稱, debit, credit), amounts in ten-thousandths.
語句 名稱合計語句(const QString& 起月, const QString& 迄月);
// The cash book's movements of a date range, in print order, and the
// balance of everything before it.
語句 現金帳語句(const QString& 起日, const QString& 迄日);
// The opening: from the monthly totals of 1101 and the postings of 起日's
// own month, the few stored lines on which the book and the postings
// disagree set right, so it is the figure the cash rows before 起日 sum to.
// 現金帳期初逐筆語句 is that sum itself, over every cash row before 起日.
語句 現金帳期初語句(const QString& 起日);
語句 現金帳期初逐筆語句(const QString& 起日);

struct 科目金額 {
    QString 會計科目;
    QString 科目名稱;
    double 金額 = 0;
};

// One part of a statement: a class (or a section's digit) with its
// accounts.
struct 分類段 {
    QString 分類代號;
    QString 分類名稱;
    double 合計 = 0;
    QVector<科目金額> 科目;
};

// The profit and loss statement: a class belongs by its first digit (4
// revenue, 5 cost of sales, 6 operating expenses, 7 non-operating income,
// 8 non-operating expenses), so every class of those sections counts.
struct 損益表資料 {
    分類段 營業收入, 銷貨成本, 營業費用, 營業外收益, 營業外費用;
    double 銷貨毛利 = 0;
    double 營業利益 = 0;
    double 本期損益 = 0;
    const 分類段& 段(int 第) const;  // 0..4 in the order above
};
// 負數顯示: the revenue and cost accounts listed by their class's sign
// (returns and allowances show negative); otherwise by the account's 借貸.
// The class totals always take the class's sign. A revenue or cost account
// is listed once per name its voucher lines of the range carry; the other
// sections list an account once under the chart's name.
損益表資料 損益表(資料庫連線& cn, const QString& 起月, const QString& 迄月, bool 負數顯示);
// Whether the months hold postings of profit and loss classes.
bool 有損益資料(資料庫連線& cn, const QString& 起月, const QString& 迄月);

// The balance sheet of the months' movements. The profit is that of the
// profit and loss statement, by the same rule: credit - debit over the
// postings of the accounts whose class begins with 4 to 8 (an account of no
// class, another class or not in the chart is in neither statement):
// 本期損益 that of the last month, 前期損益 that of the months before it, so
// 損益表(起..迄).本期損益 == 本期損益 + 前期損益. 3211 takes 前期損益 and 3213 本期損益, each once,
// in the chart's class of that account.
struct 資產負債表資料 {
    double 本期損益 = 0;
    double 前期損益 = 0;
    QVector<分類段> 資產, 負債, 權益;  // by class; the classes of the chart when a section has no row
    double 資產總額 = 0;
    double 負債總額 = 0;
    double 股東權益總額 = 0;
    double 負債股東總額 = 0;
};
資產負債表資料 資產負債表(資料庫連線& cn, const QString& 起月, const QString& 迄月);
// Whether the months hold postings of accounts of sections 1 to 3.
bool 有資產負債資料(資料庫連線& cn, const QString& 起月, const QString& 迄月);

// The cash book of a date range: the balance of everything before 起日,
// then each movement with the running balance (cash in raises it).
struct 現金帳列 {
    QString 日期, 類別, 傳票單號, 會計科目, 科目名稱, 說明;
    int 序 = 0;
    double 收入 = 0;  // cash in (the counter account's credit)
    double 支出 = 0;  // cash out
    double 餘額 = 0;
};
struct 現金帳資料 {
    double 期初 = 0;
    QVector<現金帳列> 列;
};
// With 期初失敗 a failed read of the opening balance is handed its text and
// the book runs on from 0; without it the failure is thrown.
現金帳資料 現金帳(資料庫連線& cn, const QString& 起日, const QString& 迄日,
                  const std::function<void(const QString& 訊息)>& 期初失敗 = {});

}  // namespace 帳冊數字
