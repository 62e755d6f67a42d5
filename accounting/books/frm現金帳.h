#pragma once
// The cash book dialog "現金帳": a voucher-date range (this month when it
// opens); 列印 and 預覽列印 compute the book first (the opening balance of
// everything before the start, the movements with their running balance)
// and print rpt現金帳 from it.

#include "platform/forms/報表條件對話框.h"

class frm現金帳 : public 報表條件對話框 {
  public:
    explicit frm現金帳(QWidget* 父 = nullptr);

    QLineEdit* txt傳票日期[2] = {};
    QPushButton *ssc列印 = nullptr, *ssc預覽列印 = nullptr, *ssc回前畫面_列印 = nullptr;

    void 列印現金帳(bool 預覽);
};
