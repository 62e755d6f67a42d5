#pragma once
// The monthly billing totals dialog.

#include "openitems/每月總表對話框.h"

class frm每月請款總表 : public 每月總表對話框 {
  public:
    explicit frm每月請款總表(QWidget* 父 = nullptr) : 每月總表對話框(未結報表::帳別::應收, 父) {}
};
