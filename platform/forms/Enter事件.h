#pragma once
// A step a field takes on Enter while Enter still moves the focus on, as a
// field handler that sees the key before the form passes it on (a short name
// filling the full name, an address filling the first delivery address).
// It runs before the field's Enter moves on, whichever was installed first
// (安裝Enter換欄 puts the field's steps back in front); the key goes on.

#include <QWidget>
#include <functional>

void 按Enter時(QWidget* 欄位, std::function<void()> 動作);
