#pragma once
// What the product screen's print page hands to the product list layouts:
// the chosen list and its criteria, explicitly (the layouts read nothing of
// the screen).

#include <QString>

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

// Makes the chosen layout, previews it modally or prints it through the
// print dialog, and unloads it; a failure shows its text under "印表錯誤".
void 輸出(const 條件& c, bool 預覽, QWidget* 父);

}  // namespace 產品報表
