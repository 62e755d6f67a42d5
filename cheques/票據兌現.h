#pragma once
// Cheque cashing slips of both sides (issued cheques on payments, received
// cheques on receipts), one service set up by the side's table of
// differences: the slip number, the reading of a stored slip, the save that
// stamps each cashed cheque and keeps one voucher per cashed line, and the
// delete that un-stamps. Every save and delete is one transaction; the
// registers and vouchers are re-read inside it, so a cheque is never cashed
// by two slips and a stale screen never overwrites another station's work.
//
//   const auto& s = 票據兌現::單據設定(票據兌現種類::應付);
//   兌現儲存要求 q;                 // 新增: an empty number is drawn
//   q.表頭 = {.日期 = "1150310", .銀行代號 = "01", ...};
//   q.明細 = {{.支票金額 = "1000", .兌現日 = "1150310", .登記單號 = "P001", .修改 = true}};
//   auto r = 票據兌現::儲存(s, 環境, q);

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

#include "slips/單據作業.h"

class 資料庫連線;

enum class 票據兌現種類 { 應付, 應收 };

// What differs between the two sides; the logic is the same everywhere else.
struct 票據兌現設定 {
    票據兌現種類 種類;
    QString 表頭表;      // 應付票據兌現資料
    QString 明細表;      // 應付票據兌現明細
    QString 登記表;      // 付款銷帳資料
    QString 登記鍵;      // 付款單號
    QString 銀行欄;      // 付款銀行
    QString 對象代號欄;  // 廠商代號
    QString 對象簡稱欄;  // 廠商簡稱
    QString 參考字;      // "付票兌"
    QString 批次參考字;  // "付兌"
    QString 查詢;        // 應付票據兌現查詢
    QString 明細表查詢;  // 應付票據兌現明細表
    QString 表單名稱;    // frm應付票據兌現
    QString 離開詢問;
    QString 票據科目, 票據科目名稱;  // 2203 應付票據 / 1202 應收票據
    bool 有區域 = false;
};

struct 兌現表頭 {
    QString 兌現單號;
    QString 日期;
    QString 銀行代號;
    QString 銀行名稱;
    QString 帳號;
};

// One line; 登記單號 is the payment's or receipt's number, 區域 only on the
// received side. 序 empty for a line not yet stored; 修改 marks a line whose
// cashing date was set, changed or cleared since it was shown.
struct 兌現明細列 {
    QString 銀行;
    QString 對象代號;
    QString 對象簡稱;
    QString 區域;
    QString 支票金額;
    QString 支票號碼;
    QString 到期日;
    QString 兌現日;
    QString 登記單號;
    QString 會計科目;
    QString 序;
    bool 修改 = false;
};

using 兌現儲存要求 = 單據儲存要求<兌現表頭, 兌現明細列>;
using 兌現儲存結果 = 單據儲存結果<兌現明細列>;

struct 兌現資料 {
    兌現表頭 表頭;
    double 合計 = 0;
    QVector<兌現明細列> 明細;  // by 序
};

