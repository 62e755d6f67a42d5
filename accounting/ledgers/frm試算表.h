#pragma once
// The trial balance dialog "試算表": the book frame; a print fills the
// session's trial-balance rows (all history before the first date as the
// opening pair) and prints rpt試算表.

#include "accounting/ledgers/帳冊對話框.h"

class frm試算表 : public 帳冊對話框 {
  public:
    explicit frm試算表(QWidget* 父 = nullptr);
};
