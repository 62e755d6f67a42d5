#pragma once
// The receivable and payable cheque lists, no widgets: the criteria of a
// run and the one statement that the row check and the layout both run.
// Filters are "contains", "%" and "_" taken literally; an empty filter adds
// no condition, so a cheque without a deposit bank or a customer is still
// listed. A cheque counts as cashed when 兌現日期 or 兌現日期1 (the date of
// the cashing-slip line that holds it) is filled.

#include <QString>
#include <optional>

#include "reports/common/報表陳述.h"

class 資料庫連線;

namespace 票據清單 {

enum class 應收種類 { 到期日, 收款日, 票號 };
enum class 應收排序 { 銀行, 到期日, 收款日 };
// The cashed state of g報表選擇: 1 cashed, 2 uncashed, 3 all.
enum 兌現狀態 { 已兌現 = 1, 未兌現 = 2, 全部 = 3 };

struct 應收條件 {
    應收種類 種類 = 應收種類::到期日;
    QString 日期起, 日期迄;  // an empty end date is "9999999"
    QString 入帳銀行, 客戶, 票號;
    int 兌現 = 全部;
    bool 分銀行 = false;  // the per-bank layout
    應收排序 排序 = 應收排序::銀行;
};
// The layout of the run: rpt應收票據明細 per bank, else _1, _2, _3 by order.
QString 應收版面(const 應收條件& c);
報表陳述 應收陳述(const 應收條件& c);

enum class 應付種類 { 付款日, 到期日, 票號 };

struct 應付條件 {
    應付種類 種類 = 應付種類::到期日;
    QString 日期起, 日期迄;
    QString 付款銀行, 廠商, 票號;
    int 兌現 = 全部;
};
報表陳述 應付陳述(const 應付條件& c);

// The short name of the customer whose code or short name is 鍵 (trimmed),
// active or not; none when no customer has it. Throws 資料庫錯誤.
std::optional<QString> 客戶簡稱(資料庫連線& cn, const QString& 鍵);
// The same of the vendors.
std::optional<QString> 廠商簡稱(資料庫連線& cn, const QString& 鍵);

// The cashing date a list prints: 兌現日期, else 兌現日期1.
QString 列印兌現日(const QString& 兌現日期, const QString& 兌現日期1);

}  // namespace 票據清單
