#pragma once
// The cashing slip form of received cheques (see frm應付票據兌現.h).

#include "cheques/frm應付票據兌現.h"

class frm應收票據兌現 : public 票據兌現表單 {
  public:
    explicit frm應收票據兌現(QWidget* 父 = nullptr) : 票據兌現表單(票據兌現種類::應收, 父) {}
};
