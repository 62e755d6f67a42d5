#pragma once
// A sales or return slip as stored (銷貨資料 with its lines 銷貨明細) and the
// services the slip form and the quotation conversion call with plain values:
// read, save with every posting, delete with every undo, numbering, moves,
// totals and rights. None of them touches a widget.
//
// Receivable sign: on a return (單別 退貨) the receivable fields (應收合計,
// 應收稅額, 應收總計; 應收數量, 應收小計) are the negated amounts; the plain
// fields keep what was entered. A save stores only 銷貨 or 退貨; a stored
// slip of another kind (an older file's) is read by data/銷貨單別.h.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "slips/傳票過帳.h"
#include "slips/單據作業.h"

class 資料庫連線;

// The header as the form holds it (text trimmed by the service).
struct 銷貨表頭 {
    QString 銷貨單號, 異動日期, 單別, 下單號碼, 客戶代號, 稅率別, 聯絡電話, 傳真號碼, 聯絡人,
        送貨地址, 業務員代號, 司機代號, 司機, 備註;
    double 成本 = 0, 合計 = 0, 稅額 = 0, 總計 = 0;
    QString 請款年月, 發票號碼, 請款, 報價單號, 審單, 回簽, 回簽日期;
};

// A line as the grid holds it (text; the service reads the numbers).
// BOM扣庫存 is the stock mode the save decides.
struct 銷貨明細列 {
    QString 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本價格, 成本, 備註, BOM扣庫存;
};
// The members in grid order (the grid's eleven columns, the stored columns).
const QVector<QString 銷貨明細列::*>& 銷貨明細欄();

// A stored slip.
struct 銷貨單 {
    銷貨表頭 表頭;
    QString 已收金額, 付訂;
    QVector<銷貨明細列> 明細;  // ordered by 序, as stored text
};

using 銷貨作業環境 = 單據作業環境;
using 銷貨儲存種類 = 單據儲存種類;
// 交易前工作 runs; 建議單號 is not used. A copy's 請款年月 is the service's
// own (請款年月 of the customer and the copy's date), whatever was handed. The result's 明細 are the
// lines as stored, their stock mode decided.
using 銷貨儲存要求 = 單據儲存要求<銷貨表頭, 銷貨明細列>;
using 銷貨儲存結果 = 單據儲存結果<銷貨明細列>;

