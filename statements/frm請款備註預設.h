#pragma once
// The default remark of the customer statements (請款備註預設).

#include "statements/備註預設表單.h"

class frm請款備註預設 : public 備註預設表單 {
  public:
    explicit frm請款備註預設(QWidget* 父 = nullptr);
};
