#pragma once
// A vendor's purchase history: every purchase line of the vendor, or for
// each product bought from it only its latest line (built in the work table
// 歷史資料_暫存 under the session's own key, so two workstations' recent
// views never mix), filtered by a text contained in the product code or
// name and sorted four ways.

#include <QString>

#include "platform/database/資料庫.h"

namespace 廠商歷史 {

enum class 排序 { 日期, 品名, 數量, 單價 };

// Every purchase line: 採購單號, 採購日期, 產品代號, 產品名稱, 數量, 單位,
// 單價, 小計.
資料集 全部交易(const QString& 連線字串, const QString& 廠商代號, const QString& 篩選, 排序 次序);

// The latest line of each product bought from the vendor: 進貨單號,
// 採購日期, 產品代號, 產品名稱, 數量, 單位, 單價, 小計. The session's rows of
// the history work table are refilled (by the pick-lists' shared filler).
資料集 近期交易(const QString& 連線字串, const QString& 工作階段鍵, const QString& 廠商代號,
                const QString& 篩選, 排序 次序);

}  // namespace 廠商歷史
