#pragma once
// The six label layouts: vertical (直印, vertical writing) or horizontal
// writing, on one label a sheet (xp), four a sheet (xp1) or A4 two across.

#include <memory>

#include "sms/rpt大宗郵件版面.h"

#define TF_大宗郵件標籤(類別, 直印, 紙)                                            \
    class 類別 : public 標籤版面 {                                                \
      public:                                                                     \
        explicit 類別(大宗郵件資料::列印值 值) : 標籤版面(直印, 紙, std::move(值)) {} \
    };
TF_大宗郵件標籤(rpt標籤_直印xp, true, 紙種::單張)
TF_大宗郵件標籤(rpt標籤_橫印xp, false, 紙種::單張)
TF_大宗郵件標籤(rpt標籤_直印xp1, true, 紙種::四模)
TF_大宗郵件標籤(rpt標籤_橫印xp1, false, 紙種::四模)
TF_大宗郵件標籤(rpt標籤_直印A4, true, 紙種::A4)
TF_大宗郵件標籤(rpt標籤_橫印A4, false, 紙種::A4)
#undef TF_大宗郵件標籤

// The layout of a print kind and label printer kind (大宗郵件資料::版面名稱).
std::unique_ptr<報表版面> 建立大宗郵件版面(const 大宗郵件資料::列印值& 值, const QString& 種類);
