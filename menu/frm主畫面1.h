#pragma once
// The main menu, wide layout, for screens at least 1024 pixels wide.

#include "menu/主畫面基底.h"

class frm主畫面1 : public 主選單::主畫面基底 {
  public:
    explicit frm主畫面1(QWidget* parent = nullptr);
};
