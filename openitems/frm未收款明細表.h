#pragma once
// The open receivables list dialog.

#include "openitems/未結明細對話框.h"

class frm未收款明細表 : public 未結明細對話框 {
  public:
    explicit frm未收款明細表(QWidget* 父 = nullptr) : 未結明細對話框(未結報表::帳別::應收, 父) {}
};
