#pragma once
// The vendor searches: the query page declared for the record kit (seven
// condition kinds, the list's eight columns), its active-only condition, the
// quick search by exact code, short name or phone, and the roster selection
// that the rosters and the roster export share. Typed texts are bound values;
// a typed "%" or "_" matches itself, and an empty text adds no condition.

#include <QString>

#include "platform/records/查詢定義.h"

class 查詢條件;

namespace 廠商查詢 {

// The condition kinds of the query page, in option order.
enum 種類 { 廠商代號 = 0, 廠商簡稱, 電話傳真, 統一編號, 通訊地址, 結帳日, 代號區間 };

// The query page: 廠商代號, 廠商簡稱, 聯絡人, 聯絡電話, 傳真號碼, 行動電話,
// 統一編號 and the hidden key H廠商代號, ordered by code:
//   0, 1  code begins with T0 or short name contains T0
//   2     電話1, 電話2, 行動電話 or 傳真號碼 contains T0
//   3     統一編號 contains T0      4  郵遞區號 begins with or 通訊地址 contains T0
//   5     結帳日 contains T0        6  code from T0 to T1 ("zzzzzzzzzz" offered)
const 查詢定義& 查詢();
// Active vendors only (停用日期 empty or null).
void 加入停用條件(查詢條件& w);

// The quick search: the first vendor whose code or short name is the name
// and (when both are given) whose 電話1, 電話2, 行動電話 or 傳真號碼 is the
// phone; "" when none. Deactivated vendors count.
QString 速查(const QString& 連線字串, const QString& 名稱, const QString& 電話);

// The roster selection: all columns of 廠商資料 whose code or short name
// contains the vendor text and whose postcode begins with or address
// contains the address text, active only with 停用不印, ordered by code.
語法 名冊語法(const QString& 廠商文字, const QString& 地址文字, bool 停用不印);

}  // namespace 廠商查詢
