#pragma once
// The period pick-list: the number ranges whose period and start number
// contain the filters handed in g列印參數1 and g列印參數2; chosen with Enter
// or the right button (a double click chooses nothing).

#include "picklists/forms/挑選視窗.h"

class frm發票月份輔助視窗 : public 挑選視窗 {
  public:
    explicit frm發票月份輔助視窗(QWidget* 父視窗 = nullptr);
};
