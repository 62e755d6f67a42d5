#pragma once
// The address label on A4 sheets, two labels across, horizontal writing.

#include "sms/rpt大宗郵件版面.h"

class rpt標籤_橫印A4 : public 標籤版面 {
  public:
    explicit rpt標籤_橫印A4(大宗郵件資料::列印值 值) : 標籤版面(false, 紙種::A4, std::move(值)) {}
};
