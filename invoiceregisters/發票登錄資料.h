#pragma once
// The invoice registers kept by hand (customers' and vendors', one row per
// invoice or allowance note) and the invoice lists, without widgets: the
// number rule, the tax, the counterpart look-up, the save and delete of a
// register row (each hitting its one row), the record order, the query list
// and the print rows; the lists of sales slips with and without invoice; the
// turnover summary's work rows and merge; a customer's invoice notes.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

#include "platform/records/記錄定義.h"

class 資料庫連線;

// Which register: the table, its counterpart columns and the counterpart's
// master table.
struct 登錄定義 {
    QString 資料表;      // 客戶發票登錄 / 廠商發票登錄
    QString 代號欄;      // 客戶代號 / 廠商代號
    QString 簡稱欄;      // 客戶簡稱 / 廠商簡稱
    QString 對象表;      // 客戶資料 / 廠商資料
    bool 只限有效 = true;  // the look-up skips deactivated counterparts
    QString 名稱欄位;    // "客戶名稱" / "廠商名稱", as the messages name the box
    QString 代號框;      // txt客戶代號 / txt廠商代號, the box a failed look-up focuses
    QString 代號錯誤;    // the message of a code that names no counterpart
};

namespace 發票登錄 {

const 登錄定義& 客戶登錄();
const 登錄定義& 廠商登錄();

inline const QString 已被刪除訊息 =
    QStringLiteral("此筆資料已被其他使用者刪除, 請重新查詢!");
inline const QString 總額不符詢問 =
    QStringLiteral("發票總額不等於金額加稅額, 是否繼續?");
inline const QString 已被異動訊息 =
    QStringLiteral("此筆資料已被其他使用者異動, 請重新查詢!");
inline const QString 總額不符訊息 = QStringLiteral("發票總額不等於金額加稅額!");

// ---- The number rule ---------------------------------------------------------
enum class 號碼檢查 { 可用, 空白, 過長 };
struct 號碼結果 {
    號碼檢查 狀態 = 號碼檢查::空白;
    QString 號碼;  // 可用: the number to store (with its final "." for an allowance)
};
// The typed number trimmed, up to its first "."; at most 10 characters; then
// "." when 折讓. An empty date counts as empty too.
號碼結果 整理號碼(const QString& 輸入, bool 折讓, const QString& 日期);

// The tax at 稅率 percent, whole units, halves away from zero.
double 稅額(double 稅率, double 金額);

// ---- A row ---------------------------------------------------------------------
struct 登錄記錄 {
    QString 發票號碼, 發票日期, 代號, 簡稱;
    double 金額 = 0, 稅額 = 0, 總額 = 0;
    QString 說明;
    bool 折讓 = false;
    bool operator==(const 登錄記錄&) const = default;
};

struct 對象 {
    QString 代號, 簡稱;
    double 稅率 = 0;
};

struct 顯示記錄 {
    登錄記錄 記錄;
    // The counterpart as the master holds it now; nullopt when the row has
    // none or its code is not in the master.
    std::optional<對象> 目前對象;
};

std::optional<顯示記錄> 讀取(資料庫連線& cn, const 登錄定義& d, const QString& 號碼);

// An amount as the register's boxes show it: a plain number, "0" for none.
QString 金額文字(double v);
// A row read as the record form's card takes it, by its columns: the texts
// trimmed, the amounts as 金額文字, 折讓 "1" or "0", the counterpart's code
// as its master holds it now (empty when it has none); the code and short
// name the row keeps as 登錄代號 and 登錄簡稱; with a current counterpart
// also 目前簡稱 and 目前稅率.
記錄 卡片記錄(const 登錄定義& d, const 顯示記錄& r);
// The keys of the card record a screen's image covers (記錄影像): the row as
// stored, which another station's save or delete changes, not the
// counterpart's master.
QStringList 影像欄位();
// The image of a row as a screen showing it holds it.
QString 影像(const 登錄定義& d, const 顯示記錄& r);

// The counterpart whose code or short name is exactly 文字 (customers active
// only, vendors any); the code wins over a short name.
std::optional<對象> 查對象(資料庫連線& cn, const 登錄定義& d, const QString& 文字);

// What the record form holds when it saves.
struct 登錄輸入 {
    QString 號碼, 日期, 代號, 說明;
    QString 金額, 稅額, 總額;  // as typed; read through val, empty 0
    bool 折讓 = false;
};

struct 儲存檢查 {
    bool 可存 = false;
    QString 訊息, 標題;
    QString 焦點;             // the box that gets the focus, "" none
    bool 總額不符 = false;     // ask 總額不符詢問 before writing
    登錄記錄 記錄;            // 可存: the row to write (number normalised)
    std::optional<對象> 對象值;  // the counterpart looked up
};
// The save's checks in order: the date, the emptiness of number and date,
// the number's length; then the code as typed looked up as Enter does (an
// unknown one refused as "「客戶名稱」輸入錯誤!", an empty box allowed);
// finally whether the total is amount plus tax.
儲存檢查 檢查儲存(資料庫連線& cn, const 登錄定義& d, const 登錄輸入& 輸入);

struct 儲存結果 {
    bool 成功 = false;
    QString 訊息, 標題;
    QString 號碼;  // the number stored
};
// 原號碼 empty: a new row. Otherwise the row stored under 原號碼 is replaced
// (deleted and inserted in one transaction), and only while its image is
// still 原影像, the 影像 of the row when it was shown: a row deleted
// meanwhile is 已被刪除訊息, one changed meanwhile (or no image at all)
// 已被異動訊息.
// Inside the transaction too: a counterpart code names a stored
// counterpart (else d.代號錯誤), and a total that is not amount plus tax is
// refused (總額不符訊息) unless the clerk confirmed it (總額已確認).
// Nothing is written on a refusal.
儲存結果 儲存(const QString& 連線字串, const 登錄定義& d, const 登錄記錄& 記錄,
              const QString& 原號碼, const QString& 原影像, bool 總額已確認);
// Deletes the one row while it is still 原影像; when it is gone already or
// changed since, says so and deletes nothing.
儲存結果 刪除(const QString& 連線字串, const 登錄定義& d, const QString& 號碼,
              const QString& 原影像);

// ---- Record order: 發票日期, 發票號碼 ------------------------------------------
// The newest number; "" when the register is empty.
QString 最新號碼(資料庫連線& cn, const 登錄定義& d);
// The cursor key of a row: date and number so that text order is the record
// order.
QString 順序鍵(const QString& 發票日期, const QString& 發票號碼);
QString 鍵的號碼(const QString& 鍵);
// Every key, oldest first.
QStringList 所有順序鍵(資料庫連線& cn, const 登錄定義& d);

// ---- The query list ------------------------------------------------------------
// 種類 0 number contains, 1 code begins with, 2 short name contains; dates
// compared as text; only allowances with 只折讓; newest first; the ten columns.
語法 查詢語法(const 登錄定義& d, int 種類, const QString& 內容, const QString& 起,
              const QString& 迄, bool 只折讓);
// Widths of the ten columns in twips.
QVector<int> 查詢欄寬();

// ---- Printing ------------------------------------------------------------------
enum class 列印範圍 { 單筆, 全部, 範圍 };
struct 列印條件 {
    列印範圍 範圍 = 列印範圍::範圍;
    QString 單筆號碼;
    QString 日期起, 日期迄;   // "9999999" when the end is empty
    QString 號碼起, 號碼迄;   // the end as typed, padded with "z" to ten by 補z
    QString 對象;           // contained in code or short name; empty: any row
                            // with a code or a short name
};
// The criteria of the print panel: 選擇 0 the invoice 單筆號碼, 1 the whole
// register, else the range; 框 the panel's five boxes (dates from and to,
// numbers from and to, the counterpart), trimmed but the last number, an
// empty last date "9999999".
列印條件 面板列印條件(int 選擇, const QString& 單筆號碼, const QStringList& 框);
struct 列印列 {
    QString 發票號碼, 發票日期, 代號, 簡稱, 說明;
    bool 折讓 = false;
    double 金額 = 0, 稅額 = 0, 總額 = 0;  // an allowance's negated
};
struct 列印合計 {
    double 金額 = 0, 稅額 = 0, 總額 = 0;
};
QVector<列印列> 列印資料(資料庫連線& cn, const 登錄定義& d, const 列印條件& 條件);
// The dates the printed heading states for the rows 列 printed under 條件:
// the range's two ends, the single invoice's date and an empty end, or two
// empty texts for the whole register.
std::pair<QString, QString> 抬頭日期(const 列印條件& 條件, const QVector<列印列>& 列);
列印合計 合計(const QVector<列印列>& 列);
// The print rows in the layout's columns (發票號碼, 折讓, 發票日期, 簡稱, 金額,
// 發票稅額, 發票總額, 說明): an allowance marked "Ｖ", an invoice blank.
QVector<QVector<QVariant>> 列印表列(const QVector<列印列>& 列);
// The last number of the print panel as typed (not trimmed: "CD " gives
// "CD zzzzzzz") padded with "z" to ten characters; a full box is kept.
QString 補z(const QString& 迄);

// ---- Lists of sales slips --------------------------------------------------------
struct 客戶檢查 {
    bool 可用 = true;
    QString 起, 迄;  // the range to bind
};
// A typed code must be a stored customer (new and deactivated ones too); an
// empty end opens its end.
客戶檢查 檢查客戶範圍(資料庫連線& cn, const QString& 起, const QString& 迄, int* 錯誤位置);
// The slips with (已開) or without invoice: ten columns.
語法 銷貨清單語法(bool 已開, const QString& 日期起, const QString& 日期迄,
                  const QString& 客戶起, const QString& 客戶迄);

// ---- Invoice detail lists ---------------------------------------------------------
struct 明細條件 {
    bool 月報 = false;          // ranges over 發票月份, else over 建檔日期
    QString 起, 迄;             // an empty end: "9999999" / "999-99-99"
    QString 號碼起, 號碼迄;     // the end trimmed; ten "z" when empty
    QString 客戶起, 客戶迄;     // the end: ten "z" when empty
    int 排序 = 1;               // 1 period and number, 2 customer first
    bool 作廢要列印 = false;
    bool 列印品名 = false;      // one row per invoice line
};
語法 明細清單語法(const 明細條件& 條件);
struct 明細總計 {
    int 件數 = 0;  // invoices, void ones too
    double 合計 = 0, 稅額 = 0, 總計 = 0;  // valid invoices only
};
// Over rows of 明細清單語法 (an invoice once however many item lines it has).
明細總計 明細合計(const QVector<QVector<QVariant>>& 列);

// ---- Turnover summary ------------------------------------------------------------
// Refills the session's work rows from the valid invoices created 起..迄 (an
// empty end "999-99-99"), merging sub-codes when asked; one transaction.
// The statements of that refill, in order.
QVector<語法> 營業額步驟(const QString& 工作階段, const QString& 起, const QString& 迄, bool 合併);
void 建立營業額(const QString& 連線字串, const QString& 工作階段, const QString& 起,
                const QString& 迄, bool 合併);
// 排序 1 by code, 2 by total; 依期別 adds 發票月份 first.
語法 營業額語法(const QString& 工作階段, int 排序, bool 依期別);

// ---- A customer's invoice notes ----------------------------------------------------
struct 發票明細列 {
    QString 請款年月, 發票明細;
};
// A billing month as typed: five digits (four padded with a leading 0);
// nullopt when not a valid yyyMM.
std::optional<QString> 整理請款年月(const QString& 文字);
// Big5 bytes of a note.
int Big5位元組(const QString& 文字);
QVector<發票明細列> 讀取發票明細(資料庫連線& cn, const QString& 客戶代號);
// Replaces the customer's notes in one transaction; a month not valid or
// repeated refuses the whole save.
儲存結果 儲存發票明細(const QString& 連線字串, const QString& 客戶代號,
                      const QVector<發票明細列>& 列);

}  // namespace 發票登錄
