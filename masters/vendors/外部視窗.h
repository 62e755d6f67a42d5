#pragma once
// Windows of other subsystems that the vendor screens open (pick-lists, the
// price-enquiry window, the Excel import and export): each is looked up by
// its form name in the main menu's form registry, where its own subsystem
// registers it, and shown modally. Until a window is there the user is told
// plainly that the function is not available yet.

#include <QString>

class QWidget;

// Shows the window registered as 表單名稱 modally and waits until it closes;
// false (after "「功能」功能尚未提供!") when no such window is registered.
bool 顯示外部視窗(const QString& 表單名稱, const QString& 功能, QWidget* 父視窗);
