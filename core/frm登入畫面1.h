#pragma once
// The login form for screens at least 1024 pixels wide.

#include "core/登入畫面.h"

class frm登入畫面1 : public 登入畫面 {
  public:
    frm登入畫面1();
};
