#pragma once
// What the sales slip form's entry shows and refuses, without widgets: the
// header a customer fills, the delivery addresses offered, the warnings of a
// line's price and quantity, the current line's stock and the refusal of
// another salesperson's slip.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

#include "platform/records/命名檢查.h"
#include "sales/銷貨查詢.h"
#include "sales/銷貨資料.h"

class 資料庫連線;

// The header boxes a customer fills, in the order the form fills them (a
// box's change handlers run in that order). An empty 稅率別 or 備註 leaves
// its box as it was; 月結發票 and 不開發票 are "1" or "0".
struct 銷貨客戶填入 {
    QString 客戶代號, 客戶簡稱, 聯絡電話, 傳真號碼, 聯絡人, 稅率別, 業務員代號, 業務員名稱;
    QStringList 送貨地址;
    QString 備註, 月結發票, 不開發票, 客戶產品;
};

// A stored slip with what its display shows beside it.
struct 銷貨顯示資料 {
    銷貨單 單;
    // Its customer is on record under its code (trimmed): a slip without
    // one is not shown.
    bool 有客戶 = false;
    銷貨客戶 客戶;  // deactivated ones too, their memo read
    QString 業務名稱, 傳票ID;
};

// The header boxes a save checks, as the save tidied them.
struct 銷貨儲存欄位 {
    bool 修改 = false;  // a stored slip saved again (not 新增, not a copy)
    QString 銷貨單號, 客戶簡稱, 異動日期, 回簽日期, 請款年月;
    QString 客戶代號;  // the customer box's text, as typed when no customer was found
    QString 合計, 稅額, 總計;  // the amount boxes' texts
};

namespace 銷貨輸入 {

inline const QString 本人業務員訊息 = QStringLiteral("您的權限只可以查看自己業務員的銷貨單!");
// A stored slip whose kind is neither 銷貨 nor 退貨, shown for a change.
inline const QString 單別待定訊息 =
    QStringLiteral("此筆銷貨單的「單別」為「%1」, 不是銷貨或退貨, 請先選擇「單別」再修改!");
// The boxes a slip with receipts keeps (its number too, by 可修改單號).
inline const QStringList 收款鎖定欄{"cbo單別", "txt客戶代號", "txt請款年月", "cbo稅率別",
                                    "scmd客戶代號"};
// The receipt panel's text: "已收: " and the amount rounded to a whole
// number with thousands separators ("已收: 12,346").
QString 已收標籤(double 已收金額);

// The addresses a slip of the customer may go to: the mailing address after
// its postcode (trimmed) first, then the three delivery addresses as stored:
// always four entries (four empty ones for no customer, so that a fill with
// nothing picked leaves the list as the customer fill makes it).
QStringList 送貨地址(const 銷貨客戶& c);
// The header the customer fills (the empty customer empties it).
銷貨客戶填入 客戶填入(const 銷貨客戶& c);
// The product of a row picked in the product pick-list: code (column 1),
// name (2), unit (7) trimmed, suggested price (4) and cost price (3) as val()
// reads them.
銷貨產品 挑選產品(const QVector<QVariant>& 列);
// The line a product fills: its code, name and unit, the unit price chosen
// for it (the customer's or the suggested one) and its cost price, numbers as
// the database writes them; the other members empty.
銷貨明細列 產品明細列(const 銷貨產品& p, double 單價);
// "單價 < 成本價：" and the cost when the product (deactivated ones too)
// has a cost price other than 0 above 單價; "" else, and for no product.
QString 成本警告(資料庫連線& cn, const QString& 產品代號, double 單價);
// The stock warnings of a line's quantity typed on the slip being entered
// (銷貨查詢::庫存警告): none for no product code, on a slip not of kind 銷貨
// (a return brings stock back), outside a new slip (新增 false) or with
// 不警告 (setting 設定7); the database is read only when they apply.
QStringList 數量庫存警告(資料庫連線& cn, const QString& 產品代號, double 數量, const QString& 單別,
                         bool 新增, bool 不警告, const std::function<bool()>& 元件足夠 = {});
// What the row under the grid shows for the current line's product: its
// stock (0 for a code that names no product, deactivated ones read too) and
// whether it has a bill of materials (BOM "Y").
struct 銷貨列產品 {
    double 庫存數量 = 0;
    bool 有BOM = false;
};
銷貨列產品 列產品(資料庫連線& cn, const QString& 產品代號);
// The invoice tax rate (percent) of the customer of the code (the save
// stores the slip under it), deactivated ones too; nullopt when none.
std::optional<double> 客戶發票稅率(資料庫連線& cn, const QString& 代號);
// The rate of typed totals under the tax kind 稅別: 0 under "零稅" and an
// older slip's "免稅" (trimmed), else the customer's 發票稅率.
double 合計稅率(const QString& 稅別, double 發票稅率);
// The record the customer or product master opens on: the code of the
// customer (deactivated ones too, only 業務員代號's when not empty) or of the
// product whose code or name equals the text; "" when none.
QString 客戶主檔代號(資料庫連線& cn, const QString& 代號或簡稱, const QString& 業務員代號);
QString 產品主檔代號(資料庫連線& cn, const QString& 代號或名稱);
// Reads slip 單號 with its customer, its salesperson's name and the ID of
// its automatic transfer voucher ("" when none); false when there is no
// such slip.
bool 讀取顯示(資料庫連線& cn, const QString& 單號, 銷貨顯示資料* d);
// The refusal of opening slip 單號 for a user who sees only the slips of
// salesperson 本人業務員代號: 本人業務員訊息 when the slip is another
// salesperson's; "" when it is the user's own or there is no such slip.
QString 開啟拒絕(資料庫連線& cn, const QString& 單號, const QString& 本人業務員代號);

// The save's header checks in their order, each naming its box: the number
// of a stored slip, the customer and the date (critical: "「客戶」輸入錯誤!"
// for a code that names no customer, else the blanks), then the slip
// date, the return date and the billing month (a month of "YYYMM", checked
// as its first day) that 檢查日期 refuses (exclamation), last a total that
// is not 合計 + 稅額 (critical, focus txt總計).
QVector<命名檢查> 儲存檢查(const 銷貨儲存欄位& v);
// The slip date's check of the save, also run as Enter leaves the date
// (before the billing month follows it).
命名檢查 銷貨日期檢查(const QString& 異動日期);

}  // namespace 銷貨輸入
