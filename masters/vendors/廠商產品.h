#pragma once
// A vendor's product list (廠商產品資料): loading it with the products'
// names, finding a product by code or exact name, the cost proposed for a
// product (the vendor's latest non-zero purchase price, else the product's
// own cost), and replacing the whole list together with the vendor's flag
// 廠商產品 in one transaction.

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace 廠商產品 {

struct 產品列 {
    QString 產品代號;
    QString 產品名稱;
    QString 成本價;
    QString 建檔日期;
};

// The vendor's rows ordered by product code, each value trimmed. A row whose
// product is no longer in 產品資料 is kept, with an empty name, so that the
// next save does not drop it unseen.
QVector<產品列> 讀取(const QString& 連線字串, const QString& 廠商代號);

// The product whose code or name is exactly the text: 選 (empty), 產品代號,
// 產品名稱, 成本價格, 建議售價, 庫存數量, 安全存量, 單位, BOM, each as text;
// none when no product matches.
std::optional<QStringList> 依產品代號取得產品資料(const QString& 連線字串, const QString& 文字);

// The vendor's latest non-zero purchase price of the product (newest slip
// by 異動日期, then 進貨單號); -1 when there is none.
double 依廠商代號與產品代號取得成本價格(const QString& 連線字串, const QString& 廠商代號,
                                        const QString& 產品代號);
// The cost written for a product entering the list: the purchase price when
// it is 0 or more, else the product's own cost, as plain number text.
QString 建議成本(double 查詢單價, const QString& 產品成本);
// A typed cost rounded to four decimals, as plain number text ("" -> "0").
QString 整理成本價(const QString& 文字);

// Replaces the vendor's list by the rows given and sets 廠商資料.廠商產品 to
// "V" when a row was written, else empty, in one transaction. Rows without a
// product code are skipped. Throws 資料庫錯誤 (重複鍵 for a product listed
// twice); nothing then changes. Returns whether the vendor has products now.
bool 儲存(const QString& 連線字串, const QString& 廠商代號, const QVector<產品列>& 列);

}  // namespace 廠商產品
