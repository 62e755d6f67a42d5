#pragma once
// A step a field takes on Enter while Enter still moves the focus on, as a
// field handler that sees the key before the form passes it on (a short name
// filling the full name, an address filling the first delivery address).
// Installed after the field's own Enter handling (after the form's first
// activation for fields the form set up), it runs first; the key goes on.

#include <QWidget>
#include <functional>

void 按Enter時(QWidget* 欄位, std::function<void()> 動作);
