#pragma once
// The look-ups of the sales slip form, without widgets: a customer by code
// or short name with what the slip takes from it, a product by code or name,
// and the price proposed for a customer's line.

#include <QString>
#include <QStringList>
#include <functional>

class 資料庫連線;

struct 銷貨客戶 {
    QString 客戶代號, 客戶簡稱, 聯絡電話, 傳真號碼, 聯絡人;
    double 發票稅率 = 0;
    QString 結帳日;
    QStringList 送貨地址;  // the three, empty ones included
    QString 銷貨備註, 稅率別, 業務員代號, 業務員名稱, 月結發票, 不開發票, 客戶產品;
    QString 通訊地址, 郵遞區號;
    QString 經驗傳承;  // read apart (銷貨查詢::經驗傳承)
};

struct 銷貨產品 {
    QString 產品代號, 產品名稱, 單位, BOM;
    double 成本價格 = 0, 建議售價 = 0, 庫存數量 = 0, 安全存量 = 0;
};

namespace 銷貨查詢 {

// The customer a clerk's text names: the one whose code equals it, else
// the first (by code) whose short name does; deactivated ones only with
// 含停用; only 業務員代號's customers when it is not empty.
bool 客戶(資料庫連線& cn, const QString& 代號或簡稱, bool 含停用, const QString& 業務員代號,
          銷貨客戶* 結果);
// The customer of a stored code (trimmed), by its code alone, deactivated
// ones too: what a stored slip names, never another customer whose short
// name happens to be that code.
bool 客戶依代號(資料庫連線& cn, const QString& 代號, 銷貨客戶* 結果);
// The product whose code equals the text, else the first (by code) whose
// name does.
bool 產品(資料庫連線& cn, const QString& 代號或名稱, bool 含停用, 銷貨產品* 結果);
// The price proposed for a line: the customer's last price of the product
// when there is one, else the product's suggested price.
double 建議單價(資料庫連線& cn, const QString& 客戶代號, const 銷貨產品& 產品);
// The unit price proposed when a product is put on a customer's line, -1
// when none: the customer's own price of the product (the band with the
// lowest lower bound, then the lowest upper bound, then the lowest 序), else
// the price list's in the same order, else the price of the latest line
// sold to the customer (latest date, then the higher number; returns count
// as sales). Prices of 0 are passed over, and so is a stored -1.
double 產品單價(資料庫連線& cn, const QString& 客戶代號, const QString& 產品代號);
// The unit price for a line's quantity, -1 when none: the customer's price
// of the band holding the quantity (both bounds in the band), else the price
// list's band, else (unless 略過最近售價: setting 設定9) the latest price
// sold to the customer, else the product's suggested price. Zeros passed over.
double 數量單價(資料庫連線& cn, const QString& 客戶代號, const QString& 產品代號, double 數量,
                bool 略過最近售價);
// The statement of the latest price sold (customer and product bound), for
// plan checks: it walks the customer's slips from the newest by an index.
QString 最近售價語句();
// The warnings of a sale line of 數量 of a product, in order: below zero
// (none when no component of a product with a bill of materials is short,
// 庫存過帳::元件不缺; a product with no component rows has none short) and
// below the safety stock.
// 元件足夠 makes that component check when given (the form reads it on its
// own, under its own error title; false: warned as short), else it runs on cn.
QStringList 庫存警告(資料庫連線& cn, const QString& 產品代號, double 數量,
                     const std::function<bool()>& 元件足夠 = {});
// A staff member's name by code ("" when none); 限司機 only drivers.
QString 業務名稱(資料庫連線& cn, const QString& 代號, bool 限司機);
// The staff member whose code equals the text, else the first (by code)
// whose name does (only 業務員限制 itself when that is not empty); false
// when none.
bool 業務(資料庫連線& cn, const QString& 代號或名稱, const QString& 業務員限制, QString* 代號,
          QString* 名稱);
// A customer's memo ("" when none).
QString 經驗傳承(資料庫連線& cn, const QString& 客戶代號);
// Writes a customer's memo; false when no customer has the code.
bool 儲存經驗傳承(資料庫連線& cn, const QString& 客戶代號, const QString& 經驗傳承);

}  // namespace 銷貨查詢
