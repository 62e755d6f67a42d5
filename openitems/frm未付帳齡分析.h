#pragma once
// The payables ageing dialog.

#include "openitems/帳齡對話框.h"

class frm未付帳齡分析 : public 帳齡對話框 {
  public:
    explicit frm未付帳齡分析(QWidget* 父 = nullptr) : 帳齡對話框(未結報表::帳別::應付, 父) {}
};
