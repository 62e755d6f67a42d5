/*
 * Looks up the customers, products, salespeople and prices a sales slip is filled from, and warns
 * when a delivery would run stock low. The look-ups return false without touching their output
 * when no row fits, so a caller's old values survive a miss. Prices are searched source by source,
 * with -1 meaning that none has been found yet. Everything runs on the caller's connection, and
 * only 儲存經驗傳承 writes.
 */
#include "sales/銷貨查詢.h"

#include "platform/database/資料庫.h"
#include "platform/records/代號名稱查找.h"
#include "platform/formats/十進位.h"
#include "slips/庫存過帳.h"

namespace 銷貨查詢 {

namespace {

// The first customer the condition finds, with what the slip takes from it.
bool 讀取客戶(資料庫連線& cn, const QString& 條件, const QVariantList& 參, 銷貨客戶* r) {
    // 條件 is joined into the SQL as text, so it may hold only fixed wording and placeholders; the
    // values belong in 參.
    auto rs = cn.查詢(
        QStringLiteral(
            "SELECT 客戶代號, 客戶簡稱, 電話1, 傳真號碼, 聯絡人, 發票稅率, 結帳日, 送貨地址1, "
            "送貨地址2, 送貨地址3, 銷貨備註, 稅率別, 業務員代號, 業務員名稱, 月結發票, 不開發票, "
            "客戶產品, 通訊地址, 郵遞區號 FROM 客戶資料 WHERE ") +
            條件,
        參);
    if (rs.空的()) return false;
    int c = 0;
    // Each call takes the next column, so the assignments below must stay in the order of the
    // SELECT list. A column added in the middle would shift every field after it.
    auto 下 = [&] { return rs.文字(c++).trimmed(); };
    r->客戶代號 = 下();
    r->客戶簡稱 = 下();
    r->聯絡電話 = 下();
    r->傳真號碼 = 下();
    r->聯絡人 = 下();
    r->發票稅率 = 資料庫::val(下());
    r->結帳日 = 下();
    // A braced list is evaluated from left to right, which keeps the three addresses in order.
    r->送貨地址 = {下(), 下(), 下()};
    r->銷貨備註 = 下();
    r->稅率別 = 下();
    r->業務員代號 = 下();
    r->業務員名稱 = 下();
    r->月結發票 = 下();
    r->不開發票 = 下();
    r->客戶產品 = 下();
    r->通訊地址 = 下();
    r->郵遞區號 = 下();
    return true;
}

}  // namespace

// An empty 業務員代號 sets no limit. 經驗傳承 is not among the fields filled here; it has its own query
// below.
bool 客戶(資料庫連線& cn, const QString& 代號或簡稱, bool 含停用, const QString& 業務員代號,
          銷貨客戶* r) {
    QString 另外;
    QVariantList 參;
    if (!含停用) 另外 += QStringLiteral(" AND coalesce(trim(停用日期), '') = ''");
    if (!業務員代號.isEmpty()) {
        另外 += QStringLiteral(" AND 業務員代號 = ?");
        參 << 業務員代號;
    }
    const 代號名稱查找 找{QStringLiteral("客戶代號"), QStringLiteral("客戶簡稱")};
    return 讀取客戶(cn, 找.條件(另外), 找.參數(代號或簡稱, 參), r);
}

// Matches the code alone, never the short name, and finds stopped customers and those of any
// salesperson.
bool 客戶依代號(資料庫連線& cn, const QString& 代號, 銷貨客戶* r) {
    return 讀取客戶(cn, QStringLiteral("客戶代號 = ?"), {代號.trimmed()}, r);
}

bool 產品(資料庫連線& cn, const QString& 代號或名稱, bool 含停用, 銷貨產品* r) {
    auto rs = 代號名稱查找{QStringLiteral("產品代號"), QStringLiteral("產品名稱")}.查一筆(
        cn,
        QStringLiteral("SELECT 產品代號, 產品名稱, 成本價格, 建議售價, 庫存數量, 安全存量, 單位, BOM "
                       "FROM 產品資料"),
        代號或名稱, 含停用 ? QString() : QStringLiteral(" AND coalesce(trim(停用日期), '') = ''"));
    if (rs.空的()) return false;
    r->產品代號 = rs.文字(0).trimmed();
    r->產品名稱 = rs.文字(1).trimmed();
    r->成本價格 = 資料庫::val(rs.文字(2));
    r->建議售價 = 資料庫::val(rs.文字(3));
    r->庫存數量 = 資料庫::val(rs.文字(4));
    r->安全存量 = 資料庫::val(rs.文字(5));
    r->單位 = rs.文字(6).trimmed();
    r->BOM = rs.文字(7).trimmed();
    return true;
}

double 建議單價(資料庫連線& cn, const QString& 客戶代號, const 銷貨產品& 產品) {
    const QVariant v = cn.單值(QStringLiteral("SELECT 成本價格 FROM 客戶產品成本價 "
                                              "WHERE 客戶代號 = ? AND 產品代號 = ?"),
                               {客戶代號, 產品.產品代號});
    // A stored 0 counts as no price: with 0 here and a 建議售價 of 120, the result is 120.
    if (!v.isNull() && v.toDouble() != 0) return v.toDouble();
    return 產品.建議售價;
}

namespace {

// The price of the query's first row; -1 when none (a stored -1 reads the
// same, so the next source is asked).
double 價格(資料庫連線& cn, const QString& sql, const QVariantList& 參數) {
    // LIMIT 1 is added at the end, so the SQL passed in must bring its own ORDER BY and no limit.
    auto rs = cn.查詢(sql + QStringLiteral(" LIMIT 1"), 參數);
    return rs.空的() ? -1 : 資料庫::val(rs.文字(0));
}

// The customer's slips from the newest (the index on customer, date and
// number), each slip's lines by its key, the first line of the product with a
// price: it stops there, however many lines the product has. CROSS JOIN keeps
// that order of the loops and + keeps the product's own index out of it.
const QString 最近售價 = QStringLiteral(
    "SELECT d.單價 FROM 銷貨資料 h CROSS JOIN 銷貨明細 d ON d.銷貨單號 = h.銷貨單號 "
    "WHERE h.客戶代號 = ? AND +d.產品代號 = ? AND val(d.單價) <> 0 "
    "ORDER BY h.異動日期 DESC, h.銷貨單號 DESC");

}  // namespace

QString 最近售價語句() { return 最近售價; }

// Asks the customer's own prices, then the list prices, then the latest sale. No quantity is known
// here, so the lowest tier wins: of tiers starting at 1, 10 and 100, the first is taken. The
// result is -1 when all three have nothing.
double 產品單價(資料庫連線& cn, const QString& 客戶代號, const QString& 產品代號) {
    const QString 客 = 客戶代號.trimmed(), 品 = 產品代號.trimmed();
    double r =
        價格(cn,
             QStringLiteral("SELECT 售價 FROM 客戶產品資料 WHERE 客戶代號 = ? AND 產品代號 = ? "
                            "AND val(售價) <> 0 ORDER BY val(數量1), val(數量2), 序"),
             {客, 品});
    if (r == -1)
        r = 價格(cn,
                 QStringLiteral("SELECT 售價 FROM 產品牌價 WHERE 產品代號 = ? AND val(售價) <> 0 "
                                "ORDER BY val(數量1), val(數量2), 序"),
                 {品});
    if (r == -1) r = 價格(cn, 最近售價, {客, 品});
    return r;
}

// Here the quantity must lie within a tier, both ends included: 50 takes the tier 50 to 99, not 1
// to 49. Where tiers overlap, the lowest 序 wins.
double 數量單價(資料庫連線& cn, const QString& 客戶代號, const QString& 產品代號, double 數量,
                bool 略過最近售價) {
    const QString 客 = 客戶代號.trimmed(), 品 = 產品代號.trimmed();
    double r =
        價格(cn,
             QStringLiteral("SELECT 售價 FROM 客戶產品資料 WHERE 客戶代號 = ? AND 產品代號 = ? "
                            "AND val(數量1) <= ? AND val(數量2) >= ? AND val(售價) <> 0 "
                            "ORDER BY 序"),
             {客, 品, 數量, 數量});
    if (r == -1)
        r = 價格(cn,
                 QStringLiteral("SELECT 售價 FROM 產品牌價 WHERE 產品代號 = ? AND val(數量1) <= ? "
                                "AND val(數量2) >= ? AND val(售價) <> 0 ORDER BY 序"),
                 {品, 數量, 數量});
    // Only the latest sale is skipped on request; the suggested price is still tried after it, and
    // -1 remains if that is missing or zero.
    if (r == -1 && !略過最近售價) r = 價格(cn, 最近售價, {客, 品});
    if (r == -1)
        r = 價格(cn,
                 QStringLiteral("SELECT 建議售價 FROM 產品資料 WHERE 產品代號 = ? "
                                "AND val(建議售價) <> 0"),
                 {品});
    return r;
}

QString 業務名稱(資料庫連線& cn, const QString& 代號, bool 限司機) {
    const QString sql =
        限司機 ? QStringLiteral(
                     "SELECT 業務員名稱 FROM 業務資料 WHERE 業務員代號 = ? "
                     "AND 司機 = '1'")
               : QStringLiteral("SELECT 業務員名稱 FROM 業務資料 WHERE 業務員代號 = ?");
    return cn.單值(sql, {代號}).toString().trimmed();
}

QStringList 庫存警告(資料庫連線& cn, const QString& 產品代號, double 數量,
                     const std::function<bool()>& 元件足夠) {
    QStringList r;
    銷貨產品 p;
    if (!產品(cn, 產品代號, true, &p)) return r;
    bool 靜音 = false;
    // Shipping 12 from a stock of 10 leaves -2 and warns, while reaching exactly 0 does not. For a
    // product with BOM "Y", sufficient components silence this warning and the safety stock one
    // below. They are checked only at this point, through 元件足夠 if given, otherwise in the
    // database.
    if (p.庫存數量 - 數量 < 0) {
        if (p.BOM == QLatin1String("Y") &&
            (元件足夠 ? 元件足夠() : 庫存過帳::元件不缺(cn, p.產品代號, 數量)))
            靜音 = true;
        else
            r << QStringLiteral("本次出貨後庫存數已低於 0 !");
    }
    // A safety stock of 0 means none is kept. With 5 set, shipping 6 from 10 leaves 4 and warns;
    // leaving exactly 5 does not.
    if (p.安全存量 != 0 && p.安全存量 > p.庫存數量 - 數量 && !靜音)
        r << QStringLiteral("本次出貨後庫存數已低於安全存量: ") +
                 資料庫::數字文字(四捨五入(p.安全存量, 0));
    return r;
}

bool 業務(資料庫連線& cn, const QString& 代號或名稱, const QString& 業務員限制, QString* 代號,
          QString* 名稱) {
    // The extra condition and its value depend on the same test, so placeholders and parameters
    // stay equal in number.
    auto rs = 代號名稱查找{QStringLiteral("業務員代號"), QStringLiteral("業務員名稱")}.查一筆(
        cn, QStringLiteral("SELECT 業務員代號, 業務員名稱 FROM 業務資料"), 代號或名稱,
        業務員限制.isEmpty() ? QString() : QStringLiteral(" AND 業務員代號 = ?"),
        業務員限制.isEmpty() ? QVariantList{} : QVariantList{業務員限制});
    if (rs.空的()) return false;
    *代號 = rs.文字(0).trimmed();
    *名稱 = rs.文字(1).trimmed();
    return true;
}

QString 經驗傳承(資料庫連線& cn, const QString& 客戶代號) {
    return cn.單值(QStringLiteral("SELECT 經驗傳承 FROM 客戶資料 WHERE 客戶代號 = ?"), {客戶代號})
        .toString();
}

bool 儲存經驗傳承(資料庫連線& cn, const QString& 客戶代號, const QString& 經驗傳承) {
    // False means no customer has this code, so nothing was stored.
    return cn.執行(QStringLiteral("UPDATE 客戶資料 SET 經驗傳承 = ? WHERE 客戶代號 = ?"),
                   {經驗傳承.trimmed(), 客戶代號}) > 0;
}

}  // namespace 銷貨查詢
