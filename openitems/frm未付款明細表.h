#pragma once
// The open payables list dialog.

#include "openitems/未結明細對話框.h"

class frm未付款明細表 : public 未結明細對話框 {
  public:
    explicit frm未付款明細表(QWidget* 父 = nullptr) : 未結明細對話框(未結報表::帳別::應付, 父) {}
};
