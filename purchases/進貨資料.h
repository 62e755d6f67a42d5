#pragma once
// A purchase slip as stored (進貨資料 with its lines 進貨明細) and the
// services the slip form and the quotation conversion call with plain values:
// read, save with every posting (stock in, cost price, price record, voucher,
// change log), delete with every undo, numbering, moves, totals, the price
// proposal and the vendor memo. None of them touches a widget.
//
// Stock: a received slip (帳款確認 filled) holds each line's 數量 in its
// product's 庫存數量; an unreceived one holds nothing. Payable: only a
// received slip, in the billing month of its receipt date.

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

#include "slips/傳票過帳.h"
#include "slips/單據作業.h"

class 資料庫連線;

// The header as the form holds it (text trimmed by the service).
struct 進貨表頭 {
    QString 進貨單號, 廠商代號, 異動日期, 聯絡電話, 傳真號碼, 申購人員代號, 申購人員, 採購人員代號,
        採購人員, 發票號碼, 帳款確認, 稅率別, 備註;
    double 成本 = 0, 合計 = 0, 稅額 = 0, 總計 = 0;
    QString 報價單號;
    // The payable month of the receipt date by the vendor's closing day:
    // the save works it out itself (請款年月 below), whatever was handed.
    QString 請款年月;
    // A copy only: the date of the slip copied as the form shows it, which
    // the copy's price records take (the copy itself is dated 異動日期);
    // empty: the copy's date. Not stored with the slip.
    QString 原異動日期;
};

// A line as the grid holds it (text; the service reads the numbers).
struct 進貨明細列 {
    QString 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本價格, 成本, 備註;
};
// The members in grid order (the grid's first ten columns, the stored columns).
const QVector<QString 進貨明細列::*>& 進貨明細欄();

// A stored slip.
struct 進貨單 {
    進貨表頭 表頭;
    QString 已付金額;
    QVector<進貨明細列> 明細;  // ordered by 序, the ten columns as stored text
};

using 進貨作業環境 = 單據作業環境;
using 進貨儲存種類 = 單據儲存種類;
// 交易前工作 runs; 建議單號 is not used (a copy's empty number is drawn from
// today's prefix).
using 進貨儲存要求 = 單據儲存要求<進貨表頭, 進貨明細列>;
using 進貨儲存結果 = 單據儲存結果<進貨明細列>;

