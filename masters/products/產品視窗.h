#pragma once
// What the product screen hands to windows of its own subsystem that are
// built apart from it: the satellite windows that keep rows of their own
// (bill of materials, price log), each registered in the main
// menu's form registry under its form name, and the
// product list layouts, which take the print page's criteria explicitly.
// Until a window or layout is there the user is told plainly that the
// function is not available yet.

#include <QString>
#include <functional>

#include "masters/products/產品資料.h"

class QWidget;

namespace 產品附屬視窗 {
// Shows the satellite window of a toolbar key modally; false when it is not
// available (after the message).
bool 開啟(const QString& 鍵, QWidget* 父);
}  // namespace 產品附屬視窗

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
