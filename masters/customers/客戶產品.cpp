/*
 * Keeps a customer's own product prices as text lines with quantity bands. 讀取 lists them,
 * 依產品代號取得產品牌價資料 proposes lines for one product, and 儲存 replaces the whole set in one transaction.
 * 儲存 also sets the 客戶產品 marker on the customer's row, so lines changed by another route would
 * leave the marker out of step.
 */
#include "masters/customers/客戶產品.h"

#include "platform/database/資料庫.h"
#include "platform/records/代號名稱查找.h"
#include "platform/formats/十進位.h"

namespace 客戶產品 {

QVector<價格列> 讀取(const QString& 連線字串, const QString& 客戶代號) {
    資料庫連線 cn(連線字串);
    // The LEFT JOIN keeps a price line whose product is not in 產品資料. Quantities and 序 are ordered
    // through val() so that 10 follows 9.
    資料集 rs = cn.查詢(
        QStringLiteral("SELECT c.產品代號, p.產品名稱, c.數量1, c.數量2, c.售價, c.建檔日期 "
                       "FROM 客戶產品資料 c LEFT JOIN 產品資料 p ON p.產品代號 = c.產品代號 "
                       "WHERE c.客戶代號 = ? "
                       "ORDER BY c.產品代號, val(c.數量1), val(c.數量2), val(c.序)"),
        {客戶代號.trimmed()});
    QVector<價格列> r;
    for (; !rs.eof(); rs.MoveNext())
        r.append({rs.文字(0).trimmed(), rs.文字(1).trimmed(), rs.文字(2).trimmed(),
                  rs.文字(3).trimmed(), rs.文字(4).trimmed(), rs.文字(5).trimmed()});
    return r;
}

// The first column returned is a constant, so the product code is at index 1. No match gives
// nullopt.
std::optional<QStringList> 依產品代號取得產品資料(const QString& 連線字串, const QString& 文字) {
    資料庫連線 cn(連線字串);
    資料集 rs = 代號名稱查找{QStringLiteral("產品代號"), QStringLiteral("產品名稱")}.查一筆(
        cn,
        QStringLiteral("SELECT '' AS 選, 產品代號, 產品名稱, 成本價格, 建議售價, 庫存數量, 安全存量, "
                       "單位, BOM FROM 產品資料"),
        文字);
    if (rs.空的()) return std::nullopt;
    QStringList r;
    for (int i = 0; i < rs.欄位數(); ++i) r << rs.文字(i).trimmed();
    return r;
}

QVector<價格列> 依產品代號取得產品牌價資料(const QString& 連線字串, const QString& 客戶代號,
                                           const QString& 產品代號, const QString& 今日) {
    const QString 代號 = 產品代號.trimmed();
    資料庫連線 cn(連線字串);
    QVector<價格列> r;
    auto 數 = [](const QString& t) { return 資料庫::數字文字(資料庫::val(t)); };
    資料集 帶 = cn.查詢(QStringLiteral("SELECT p.產品代號, p.產品名稱, b.數量1, b.數量2, b.售價 "
                                       "FROM 產品資料 p JOIN 產品牌價 b ON b.產品代號 = p.產品代號 "
                                       "WHERE p.產品代號 = ? "
                                       "ORDER BY val(b.數量1), val(b.數量2), b.序"),
                        {代號});
    for (; !帶.eof(); 帶.MoveNext())
        r.append({帶.文字(0).trimmed(), 帶.文字(1).trimmed(), 數(帶.文字(2)), 數(帶.文字(3)),
                  數(帶.文字(4)), 今日});
    // List-price bands, when there are some, are taken as they are; the customer's last price is
    // then not looked up.
    if (!r.isEmpty()) return r;
    資料集 p = cn.查詢(
        QStringLiteral("SELECT 產品代號, 產品名稱, 建議售價 FROM 產品資料 WHERE 產品代號 = ?"),
        {代號});
    // An unknown product gives an empty list.
    if (p.空的()) return r;
    // The latest non-zero price this customer paid for the product, by date and then by document
    // number.
    const QVariant 末價 = cn.單值(
        QStringLiteral("SELECT d.單價 FROM 銷貨資料 s JOIN 銷貨明細 d ON d.銷貨單號 = s.銷貨單號 "
                       "WHERE s.客戶代號 = ? And d.產品代號 = ? And val(d.單價) <> 0 "
                       "ORDER BY s.異動日期 DESC, s.銷貨單號 DESC LIMIT 1"),
        {客戶代號.trimmed(), 代號});
    // Without such a sale the suggested price 建議售價 is used.
    const QString 售價 = 末價.isValid() && !末價.isNull() ? 數(末價.toString()) : 數(p.文字(2));
    // A single band from 1 to 99999999 stands in for the missing ones.
    r.append({p.文字(0).trimmed(), p.文字(1).trimmed(), QStringLiteral("1"),
              QStringLiteral("99999999"), 售價, 今日});
    return r;
}

QString 整理數字(const QString& 文字, int 小數位) {
    // Rounds to the given number of decimals: "12.346" with 2 becomes 12.35.
    return 資料庫::數字文字(四捨五入(資料庫::val(文字), 小數位));
}

bool 儲存(const QString& 連線字串, const QString& 客戶代號, const QVector<價格列>& 列) {
    const QString 客戶 = 客戶代號.trimmed();
    auto 數 = [](const QString& t) { return 資料庫::數字文字(資料庫::val(t)); };
    資料庫連線 cn(連線字串);
    交易 t(cn);
    cn.執行(QStringLiteral("DELETE FROM 客戶產品資料 WHERE 客戶代號 = ?"), {客戶});
    // An empty list sets the marker to null rather than to an empty text.
    cn.執行(QStringLiteral("UPDATE 客戶資料 SET 客戶產品 = ? WHERE 客戶代號 = ?"),
            {列.isEmpty() ? QVariant() : QVariant(QStringLiteral("V")), 客戶});
    int 序 = 0;
    for (const 價格列& r : 列)
        cn.執行(QStringLiteral("INSERT INTO 客戶產品資料 (客戶代號, 序, 產品代號, 數量1, 數量2, "
                               "售價, 建檔日期) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {客戶, QString::number(++序), r.產品代號.trimmed(), 數(r.數量1), 數(r.數量2),
                 數(r.售價), r.建檔日期.trimmed()});
    t.認可();
    // Tells whether the customer now has price lines, in step with the marker; false does not mean
    // that saving failed.
    return !列.isEmpty();
}

}  // namespace 客戶產品
