#pragma once
// The way into the main menu: the login calls 顯示主選單() once the session
// is registered. The layout follows the screen width: frm主畫面1 at 1024
// pixels and wider, frm主畫面 below.

#include <QWidget>
#include <functional>

namespace 主選單 {

// The screen width in pixels, from the primary screen unless a source is set
// (tests set one; nullptr goes back to the screen).
int 螢幕寬度();
void 設定螢幕寬度來源(std::function<int()> 來源);

// Creates the main menu of the layout for the width (not shown).
QWidget* 建立主選單(int 螢幕寬度);

// Creates the main menu of the screen's layout once per run, puts it into
// g目前表單 and shows it modeless; later calls show the same one.
QWidget* 顯示主選單();

// How the program ends once the user confirmed leaving: by default the event
// loop is left at once, so that the open forms close without their own
// questions. Tests set their own action (nullptr restores the default).
void 設定結束程式動作(std::function<void()> 動作);
void 結束程式();

}  // namespace 主選單
