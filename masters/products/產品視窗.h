#pragma once
// What the product screen's print page hands to the product list layouts:
// the chosen list and its criteria, explicitly. The layouts install their
// output here; until they do the user is told plainly that the list is not
// available yet.

#include <QString>
#include <functional>

#include "masters/products/產品資料.h"

class QWidget;

namespace 產品報表 {

enum 報表 { 庫存表 = 0, 盤點表 = 1, BOM明細表 = 2, 產品圖 = 3 };

// The print page's choice and ticks (applying whether the options box is
// shown or not).
struct 條件 {
    int 報表 = 庫存表;
    產品資料::列印條件 篩選;
    bool 列印儲位 = false;
};

// Prints (or previews) the chosen list; installed by the layouts' own source.
using 輸出程序 = std::function<void(const 條件&, bool 預覽, QWidget* 父)>;
void 設定輸出(輸出程序 程序);
void 輸出(const 條件& c, bool 預覽, QWidget* 父);

}  // namespace 產品報表