namespace 銷貨資料 {

inline const QString 重複訊息 = QStringLiteral("銷貨單號或序號重複!");
inline const QString 異動訊息 = QStringLiteral("此筆銷貨單已被其他使用者異動, 請先還原再修改!");
inline const QString 收款訊息 = QStringLiteral("此筆資料已有相關收款資料, 故無法「刪除」!");
// A changed slip that receipts write off keeps its kind and number, and a
// receivable total no smaller than what it has received.
inline const QString 單別收款訊息 = QStringLiteral("此筆資料已有相關收款資料, 「單別」不可變更!");
inline const QString 單號收款訊息 =
    QStringLiteral("此筆資料已有相關收款資料, 「銷貨單號」不可變更!");
inline const QString 總計收款訊息 =
    QStringLiteral("此筆資料已有相關收款資料, 應收總計不可小於已收金額!");
// ... and its customer, tax kind and billing month, the boxes the form locks.
inline const QString 客戶收款訊息 =
    QStringLiteral("此筆資料已有相關收款資料, 「客戶代號」不可變更!");
inline const QString 稅率別收款訊息 =
    QStringLiteral("此筆資料已有相關收款資料, 「稅率別」不可變更!");
inline const QString 請款年月收款訊息 =
    QStringLiteral("此筆資料已有相關收款資料, 「請款年月」不可變更!");

bool 是銷貨(const QString& 單別);
// Whether the kind (trimmed) is one a slip is saved with: 銷貨 or 退貨.
bool 單別有效(const QString& 單別);
inline const QString 單別訊息 = QStringLiteral("「單別」只可為銷貨或退貨, 無法儲存!");

// The reference of a slip's automatic voucher: its kind and number ("銷貨"
// or "退貨" followed by the number).
QString 傳票參考(const QString& 單別, const QString& 單號);
// The lines the save writes into the automatic voucher of the slip stored as
// 單號 with the header 表頭: a sale debits 1201 應收帳款 總計 and credits 4101
// 銷貨收入 合計, a return debits 4102 銷貨退回折讓 合計 and credits 1201; the
// tax 稅額 is 2301 銷項稅額 on a second line (credit on a sale, debit on a
// return) when not 0. 簡稱 (the customer's short name) goes into the remarks.
QVector<傳票分錄> 自動傳票分錄(const QString& 單號, const 銷貨表頭& 表頭, const QString& 簡稱);
// The same for the slip stored as 單號 whose header, as read from the file, is
// 表頭 (a check of the books, a rebuild): a sale or a return as the one rule
// reads the stored slip (data/銷貨單別.h), a kind that tells nothing by the
// signs its stored figures carry, never by the kind's text alone. The lines
// name the reference 傳票參考 gives the stored kind.
QVector<傳票分錄> 自動傳票分錄(資料庫連線& cn, const QString& 單號, const 銷貨表頭& 表頭,
                               const QString& 簡稱);

// Reads a slip; false when there is none.
bool 讀取(資料庫連線& cn, const QString& 單號, 銷貨單* 單);
// The billing month (yyyMM) of a slip dated 日期 from the closing day of the
// customer whose code is 客戶代號 (trimmed, exactly): the month of the date,
// the next one when the date lies after a closing day above 0
// (取得請款年月); the date's month for a customer not on record.
QString 請款年月(資料庫連線& cn, const QString& 客戶代號, const QString& 日期);
// What a slip holds now, as one text: a save or delete refuses a slip whose
// image changed since the form showed it. The form takes it again after its
// own writes (invoice poll, approval).
QString 影像(const 銷貨單& 單);
QString 影像(資料庫連線& cn, const QString& 單號);

// Saves a slip with every posting in one transaction. Its money (prices,
// line amounts, cost, totals) is stored to the places the books keep
// (傳票過帳::入帳金額). With 固定金額 (設定4) the service computes the amounts itself:
// each line's 小計 is 數量 × 單價 rounded to a whole number and the totals
// follow the lines under the tax kind at the customer's 發票稅率 (重算合計),
// whatever the caller handed. First inside the transaction, the dates
// padded as their boxes pad them (整理日期): an empty slip date is refused
// with "「客戶」、「銷貨日期」欄位不可為空白!" (焦點 txt客戶代號), one that is no
// real 7-digit day with "「銷貨日期」日期輸入錯誤!", a filled 回簽日期 or
// 請款年月 that is none with "「回簽日期」日期輸入錯誤!" or "「請款年月」日期輸入錯誤!",
// all under "錯誤" with their box in 焦點, before any number is drawn.
// A tax kind outside 外稅, 內稅 and 零稅 is
// refused in every setting with 稅率別訊息 under "錯誤" (焦點 cbo稅率別), and so is a
// kind other than 銷貨 and 退貨 with 單別訊息 (焦點 cbo單別), also on a changed
// slip that an older file stored with such a kind: the undo of a changed or
// deleted slip takes back what its stored figures moved, by the stored
// slip's sign (銷貨單別::存檔號). Inside the transaction a
// total that is not 合計 + 稅額 is refused with 總計不符訊息 and a customer not on record with
// 客戶不存在訊息 (slips/單據作業.h), both under "錯誤" with the box in 焦點. A changed slip keeps
// its received amount. Its settled flag is stored as shown, except on a slip
// that receipts write off (a received amount, or a receipt line with an
// amount naming it): there it is the write-offs' flag ("Y" once the received
// amount reaches the new receivable total on its side of zero, else "N").
// On such a slip a change of kind (銷貨 / 退貨) or of number is refused with
// 單別收款訊息 or 單號收款訊息, of customer, tax kind or billing month
// (請款年月, a 4-digit month read as its zero-padded 5) with 客戶收款訊息,
// 稅率別收款訊息 or 請款年月收款訊息, and a new receivable total below the received
// amount (總計低於已額: past it on its side of zero, or gone to the other
// side of zero from it) with 總計收款訊息, all under 錯誤標題 and checked
// inside the transaction against the stored slip. The stock-out slips made
// for a changed slip go, their goods put back. On failure nothing is kept
// and the result carries "銷貨單號或序號重複!" for a duplicate key, else the
// error's text, under 錯誤標題 ("儲存錯誤" or "更新錯誤").
銷貨儲存結果 儲存(const 銷貨作業環境& 環境, 銷貨儲存要求 要求, const QString& 錯誤標題);

// Deletes a slip and undoes its postings in one transaction (title "刪除錯誤"),
// its stock-out slips with their goods put back. A slip with a received
// amount, or named by a receipt line with an amount (also when the lines add
// up to 0), is refused with 收款訊息 under "警告", checked inside the
// transaction.
單據交易::結果 刪除(const 銷貨作業環境& 環境, const QString& 單號, const QString& 顯示影像);

// The next number of a prefix outside any save (the copy dialog's proposal).
QString 下一單號(資料庫連線& cn, const QString& 前置, bool 依日編號);

// Rights: the refusal text, "" when allowed. Position 11 "1" queries only,
// position 9 "1" no change (not checked for a new slip or a copy) and no
// delete; binding only a non-administrator whose string holds the position.
enum class 銷貨動作 { 儲存新增, 儲存修改, 複製, 刪除 };
QString 權限訊息(bool 管理者, const QString& 細部, 銷貨動作 動作);
// The same for a save of kind 種類 (a copy, a new slip, a change).
QString 權限訊息(bool 管理者, const QString& 細部, 單據儲存種類 種類);
// A delete's refusal: the rights' first, then a slip with receipts
// (已收金額 not 0) with 收款訊息; "" lets it go on.
QString 刪除拒絕(bool 管理者, const QString& 細部, double 已收金額);

// The newest slip (latest date, then highest number), "" when none;
// 業務員代號 non-empty restricts to that salesperson's slips.
QString 最新單號(資料庫連線& cn, const QString& 業務員代號);
// Moves from the slip shown by (date, number): "第一筆", "最末筆", "上一筆",
// "下一筆". Returns 0 with the target in *單號 (unchanged when there are no
// slips), 1 at the edge for 上一筆/下一筆.
int 移動(資料庫連線& cn, const QString& 方向, const QString& 業務員代號, QString* 單號);

// Totals of a slip's lines. 稅率別 "外稅", "內稅" or "零稅" (any other kind,
// "" or "免稅" of an older slip: 有效 false, the three boxes are left as they
// are; 成本 still counts); 稅率 in percent.
struct 合計金額 {
    bool 有效 = true;
    double 合計 = 0, 稅額 = 0, 總計 = 0, 成本 = 0;
};
合計金額 計算合計(const QVector<銷貨明細列>& 明細, const QString& 稅率別, double 稅率);
// The lines' amounts counted again, then their totals (計算合計): each line's
// 成本 is 數量 × 成本價格 and, with 重算小計 (setting 設定4), its 小計 is
// 數量 × 單價, rounded to whole numbers.
合計金額 重算合計(QVector<銷貨明細列>& 明細, const QString& 稅率別, double 稅率, bool 重算小計);

}  // namespace 銷貨資料