namespace 票據兌現 {

inline const QString 異動訊息 =
    QStringLiteral("此筆兌現資料已被其他使用者異動, 請先還原再修改!");
inline const QString 重複訊息 = QStringLiteral("兌現單號重複!");
inline const QString 用完訊息 = QStringLiteral("兌現單號已用完, 無法新增!");
// A stored line's receipt (payment) no longer there: "銷帳單號 R1 的收款資料
// 已不存在, 此兌現單不可修改或刪除!" (付款單號 ... 付款資料 on the issued side);
// the change and the delete of its slip are refused with it.
QString 登記不存在訊息(const 票據兌現設定& s, const QString& 登記單號);
// A duplicate key met inside the save: 重複訊息 and, on a line of its own,
// the database's text as detail.
QString 重複鍵訊息(const QString& 資料庫訊息);

const 票據兌現設定& 單據設定(票據兌現種類 種類);

// "外埠" for the flag "1", else "本埠".
QString 區域文字(const QString& 外埠);
// The account the bank side books on: the line's own, or "1102" when blank
// or when it is the side's own notes account.
QString 銀行科目(const 票據兌現設定& s, const QString& 會計科目);
// An account's name, looked up by code, else by name; "" when none.
QString 科目名稱(資料庫連線& cn, const QString& 科目);
// A slip's bank code (trimmed) must be empty or one 銀行資料 holds; else
// 單據失敗 "「銀行代號」<code> 資料不存在!". Run inside the save's
// transaction.
void 核對銀行代號(資料庫連線& cn, const QString& 銀行代號);
// The voucher reference of a line: word + number + "-" + 序.
QString 傳票參考(const 票據兌現設定& s, const QString& 兌現單號, const QString& 序);
// The vouchers whose reference begins with a slip's prefix: two bounds on
// the reference (prefix, prefix with its last character raised), so the
// reference index finds them.
QString 前綴傳票查詢();

// The next number of today's date: yyyMMdd and a 3-digit serial ("001"
// first); typed numbers of the day count. Throws 單據失敗 past 999.
QString 下一兌現單號(資料庫連線& cn, const 票據兌現設定& s, const QDate& 今天);

std::optional<兌現資料> 讀取(資料庫連線& cn, const 票據兌現設定& s, const QString& 兌現單號);
// What a slip held when shown, to compare with what is stored at a save or
// delete.
QString 影像(const 兌現資料& 資料);

// 新增: an empty number is drawn inside; 修改: 目前單號 is the slip shown
// and 顯示影像 what it held (a change since is refused); a new number in
// 表頭 renumbers it (every line's voucher is rewritten). Inside the
// transaction every dated line's cheque is read from its register: refused
// unless it is there, uncashed or cashed by this slip, and the cheque the
// line shows (party, number, due date, amount; an uncashed one also at the
// bank and on the account the register names, when it names them: a
// cheque collected by another bank since is refused); the line and its voucher
// take the register's amount. A voucher's bank account must be in the
// chart, the slip's bank code in 銀行資料 (核對銀行代號). The request is
// not changed: the result's 明細 holds the dated lines as stored.
兌現儲存結果 儲存(const 票據兌現設定& s, const 單據作業環境& 環境, const 兌現儲存要求& q,
                  const QDate& 今天);

// Deletes the slip, un-stamps its cheques and deletes its vouchers; refused
// for an empty number, for a slip changed or gone since it was shown (an
// empty 顯示影像 never matches a stored slip) and, as its change is, for a
// slip with a line whose receipt (payment) is gone (登記不存在訊息).
單據交易::結果 刪除(const 票據兌現設定& s, const QString& 連線字串, const QString& 兌現單號,
                    const QString& 顯示影像);

// A cheque as the uncashed list shows it: its line (no cashing date, no
// mark) with the bank's account and the days to its due date.
struct 未兌現支票 {
    兌現明細列 列;
    QString 帳號;
    QString 天數;
};
// Every uncashed cheque of the side (an amount above 0, a due date, no
// cashing date) due from 起 to 迄 (texts, both included; an empty 迄 has no
// bound) whose bank name begins with 銀行前綴 (taken literally), in the
// side's order.
QVector<未兌現支票> 未兌現清單(資料庫連線& cn, const 票據兌現設定& s, const QString& 銀行前綴,
                               const QString& 起, const QString& 迄);
// One cheque read again for adding to a slip: none when it was cashed or
// changed meanwhile.
std::optional<未兌現支票> 讀取未兌現(資料庫連線& cn, const 票據兌現設定& s, const QString& 登記單號);

// Stamps the lines falling due from 起 to 迄 (trimmed texts, both included)
// with 預設兌現日 and the change mark, whatever they held; returns how many.
int 依到期日兌現(QVector<兌現明細列>& 明細, const QString& 起, const QString& 迄,
                 const QString& 預設兌現日);
// What is said when no line falls in the range.
QString 無到期資料訊息(const QString& 起, const QString& 迄);
// The total of a slip: the cheque amounts of its dated lines, rounded to the
// four places the books keep.
double 合計(const QVector<兌現明細列>& 明細);

// The batch run: every received, then every issued cheque with an amount,
// a due date on or before 到期日 (text) and no cashing date, by number, gets
// its voucher ("收兌"/"付兌" + number, an earlier one replaced) on its own due
// date and is stamped cashed on it; its slip number is left. A cheque whose
// bank account the chart lacks stops the run. One transaction;
// the remaining uncashed cheques are counted inside it. Failure: title
// "票據兌現作業錯誤", nothing kept.
struct 整批結果 : 單據交易::結果 {
    int 兌現張數 = 0;
    int 剩餘張數 = 0;
};
整批結果 整批兌現(const QString& 連線字串, const QString& 到期日);
// "處理完畢，共 n 張支票兌現，剩餘 m 張支票未兌現!!"
QString 整批訊息(const 整批結果& r);

}  // namespace 票據兌現
