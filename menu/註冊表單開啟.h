#pragma once
// Opening a window of another subsystem by its form name, from the main
// menu's form registry where its own subsystem registers it. Until the window
// is registered the user is told plainly that the function is not available
// yet ("「功能」功能尚未提供!", title "訊息").

#include <QString>

class QWidget;

// Shows the registered window modally and waits until it closes; false (after
// the message) when no such window is registered.
bool 顯示註冊表單(const QString& 表單名稱, const QString& 功能, QWidget* 父視窗);
// Shows the registered window modeless and returns it; nullptr (after the
// message) when no such window is registered.
QWidget* 開啟註冊表單(const QString& 表單名稱, const QString& 功能, QWidget* 父視窗);
// Opens a master or voucher window on one record: the code goes to the window
// in g顯示代號, which it takes at its first activation. A window that is open
// already only comes to the front and never takes the code, so it is cleared
// at once and cannot surface in the next window opened; so is it when the
// window is not registered yet (after the registry's message).
QWidget* 開啟主檔視窗(const QString& 表單名稱, const QString& 功能, const QString& 代號,
                      QWidget* 父視窗);
