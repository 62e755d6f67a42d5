#pragma once
// The quotation list of the query mode, without widgets, declared on the
// slip query kit: one row per quotation line (a quotation without lines
// once, with empty line columns) matching a condition kind and a date range,
// narrowed by the deal filters, newest number first. Every typed text is a
// bound parameter; "%" and "_" match themselves.

#include <QString>

#include "platform/database/資料庫.h"
#include "platform/records/單據查詢定義.h"

namespace 報價清單 {

// The condition kinds, in the order of the panel's option boxes.
enum 選項 { 報價單號 = 0, 客戶名稱, 業務員, 產品代號, 產品名稱 };

// The ten columns 報價單號, 報價日期, 客戶, 產品代號, 產品名稱, 數量, 單價, 金額,
// 成交 ("Y" or ""), H報價單號 (the key, hidden). The kinds 客戶名稱 and 業務員
// show the product row and a pick button; a product-code text matching few
// lines reads them through the lines' code index. The range defaults are
// the caller's (the form's clock).
單據查詢定義 定義();
// The deal filters' conditions: 已成交 ("Y") and 未成交 ("N", blank or null).
inline const QString 已成交條件 = QStringLiteral("報價作業.成交 = 'Y'");
inline const QString 未成交條件 =
    QStringLiteral("(報價作業.成交 = 'N' OR 報價作業.成交 = '' OR 報價作業.成交 IS NULL)");
// The list's order: the newest number first, its lines by 序.
inline const QString 排序子句 = QStringLiteral("報價作業.報價單號 DESC, 報價明細.序");

struct 條件 {
    int 選項 = 報價單號;
    QString 文字0, 文字1;  // box 0; box 1 (the product under 客戶名稱 and 業務員)
    QString 起, 迄;        // 7-digit ROC dates, both ends included
    bool 已成交 = false;
    bool 未成交 = false;
};
// The list for the conditions, as the form runs it.
資料集 查詢(資料庫連線& cn, const 條件& c);

}  // namespace 報價清單
