#pragma once
// The main menu, narrow layout, for screens narrower than 1024 pixels.

#include "menu/主畫面基底.h"

class frm主畫面 : public 主選單::主畫面基底 {
  public:
    explicit frm主畫面(QWidget* parent = nullptr);
};
