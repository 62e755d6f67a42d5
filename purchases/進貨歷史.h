#pragma once
// The lists of the purchase history window, without widgets, each with the
// nine columns the window returns: 選 (empty), the date, 產品代號, 產品名稱,
// 數量, 單位, 單價, 小計, 成本價格.

#include <QString>

#include "picklists/歷史資料暫存.h"
#include "platform/database/資料庫.h"

namespace 進貨歷史 {

// Every purchase line of the vendor (any slip, received or not), products
// left joined (a deleted product's line stays, without a cost price); the
// newest date first, then the higher number, then 序.
資料集 全部(資料庫連線& cn, const QString& 廠商代號);
// Its statement (the vendor bound), for plan checks.
QString 全部語句();

// The vendor's price enquiries of products that still exist, by product;
// 小計 = val(數量) × val(單價) as a whole number; the date headed 調價日期.
資料集 詢價(資料庫連線& cn, const QString& 廠商代號);

// The newest purchase line of each product bought from the vendor, filled
// into the session's rows of 歷史資料_暫存 (進度 after each product), then
// read by date and number descending, then product.
資料集 尾筆(資料庫連線& cn, const QString& 工作階段, const QString& 廠商代號,
            const 歷史資料暫存::進度回報& 進度 = {});

}  // namespace 進貨歷史
