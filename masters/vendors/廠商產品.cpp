/*
 * Keeps a vendor's product list and proposes the costs in it. A product is looked up by its text,
 * its last purchase price is sought, and 建議成本 chooses between that price and the product's own
 * cost. Saving rewrites the whole list, so the caller must pass every row that is to remain.
 */
#include "masters/vendors/廠商產品.h"

#include "platform/database/資料庫.h"
#include "platform/records/代號名稱查找.h"
#include "platform/formats/十進位.h"

namespace 廠商產品 {

QVector<產品列> 讀取(const QString& 連線字串, const QString& 廠商代號) {
    資料庫連線 cn(連線字串);
    資料集 rs = cn.查詢(
        QStringLiteral("SELECT v.產品代號, p.產品名稱, v.成本價, v.建檔日期 FROM 廠商產品資料 v "
                       "LEFT JOIN 產品資料 p ON p.產品代號 = v.產品代號 "
                       "WHERE v.廠商代號 = ? ORDER BY v.產品代號"),
        {廠商代號.trimmed()});
    QVector<產品列> r;
    for (; !rs.eof(); rs.MoveNext())
        r.append({rs.文字(0).trimmed(), rs.文字(1).trimmed(), rs.文字(2).trimmed(),
                  rs.文字(3).trimmed()});
    return r;
}

std::optional<QStringList> 依產品代號取得產品資料(const QString& 連線字串, const QString& 文字) {
    資料庫連線 cn(連線字串);
    資料集 rs = 代號名稱查找{QStringLiteral("產品代號"), QStringLiteral("產品名稱")}.查一筆(
        cn,
        QStringLiteral("SELECT '' AS 選, 產品代號, 產品名稱, 成本價格, 建議售價, 庫存數量, 安全存量, "
                       "單位, BOM FROM 產品資料"),
        文字);
    if (rs.空的()) return std::nullopt;
    QStringList r;
    for (int i = 0; i < rs.欄位數(); ++i) r << rs.文字(i);
    return r;
}

// Zero prices are skipped, so an older slip at 12 wins over a newer one at 0. The -1 for no
// purchase is what sends 建議成本 to the product's own cost.
double 依廠商代號與產品代號取得成本價格(const QString& 連線字串, const QString& 廠商代號,
                                        const QString& 產品代號) {
    資料庫連線 cn(連線字串);
    const QVariant v = cn.單值(
        QStringLiteral("SELECT d.單價 FROM 進貨資料 h JOIN 進貨明細 d ON d.進貨單號 = h.進貨單號 "
                       "WHERE h.廠商代號 = ? And d.產品代號 = ? And val(d.單價) <> 0 "
                       "ORDER BY h.異動日期 DESC, h.進貨單號 DESC LIMIT 1"),
        {廠商代號.trimmed(), 產品代號.trimmed()});
    return v.isValid() ? 資料庫::val(v.toString()) : -1;
}

QString 建議成本(double 查詢單價, const QString& 產品成本) {
    return 資料庫::數字文字(查詢單價 >= 0 ? 查詢單價 : 資料庫::val(產品成本));
}

QString 整理成本價(const QString& 文字) {
    const double v = 資料庫::val(文字);
    // 1.23456 becomes "1.2346".
    return 資料庫::數字文字(四捨五入(v, 4));
}

bool 儲存(const QString& 連線字串, const QString& 廠商代號, const QVector<產品列>& 列) {
    const QString 廠商 = 廠商代號.trimmed();
    資料庫連線 cn(連線字串);
    交易 t(cn);
    // The old rows go first, or a product that stays on the list would collide with its own stored
    // row.
    cn.執行(QStringLiteral("DELETE FROM 廠商產品資料 WHERE 廠商代號 = ?"), {廠商});
    int 筆數 = 0;
    for (const 產品列& r : 列) {
        const QString 產品 = r.產品代號.trimmed();
        if (產品.isEmpty()) continue;
        cn.執行(QStringLiteral("INSERT INTO 廠商產品資料 (廠商代號, 產品代號, 成本價, 建檔日期) "
                               "VALUES (?, ?, ?, ?)"),
                {廠商, 產品, 資料庫::數字文字(資料庫::val(r.成本價)), r.建檔日期.trimmed()});
        // Counts written rows, not given ones: a list of blank codes clears the flag.
        ++筆數;
    }
    cn.執行(QStringLiteral("UPDATE 廠商資料 SET 廠商產品 = ? WHERE 廠商代號 = ?"),
            {筆數 > 0 ? QStringLiteral("V") : QString(), 廠商});
    // An exception before this point leaves the transaction uncommitted, old list included.
    t.認可();
    return 筆數 > 0;
}

}  // namespace 廠商產品
