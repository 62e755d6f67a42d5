#pragma once
// The general journal dialog "普通日記帳": the book frame with the dates
// alone; a print reads every posting of the range (no work table) and
// prints rpt普通日記帳.

#include "accounting/ledgers/帳冊對話框.h"

class frm普通日記帳 : public 帳冊對話框 {
  public:
    explicit frm普通日記帳(QWidget* 父 = nullptr);
};
