#pragma once
// The bank-account window (caption "銀行"): the line window of
// frm客戶明細.h over 客戶銀行 (銀行名稱, 帳號; 20 Big5 bytes each, an entry
// over the limit cut and still taken as a line).

#include "masters/customers/frm客戶明細.h"

class frm客戶銀行 : public 客戶清單視窗 {
  public:
    explicit frm客戶銀行(QFrame* 標記 = nullptr, QWidget* 父視窗 = nullptr);
    QPushButton* cmd刪除;
};
