#pragma once
// The stock-in adjustment form: the stock adjustment design over 入庫作業
// and 入庫明細.

#include "stock/frm出庫調整管理.h"

class frm入庫調整管理 : public 庫存調整表單 {
  public:
    explicit frm入庫調整管理(QWidget* 父 = nullptr) : 庫存調整表單(庫存調整::種類::入庫, 父) {}
};
