#pragma once
// The receipt check slip: the write-off check slip in slips of 24 lines, the
// print rows being the 25 columns of 收款銷帳核對單 by position.

#include "receivables/rpt銷帳核對單.h"

class rpt收款銷帳核對單 : public 銷帳核對單版面 {
  public:
    rpt收款銷帳核對單();
};
