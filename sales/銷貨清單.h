#pragma once
// The list of sales slip lines of the sales slip form's query mode: nine
// condition kinds on the query panel's boxes, six filters, the user's own
// salesperson and three orders. No widgets: the form reads its controls
// into these values, and tests run the statement on a database file.

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/records/單據查詢定義.h"

namespace 銷貨清單 {

// The kinds, in the order of the options: 銷貨單號, 客戶名稱, 業務員, 發票號碼,
// 產品代號, 產品名稱, 請款年月, 報價單號, 備註.
enum 選項 { 銷貨單號, 客戶名稱, 業務員, 發票號碼, 產品代號, 產品名稱, 請款年月, 報價單號, 備註 };

// The twelve columns (日期 and H銷貨單號 hidden; 數量, 單價, 小計 right), the
// joins, and the kinds with their boxes, labels, lengths and date ranges
// (none, the boxes hidden, for 發票號碼 and 報價單號; the billing months of this ROC month for
// 請款年月; else from the first day of the month sixty days back to the end
// of this month).
const 單據查詢定義& 定義();
// Whether kind i compares a range on boxes 2 and 3.
bool 有區間(int 選項);

struct 篩選 {
    bool 退貨 = false;
    bool 未請款 = false;
    bool 成本異常 = false;  // 毛利異常: the unit price not above the cost price
    bool 未審單 = false;
    bool 已審單 = false;
    bool 未回簽 = false;
};

// The order of sort option i: 0 by number, 1 by date, 2 by customer.
QString 排序(int 索引);

// The salesperson's condition (only that salesperson's slips when set, an
// empty code included), then the filters' in order: the form's own
// conditions of its declared query.
void 加入篩選(查詢條件& w, const 篩選& f, const std::optional<QString>& 業務員);

// The statement: kind 選項 on the boxes' texts, the salesperson (only that
// salesperson's slips when set, an empty code included), the filters in
// order, then the order.
語法 組合(int 選項, const QStringList& 文字, const 篩選& f, const std::optional<QString>& 業務員,
          int 排序索引);

}  // namespace 銷貨清單
