#pragma once
// The rules of the quotation form that are not about widgets, as what the
// form shows: the quotation shown with its customer's rate and closing day
// and its stamp; the customer filled in from a code with its mobile phone;
// a product for a line from its code or from a pick-list row; the amounts of
// a quantity and price; the stock of a line; the salesperson a look-up is
// limited to; the deal button's and the conversion buttons' messages and
// questions; the print function not yet provided; the master windows' codes.
//
//   const auto r = 報價輸入規則::成交按鈕(銷貨單號, 進貨單號, 成交);
//   if (!r.提示.isEmpty()) ... else if (詢問(r.詢問)) 成交(r.成交);

#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>
#include <utility>

#include "platform/records/單據查詢定義.h"
#include "quotations/報價資料.h"
#include "sales/銷貨查詢.h"

class 資料庫連線;

namespace 報價輸入規則 {

// What the display reads: the quotation, its stamp and, when its customer
// (deactivated ones too) is found, the customer's tax rate and closing day.
// False when there is no such quotation.
struct 報價顯示 {
    報價單 單;
    QString 影像;
    std::optional<銷貨客戶> 客戶;
};
bool 讀取顯示(資料庫連線& cn, const QString& 單號, 報價顯示* d);

// An active customer by code or short name with its mobile phone; none when
// the code is blank (nothing is read) or no customer matches.
struct 客戶填入 {
    銷貨客戶 客戶;
    QString 行動電話;
};
std::optional<客戶填入> 客戶(資料庫連線& cn, const QString& 代號);
// What a customer puts into the quotation's header, trimmed (the mobile
// phone as read). The empty one (no customer) empties the boxes it fills,
// with no tax rate and no closing day; its blank tax kind changes nothing.
struct 客戶表頭 {
    QString 客戶代號, 客戶簡稱, 聯絡電話, 傳真電話, 行動電話, 聯絡人, 業務員代號, 業務員名稱, 稅率別, 結帳日;
    double 發票稅率 = 0;
};
客戶表頭 表頭(const 客戶填入& c);
// The code of the active customer found for 鍵, trimmed ("" none; a blank
// 鍵 reads nothing).
QString 客戶代號(資料庫連線& cn, const QString& 鍵);

// A product on a line: its code, name and unit trimmed, its suggested price
// and cost price as the grid shows them.
struct 產品列 {
    QString 代號, 名稱, 單位, 單價, 成本價格;
};
// An active product by code or name; none when none matches.
std::optional<產品列> 產品(資料庫連線& cn, const QString& 代號);
// The product as a quoted line (代號, 內容, 單位, 單價, 成本價格; the rest empty).
報價明細列 明細列(const 產品列& p);
// A product pick-list row (code at 1, name 2, cost 3, price 4, unit 7).
產品列 挑選產品(const QVector<QVariant>& 列);
// The stock of the product (deactivated ones too) coded 代號, 0 when blank or
// none.
double 庫存數量(資料庫連線& cn, const QString& 代號);
// 數量 × 單價 as typed, rounded to a whole amount (a line's amount, the
// deal's total price).
QString 金額(const QString& 數量, const QString& 單價);

// The remark a new quotation starts with (the stored default, "" none).
QString 預設備註(資料庫連線& cn);
// The name of the salesperson coded exactly 代號 (trimmed; within 限制 when
// that is not empty); none when the look-up finds no one or another code.
std::optional<QString> 業務員名稱(資料庫連線& cn, const QString& 代號, const QString& 限制);
// The code and name of the first salesperson whose code or name equals 鍵
// (within 限制 when that is not empty); a blank code when none.
std::pair<QString, QString> 業務員(資料庫連線& cn, const QString& 鍵, const QString& 限制);

// The salesperson a look-up is limited to: the user's own (業務員代號) when
// position 8 of the sales rights is "1", else "" for any.
QString 本人業務員(const QString& 銷貨作業細部, const QString& 業務員代號);

// The costs kept out of sight: position 12 of the sales rights is "1" and
// the user is no manager.
bool 隱藏成本(const QString& 銷貨作業細部, bool 管理者);

// The deal button: a converted quotation is only told (提示 已轉單訊息);
// else the question asked before the deal flag becomes 成交.
struct 成交步驟 {
    QString 提示, 詢問;
    bool 成交 = false;
};
成交步驟 成交按鈕(const QString& 銷貨單號, const QString& 進貨單號, const QString& 成交);
// A conversion button: refused without the right (拒絕 權限不足), else the
// question asked first when the quotation was converted already ("" none).
struct 轉單步驟 {
    QString 拒絕, 詢問;
};
轉單步驟 轉單按鈕(bool 管理者, const QString& 細部, bool 銷貨, const QString& 已轉單號);

// The name of the print function asked for when no quotation print run is
// registered: 預覽 for one quotation (單號), 轉Excel檔 for an export (種類),
// else 預覽列印 or 列印.
QString 列印功能(bool 預覽, const QString& 單號, const QString& 種類);

// The code of a master window's record: the customer's (客戶, deactivated
// ones too) or the product's found for 代號 ("" none).
QString 主檔代號(資料庫連線& cn, bool 客戶, const QString& 代號);
// The master window of a side button: the customer's (客戶) or the product's
// form and function, and the title a failed read of its code is said under.
struct 主檔視窗 {
    QString 表單, 功能, 錯誤標題;
};
主檔視窗 主檔(bool 客戶);

// The query list of the form (報價清單::定義) from the first of the month sixty
// days ago to the end of this month, by the program's clock.
單據查詢定義 清單定義();

}  // namespace 報價輸入規則
