#pragma once
// A customer's own prices by quantity band (客戶產品資料): the list with the
// products' names, finding a product by code or exact name, the lines a
// product brings (its price-list bands, else one band 1 to 99999999 at the
// customer's last non-zero sale price or the product's suggested price), the
// typed numbers in their plain form, and replacing the whole list together
// with the customer's flag 客戶產品 in one transaction.

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace 客戶產品 {

struct 價格列 {
    QString 產品代號;
    QString 產品名稱;
    QString 數量1;
    QString 數量2;
    QString 售價;
    QString 建檔日期;
};

// The customer's lines ordered by product code, val(數量1), val(數量2),
// val(序), each value trimmed. A line whose product is no longer in 產品資料
// is kept, with an empty name, so that the next save does not drop it unseen.
QVector<價格列> 讀取(const QString& 連線字串, const QString& 客戶代號);

// The product whose code or name is exactly the text (deactivated too): 選
// (empty), 產品代號, 產品名稱, 成本價格, 建議售價, 庫存數量, 安全存量, 單位,
// BOM, each trimmed; none when no product matches.
std::optional<QStringList> 依產品代號取得產品資料(const QString& 連線字串, const QString& 文字);

// The lines a product brings, dated 今日: its price-list bands (ordered by
// val(數量1), val(數量2), 序), else one band 1 to 99999999 at the customer's
// last non-zero sale price of it (newest slip by date, then number; returns
// included), else its suggested price; nothing for an unknown product.
QVector<價格列> 依產品代號取得產品牌價資料(const QString& 連線字串, const QString& 客戶代號,
                                           const QString& 產品代號, const QString& 今日);

// A typed number rounded to the decimals of its column (3 for the bounds, 4
// for the price), read as val reads it, in its plain form ("" -> "0").
QString 整理數字(const QString& 文字, int 小數位);

// Replaces the customer's lines by those given (序 from 1 in the given
// order; empty numbers written "0") and sets 客戶資料.客戶產品 to "V" when
// there is a line, else null, in one transaction. Throws 資料庫錯誤; nothing
// then changes. Returns whether the customer has lines now.
bool 儲存(const QString& 連線字串, const QString& 客戶代號, const QVector<價格列>& 列);

}  // namespace 客戶產品
