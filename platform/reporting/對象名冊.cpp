/*
 * Resolves a print panel's choice to one 名冊版 and supplies what that roster is built from: its
 * name, style and columns. 接上 then hands the table's callbacks to the finished roster, so the data
 * and headings come from the same table.
 */
#include "platform/reporting/對象名冊.h"

namespace 對象名冊 {

名冊版 選擇(const 對象名冊表& t, const QString& 報表, const QString& 名稱) {
    if (報表 == QStringLiteral("簡易報表1")) {
        if (名稱 == t.聯絡.簡稱欄) return 名冊版::簡稱;
        if (名稱 == QStringLiteral("全部")) return 名冊版::全部;
        return 名冊版::全銜;
    }
    if (報表 == QStringLiteral("簡易報表2")) return 名冊版::電話;
    if (報表 == QStringLiteral("簡易報表3")) return 名冊版::聯絡;
    return 名冊版::卡片;
}

// The enum value is the array index, so 名冊版 and the table's names must keep the same order.
QString 名稱(const 對象名冊表& t, 名冊版 v) { return t.名稱[static_cast<size_t>(v)]; }

名冊簡表::樣式 樣式(名冊版 v) {
    if (v == 名冊版::電話) return 名冊簡表::直式(14, 2280, 510, 600);
    if (v == 名冊版::聯絡) return 名冊簡表::聯絡清單();
    return 名冊簡表::一行式();
}

QVector<名冊簡表::欄> 欄(const 對象名冊表& t, 名冊版 v) {
    switch (v) {
        case 名冊版::全銜:
            return 名冊簡表::一行式欄(t.對象, QStringLiteral("全銜"));
        case 名冊版::簡稱:
            return 名冊簡表::一行式欄(t.對象, QStringLiteral("簡稱"));
        case 名冊版::全部:
            return 名冊簡表::一行式欄(t.對象, QStringLiteral("全部"));
        case 名冊版::電話:
            return t.電話欄;
        case 名冊版::聯絡:
            return 名冊簡表::聯絡清單欄(t.聯絡.代號欄, t.聯絡.簡稱標題, t.聯絡.簡稱欄);
        case 名冊版::卡片:
            break;
    }
    // The card has no columns; it is built from 卡片項.
    return {};
}

void 接上(名冊簡表& r, const 對象名冊表& t, 名冊版 v) {
    r.來源 = t.來源;
    r.公司名稱 = t.公司名稱;
    r.列印日期 = t.列印日期;
    if (v == 名冊版::聯絡) r.換行 = t.換行;
}

void 接上(名冊卡片& r, const 對象名冊表& t) {
    r.來源 = t.來源;
    r.公司名稱 = t.公司名稱;
    r.列印日期 = t.列印日期;
    // An unset function leaves the card's own date text in place.
    if (t.卡片日期) r.日期文字 = t.卡片日期;
}

}  // namespace 對象名冊
