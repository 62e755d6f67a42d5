#pragma once
// The quotation detail report dialog, on the report-criteria kit: the
// quotation dates (this month's first and last day at the first activation)
// and the customers (lowest and highest code, deactivated ones included;
// Enter takes a code or short name, else the customer pick-list). Its title
// is the kind the menu hands in g報價明細表種類 ("已成交明細表" or
// "未成交明細表"), read again at every activation. 列印 / 預覽列印 check the
// dates ("「報價日期」日期輸入錯誤!"), look the customer boxes up among the
// stored customers ("「客戶」輸入錯誤!" for a text that names none; an empty
// box opens its end), hand over g列印參數5 / 6 (an empty end "9999999") and
// 1 / 2 (an empty end ten "z"), say "查無任何資料!" when no line is selected,
// and print rpt報價明細表 through the printer dialog or preview it. The
// dialog stays open.

#include "platform/forms/報表條件對話框.h"

class QLineEdit;
class QPushButton;

class frm報價明細表 : public 報表條件對話框 {
  public:
    explicit frm報價明細表(QWidget* 父 = nullptr);

    QLineEdit *txt報價日期_起, *txt報價日期_末;
    代號範圍 客戶;
    QPushButton *ssc列印, *ssc預覽列印, *ssc回前畫面_列印;

    void 列印報價明細表(bool 預覽);

  protected:
    bool event(QEvent* e) override;
};
