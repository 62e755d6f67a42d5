/*
 * Turns customer search criteria into conditions and SQL with bound parameters. 查詢 declares the
 * search page, 速查 fetches one customer code, and 名冊語法 builds the roster statement. The last two
 * share 加入本人條件, so the own-customers restriction means the same in both.
 */
#include "masters/customers/客戶查詢.h"

#include "platform/database/資料庫.h"
#include "platform/records/對象查詢.h"
#include "platform/records/查詢條件.h"
#include "platform/records/首筆鍵.h"

namespace 客戶查詢 {

using 對象查詢::含;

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
        q.選項 = 對象查詢::共同選項(QStringLiteral("客戶"));
        // The options' positions must agree with the enum 種類: 共同選項 has to supply the first six (0
        // to 5), and the three added here are 6, 7 and 8.
        q.選項 << 查詢選項{QStringLiteral("收款方式"),
                           QStringLiteral("收款方式:"),
                           15,
                           {含(QStringLiteral("收款方式"))}}
               << 對象查詢::代號區間(QStringLiteral("客戶"))
               << 查詢選項{QStringLiteral("業務人員"),
                           QStringLiteral("業務人員:"),
                           20,
                           {含(QStringLiteral("業務員代號")), 含(QStringLiteral("業務員名稱"))}};
        q.排序 = QStringLiteral("客戶代號");
        q.方塊數 = 2;
        q.轉大寫 = true;
        return q;
    }();
    return q;
}

// The parentheses hold the Or together when further conditions are joined to it.
void 加入停用條件(查詢條件& w) { w.加入(QStringLiteral("(停用日期 = '' Or 停用日期 Is Null)")); }

void 加入本人條件(查詢條件& w, const QString& 業務員代號) {
    // An exact match, unlike the roster's 業務 filter, which looks for the text within the code or
    // name.
    w.等於(QStringLiteral("業務員代號"), 業務員代號);
}

QString 速查(const QString& 連線字串, const QString& 名稱, const QString& 電話, bool 限本人,
             const QString& 業務員代號) {
    查詢條件 w;
    對象查詢::加入速查條件(w, QStringLiteral("客戶"), 名稱, 電話);
    // Must come before the own-customers condition. That one would make w non-empty, and a search
    // with neither name nor phone would then return the user's first customer.
    if (w.空的()) return {};
    if (限本人) 加入本人條件(w, 業務員代號);
    return 首筆鍵(連線字串, QStringLiteral("客戶資料"), QStringLiteral("客戶代號"), w, true);
}

語法 名冊語法(const 名冊條件& c, bool 四欄) {
    // The four filters as condition kinds: customer, salesperson, grade, address.
    static const 查詢定義 篩選 = [] {
        查詢定義 q;
        q.選項 = {對象查詢::名稱篩選(QStringLiteral("客戶")),
                  {QStringLiteral("業務"),
                   {},
                   0,
                   {含(QStringLiteral("業務員代號")), 含(QStringLiteral("業務員名稱"))}},
                  {QStringLiteral("等級"), {}, 0, {含(QStringLiteral("等級"))}},
                  對象查詢::地址篩選()};
        return q;
    }();
    查詢條件 w;
    加入查詢條件(篩選, 0, {c.客戶}, w);
    加入查詢條件(篩選, 1, {c.業務}, w);
    加入查詢條件(篩選, 2, {c.等級}, w);
    加入查詢條件(篩選, 3, {c.地址}, w);
    if (c.停用不印) 加入停用條件(w);
    if (c.限本人) 加入本人條件(w, c.業務員代號);
    // The four columns stand in the order 簡表6 expects, as it takes its cells by position.
    const QString 欄 =
        四欄 ? QStringLiteral("客戶代號, 客戶簡稱, 電話1, 行動電話") : QStringLiteral("*");
    return {QStringLiteral("SELECT ") + 欄 + QStringLiteral(" FROM 客戶資料") + w.子句() +
                QStringLiteral(" ORDER BY 客戶代號"),
            w.參數()};
}

}  // namespace 客戶查詢
