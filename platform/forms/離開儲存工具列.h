#pragma once
// The toolbar of a dialog that edits and saves: "離開" (exit, tool tip
// "離開(ESC)") and "儲存" (save, "儲存(F8)"), and F8 anywhere in the dialog
// (a key no control took) running the save as the button does.
//
//   Toolbar1 = 建立離開儲存工具列(this, [this] { reject(); }, [this] { 儲存(); });

#include <functional>

class QToolBar;
class QWidget;

QToolBar* 建立離開儲存工具列(QWidget* 對話, std::function<void()> 離開, std::function<void()> 儲存);
