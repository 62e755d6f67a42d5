#pragma once
// The master workbooks: the vendor roster and the product stock list or
// stock-count sheet, laid out as page blocks that repeat their headings
// (company, title, print date and page, captions), a thin edge under each
// line and the totals below the last. Rows stream from the masters' own
// selections; codes and names stay text, numbers are read by val (null 0).

#include <QString>

#include "masters/products/產品資料.h"
#include "platform/records/記錄定義.h"

class Excel活頁簿;
class 資料庫連線;

namespace 主檔活頁簿 {

inline constexpr int 名冊頁列數 = 28;  // 4 heading rows, 23 vendors
inline constexpr int 庫存頁列數 = 41;  // 4 heading rows, 36 products

// The vendor roster of the selection, its name columns by the choice
// ("廠商全銜", "廠商簡稱", anything else both); the number of vendors
// written (0: nothing written).
int 填入廠商名冊(資料庫連線& cn, const 語法& 選擇, const QString& 名稱選擇, const QString& 公司名稱,
                 Excel活頁簿& 簿);

struct 庫存條件 {
    bool 盤點表 = false;  // else the stock list
    產品資料::列印條件 篩選 = {};
    bool 列印儲位 = false;  // stock list: H the storage place, not the value
    bool 成本隱藏 = false;  // costs and values left empty
};
// The stock list or count sheet; the number of products written.
int 填入產品庫存(資料庫連線& cn, const 庫存條件& 條件, const QString& 公司名稱, Excel活頁簿& 簿);

// The workbooks' proposed names: "廠商名冊資料表-1130305.xlsx".
QString 名冊檔名(const QString& 今日);
QString 庫存檔名(bool 盤點表, const QString& 今日);

}  // namespace 主檔活頁簿
