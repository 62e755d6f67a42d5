#include "masters/vendors/廠商查詢.h"

#include "platform/database/資料庫.h"
#include "platform/records/查詢條件.h"
#include "platform/records/首筆鍵.h"

namespace 廠商查詢 {

namespace {

查詢比對 開頭(const char* 欄) { return {QString::fromUtf8(欄), 比對::開頭為}; }
查詢比對 含(const char* 欄) { return {QString::fromUtf8(欄), 比對::包含}; }

}  // namespace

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
        const QVector<查詢比對> 代號或簡稱 = {開頭("廠商代號"), 含("廠商簡稱")};
        q.選項 = {
            {QStringLiteral("廠商代號"),
             QStringLiteral("廠商代號:"),
             10,
             代號或簡稱,
             {},
             {},
             false},
            {QStringLiteral("廠商簡稱"), QStringLiteral("廠商簡稱:"), 20, 代號或簡稱},
            {QStringLiteral("電話,傳真"),
             QStringLiteral("電話,傳真:"),
             20,
             {含("電話1"), 含("電話2"), 含("行動電話"), 含("傳真號碼")}},
            {QStringLiteral("統一編號"), QStringLiteral("統一編號:"), 14, {含("統一編號")}},
            {QStringLiteral("通訊地址"),
             QStringLiteral("通訊地址:"),
             20,
             {開頭("郵遞區號"), 含("通訊地址")}},
            {QStringLiteral("結 帳 日"), QStringLiteral("結 帳 日:"), 2, {含("結帳日")}},
            {QStringLiteral("代號區間"),
             QStringLiteral("起始代號:"),
             10,
             {{QStringLiteral("廠商代號"), 比對::介於}},
             QStringLiteral("結束代號:"),
             QStringLiteral("zzzzzzzzzz")},
        };
        q.排序 = QStringLiteral("廠商代號");
        q.方塊數 = 2;
        q.轉大寫 = true;
        return q;
    }();
    return q;
}

void 加入停用條件(查詢條件& w) { w.加入(QStringLiteral("(停用日期 = '' Or 停用日期 Is Null)")); }

QString 速查(const QString& 連線字串, const QString& 名稱, const QString& 電話) {
    const QString n = 名稱.trimmed(), p = 電話.trimmed();
    查詢條件 w;
    if (!n.isEmpty()) w.加入(QStringLiteral("(廠商代號 = ? Or 廠商簡稱 = ?)"), {n, n});
    if (!p.isEmpty())
        w.加入(QStringLiteral("(電話1 = ? Or 電話2 = ? Or 行動電話 = ? Or 傳真號碼 = ?)"),
               {p, p, p, p});
    return 首筆鍵(連線字串, QStringLiteral("廠商資料"), QStringLiteral("廠商代號"), w);
}

語法 名冊語法(const QString& 廠商文字, const QString& 地址文字, bool 停用不印) {
    // The two filters as two condition kinds: vendor text, address text.
    static const 查詢定義 篩選 = [] {
        查詢定義 q;
        q.選項 = {{QStringLiteral("廠商"), {}, 0, {含("廠商代號"), 含("廠商簡稱")}},
                  {QStringLiteral("地址"), {}, 0, {開頭("郵遞區號"), 含("通訊地址")}}};
        return q;
    }();
    查詢條件 w;
    加入查詢條件(篩選, 0, {廠商文字}, w);
    加入查詢條件(篩選, 1, {地址文字}, w);
    if (停用不印) 加入停用條件(w);
    return {
        QStringLiteral("SELECT * FROM 廠商資料") + w.子句() + QStringLiteral(" ORDER BY 廠商代號"),
        w.參數()};
}

}  // namespace 廠商查詢
