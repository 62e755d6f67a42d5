#include "masters/customers/客戶查詢.h"

#include "platform/database/資料庫.h"
#include "platform/records/查詢條件.h"
#include "platform/records/首筆鍵.h"

namespace 客戶查詢 {

namespace {

查詢比對 開頭(const char* 欄) { return {QString::fromUtf8(欄), 比對::開頭為}; }
查詢比對 含(const char* 欄) { return {QString::fromUtf8(欄), 比對::包含}; }

}  // namespace

const 查詢定義& 查詢() {
    static const 查詢定義 q = [] {
        查詢定義 q;
        q.來源 = QStringLiteral("客戶資料");
        q.欄 = {{QStringLiteral("客戶代號"), QStringLiteral("客戶代號"), 1000},
                {QStringLiteral("客戶簡稱"), QStringLiteral("客戶簡稱"), 1000},
                {QStringLiteral("聯絡人"), QStringLiteral("聯絡人"), 1200},
                {QStringLiteral("電話1"), QStringLiteral("聯絡電話"), 1500},
                {QStringLiteral("傳真號碼"), QStringLiteral("傳真號碼"), 1500},
                {QStringLiteral("行動電話"), QStringLiteral("行動電話"), 1500},
                {QStringLiteral("統一編號"), QStringLiteral("統一編號"), 1000},
                {QStringLiteral("郵遞區號 || 通訊地址"), QStringLiteral("通訊地址"), 4000},
                {QStringLiteral("客戶代號"), QStringLiteral("H客戶代號"), 0}};
        const QVector<查詢比對> 代號或簡稱 = {開頭("客戶代號"), 含("客戶簡稱")};
        q.選項 = {
            {QStringLiteral("客戶代號"),
             QStringLiteral("客戶代號:"),
             10,
             代號或簡稱,
             {},
             {},
             false},
            {QStringLiteral("客戶簡稱"), QStringLiteral("客戶簡稱:"), 20, 代號或簡稱},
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
            {QStringLiteral("收款方式"), QStringLiteral("收款方式:"), 15, {含("收款方式")}},
            {QStringLiteral("代號區間"),
             QStringLiteral("起始代號:"),
             10,
             {{QStringLiteral("客戶代號"), 比對::介於}},
             QStringLiteral("結束代號:"),
             QStringLiteral("zzzzzzzzzz")},
            {QStringLiteral("業務人員"),
             QStringLiteral("業務人員:"),
             20,
             {含("業務員代號"), 含("業務員名稱")}},
        };
        q.排序 = QStringLiteral("客戶代號");
        q.方塊數 = 2;
        q.轉大寫 = true;
        return q;
    }();
    return q;
}

void 加入停用條件(查詢條件& w) { w.加入(QStringLiteral("(停用日期 = '' Or 停用日期 Is Null)")); }

void 加入本人條件(查詢條件& w, const QString& 業務員代號) {
    w.等於(QStringLiteral("業務員代號"), 業務員代號);
}

QString 速查(const QString& 連線字串, const QString& 名稱, const QString& 電話, bool 限本人,
             const QString& 業務員代號) {
    const QString n = 名稱.trimmed(), p = 電話.trimmed();
    查詢條件 w;
    if (!n.isEmpty()) w.加入(QStringLiteral("(客戶代號 = ? Or 客戶簡稱 = ?)"), {n, n});
    if (!p.isEmpty())
        w.加入(QStringLiteral("(電話1 = ? Or 電話2 = ? Or 行動電話 = ? Or 傳真號碼 = ?)"),
               {p, p, p, p});
    if (w.空的()) return {};
    if (限本人) 加入本人條件(w, 業務員代號);
    return 首筆鍵(連線字串, QStringLiteral("客戶資料"), QStringLiteral("客戶代號"), w, true);
}

語法 名冊語法(const 名冊條件& c, bool 四欄) {
    // The four filters as condition kinds: customer, salesperson, grade, address.
    static const 查詢定義 篩選 = [] {
        查詢定義 q;
        q.選項 = {{QStringLiteral("客戶"), {}, 0, {含("客戶代號"), 含("客戶簡稱")}},
                  {QStringLiteral("業務"), {}, 0, {含("業務員代號"), 含("業務員名稱")}},
                  {QStringLiteral("等級"), {}, 0, {含("等級")}},
                  {QStringLiteral("地址"), {}, 0, {開頭("郵遞區號"), 含("通訊地址")}}};
        return q;
    }();
    查詢條件 w;
    加入查詢條件(篩選, 0, {c.客戶}, w);
    加入查詢條件(篩選, 1, {c.業務}, w);
    加入查詢條件(篩選, 2, {c.等級}, w);
    加入查詢條件(篩選, 3, {c.地址}, w);
    if (c.停用不印) 加入停用條件(w);
    if (c.限本人) 加入本人條件(w, c.業務員代號);
    const QString 欄 =
        四欄 ? QStringLiteral("客戶代號, 客戶簡稱, 電話1, 行動電話") : QStringLiteral("*");
    return {QStringLiteral("SELECT ") + 欄 + QStringLiteral(" FROM 客戶資料") + w.子句() +
                QStringLiteral(" ORDER BY 客戶代號"),
            w.參數()};
}

}  // namespace 客戶查詢
