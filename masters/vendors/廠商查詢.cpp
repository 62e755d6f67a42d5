#include "masters/vendors/廠商查詢.h"

#include "platform/database/資料庫.h"
#include "platform/forms/查詢條件.h"

namespace 廠商查詢 {

namespace {

const QString 樣式子句 = QStringLiteral(" LIKE ? ESCAPE '\\'");

QString 開頭樣式(const QString& t) { return 轉義LIKE(t) + QStringLiteral("%"); }
QString 包含樣式(const QString& t) { return QStringLiteral("%") + 轉義LIKE(t) + QStringLiteral("%"); }

// 甲 begins with the text or 乙 contains it.
void 開頭或包含(查詢條件& w, const QString& 甲, const QString& 乙, const QString& t) {
    w.加入(QStringLiteral("(") + 甲 + 樣式子句 + QStringLiteral(" Or ") + 乙 + 樣式子句 +
               QStringLiteral(")"),
           {開頭樣式(t), 包含樣式(t)});
}

const QString 停用條件 = QStringLiteral("(停用日期 = '' Or 停用日期 Is Null)");

}  // namespace

語法 查詢語法(int 種類, const QString& T0, const QString& T1, bool 停用不列) {
    查詢條件 w;
    const QString t0 = T0.trimmed(), t1 = T1.trimmed();
    if (種類 == 代號區間) {
        if (!t0.isEmpty()) w.加入(QStringLiteral("廠商代號 >= ?"), {t0});
        if (!t1.isEmpty()) w.加入(QStringLiteral("廠商代號 <= ?"), {t1});
    } else if (!t0.isEmpty()) {
        switch (種類) {
            case 電話傳真:
                w.任一包含({QStringLiteral("電話1"), QStringLiteral("電話2"),
                            QStringLiteral("行動電話"), QStringLiteral("傳真號碼")},
                           t0);
                break;
            case 統一編號:
                w.包含(QStringLiteral("統一編號"), t0);
                break;
            case 通訊地址:
                開頭或包含(w, QStringLiteral("郵遞區號"), QStringLiteral("通訊地址"), t0);
                break;
            case 結帳日:
                w.包含(QStringLiteral("結帳日"), t0);
                break;
            default:
                開頭或包含(w, QStringLiteral("廠商代號"), QStringLiteral("廠商簡稱"), t0);
                break;
        }
    }
    if (停用不列) w.加入(停用條件);
    return {QStringLiteral("SELECT 廠商代號, 廠商簡稱, 聯絡人, 電話1 AS 聯絡電話, 傳真號碼, "
                           "行動電話, 統一編號, 廠商代號 AS H廠商代號 FROM 廠商資料") +
                w.子句() + QStringLiteral(" ORDER BY 廠商代號"),
            w.參數()};
}

QVector<int> 查詢欄寬() { return {1300, 1400, 1200, 1600, 1600, 1300, 1500, 0}; }

QString 速查(const QString& 連線字串, const QString& 名稱, const QString& 電話) {
    const QString n = 名稱.trimmed(), p = 電話.trimmed();
    查詢條件 w;
    if (!n.isEmpty()) w.加入(QStringLiteral("(廠商代號 = ? Or 廠商簡稱 = ?)"), {n, n});
    if (!p.isEmpty())
        w.加入(QStringLiteral("(電話1 = ? Or 電話2 = ? Or 行動電話 = ? Or 傳真號碼 = ?)"),
               {p, p, p, p});
    if (w.空的()) return {};
    資料庫連線 cn(連線字串);
    return cn.單值(QStringLiteral("SELECT 廠商代號 FROM 廠商資料") + w.子句() +
                       QStringLiteral(" LIMIT 1"),
                   w.參數())
        .toString()
        .trimmed();
}

語法 名冊語法(const QString& 廠商文字, const QString& 地址文字, bool 停用不印) {
    查詢條件 w;
    const QString v = 廠商文字.trimmed(), a = 地址文字.trimmed();
    if (!v.isEmpty()) w.任一包含({QStringLiteral("廠商代號"), QStringLiteral("廠商簡稱")}, v);
    if (!a.isEmpty()) 開頭或包含(w, QStringLiteral("郵遞區號"), QStringLiteral("通訊地址"), a);
    if (停用不印) w.加入(停用條件);
    return {QStringLiteral("SELECT * FROM 廠商資料") + w.子句() + QStringLiteral(" ORDER BY 廠商代號"),
            w.參數()};
}

}  // namespace 廠商查詢
