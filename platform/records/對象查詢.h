#pragma once
// What the masters of the two trading parties (customers in 客戶資料, vendors
// in 廠商資料) search alike, named by the party word 對象 ("客戶", "廠商"):
// the first condition kinds of their query pages, the code range, the quick
// search's conditions and the roster filters. A master adds its own kinds
// around them. Typed texts stay bound values.
//
//   q.選項 = 對象查詢::共同選項("廠商");
//   q.選項.append(對象查詢::代號區間("廠商"));

#include <QString>
#include <QVector>

#include "platform/records/查詢定義.h"

class 查詢條件;

namespace 對象查詢 {

查詢比對 開頭(const QString& 欄);
查詢比對 含(const QString& 欄);

// The kinds every party's query page opens with, in option order: its code
// (the focus stays on the option), short name (each matching the code's
// beginning or the name's inside), "電話,傳真" (any of 電話1, 電話2,
// 行動電話, 傳真號碼), 統一編號, 通訊地址 (postcode beginning or address
// inside) and "結 帳 日".
QVector<查詢選項> 共同選項(const QString& 對象);
// "代號區間": 起始代號 to 結束代號 over the code, open up to "zzzzzzzzzz".
查詢選項 代號區間(const QString& 對象);

// The quick search's conditions: code or short name equal to 名稱 (when
// given) and any phone equal to 電話 (when given); empty when both are.
void 加入速查條件(查詢條件& w, const QString& 對象, const QString& 名稱, const QString& 電話);

// The roster filters: the code or short name inside; the postcode beginning
// or the address inside.
查詢選項 名稱篩選(const QString& 對象);
查詢選項 地址篩選();

}  // namespace 對象查詢
