/*
 * Builds the vendor selections that screens and rosters run. The page definition is made once and
 * shared, while each search collects its conditions and bound values in a fresh 查詢條件.
 */
#include "masters/vendors/廠商查詢.h"

#include "platform/database/資料庫.h"
#include "platform/records/對象查詢.h"
#include "platform/records/查詢條件.h"
#include "platform/records/首筆鍵.h"

namespace 廠商查詢 {

const 查詢定義& 查詢() {
    static const 查詢定義 q = [] {
        查詢定義 q;
        q.來源 = QStringLiteral("廠商資料");
        q.欄 = {{QStringLiteral("廠商代號"), QStringLiteral("廠商代號"), 1300},
                {QStringLiteral("廠商簡稱"), QStringLiteral("廠商簡稱"), 1400},
                {QStringLiteral("聯絡人"), QStringLiteral("聯絡人"), 1200},
                {QStringLiteral("電話1"), QStringLiteral("聯絡電話"), 1600},
                {QStringLiteral("傳真號碼"), QStringLiteral("傳真號碼"), 1600},
                {QStringLiteral("行動電話"), QStringLiteral("行動電話"), 1300},
                {QStringLiteral("統一編號"), QStringLiteral("統一編號"), 1500},
                {QStringLiteral("廠商代號"), QStringLiteral("H廠商代號"), 0}};
        q.選項 = 對象查詢::共同選項(QStringLiteral("廠商"));
        // Appended after the shared options so that its index agrees with the last value of 種類.
        q.選項 << 對象查詢::代號區間(QStringLiteral("廠商"));
        q.排序 = QStringLiteral("廠商代號");
        q.方塊數 = 2;
        q.轉大寫 = true;
        return q;
    }();
    return q;
}

// The parentheses hold the Or together when other conditions stand beside it.
void 加入停用條件(查詢條件& w) { w.加入(QStringLiteral("(停用日期 = '' Or 停用日期 Is Null)")); }

QString 速查(const QString& 連線字串, const QString& 名稱, const QString& 電話) {
    查詢條件 w;
    對象查詢::加入速查條件(w, QStringLiteral("廠商"), 名稱, 電話);
    return 首筆鍵(連線字串, QStringLiteral("廠商資料"), QStringLiteral("廠商代號"), w);
}

語法 名冊語法(const QString& 廠商文字, const QString& 地址文字, bool 停用不印) {
    // The two filters as two condition kinds: vendor text, address text.
    static const 查詢定義 篩選 = [] {
        查詢定義 q;
        q.選項 = {對象查詢::名稱篩選(QStringLiteral("廠商")), 對象查詢::地址篩選()};
        return q;
    }();
    查詢條件 w;
    // 0 and 1 index the two options of 篩選 above, not the 種類 of the query page. With an empty
    // vendor text and 停用不印 false, only the address filter can narrow the list.
    加入查詢條件(篩選, 0, {廠商文字}, w);
    加入查詢條件(篩選, 1, {地址文字}, w);
    if (停用不印) 加入停用條件(w);
    return {
        QStringLiteral("SELECT * FROM 廠商資料") + w.子句() + QStringLiteral(" ORDER BY 廠商代號"),
        w.參數()};
}

}  // namespace 廠商查詢
