/*
 * Looks up vendors, products and staff and copies the chosen columns into the caller's structs or
 * strings. Text typed by a clerk goes through the shared code-or-name search, while a stored
 * vendor code is matched by code alone; both vendor routes end in one reader, so they fill the
 * same fields.
 */
#include "purchases/進貨查詢.h"

#include "platform/database/資料庫.h"
#include "platform/records/代號名稱查找.h"

namespace 進貨查詢 {

namespace {
// Starts with AND because it is appended to a finished condition; a null or blank 停用日期 counts as
// active.
const QString 有效 = QStringLiteral(" AND trim(coalesce(停用日期, '')) = ''");

// The first vendor the condition finds, with what the slip takes from it.
bool 讀取廠商(資料庫連線& cn, const QString& 條件, const QVariantList& 參, 進貨廠商* 結果) {
    auto rs = cn.查詢(
        QStringLiteral("SELECT 廠商代號, 廠商簡稱, 電話1, 發票稅率, 傳真號碼, 稅率別, 結帳日, "
                       "聯絡人, 廠商產品, 特別注意 FROM 廠商資料 WHERE ") +
            條件,
        參);
    // On a miss the caller's struct keeps its former contents, so only the return value tells
    // whether it was filled.
    if (rs.空的()) return false;
    進貨廠商& v = *結果;
    v.廠商代號 = rs.文字(0).trimmed();
    v.廠商簡稱 = rs.文字(1).trimmed();
    v.聯絡電話 = rs.文字(2).trimmed();
    v.發票稅率 = 資料庫::val(rs.文字(3).trimmed());
    v.傳真號碼 = rs.文字(4).trimmed();
    v.稅率別 = rs.文字(5).trimmed();
    v.結帳日 = rs.文字(6).trimmed();
    v.聯絡人 = rs.文字(7).trimmed();
    v.廠商產品 = rs.文字(8).trimmed();
    v.特別注意 = rs.文字(9);  // shown untrimmed
    return true;
}

}  // namespace

bool 廠商(資料庫連線& cn, const QString& 代號或簡稱, bool 含停用, 進貨廠商* 結果) {
    const 代號名稱查找 找{QStringLiteral("廠商代號"), QStringLiteral("廠商簡稱")};
    return 讀取廠商(cn, 找.條件(含停用 ? QString() : 有效), 找.參數(代號或簡稱), 結果);
}

bool 廠商依代號(資料庫連線& cn, const QString& 代號, 進貨廠商* 結果) {
    // No 有效 filter here, so an old slip still finds a vendor deactivated since.
    return 讀取廠商(cn, QStringLiteral("廠商代號 = ?"), {代號.trimmed()}, 結果);
}

bool 產品(資料庫連線& cn, const QString& 代號或名稱, bool 含停用, 進貨產品* 結果) {
    auto rs = 代號名稱查找{QStringLiteral("產品代號"), QStringLiteral("產品名稱")}.查一筆(
        cn, QStringLiteral("SELECT 產品代號, 產品名稱, 成本價格, 庫存數量, 單位, 產品說明 FROM 產品資料"),
        代號或名稱, 含停用 ? QString() : 有效);
    if (rs.空的()) return false;
    進貨產品& p = *結果;
    p.產品代號 = rs.文字(0).trimmed();
    p.產品名稱 = rs.文字(1).trimmed();
    p.成本價格 = 資料庫::val(rs.文字(2));
    p.庫存數量 = 資料庫::val(rs.文字(3));
    p.單位 = rs.文字(4).trimmed();
    // Left untrimmed, unlike the code, name and unit.
    p.產品說明 = rs.文字(5);
    return true;
}

bool 人員(資料庫連線& cn, const QString& 代號或名稱, QString* 代號, QString* 名稱) {
    const QString 鍵 = 代號或名稱.trimmed();
    // Blank text stops here, before it could match a record whose code or name is empty.
    if (鍵.isEmpty()) return false;
    auto rs = 代號名稱查找{QStringLiteral("業務員代號"), QStringLiteral("業務員名稱")}.查一筆(
        cn, QStringLiteral("SELECT 業務員代號, 業務員名稱 FROM 業務資料"), 鍵);
    if (rs.空的()) return false;
    *代號 = rs.文字(0).trimmed();
    *名稱 = rs.文字(1).trimmed();
    return true;
}

}  // namespace 進貨查詢
