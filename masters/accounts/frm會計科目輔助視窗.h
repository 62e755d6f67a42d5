#pragma once
// The account pick-list (caption "會計科目輔助視窗"): the accounts whose code
// contains the key, by code, code and name shown. Its choice in gPickRow:
// 0 會計科目, 1 科目名稱, 2 分類代號, 3 科目分類, 4 借貸.

#include "masters/accounts/frm輔助視窗基底.h"

class frm會計科目輔助視窗 : public 輔助視窗基底 {
  public:
    explicit frm會計科目輔助視窗(QWidget* 父視窗 = nullptr);
};

// What the voucher, bank, cheque and ledger forms call: shows the account
// pick-list modally on the typed key (an empty key lists every account) and
// answers gPickRow, whose element 0 is empty when nothing was chosen.
QVector<QVariant> 開啟會計科目輔助視窗(const QString& 鍵, QWidget* 父視窗 = nullptr);
