#pragma once
// The customer searches: the query page declared for the record kit (nine
// condition kinds, the list's nine columns), its active-only and own-
// customers conditions, the quick search by exact code, short name or phone,
// and the roster selection that the rosters, their row check and the roster
// export share. Typed texts are bound values; a typed "%" or "_" matches
// itself, and an empty text adds no condition (so a roster without criteria
// lists customers whose grade, salesperson or address is null too).

#include <QString>

#include "platform/records/查詢定義.h"

class 查詢條件;

namespace 客戶查詢 {

// The condition kinds of the query page, in option order.
enum 種類 {
    客戶代號 = 0,
    客戶簡稱,
    電話傳真,
    統一編號,
    通訊地址,
    結帳日,
    收款方式,
    代號區間,
    業務人員
};

// The query page: 客戶代號, 客戶簡稱, 聯絡人, 聯絡電話, 傳真號碼, 行動電話,
// 統一編號, 通訊地址 (postcode and address joined) and the hidden key
// H客戶代號, ordered by code.
const 查詢定義& 查詢();
// Active customers only (停用日期 empty or null).
void 加入停用條件(查詢條件& w);
// Only the customers of the salesperson code.
void 加入本人條件(查詢條件& w, const QString& 業務員代號);

// The quick search: the first customer whose code or short name is the name
// and (when given) whose 電話1, 電話2, 行動電話 or 傳真號碼 is the phone,
// within the user's own customers under the restriction; "" when none.
// Deactivated customers count.
QString 速查(const QString& 連線字串, const QString& 名稱, const QString& 電話, bool 限本人,
             const QString& 業務員代號);

struct 名冊條件 {
    QString 客戶 = {};  // code or short name contains
    QString 業務 = {};  // salesperson code or name contains
    QString 等級 = {};  // grade contains
    QString 地址 = {};  // postcode begins with, or address contains
    bool 停用不印 = false;
    bool 限本人 = false;
    QString 業務員代號 = {};
};
// The roster selection ordered by code: every column, or (簡表4) only
// 客戶代號, 客戶簡稱, 電話1 and 行動電話.
語法 名冊語法(const 名冊條件& c, bool 四欄 = false);

}  // namespace 客戶查詢
