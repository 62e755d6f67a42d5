#pragma once
// The login form for screens narrower than 1024 pixels.

#include "core/登入畫面.h"

class frm登入畫面 : public 登入畫面 {
  public:
    frm登入畫面();
};
