#pragma once
// The payment check list: the write-off check slip in pages of 25 lines, the
// print rows being the 21 columns of 付款銷帳核對單 by position (the third
// not printed).

#include "receivables/rpt銷帳核對單.h"

class rpt付款銷帳核對單 : public 銷帳核對單版面 {
  public:
    rpt付款銷帳核對單();
};
