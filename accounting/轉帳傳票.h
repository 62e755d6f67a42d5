#pragma once
// Transfer vouchers as the voucher form keeps them: the checks of a save, the
// save (new, changed, copied) and the delete in one transaction each, the
// numbering, the batch approval and the print rows. Every automatic posting
// writes the same two tables through slips/傳票過帳; this is the hand-entry
// side.
//
//   轉帳傳票儲存要求 q;                    // 新增 with an empty ID: drawn
//   q.表頭 = {.ID = "", .日期 = "1130503"};
//   q.明細 = {{.借方代號 = "1101", .借方金額 = "1500", ...}};
//   if (auto c = 轉帳傳票::檢查(q, 已審單); !c.通過()) ...   // message, focus
//   auto r = 轉帳傳票::儲存(環境, q);       // r.單號: the voucher stored

#include <QString>
#include <QVariantList>
#include <QVector>
#include <optional>

#include "platform/records/記錄定義.h"
#include "slips/傳票過帳.h"
#include "slips/單據作業.h"

class 資料庫連線;
class 資料集;

struct 轉帳傳票表頭 {
    QString ID;
    QString 日期;
    QString 單號;  // the document reference
    bool 審單 = false;
};

using 轉帳傳票儲存要求 = 單據儲存要求<轉帳傳票表頭, 傳票分錄>;
using 轉帳傳票儲存結果 = 單據儲存結果<傳票分錄>;

struct 轉帳傳票資料 {
    轉帳傳票表頭 表頭;
    QVector<傳票分錄> 明細;  // by NO
};

namespace 轉帳傳票 {

inline const QString 已審單訊息 = QStringLiteral("此筆資料已審單, 故無法「修改」或「刪除」!");
inline const QString 異動訊息 = QStringLiteral("此筆傳票已被其他使用者異動, 請先還原再修改!");
// A side on 3213, the profit the statements work out ("序「3」「貸方科目」" before it).
inline const QString 本期損益訊息 = QStringLiteral("不可為本期損益科目「3213」!");

// A refused check: its message, title, whether it warns (else critical) and
// the box it points at ("txt日期"; "" none).
struct 檢查結果 {
    QString 訊息;
    QString 標題;
    bool 警告 = false;
    QString 焦點;
    bool 通過() const { return 訊息.isEmpty(); }
};

// The checks of a save in their order. 顯示時已審單: the voucher on the screen
// was stored approved (a copy is never locked). A line's side on 3213 is
// refused after its four amount and account tests ("序「3」「貸方科目」不可為
// 本期損益科目「3213」!").
檢查結果 檢查(const 轉帳傳票儲存要求& q, bool 顯示時已審單);

// A line with no account and no amount on either side (a text alone, a
// grid row the keyboard only passed through): no line, never stored; the
// save drops it after the checks, which name the lines by their rows.
bool 是空分錄(const 傳票分錄& e);

// The totals of the lines, each amount rounded as it is stored (to the
// places the books keep), summed exactly in ten-thousandths.
struct 借貸合計 {
    double 借方 = 0;
    double 貸方 = 0;
    bool 平衡() const;
};
借貸合計 合計(const QVector<傳票分錄>& 明細);

// The voucher stored under ID (trimmed), none when there is no header.
std::optional<轉帳傳票資料> 讀取(資料庫連線& cn, const QString& ID);
// What the screen was shown from, to compare with what is stored at the save.
QString 影像(const 轉帳傳票資料& 資料);

// The highest voucher number ("" when none), and the neighbour of 自 in
// number order by 方向 "第一筆", "上一筆", "下一筆" or "最末筆" ("" none):
// one keyed read, so a number deleted elsewhere still has neighbours.
QString 最新ID(資料庫連線& cn);
QString 鄰近ID(資料庫連線& cn, const QString& 方向, const QString& 自);

// The number a copy proposes: today's date and its next serial.
QString 建議單號(資料庫連線& cn, const QString& 今日);

// The checks of 檢查 run again inside the save (the approval lock against
// the stored voucher: a change of one stored approved whose 表頭.審單 is
// still set is refused with 已審單訊息; a cleared 審單 stores it unapproved):
// an unbalanced voucher, one without a date,
// or a copy without a number is refused with their message and title, and
// so is a side that carries an amount without an account (blanks count as
// none) or names one the chart does not hold ("序「2」「貸方科目」「9901」不在
// 會計科目資料中!"). Amounts are stored rounded to the places the books keep.
// 新增: an empty ID is drawn from the date inside the save; 修改: 目前單號 is the voucher shown and
// 顯示影像 what it held (a change since, or no image, is refused), a new ID in 表頭 renames it; 複製: 表頭 holds
// the copy's number and date (a number still equal to 建議單號 is drawn again), without reference
// or approval, the lines' references emptied.
轉帳傳票儲存結果 儲存(const 單據作業環境& 環境, 轉帳傳票儲存要求 q);

// Deletes a voucher with its lines. Refused when it is gone, changed since
// it was shown (顯示影像, what 影像 gave then; no image given is refused) or stored
// approved while 勾審單 (the approval box) is still ticked; a stored reference
// "收兌"/"付兌" + number un-cashes the cheque of that receipt or payment
// unless a cashing slip holds it.
單據交易::結果 刪除(const 單據作業環境& 環境, const QString& ID, const QString& 顯示影像,
                    bool 勾審單 = true);

// Approves every transfer voucher dated in the months 月起..月末 (5-digit
// ROC months) and the cash vouchers of those months, in one transaction.
// Either text not a month (trimmed: five characters, its first day a real
// date) is refused with 年月錯誤訊息, nothing approved.
inline const QString 年月錯誤訊息 = QStringLiteral("「年月」日期輸入錯誤！");
單據交易::結果 整批審單(const QString& 連線字串, const QString& 月起, const QString& 月末);

// The search of the voucher form: one row per line (a voucher without lines
// one row of empty line columns), newest first. 種類 0 number, 1 account
// (code or name of either side), 2 amount, 3 text, 4 document reference of a
// source ("銷貨", "採購", "收款", "付款"); 值 contained, an empty one adds no
// condition; the date range for 0 to 3. An account text also carries its
// 替代: the same rows in the same order from the vouchers whose lines hold
// an account pair the text matches (found in 傳票明細科目, the lines through
// their code indexes), read when no more than 明細科目稀少列數 lines hold
// those codes (an account few lines carry would walk every voucher).
using 查詢語法 = 語法;
查詢語法 查詢(int 種類, const QString& 值, const QString& 日起, const QString& 日末,
              const QString& 來源 = {});
// The columns' widths in the list (twips, 0 hidden).
QVector<int> 查詢欄寬();

// Writes the print rows of the vouchers into the login's rows of 傳票報表
// (its earlier rows removed), N rows a page: per voucher the debit rows in
// line order, then the credit rows, then blank rows to whole pages (N when
// none); and reads them back in print order, columns by position
// (傳票查詢_轉帳). Throws 資料庫錯誤.
void 寫入列印列(資料庫連線& cn, const QString& 工作階段, const QStringList& 傳票, int N);
資料集 讀取列印列(資料庫連線& cn, const QString& 工作階段);

// The vouchers a print run takes: 0 the one numbered 單筆, 1 all, 2 those
// numbered 起..末 (text order); their rows written for the login in one
// transaction (a failure keeps its earlier rows).
單據交易::結果 準備列印(const QString& 連線字串, const QString& 工作階段, int 範圍,
                      const QString& 單筆, const QString& 起, const QString& 末, int N);

}  // namespace 轉帳傳票
