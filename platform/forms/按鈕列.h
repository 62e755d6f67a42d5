#pragma once
// The foot of a small dialog: its buttons in a row pushed to the right, and
// the status bar StatusBar1 below them.

#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QStatusBar;
class QWidget;

// A row holding the buttons, in order, after a stretch.
QHBoxLayout* 靠右按鈕列(std::initializer_list<QPushButton*> 按鈕);
// The dialog's status bar: named StatusBar1, without a size grip.
QStatusBar* 對話狀態列(QWidget* 父);
