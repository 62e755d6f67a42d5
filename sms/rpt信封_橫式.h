#pragma once
// The horizontal envelope (DL, landscape) with the four sender heading lines.

#include "sms/rpt大宗郵件版面.h"

class rpt信封_橫式 : public 信封版面 {
  public:
    explicit rpt信封_橫式(大宗郵件資料::列印值 值) : 信封版面(方向::橫式, std::move(值)) {}
};
