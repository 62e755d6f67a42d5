#pragma once
// Write-offs of open slips: a receipt from a customer against its sales slips,
// a payment to a vendor against its received purchase slips. One machine
// serves both sides, set up by the table of differences 銷帳設定; no widgets
// here.
//
// The money contract every save and delete keeps, in one transaction:
//   - after the commit each slip's received amount is the sum of 本次沖帳 +
//     折讓金額 over the stored lines of every write-off;
//   - a save or delete takes back the stored lines of the old number, read
//     inside the transaction (never the screen's), then applies the new ones;
//   - the settled flag is "Y" when the received amount is not 0 and has
//     reached the slip's total on its side of zero, else "N";
//   - a save that carries a slip's written-off total past its total, away
//     from zero, further than it stood before is refused, so two stations
//     cannot write the same open amount off twice;
//   - likewise a save that carries it across zero, further than it stood
//     before: below zero on a slip, above zero on a return (whose total and
//     written-off amounts are negative);
//   - a change carries the write-off as its screen showed it (原單); one
//     shown and changed elsewhere meanwhile, or not carried, is refused;
//   - a slip newly written off is the one the screen listed: its total as
//     the row shows it (應額) is the one stored under its number now, so a
//     number freed and taken by another slip is refused, not written off;
//   - the partner is in the file (a saved write-off keeps its own), every
//     new or changed amount is on one of its own slips, and a line's amount
//     figures (應額, 已額, 未額) and the header's totals are worked out from
//     the file inside the transaction, not taken from the caller;
//   - amounts are rounded once, to the books' four places, as written.
//
//   auto r = 銷帳::儲存(連線字串, 銷帳::設定(銷帳::種類::收款), 要求);
//   if (!r.成功) 顯示(r.訊息, r.標題);

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

#include "slips/傳票過帳.h"
#include "slips/單據交易.h"

class 資料庫連線;

