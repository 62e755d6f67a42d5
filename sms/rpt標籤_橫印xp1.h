#pragma once
// The address label on four labels a sheet (xp1, 7800 × 8660 twips), horizontal writing.

#include "sms/rpt大宗郵件版面.h"

class rpt標籤_橫印xp1 : public 標籤版面 {
  public:
    explicit rpt標籤_橫印xp1(大宗郵件資料::列印值 值)
        : 標籤版面(false, 紙種::四模, std::move(值)) {}
};
