#pragma once
// The default remark of the vendor payable statements (廠商應付明細備註預設).

#include "statements/備註預設表單.h"

class frm廠商應付明細備註預設 : public 備註預設表單 {
  public:
    explicit frm廠商應付明細備註預設(QWidget* 父 = nullptr);
};