namespace 銷帳 {

enum class 種類 { 收款, 付款 };

// The voucher amounts of one write-off.
struct 傳票金額 {
    double 現金 = 0;  // C
    double 票據 = 0;  // Q
    double 折讓 = 0;  // A: the allowances of the lines
    QString 參考;     // "收" + number
    QString 說明;     // short name + "," + number
};

// What differs between the receivable and the payable side.
struct 銷帳設定 {
    QString 表頭表;      // 收款銷帳資料
    QString 明細表;      // 收款銷帳明細
    QString 記錄表;      // 記錄_收款
    QString 單號欄;      // 銷帳單號
    QString 對象欄;      // 客戶代號
    QString 對象表;      // 客戶資料
    QString 對象簡稱欄;  // 客戶簡稱
    bool 對象限啟用 = true;  // the exact look-up finds active partners only
    QString 未銷檢視;    // 銷貨未銷明細: 對象欄, 請款年月, 單據欄, 應額, 已額, 未額, 發票號碼
    QString 未銷月份欄;  // 請款年月 of the view
    QStringList 未銷欄;  // the view's columns filling grid columns 1 to 8 ("" = empty)
    QString 單據表;      // 銷貨資料
    QString 單據欄;      // 銷貨單號
    QString 應額表;      // where the amount due is read ("" = 單據表): 進貨未付明細
    QString 應額欄;      // 應收總計
    QString 已額欄;      // 已收金額
    QString 請款欄;      // 請款 ("" when the side keeps no settled flag)
    QString 現金欄, 票據欄;    // 現金, 支票金額: the voucher's C and Q
    QString 合計欄, 未銷欄名, 總未欄;  // 合計, 收款未銷, 總未收款: computed at save
    QString 日期欄;      // 日期: the number's prefix and the voucher date
    QString 票面銀行欄, 帳號欄;  // 票面銀行, 發票人帳號: the partner's bank row
    QStringList 數字欄;  // header columns held as numbers
    QStringList 文字欄;  // header columns held as text (key and partner excluded)
    QStringList 鎖定欄;  // stamps that lock a write-off: 代收日期, 兌現日期
    QStringList 鎖定訊息;  // the refusal of each stamp
    QStringList 保留欄;  // stamps a change keeps: 代收單號, 代收日期, 兌現單號, 兌現日期
    QStringList 明細欄;  // the line table's columns in grid order
    int 單據位 = 1;      // grid column (0-based) of the slip number
    int 應額位 = 2, 已額位 = 3, 未額位 = 4, 沖帳位 = 5, 折讓位 = 6;
    int 原資料位 = 9, 原沖帳位 = 10, 原折讓位 = 11, 序位 = 12, 單號位 = 13;
    QVector<int> 金額位;  // line columns stored as number text
    QStringList 連結表;   // cheque lines that carry the number: 票據代收明細, 應收票據兌現明細
    QStringList 連結名稱;  // 『票據代收作業』, 『應收票據兌現』
    QString 傳票字;      // "收"
    QStringList 刪除傳票字;  // "收", "收兌": the vouchers a delete removes
    QVector<傳票分錄> (*分錄)(const 傳票金額&) = nullptr;
    QString 銀行表;      // 客戶銀行 ("" when none is kept)
    QString 單號重複訊息;  // "銷帳單號重複!"
    QString 單號用完訊息;  // "銷帳單號已用完, 無法新增!"
    QString 超額訊息;    // "銷貨單號 %1 的沖帳與折讓超過未收金額!"
    QString 反向訊息;  // "銷貨單號 %1 的沖帳與折讓會使已收金額%2零!" (%2 小於; 大於 on a return)
    QString 不存在訊息;  // "銷貨單號 %1 已不存在!"
    QString 單據異動訊息;  // "銷貨單號 %1 已被其他使用者異動, 請重新查詢!"
    QString 他方訊息;    // "銷貨單號 %1 不是此客戶的單據!"
    QString 重列訊息;    // "銷貨單號 %1 在明細中重複!"
    QString 異動訊息;    // "此筆銷帳資料已被其他使用者異動, 請先還原再修改!"
    QString 未顯示訊息;  // a change that does not carry the write-off shown
    QString 單號空白訊息;  // "「銷帳單號」欄位不可為空白!"
    QString 對象空白訊息;  // "「客戶」、「日期」欄位不可為空白!"
    QString 對象錯誤訊息;  // "「客戶」輸入錯誤!": a code no partner has
    QString 單號框, 對象框;  // the boxes those checks name: txt銷帳單號, txt客戶代號
    QString 已刪除訊息;  // "此筆銷帳資料已不存在, 可能已被其他使用者刪除!"
    int 核對單行數 = 24;
};
const 銷帳設定& 設定(種類 k);

// One write-off as stored: the header columns by name (key and partner
// included; numbers as double, texts trimmed), the partner's short name, the
// lines as grid rows (trimmed texts, 明細欄 order) and the voucher ID.
struct 銷帳單 {
    QMap<QString, QVariant> 表頭;
    QString 對象簡稱;
    QVector<QStringList> 明細;
    QString 傳票ID;
    bool operator==(const 銷帳單&) const = default;
    QString 文字(const QString& 欄) const { return 表頭.value(欄).toString().trimmed(); }
    double 數值(const QString& 欄) const;
};

// ---- Numbers ------------------------------------------------------------------------
// The prefix of a new number: the trimmed date, today's ROC date when blank.
QString 單號前置(const QString& 日期);
// The next number of the prefix: one above the highest numeric 3-digit serial
// ("001" first) of the write-offs and of the numbers their cheque lines
// (連結表) still name: a collection line kept for a receipt deleted meanwhile
// names its number, which a new receipt must not take. Throws 單據失敗 with
// the side's used-up text past 999.
QString 下一單號(資料庫連線& cn, const 銷帳設定& s, const QString& 前置);

// ---- Reading ------------------------------------------------------------------------
// The write-off with that number, nullopt when it or its partner row is missing.
std::optional<銷帳單> 讀取(資料庫連線& cn, const 銷帳設定& s, const QString& 單號);
// Whether a write-off is stored under the number (trimmed), its partner row
// there or not: one 讀取 does not show is stored but cannot be shown.
bool 已存(資料庫連線& cn, const 銷帳設定& s, const QString& 單號);
// Keyset moves: the highest and lowest number, the neighbour above and below
// a number (it need not exist any more); "" when none.
QString 最高單號(資料庫連線& cn, const 銷帳設定& s);
QString 最低單號(資料庫連線& cn, const 銷帳設定& s);
QString 下一筆(資料庫連線& cn, const 銷帳設定& s, const QString& 單號);
QString 上一筆(資料庫連線& cn, const 銷帳設定& s, const QString& 單號);
// The declared moves' target from 從 by "第一筆" (the lowest), "上一筆",
// "下一筆" or any other direction (the highest, "最末筆"); "" when none.
QString 鄰近單號(資料庫連線& cn, const 銷帳設定& s, const QString& 方向, const QString& 從);
// A partner's open slips as grid rows (columns 1-8 filled, the rest empty),
// of one billing month when 月份 is not blank, by month then number.
QVector<QStringList> 未銷明細(資料庫連線& cn, const 銷帳設定& s, const QString& 對象,
                            const QString& 月份);
// A partner whose code or short name is exactly the text (active only when
// the side says so): code and short name; nullopt when none.
std::optional<QPair<QString, QString>> 查對象(資料庫連線& cn, const 銷帳設定& s,
                                             const QString& 文字);
// When the side has no write-off at all, sets every slip's received (paid)
// amount to 0, testing and resetting in one transaction; true when it reset.
bool 清除已收金額(const QString& 連線字串, const 銷帳設定& s);

// ---- Entry --------------------------------------------------------------------------
// The batch write-off: 合計 spread over the lines in order; each reached line
// is written off in full while the amount lasts, the first that exceeds it
// gets the rest. nullopt for a line left as it was.
QVector<std::optional<double>> 整批銷帳(double 合計, const QVector<double>& 未收);
// The totals the save stores: 合計 = cash + cheque, 收款未銷 = 合計 − Σ本次沖帳,
// 總未收款 = Σ(未收 − 本次沖帳 − 折讓).
struct 合計值 {
    double 合計 = 0, 收款未銷 = 0, 總未收款 = 0, 沖帳 = 0, 折讓 = 0, 未收 = 0;
};
合計值 計算合計(const 銷帳設定& s, double 現金, double 票據, const QVector<QStringList>& 明細);
// The receivable voucher lines by case (cash, cheque, allowances).
QVector<傳票分錄> 收款分錄(const 傳票金額& m);
// The payable voucher: one debit of 2201 with everything settled, the credits
// cash 1101, cheque 2203 and allowances 5202 (each when not 0) in that order,
// the first on line 1, each further one on a line of its own.
QVector<傳票分錄> 付款分錄(const 傳票金額& m);

// ---- Save and delete ----------------------------------------------------------------
struct 儲存要求 {
    bool 新增 = true;
    QString 目前單號;  // the number shown (change)
    std::optional<銷帳單> 原單;    // the write-off as displayed (change; required)
    QMap<QString, QVariant> 表頭;  // the screen's header; its number may be blank (new)
    QVector<QStringList> 明細;  // the grid rows 1..n as texts in 明細欄 order
    QString 使用者;
    bool 不產生傳票 = false;  // 設定8 "1"
};

// The transaction's outcome with the number saved (or deleted).
struct 結果 : 單據交易::結果 {
    QString 單號;
};

結果 儲存(const QString& 連線字串, const 銷帳設定& s, const 儲存要求& 要求);
// Deletes the write-off 單號 as 原單 showed it: refused when it is gone or
// differs from 原單 now (another station changed it), as a change is.
// An empty 原單 never matches a stored write-off.
結果 刪除(const QString& 連線字串, const 銷帳設定& s, const QString& 單號, const 銷帳單& 原單);

extern const QString 已被異動訊息;
extern const QString 已不存在訊息;

}  // namespace 銷帳
