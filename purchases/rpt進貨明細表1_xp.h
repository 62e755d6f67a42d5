#pragma once
// The first enquiry form (詢 價 單): the signature line in the foot of every
// page.
#include "purchases/rpt進貨明細表基底.h"

class rpt進貨明細表1_xp : public rpt進貨明細表基底 {
  public:
    rpt進貨明細表1_xp()
        : rpt進貨明細表基底(進貨列印::報表::詢價單1, QStringLiteral("詢 價 單"), 1080) {}
};
