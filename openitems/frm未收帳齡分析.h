#pragma once
// The receivables ageing dialog.

#include "openitems/帳齡對話框.h"

class frm未收帳齡分析 : public 帳齡對話框 {
  public:
    explicit frm未收帳齡分析(QWidget* 父 = nullptr) : 帳齡對話框(未結報表::帳別::應收, 父) {}
};
