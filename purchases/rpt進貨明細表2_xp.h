#pragma once
// The second enquiry form (詢 價 單): a remarks box in the foot of every
// page.
#include "purchases/rpt進貨明細表基底.h"

class rpt進貨明細表2_xp : public rpt進貨明細表基底 {
  public:
    rpt進貨明細表2_xp()
        : rpt進貨明細表基底(進貨列印::報表::詢價單2, QStringLiteral("詢 價 單"), 1620) {}
};
