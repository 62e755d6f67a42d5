#pragma once
// The rules of the invoice entry form that are not about widgets, as what
// the form shows: the creation date typed (its period or what is said), the
// save's checks and its two questions, the billing fill's criteria and its
// one line, the query panel's first box by kind, and the printing's read
// (the invoices chosen, their padded print rows, the settings and the
// company heading). The form names its boxes by objectName.
//
//   for (const auto& c : 發票資料::儲存檢查(畫面)) ...   // the first failing one is said

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "invoices/發票資料.h"
#include "platform/records/命名檢查.h"

namespace 發票資料 {

// What the form shows when a box's entry is refused: the message under its
// title, the focus on the box named 焦點 (its text selected with 全選).
struct 畫面訊息 {
    QString 訊息;
    QString 焦點;
    bool 全選 = false;
    QString 標題 = QStringLiteral("錯誤");
    // The same as a failed check, said with the critical icon when 嚴重.
    命名檢查 檢查(bool 嚴重 = false) const { return {true, 訊息, 嚴重, 焦點, 全選, 標題}; }
};

// Enter in the creation date yyy-MM-dd: its period, or what is said (a date
// not of 9 characters, or no real date) with the focus kept in the date.
struct 建檔日期結果 {
    QString 期別;
    std::optional<畫面訊息> 錯誤;
};
建檔日期結果 建檔日期輸入(const QString& 建檔日期);

// The invoice on the screen as the save's checks read it: the header's
// texts as typed, whether a customer was found, each line's name, quantity
// and price as typed.
struct 畫面內容 {
    QString 發票號碼, 建檔日期, 發票月份;
    bool 有客戶 = false;
    QStringList 品名, 數量, 單價;
};
// In order: the required boxes and at least one line, the creation date's 9
// characters, a real creation date, no blank cell on a line (under "訊息");
// each with the exclamation icon.
QVector<命名檢查> 儲存檢查(const 畫面內容& v);
// The first three alone: what the save's service checks again of the
// header, whoever the caller (a line's texts are the form's to check).
QVector<命名檢查> 表頭檢查(const 畫面內容& v);
struct 發票顯示列;
// The same with the lines as the grid holds them in place of v's.
QVector<命名檢查> 儲存檢查(畫面內容 v, const QVector<發票顯示列>& 明細);

// What a save says when the number proposed was taken meanwhile and the
// invoice was stored under 號碼.
QString 另取號碼訊息(const QString& 號碼);

// The questions of the save, asked in turn after the checks (Yes goes on,
// No stops with the focus on its box): a creation date outside the period
// typed, a tax number not of 8 characters.
QVector<畫面訊息> 儲存詢問(const QString& 建檔日期, const QString& 發票月份,
                           const QString& 統一編號);

// The billing fill's criteria: the month yyyMM (a 4-digit one padded with a
// leading "0") or the slip number; what is said when both are blank (the
// critical icon) or the month is no real month. The focus goes to the month.
struct 請款條件 {
    QString 請款年月;
    std::optional<畫面訊息> 錯誤;
    bool 嚴重 = false;
};
請款條件 檢查請款條件(const QString& 請款年月, const QString& 銷貨單號);
// The one line of a billing fill: quantity 1 at the total when the tax is
// inside (內稅), else at the net amount.
發票明細列 請款明細(const 請款帶入& r);

// The tax kinds of an invoice: 應稅, 零稅率, 免稅.
const QStringList& 課稅別();

// A line as the form's grid shows it: the texts of its five cells, the
// numbers as the database writes them ("2", "100.4", "201").
struct 發票顯示列 {
    QString 品名代號, 發票品名, 數量, 單價, 金額;
};
// The members in grid order (columns 1 to 5).
const QVector<QString 發票顯示列::*>& 顯示欄();
QVector<發票顯示列> 顯示列(const QVector<發票明細列>& 明細);

// The customer and the product of a pick-list row (code, short name, ...,
// rate at 5, tax number at 21; code, name, price): none when its code is
// blank (the list was left without a choice).
std::optional<客戶查找> 客戶挑選(const QVector<QVariant>& 列);
std::optional<產品查找> 產品挑選(const QVector<QVariant>& 列);
// A slip's tax kind on the invoice: 內稅 ticks 內稅, 零稅 makes the kind
// 零稅率; others change nothing.
struct 稅率別套用 {
    bool 內稅 = false;
    QString 課稅別;  // "": kept
};
稅率別套用 套用稅率別(const QString& 稅率別);

// The query panel's first box for the kinds 0 number, 1 customer, 2 period:
// its caption, its longest entry and the text it starts with (the current
// period for 2). Kind 3 (the tax kind) is a drop-down.
struct 查詢首框 {
    QString 標籤;
    int 長度 = 0;
    QString 預設;
};
查詢首框 查詢首框設定(int 條件);

// What a print run reads, in order: the valid invoices chosen (none: nothing
// else is read), the settings, this session's print rows, the company
// heading (the name in two lines when long) with the margins, and the layout
// of the settings' family. Throws 資料庫錯誤.
struct 列印內容 {
    QStringList 號碼;
    QStringList 戳記;  // each invoice as its rows were read, for 標記已列印
    QVector<QVector<QVariant>> 列;
    QString 公司名稱, 公司地址, 公司電話, 公司統一編號;
    int 上邊界 = 0, 左邊界 = 0;
    QString 版面;
};
列印內容 讀取列印(const 發票環境& 環境, const 列印選擇& 選擇);
// What a print run that found nothing says, "" when it found invoices with
// their rows: "查無任何資料!" when no invoice was chosen, else
// "資料庫中沒有符合條件的資料!" for no rows.
QString 無資料訊息(const 列印內容& 內容);
// The print panel's choice: option 0 (none chosen too) the one invoice
// 單筆, 1 all, 2 (or past it) the numbers 起 to 迄; every text trimmed.
列印選擇 面板選擇(int 選項, const QString& 單筆, const QString& 起, const QString& 迄);

}  // namespace 發票資料
