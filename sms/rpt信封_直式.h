#pragma once
// The vertical envelope (Chou #3, landscape, vertical writing).

#include "sms/rpt大宗郵件版面.h"

class rpt信封_直式 : public 信封版面 {
  public:
    explicit rpt信封_直式(大宗郵件資料::列印值 值) : 信封版面(方向::直式, std::move(值)) {}
};
