#pragma once
// The general ledger dialog "總分類帳": the book frame; a print fills the
// session's general-ledger rows and prints rpt總分類帳, a row per account.

#include "accounting/ledgers/帳冊對話框.h"

class frm總分類帳 : public 帳冊對話框 {
  public:
    explicit frm總分類帳(QWidget* 父 = nullptr);
};
