#pragma once
// The monthly payment totals dialog.

#include "openitems/每月總表對話框.h"

class frm每月付款總表 : public 每月總表對話框 {
  public:
    explicit frm每月付款總表(QWidget* 父 = nullptr) : 每月總表對話框(未結報表::帳別::應付, 父) {}
};
