/*
 * Answers small questions about stored sales slips and prepares what the slip form passes on to
 * the SMS and invoice windows. The database functions run on the caller's connection and open none
 * themselves; the others work purely on the values they are given. 側邊後存單 joins both kinds, reading
 * a slip and comparing its image with the one the form holds.
 */
#include "sales/銷貨周邊.h"

#include "core/表單交接.h"
#include "platform/database/資料庫.h"
#include "sales/銷貨資料.h"
#include "slips/單據編號.h"

namespace 銷貨周邊 {

QString 速查單號(資料庫連線& cn, const QString& 單號, const QString& 客戶) {
    const QString 排序 = QStringLiteral(" ORDER BY 銷貨資料.異動日期 DESC, 銷貨資料.銷貨單號 DESC");
    const QString 客戶條件 = QStringLiteral("(銷貨資料.客戶代號 = ? OR 客戶資料.客戶簡稱 = ?)");
    const QString 來源 = QStringLiteral(
        "SELECT 銷貨資料.銷貨單號 FROM 客戶資料 INNER JOIN 銷貨資料 "
        "ON 客戶資料.客戶代號 = 銷貨資料.客戶代號 WHERE ");
    資料集 rs;
    // The number alone is searched without the customer join, so a slip whose customer record is
    // gone is still found; the other two searches need that record.
    if (客戶.isEmpty())
        rs = cn.查詢(QStringLiteral("SELECT 銷貨單號 FROM 銷貨資料 WHERE 銷貨單號 = ?"), {單號});
    else if (單號.isEmpty())
        rs = cn.查詢(來源 + 客戶條件 + 排序, {客戶, 客戶});
    else
        rs = cn.查詢(來源 + QStringLiteral("銷貨資料.銷貨單號 = ? AND ") + 客戶條件 + 排序,
                     {單號, 客戶, 客戶});
    return rs.空的() ? QString() : rs.文字(0).trimmed();
}

std::optional<QString> 發票號碼(資料庫連線& cn, const QString& 單號, const QString& 單別) {
    const 資料集 rs =
        cn.查詢(QStringLiteral("SELECT 發票號碼 FROM 銷貨資料 WHERE 銷貨單號 = ? AND 單別 = ?"),
                {單號, 單別});
    if (rs.空的()) return std::nullopt;
    return rs.文字(0).trimmed();
}

QString 前次發票號碼(資料庫連線& cn) {
    return cn
        .單值(QStringLiteral("SELECT 發票號碼 FROM 銷貨資料 WHERE TRIM(發票號碼) <> '' "
                             "ORDER BY 異動日期 DESC, 銷貨單號 DESC LIMIT 1"))
        .toString()
        .trimmed();
}

bool 有有效發票(資料庫連線& cn, const QString& 單號) {
    return cn.單值(QStringLiteral("SELECT COUNT(*) FROM 發票列印作業 WHERE 銷貨單號 = ? "
                                  "AND (作廢 IS NULL OR 作廢 <> 'Y')"),
                   {單號})
               .toInt() > 0;
}

QString 今日下一單號(資料庫連線& cn, const QDate& 今天, bool 依日編號) {
    // 依日編號 goes to both calls, so the prefix and the serial search follow the same scheme.
    return 銷貨資料::下一單號(cn, 單據編號::前置({}, false, 依日編號, 今天), 依日編號);
}

QString 簡訊產品名稱(const QVector<QStringList>& 明細) {
    // The comma goes before a name only once some name came before it: a
    // line of a code without a name adds nothing of its own.
    QString 名稱;
    // Lines without a code are skipped: codes with the names 紙 and 筆 give "紙，筆".
    for (const auto& 列 : 明細) {
        if (列.value(1).trimmed().isEmpty()) continue;
        if (!名稱.isEmpty()) 名稱 += QStringLiteral("，");
        名稱 += 列.value(2).trimmed();
    }
    return 名稱;
}

QStringList 轉發票詢問(bool 不開發票, bool 月結發票) {
    QStringList 問;
    if (不開發票) 問 << QStringLiteral("此客戶不開發票,是否繼續轉發票列印作業?");
    if (月結發票) 問 << QStringLiteral("此客戶發票是月結方式,是否繼續轉發票列印作業?");
    return 問;
}

void 交給發票(表單交接& 區, const 發票交接& d) {
    區.g銷貨單號 = d.銷貨單號.trimmed();
    區.g稅率別 = d.稅率別.trimmed();
    區.g發票號碼 = d.發票號碼.trimmed();
    區.g合計 = 資料庫::val(d.合計);
    區.g稅額 = 資料庫::val(d.稅額);
    區.g總計 = 資料庫::val(d.總計);
}

std::optional<銷貨單> 側邊後存單(資料庫連線& cn, const QString& 單號, const 銷貨單& 顯示,
                                 const QString& 顯示影像, const QVector<QString 銷貨表頭::*>& 欄) {
    銷貨單 存;
    if (顯示影像.isEmpty() || !銷貨資料::讀取(cn, 單號, &存)) return std::nullopt;
    銷貨單 比 = 存;
    // Only the copy gets the shown values back. If the side step set 審單 from empty to "V", 比 holds
    // empty again and matches the old image, while 存 is returned with "V".
    for (QString 銷貨表頭::*c : 欄) 比.表頭.*c = 顯示.表頭.*c;
    if (銷貨資料::影像(比) != 顯示影像) return std::nullopt;
    return 存;
}

}  // namespace 銷貨周邊
