#pragma once
// The subsidiary ledger dialog "明細分類帳": the book frame with the choice
// of layout (sopt選擇報表: "表1" from the opening balances, chosen when it
// opens; "表2" the period alone); a print fills the session's opening
// balances and prints the chosen layout.

#include <QVector>

#include "accounting/ledgers/帳冊對話框.h"

class QRadioButton;

class frm明細分類帳 : public 帳冊對話框 {
  public:
    explicit frm明細分類帳(QWidget* 父 = nullptr);

    QVector<QRadioButton*> sopt選擇報表;
};
