#pragma once
// The purchase slip list of the query mode, without widgets, declared on the
// slip query kit: one row per slip line (a slip without lines once, with
// empty line columns) matching a condition kind, a date range, two filters,
// in one of three orders. Every typed text is a bound parameter; "%" and "_"
// match themselves.

#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/database/資料庫.h"
#include "platform/records/單據查詢定義.h"

class 查詢條件;

namespace 進貨清單 {

// The condition kinds, in the order of the panel's option boxes.
enum 選項 { 採購單號 = 0, 廠商名稱, 聯絡電話, 產品代號, 產品名稱, 入庫確認 };
// The orders of the sort options.
enum 排序 { 依單號 = 0, 依日期, 依廠商 };

// The eleven columns 採購單號, 日期, 廠商, 產品代號, 產品名稱, 數量, 單價, 小計,
// 入庫確認, 備註, H進貨單號 (the key, hidden), with their widths; 單價 and
// 小計 empty when prices are hidden. The kinds 廠商名稱 and 入庫確認 show
// the product row and the vendor pick button; 入庫確認's range is on the
// receipt date. The range defaults are the caller's (the form's clock).
單據查詢定義 定義(bool 隱藏價格);

// The filters: 未到貨 (帳款確認 empty or null), 成本異常 (val(單價) above
// val(the product's cost price), a cost neither null nor blank).
void 加入篩選(查詢條件& w, bool 未到貨, bool 成本異常);
// The ORDER BY of a sort option.
QString 排序子句(int 排序);

struct 條件 {
    int 選項 = 採購單號;
    QString 文字0, 文字1;  // box 0; box 1 (the product under 廠商名稱 and 入庫確認)
    QString 起, 迄;        // 7-digit ROC dates, both ends included
    bool 未到貨 = false;
    bool 成本異常 = false;
    int 排序 = 依單號;
    bool 隱藏價格 = false;
};
// The list for the conditions, as the form runs it.
資料集 查詢(資料庫連線& cn, const 條件& c);
// Their widths in twips (the last 0).
QVector<int> 欄寬();

// Prices hidden for a user whose sales rights hold "1" at position 12.
bool 隱藏價格(const QString& 銷貨作業細部);

// The quick find: the newest slip (異動日期, then 進貨單號, both descending)
// numbered 單號 when one is given, of the vendor whose code or short name is
// 廠商 when one is given, or both; "" when none (or both are empty).
QString 速查(資料庫連線& cn, const QString& 單號, const QString& 廠商);

}  // namespace 進貨清單
