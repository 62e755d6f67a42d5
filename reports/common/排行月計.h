#pragma once
// The sales rankings' sums kept ahead of time (data migrations 0760 to
// 0762, 0850): per month and slip kind, samples apart, the receivable
// quantity and amount of the sales lines in ten-thousandths and their
// count, by product (code and name) and by customer and salesperson, and by
// product per year and over the whole history; kept by the sales tables'
// triggers in the transaction of every write. (A product by customer or by salesperson has nearly a
// row per line: those rankings read the lines.)
//
// A ranking over a period reads from 來源 in place of its lines: the rows of
// the whole years and months of the period from the sums, the lines of its
// first and last partial months from 銷貨排行明細, sample slips left out;
// or, by product over most of the history, the history's sums less the
// years, months and lines outside the period.
// The source has the columns 單別, the dimension's codes (產品代號 and
// 產品名稱, or 客戶代號 and 業務員代號, as the lines hold them) and 應收數量, 應收小計 in
// ten-thousandths (排行月計金額); grouped and summed it gives what the lines
// of the period give, each line rounded to four decimals.
//
//   報表陳述 s;
//   排行月計::套用(s, 排行月計::維度::產品, 起日, 末日);
//   排行月計::代號範圍(s, "產品代號", 起產品, 末產品);
//   // SELECT 產品代號, 產品名稱, sum(應收小計) / 10000.0 ... FROM (...) AS 排行月計

#include <QString>
#include <QStringList>

class 資料庫連線;
class 報表陳述;

namespace 排行月計 {

enum class 維度 { 產品, 客戶業務 };

// The alias of the source in the statement (for the names looked up per
// group).
inline const QString 別名 = QStringLiteral("排行月計");

// How a period over more than a year is read by product: 自動 as the
// statement finds fewer rows to read, the years inside it (期內) or the
// history less what lies outside it (期外; the same rows to the last bit).
enum class 讀法 { 自動, 期內, 期外 };

// 來源 and 來源參數 of s: the sums of 維度 for 起日..末日 (both included,
// compared as text as the lines' dates are), empty when 起日 lies past
// 末日.
void 套用(報表陳述& s, 維度 d, const QString& 起日, const QString& 末日, 讀法 法 = 讀法::自動);

// A code range of a run over 來源: 欄 = 起 for one code, else 起..末 with a
// unary "+", so that the range, carried into each part of the source, never
// makes the lines of the partial months be read through a code's index
// over the whole history in place of their slips' dates.
void 代號範圍(報表陳述& s, const QString& 欄, const QString& 起, const QString& 末);

// The tables of the sums.
QStringList 表們();

// Refills every table from the sales lines in one transaction, through the
// upgrade's fill (資料模型::填入排行月計: the rows of the views *_重算 to the
// last bit); throws 資料庫錯誤 after rolling back.
void 重建(資料庫連線& cn);

}  // namespace 排行月計
