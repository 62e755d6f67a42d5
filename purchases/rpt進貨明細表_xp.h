#pragma once
// The purchase order (採 購 單): remarks, totals and the signature line in
// the foot of every page; "********", "********", "接 下 頁" in place of the
// totals on a page whose slip goes on.
#include "purchases/rpt進貨明細表基底.h"

class rpt進貨明細表_xp : public rpt進貨明細表基底 {
  public:
    rpt進貨明細表_xp()
        : rpt進貨明細表基底(進貨列印::報表::採購單, QStringLiteral("採 購 單"), 2160) {}
};