namespace 進貨資料 {

inline const QString 重複訊息 = QStringLiteral("採購單號或序號重複!");
inline const QString 用完訊息 = QStringLiteral("採購單號已用完, 無法新增!");
inline const QString 異動訊息 = QStringLiteral("此筆採購單已被其他使用者異動, 請先還原再修改!");
inline const QString 付款訊息 = QStringLiteral("此筆資料已有相關付款資料, 故無法「刪除」!");
// A changed slip that payments write off stays received, with a total no
// smaller than what it has paid.
inline const QString 確認付款訊息 =
    QStringLiteral("此筆資料已有相關付款資料, 「帳款確認」不可清除!");
// ... and its receipt date, which dates its voucher and sets its payable month.
inline const QString 確認日期付款訊息 =
    QStringLiteral("此筆資料已有相關付款資料, 「帳款確認」不可變更!");
inline const QString 總計付款訊息 =
    QStringLiteral("此筆資料已有相關付款資料, 總計不可小於已付金額!");
// ... and its vendor and tax kind, the boxes the form locks.
inline const QString 廠商付款訊息 =
    QStringLiteral("此筆資料已有相關付款資料, 「廠商代號」不可變更!");
inline const QString 稅率別付款訊息 =
    QStringLiteral("此筆資料已有相關付款資料, 「稅率別」不可變更!");
inline const QString& 總計訊息 = 總計不符訊息;
inline const QString 權限訊息 = QStringLiteral("您的權限不可以刪除！");

// Reads a slip; false when there is none.
bool 讀取(資料庫連線& cn, const QString& 單號, 進貨單* 單);
// The payable month (yyyMM) of a slip received on 帳款確認 from the closing
// day of the vendor whose code is 廠商代號 (trimmed, exactly; deactivated
// ones too): the month of the date, the next one when the date lies after a
// closing day above 0 (取得請款年月). "" for a slip not received (帳款確認
// blank) and for a vendor not on record. The save stores this one (a slip
// that payments write off keeps the month it is stored with).
QString 請款年月(資料庫連線& cn, const QString& 廠商代號, const QString& 帳款確認);
// What says whether a slip was saved, paid or otherwise changed elsewhere
// since it was shown: its change-log count, its paid amount, its stored
// header and lines, as one text; "" when there is no such slip.
QString 戳記(資料庫連線& cn, const QString& 單號);

// Saves a slip with every posting in one transaction. First inside it the
// dates are padded as their boxes pad them (整理日期) and checked: an empty
// slip date is refused with "「廠商」、「採購日期」欄位不可為空白!" (焦點
// txt廠商代號), one that is no real 7-digit day with "「採購日期」日期輸入錯誤!",
// a filled 帳款確認 that is none with "「入帳確認」日期輸入錯誤!", under "錯誤"
// with the box in 焦點, before any number is drawn. Its money is stored to
// the places the books keep (傳票過帳::入帳金額), its payable month worked
// out inside the transaction from the vendor's closing day (請款年月). With 固定金額 (設定4) the
// service computes the amounts itself inside the transaction: each line's 小計
// is 數量 × 單價 rounded to a whole number and 成本 and the totals follow the
// lines under the tax kind at the vendor's 發票稅率 (重算合計), whatever the
// caller handed. A total that is not 合計 + 稅額 is
// refused with 總計訊息 (before anything, and again inside the transaction),
// and so is a tax kind outside 外稅,
// 內稅 and 零稅 in every setting (稅率別訊息, 焦點 cbo稅率別), a vendor not on record with
// 廠商不存在訊息 inside the transaction, both under "錯誤". A changed slip that
// payments write off (a paid amount, or a payment line with an amount naming
// it) is refused with 確認付款訊息 when its 帳款確認 is cleared, with
// 確認日期付款訊息 when it changes to another date, with 廠商付款訊息 or 稅率別付款訊息 when its vendor or tax kind changes, and with
// 總計付款訊息 when its new total falls below the paid amount (總計低於已額);
// such a slip keeps the payable month it is stored with (the month its
// payments name), whatever the vendor's closing day is now,
// under 錯誤標題 and checked inside the transaction against the stored
// slip. On failure nothing is kept and the result carries "採購單號或序號重複!"
// for a duplicate key, a refusal's own text, else the error's text, under
// 錯誤標題 ("儲存錯誤" or "更新錯誤").
進貨儲存結果 儲存(const 進貨作業環境& 環境, 進貨儲存要求 要求, const QString& 錯誤標題);

// Deletes a slip and undoes its postings in one transaction (title "刪除錯誤"),
// its stock-in slips with their goods taken back out. A slip with a paid
// amount, or named by a payment line with an amount (also when the lines add
// up to 0), is refused with 付款訊息 under "警告", checked inside the
// transaction.
單據交易::結果 刪除(const 進貨作業環境& 環境, const QString& 單號, const QString& 顯示戳記);

// A non-administrator whose rights string holds "1" at position 8 may not
// delete.
bool 可刪除(bool 管理者, const QString& 細部);

// The prefix of a new number: the slip date's (依單據日期, a date given) or
// today's month (yyyMM) or, with daily numbering, date (yyyMMdd).
QString 前置(const QString& 單據日期, bool 依單據日期, bool 依日編號, const QDate& 今天);
// The next number of a prefix outside any save (the copy dialog's proposal).
QString 下一單號(資料庫連線& cn, const QString& 前置, bool 依日編號);

// The newest slip (latest date, then highest number), "" when none.
QString 最新單號(資料庫連線& cn);
// Moves in browsing order (異動日期, 進貨單號) from the slip shown, given by
// its remembered date and number, so that a slip deleted elsewhere still has
// neighbours: "第一筆", "最末筆", "上一筆", "下一筆". Returns 0 with the
// target in *單號 (unchanged when there are no slips), 1 at the edge.
int 移動(資料庫連線& cn, const QString& 方向, const QString& 日期, QString* 單號);

// Totals of the lines. 稅率別 "外稅", "內稅" or "零稅" (any other kind:
// 有效 false, the boxes are left as they are); 稅率 in percent. With
// 重算小計 (設定4) each line's 小計 first becomes 數量 × 單價, rounded to a
// whole amount. Halves are rounded away from zero.
struct 合計金額 {
    bool 有效 = true;
    double 成本 = 0, 合計 = 0, 稅額 = 0, 總計 = 0;
};
合計金額 重算合計(QVector<進貨明細列>& 明細, const QString& 稅率別, double 稅率, bool 重算小計);
// A whole amount rounded half away from zero.
double 整數金額(double 值);

// The unit price proposed for a product bought from a vendor: the vendor's
// own non-zero cost price of it (-1 there means none), else the newest
// non-zero price paid to the vendor for it; when that price is below 0 or
// there is none, the product's cost price (0 when none).
double 建議單價(資料庫連線& cn, const QString& 廠商代號, const QString& 產品代號);

// ---- The postings, on the caller's connection inside its transaction (the
// quotation conversion writes its slip with them) ----
// Moves the stock of every line of a received slip (帳款確認 filled): +1 puts
// its goods in, −1 takes them back. Lines of unknown products are passed over.
void 移動庫存(資料庫連線& cn, const 進貨表頭& 表頭, const QVector<進貨明細列>& 明細, double 方向);
// A line of a new slip: the product's cost price becomes a non-zero 單價, and
// the vendor's price record of the product (added when absent) takes the
// date, quantity and price. An empty code records nothing.
void 記錄價格(資料庫連線& cn, const QString& 廠商代號, const QString& 簡稱, const QString& 日期,
              const QString& 產品代號, double 數量, double 單價);
// The reference of a slip's "進" voucher: "進" followed by the number.
QString 傳票參考(const QString& 單號);
// The lines of that voucher for the slip stored as 單號 with the header
// 表頭: 5201 進貨 合計 against 2201 應付帳款 總計, and 1301 進項稅額 稅額 on a
// second line when not 0; 簡稱 (the vendor's short name) goes into the
// remarks.
QVector<傳票分錄> 自動傳票分錄(const QString& 單號, const 進貨表頭& 表頭, const QString& 簡稱);
// The slip's "進" voucher on its receipt date: 5201 進貨 合計 against 2201
// 應付帳款 總計, and 1301 進項稅額 稅額 on a second line when not 0.
void 寫入傳票(資料庫連線& cn, const QString& ID, const QString& 單號, const 進貨表頭& 表頭,
              const QString& 簡稱);
// Appends the slip's change-log row.
int 附加記錄(資料庫連線& cn, const QString& 單號, const 進貨作業環境& 環境);

// A vendor's memo as stored (untrimmed); none when there is no such vendor.
std::optional<QString> 特別注意(資料庫連線& cn, const QString& 廠商代號);
// Stores a vendor's memo; false when there is no such vendor.
bool 儲存特別注意(資料庫連線& cn, const QString& 廠商代號, const QString& 特別注意);

}  // namespace 進貨資料
