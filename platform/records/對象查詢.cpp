/*
 * Declares the search options the customer and vendor masters share, by putting the party word
 * before the column names. Most functions here only return declarations, which 加入查詢條件 later turns
 * into SQL; 加入速查條件 writes into the caller's 查詢條件 at once. 對象 becomes part of the SQL text, so it
 * must be the program's own word.
 */
#include "platform/records/對象查詢.h"

#include "platform/records/查詢條件.h"

namespace 對象查詢 {

查詢比對 開頭(const QString& 欄) { return {欄, 比對::開頭為}; }
查詢比對 含(const QString& 欄) { return {欄, 比對::包含}; }

QVector<查詢選項> 共同選項(const QString& 對象) {
    const QString 代號 = 對象 + QStringLiteral("代號"), 簡稱 = 對象 + QStringLiteral("簡稱");
    // For "客戶", a typed C1 finds 客戶代號 LIKE 'C1%' Or 客戶簡稱 LIKE '%C1%', whichever of the two options
    // is chosen.
    const QVector<查詢比對> 代號或簡稱 = {開頭(代號), 含(簡稱)};
    return {
        {代號, 代號 + QStringLiteral(":"), 10, 代號或簡稱, {}, {}, false},
        {簡稱, 簡稱 + QStringLiteral(":"), 20, 代號或簡稱},
        {QStringLiteral("電話,傳真"),
         QStringLiteral("電話,傳真:"),
         20,
         {含(QStringLiteral("電話1")), 含(QStringLiteral("電話2")), 含(QStringLiteral("行動電話")),
          含(QStringLiteral("傳真號碼"))}},
        {QStringLiteral("統一編號"),
         QStringLiteral("統一編號:"),
         14,
         {含(QStringLiteral("統一編號"))}},
        {QStringLiteral("通訊地址"), QStringLiteral("通訊地址:"), 20, 地址篩選().比對},
        {QStringLiteral("結 帳 日"),
         QStringLiteral("結 帳 日:"),
         2,
         {含(QStringLiteral("結帳日"))}},
    };
}

查詢選項 代號區間(const QString& 對象) {
    return {QStringLiteral("代號區間"),
            QStringLiteral("起始代號:"),
            10,
            {{對象 + QStringLiteral("代號"), 比對::介於}},
            QStringLiteral("結束代號:"),
            QStringLiteral("zzzzzzzzzz")};
}

void 加入速查條件(查詢條件& w, const QString& 對象, const QString& 名稱, const QString& 電話) {
    const QString n = 名稱.trimmed(), p = 電話.trimmed();
    // Both %1 take the party word; the name is bound once for each "?".
    if (!n.isEmpty()) w.加入(QStringLiteral("(%1代號 = ? Or %1簡稱 = ?)").arg(對象), {n, n});
    if (!p.isEmpty())
        w.加入(QStringLiteral("(電話1 = ? Or 電話2 = ? Or 行動電話 = ? Or 傳真號碼 = ?)"),
               {p, p, p, p});
}

查詢選項 名稱篩選(const QString& 對象) {
    return {對象, {}, 0, {含(對象 + QStringLiteral("代號")), 含(對象 + QStringLiteral("簡稱"))}};
}

// 共同選項 borrows these matches, so a change here also changes the query page.
查詢選項 地址篩選() {
    return {QStringLiteral("地址"),
            {},
            0,
            {開頭(QStringLiteral("郵遞區號")), 含(QStringLiteral("通訊地址"))}};
}

}  // namespace 對象查詢
