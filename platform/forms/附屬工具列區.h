#pragma once
// A satellite toolbar group on a row of its own under a window's record
// toolbar (Toolbar1), as the slip forms show Toolbar2:
//
//   Toolbar2 = new 附屬工具列組({{"Toolbar2", {{"整批", "整批", "整批"}}}}, this);
//   放在工具列下一列(this, Toolbar2);

class QMainWindow;
class QToolBar;
class 附屬工具列組;

// The toolbar area "附屬工具列區" (fixed) holding 組, after a toolbar break
// at the window's top.
QToolBar* 放在工具列下一列(QMainWindow* 視窗, 附屬工具列組* 組);
