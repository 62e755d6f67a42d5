#pragma once
// The address label on one label a sheet (xp, 7800 × 2150 twips), horizontal writing.

#include "sms/rpt大宗郵件版面.h"

class rpt標籤_橫印xp : public 標籤版面 {
  public:
    explicit rpt標籤_橫印xp(大宗郵件資料::列印值 值) : 標籤版面(false, 紙種::單張, std::move(值)) {}
};
