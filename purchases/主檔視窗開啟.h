#pragma once
// Opening another subsystem's master or voucher window from a slip form on
// one record: the code goes to the window in g顯示代號, which the window
// takes at its first activation. A window that is open already only comes to
// the front and never takes the code, so it is cleared at once and cannot
// surface in the next window opened. Not registered yet: the registry says
// plainly that the function is not available, and the code is cleared too.
#include <QString>

class QWidget;

QWidget* 開啟主檔視窗(const QString& 表單名稱, const QString& 功能, const QString& 代號,
                      QWidget* 父視窗);
